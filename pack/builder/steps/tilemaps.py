"""tilemaps/*.yaml -> TMX files of image layers and object groups."""

import posixpath
from xml.etree import ElementTree

from ..art.library import Library
from ..outline import load_outlines, numbers
from ..source import blame
from .clips import animation
from .sheets import image_file

TILE = 2


def _add(parent, tag, **attributes):
    return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})


def _size(line):
    width, height = str(line.options["size"]).split("x")
    return int(width), int(height)


def _add_picture(pack, root, line, folder, map_height):
    """An image layer whose middle is at the line's point."""
    line.allow(["at"])
    image = pack.shared(Library).picture(line.name(), line.where)
    x, y = numbers(line.options["at"])
    width, height = image.pixels()
    layer = _add(root, "imagelayer", name=line.name(), offsetx=round(x - width / 2),
                 offsety=round(map_height - y - height / 2))
    _add(layer, "image", source=posixpath.relpath(image_file(pack, line.name(), line.where), folder))


def _add_object(pack, group, line, number, map_height):
    """Options other than its place are its properties; `path` is an animation, written as "sp" and "id"."""
    line.expect("object")
    (x, y), (width, height) = numbers(line.options["at"]), _size(line)
    properties = {key: value for key, value in line.options.items() if key not in ("at", "size", "path")}
    if "path" in line.options:
        path = animation(pack, line.options["path"], line.where)
        properties |= {"sp": path.name, "id": path.action}
    holder = _add(_add(group, "object", id=number, x=x, y=map_height - y - height, width=width, height=height),
                  "properties")
    for name, value in properties.items():
        _add(holder, "property", name=name, value=value)


def _tile_map(pack, line):
    width, height = _size(line)
    if width % TILE or height % TILE:
        raise ValueError(f"the sides of a tile map are multiples of {TILE}")
    root = ElementTree.Element("map", version="1.0", orientation="orthogonal", width=str(width // TILE),
                               height=str(height // TILE), tilewidth=str(TILE), tileheight=str(TILE))
    for part in line.children:
        part.expect("picture", "objects")
        with blame(part.where):
            if part.kind == "picture":
                _add_picture(pack, root, part, posixpath.dirname(line.name()), height)
                continue
            group = _add(root, "objectgroup", name=part.name())
            for number, item in enumerate(part.children, 1):
                _add_object(pack, group, item, number, height)
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="UTF-8", xml_declaration=True)


def build(pack):
    for line in load_outlines(pack, "tilemaps/**/*.yaml"):
        line.expect("tilemap")
        with blame(line.where):
            pack.write(line.name(), _tile_map(pack, line), line.where)
