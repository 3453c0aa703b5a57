"""`shot` and `beam` lines: how bullets look, what they hit with, and how they curl and bounce."""

import plistlib
from dataclasses import dataclass

from ..outline import numbers
from ..steps.sheets import add_frame
from ..steps.tables import add_table

SHEET = "bullets.plist"
IMAGE_TABLE = 32
COLUMNS = ["image:text", "x", "y", "square", "width", "height", "unused", "frames", "interval", "curls", "speed",
           "sense", "radius", "edge bounces", "target bounces", "floor"]
# Pictures have two pixels to the unit, and guns scale them down, so that they stay crisp in a large window.
DENSITY = 2
FLIGHT_OPTIONS = ("curl", "bounces", "rebounds", "frames")


@dataclass
class Shot:
    """`image_info` is its row in the bullet image table, counted from 1, or 0."""

    image: str
    box: list
    trail: str | None = None
    image_info: int = 0


def _dense(reference, *arguments):
    name, _, given = reference.removesuffix(")").partition("(")
    return f"{name}({' '.join([given, *arguments, f'zoom={DENSITY}']).strip()})"


def _image_row(shot, line):
    speed, radius = numbers(line.get("curl", 0))
    frames, interval = numbers(line.get("frames", 0))
    return [shot.image, 0, 0, 0, *shot.box, 0, frames, interval, int(speed != 0), abs(speed), int(speed < 0), radius,
            line.get("bounces", 0), line.get("rebounds", 0), int(bool(line.get("floor")))]


def declare_shots(pack, lines):
    rows = []
    for line in lines:
        line.take_flags(["floor"])
        line.allow(["box", "trail", "floor", *FLIGHT_OPTIONS])
        name, drawing = line.words
        box = [round(side * DENSITY) for side in numbers(line.get("box", 0), "x")]
        shot = Shot(f"bullets/{name}.png", box, line.get("trail"))
        pack.names("shot").declare(name, line.where, shot)
        if line.kind == "beam":
            pack.names("image").declare(shot.image, line.where, _dense(drawing))
            continue
        add_frame(pack, SHEET, shot.image, _dense(drawing), line.where)
        frames = numbers(line.get("frames", 0))[0]
        for frame in range(frames):
            path = f"bullets/{name}_{frame + 1:02}.png"
            pack.names("image").declare(path, line.where, _dense(drawing, f"t={frame / frames}"))
        if any(option in line.options for option in FLIGHT_OPTIONS):
            rows.append(_image_row(shot, line))
            shot.image_info = len(rows)
    add_table(pack, IMAGE_TABLE, "bullet-images", COLUMNS, rows, None)


def shapes_file(pack):
    """A shot without a box is left out, and so hits with its whole picture."""
    shapes = [{"src": shot.image, "shape": {"type": 0, "width_half": shot.box[0] / 2, "height_half": shot.box[1] / 2}}
              for shot in pack.names("shot").values.values() if any(shot.box)]
    return plistlib.dumps({"shapes": shapes})
