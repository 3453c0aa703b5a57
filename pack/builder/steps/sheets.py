"""sheets/*.yaml -> sprite sheets (a property list and its image) and single images."""

import plistlib
from pathlib import PurePosixPath

from ..art.atlas import Atlas
from ..art.library import Library, split_reference
from ..cache import digest
from ..outline import load_outlines
from ..source import blame


def image_file(pack, reference, where):
    """The path of a PNG of the drawing, which is added to the pack."""
    picture = pack.shared(Library).picture(reference, where)
    path = f"images/{split_reference(reference)[0].replace('/', '-')}-{digest(str(reference))[:8]}.png"
    if path not in pack.files:
        pack.write(path, picture.png(), where)
    return path


def add_frame(pack, sheet, name, reference, where):
    """Declares a sprite frame of a sheet such as "frags.plist"."""
    pack.names("frame").declare(name, where, (sheet, reference))


def declare(pack):
    for line in load_outlines(pack, "sheets/**/*.yaml"):
        line.expect("sheet", "image")
        with blame(line.where):
            if line.kind == "image":
                path, reference = line.words
                pack.names("image").declare(path, line.where, reference)
            elif line.name() not in pack.names("sheet"):
                pack.names("sheet").declare(line.name(), line.where)
        for frame in line.children:
            frame.expect("frame")
            with blame(frame.where):
                name, reference = frame.words
            add_frame(pack, line.name(), name, reference, frame.where)


def _write_sheet(pack, path, pictures):
    atlas = Atlas(list(pictures.values()))
    image = PurePosixPath(path).with_suffix(".png")
    frames = {}
    for name, picture in pictures.items():
        x, y, width, height = atlas.rectangles[picture.key]
        size = f"{{{width},{height}}}"
        frames[str(name)] = {"frame": f"{{{{{x},{y}}},{size}}}", "offset": "{0,0}", "rotated": False,
                             "sourceColorRect": f"{{{{0,0}},{size}}}", "sourceSize": size}
    metadata = {"format": 2, "textureFileName": image.name, "size": "{%d,%d}" % atlas.size}
    pack.write(path, plistlib.dumps({"frames": frames, "metadata": metadata}))
    pack.write(str(image), atlas.png())


def build(pack):
    library, frames, images = pack.shared(Library), pack.names("frame"), pack.names("image")
    sheets = {name: {} for name in pack.names("sheet").values}
    for name, (sheet, reference) in frames.values.items():
        sheets.setdefault(sheet, {})[name] = library.picture(reference, frames.places[name])
    for path, pictures in sheets.items():
        with blame(pack.names("sheet").places.get(path)):
            _write_sheet(pack, path, pictures)
    for path, reference in images.values.items():
        pack.write(path, library.picture(reference, images.places[path]).png(), images.places[path])
