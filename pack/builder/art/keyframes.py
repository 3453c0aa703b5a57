"""The animation source that clips and skeletons share: actions made of layers, whose values follow tracks."""

import math
import re
from dataclasses import dataclass

from ..expression import evaluate
from ..outline import Line, is_art, numbers
from ..source import Where, blame
from .colour import WHITE, Colour, mix
from .library import Library, join_reference, split_reference

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t)**3,
    "smooth": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "back": lambda t: 1 + 2.7 * (t - 1)**3 + 1.7 * (t - 1)**2,
    "step": lambda t: float(t >= 1),
}
KEY = re.compile(r"(.+?)(?:@([\d.]+))?(?:~(\w+))?")
RESTING = {"x": 0, "y": 0, "rot": 0, "scale": 1, "sx": 1, "sy": 1, "alpha": 1, "colour": WHITE}
LAYER_FLAGS = ("add", "flip")


class Track:
    """A value over the time of an action, written `0>10@.3~out>0`.

    `@` gives a key's moment as a share of the action, else the keys are spread evenly; `~` names the ease into it.
    """

    def __init__(self, written, variables):
        keys = [KEY.fullmatch(key).groups() for key in str(written).split(">")]
        self.values = [evaluate(value, variables) for value, _, _ in keys]
        self.eases = [ease or "linear" for _, _, ease in keys]
        known = {0: 0.0, len(keys) - 1: 1.0} if len(keys) > 1 else {0: 0.0}
        known |= {place: float(moment) for place, (_, moment, _) in enumerate(keys) if moment}
        self.moments = []
        for place in range(len(keys)):
            before, after = max(p for p in known if p <= place), min(p for p in known if p >= place)
            share = (place - before) / (after - before or 1)
            self.moments.append(known[before] + (known[after] - known[before]) * share)
        if self.moments != sorted(self.moments) or not set(self.eases) <= EASES.keys():
            raise ValueError(f"'{written}' needs rising moments, and eases among {', '.join(EASES)}")

    def moves(self):
        return len(self.values) > 1

    def at(self, moment):
        for place, end in enumerate(self.moments):
            if moment < end:
                if place == 0:
                    return self.values[0]
                start, first, second = self.moments[place - 1], self.values[place - 1], self.values[place]
                share = EASES[self.eases[place]]((moment - start) / (end - start))
                return mix(first, second, share) if isinstance(first, Colour) else first + (second - first) * share
        return self.values[-1]


@dataclass
class Pose:
    """Where a layer is at one moment, relative to its parent; y runs down and `rot` clockwise."""

    x: float
    y: float
    rot: float
    sx: float
    sy: float
    colour: Colour


class Layer:
    """A drawing in an action, or a bare `group`; either carries the layers under it along."""

    def __init__(self, line, library):
        with blame(line.where):
            line.take_flags(LAYER_FLAGS)
            line.allow([*RESTING, *LAYER_FLAGS, "at", "name", "during", "shift", "frames"])
            if line.words or line.kind != "group" and not is_art(line.kind):
                raise ValueError(f"expected a drawing or 'group' with options, not '{[line.kind, *line.words][-1]}'")
            self.where = line.where
            self.name = line.get("name")
            self.additive, self.flipped = (bool(line.get(flag)) for flag in LAYER_FLAGS)
            self.during = numbers(line.get("during", "0,1"))
            self.shift = line.get("shift", 0)
            self.frames = line.get("frames")
            options = dict(zip("xy", numbers(line.get("at", 0)))) | line.options
            self.tracks = {key: Track(options[key], library.globals) for key in RESTING if key in options}
            self.drawing, self.arguments = split_reference(line.kind) if line.kind != "group" else (None, {})
            self.redrawn = {key: Track(value, library.globals) for key, value in self.arguments.items() if ">" in value}
        self.children = [Layer(child, library) for child in line.children]

    def moves(self):
        return (bool(self.redrawn) or self.during != [0, 1] or any(track.moves() for track in self.tracks.values())
                or any(child.moves() for child in self.children))

    def motion(self):
        """Everything that its poses depend on."""
        return self.during, self.shift, self.flipped, {key: vars(track) for key, track in self.tracks.items()}

    def local(self, moment):
        """The action's moment as the layer's tracks see it; outside 0 to 1 the layer is away."""
        start, end = self.during
        moment = (moment + self.shift) % 1 if self.shift else moment
        return (moment - start) / (end - start)

    def pose(self, moment):
        moment = self.local(moment)
        value = RESTING | {key: track.at(moment) for key, track in self.tracks.items()}
        opacity = value["alpha"] * value["colour"].a if 0 <= moment <= 1 else 0
        return Pose(value["x"], value["y"], value["rot"], value["sx"] * value["scale"] * (-1 if self.flipped else 1),
                    value["sy"] * value["scale"], value["colour"]._replace(a=min(1, max(0, opacity))))

    def reference(self, moment):
        """The drawing with the arguments of the moment; `frames` limits how many different ones there are."""
        moment = min(1, max(0, self.local(moment)))
        if self.frames:
            moment = min(math.floor(moment * self.frames + 1e-6), self.frames - 1) / self.frames
        values = {key: track.at(moment) for key, track in self.redrawn.items()}
        return join_reference(self.drawing, self.arguments | {
            key: f"#{value.rgba_hex()}" if isinstance(value, Colour) else f"{value:.4g}"
            for key, value in values.items()})


@dataclass
class Action:
    """One animation of a clip or skeleton. Boxes are (left, top, right, bottom), y down; `cues` are its other lines."""

    name: str
    where: Where
    seconds: float
    fps: float
    layers: list
    cues: list
    body: tuple | None
    attack: tuple | None


def _box(written):
    """From `WxH`, or `WxH@x,y` for one off the centre."""
    if written is None:
        return None
    size, _, centre = str(written).partition("@")
    (width, height), (x, y) = numbers(size, "x"), numbers(centre or 0)
    left, top = round(x - width / 2), round(y - height / 2)
    return left, top, left + round(width), top + round(height)


def read_actions(pack, animation, default_fps):
    """The actions under a `clip` or `skeleton` line, whose own options are their defaults."""
    library = pack.shared(Library)
    actions = []
    for line in animation.children:
        line.expect("action")
        line.allow(["time", "fps", "body", "attack"])
        options = animation.options | line.options
        inline = [Line(word, line.where) for word in line.words if is_art(word)]
        names = [word for word in line.words if not is_art(word)]
        cues = [child for child in line.children if child.kind in ("sound", "event", "key")]
        layers = [Layer(child, library) for child in inline + line.children if child not in cues]
        with blame(line.where):
            actions.append(Action(names[0] if names else str(len(actions)), line.where, options.get("time", 1),
                                  options.get("fps", default_fps), layers, cues, _box(options.get("body")),
                                  _box(options.get("attack", options.get("body")))))
    return actions


def flatten(layers, moment, parent=Pose(0, 0, 0, 1, 1, WHITE)):
    """(layer, pose in the animation's own space) of each drawing that shows at the moment, the lowest first."""
    for layer in layers:
        own = layer.pose(moment)
        sine, cosine = math.sin(math.radians(parent.rot)), math.cos(math.radians(parent.rot))
        x, y = own.x * parent.sx, own.y * parent.sy
        pose = Pose(parent.x + x * cosine - y * sine, parent.y + x * sine + y * cosine,
                    parent.rot + own.rot * (-1 if parent.sx * parent.sy < 0 else 1), parent.sx * own.sx,
                    parent.sy * own.sy, Colour(*(a * b for a, b in zip(parent.colour, own.colour))))
        if layer.drawing and pose.colour.a > 0 and pose.sx and pose.sy:
            yield layer, pose
        yield from flatten(layer.children, layer.local(moment), pose)
