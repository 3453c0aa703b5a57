"""editor-maps/*.yaml -> MAP/<name>.map, .mitem and .bitem with their images in vfs/. The game itself shows none."""

from ..art.atlas import Atlas
from ..art.library import Library
from ..binary import Writer
from ..outline import load_outlines, numbers
from ..source import blame

GROUND, BUILDS = 0, 1
EMPTY = "."
PROPERTIES = {"pinned": 1, "parallax-x": 2, "parallax-y": 3, "front": 4, "depth": 5}
# What a placed build may differ in, in the order of the file, with the values of a plain one.
EXTRAS = {"rot": [0], "scale": [100, 100], "colour": [255, 255, 255, 255], "offset": [0, 0]}


def _of_kind(line, *kinds):
    return [child for child in line.children if child.kind in kinds]


def _write_modules(pack, out, image, lines):
    """One image, and a module of it for the drawing that each line ends in."""
    pictures = [pack.shared(Library).picture(line.words[-1], line.where) for line in lines]
    if not pictures:
        return out.i8(0).i16(0)
    atlas = Atlas(pictures, 1, True)
    pack.write(f"vfs/{image}.png", atlas.png())
    out.i8(1).string(image)
    for picture in out.counted(pictures):
        out.i8(0).i16(*atlas.rectangles[picture.key])
    return out


def _item_file(pack, name, tiles):
    out = _write_modules(pack, Writer(), f"{name}-tiles", tiles)
    for module, _ in enumerate(out.counted(tiles)):
        out.i16(module).i8(0)
    return out


def _build_file(pack, name, builds):
    parts = [part for build in builds for part in build.children]
    out = Writer().i8(len(builds), *[0] * len(builds))
    _write_modules(pack, out, f"{name}-builds", parts).i8(0).i16(0)
    for build in builds:
        out.i8(len(build.children))
        for part in build.children:
            part.expect("part")
            part.allow(["at", "transform"])
            out.u8(parts.index(part)).i16(*numbers(part.get("at", 0))).i8(part.get("transform", 0))
    return out


def _cells(line, width, height):
    """The words of the rows under a line, from the top left."""
    if [len(row.words) for row in line.children] != [width] * height:
        raise ValueError(f"expected {height} rows of {width}")
    return [word for row in line.children for word in row.words]


def _write_places(out, places, builds):
    out.i32(3 * len(places))
    for place in places:
        place.expect("place")
        place.allow(["at", *EXTRAS])
        out.i16(*reversed(numbers(place.options["at"])), builds[place.name()])
    special = [place for place in places if place.options.keys() & EXTRAS]
    out.i32(len(special))
    for place in special:
        out.i16(*numbers(place.options["at"]))
        for key, plain in EXTRAS.items():
            out.i16(*(numbers(place.options[key])[:len(plain)] if key in place.options else plain))


def _map_file(line):
    tiles, builds = ({child.name(): number for number, child in enumerate(_of_kind(line, kind))}
                     for kind in ("tile", "build"))
    width, height = numbers(line.options["size"], "x")
    out = Writer().string(line.name(), line.name()).i16(width, height).i8(*numbers(line.options["tile"], "x"))
    for layer in out.counted(_of_kind(line, "ground", "builds")):
        layer.take_flags(PROPERTIES)
        layer.allow(PROPERTIES)
        with blame(layer.where):
            if layer.kind == "ground":
                out.i8(GROUND).i16(*(-1 if cell == EMPTY else tiles[cell] for cell in _cells(layer, width, height)))
            else:
                _write_places(out.i8(BUILDS), layer.children, builds)
        for key, value in out.counted(layer.options.items()):
            out.i16(PROPERTIES[key], value)
    physics = _of_kind(line, "physics")
    return out.i8(*(map(int, _cells(physics[0], width, height)) if physics else [0] * width * height)).i16(0)


def build(pack):
    for line in load_outlines(pack, "editor-maps/**/*.yaml"):
        line.expect("map")
        line.allow(["size", "tile"])
        for child in line.children:
            child.expect("tile", "build", "ground", "builds", "physics")
        name = line.name()
        with blame(line.where):
            pack.write(f"MAP/{name}.map", _map_file(line), line.where)
            pack.write(f"MAP/{name}.mitem", _item_file(pack, name, _of_kind(line, "tile")))
            pack.write(f"MAP/{name}.bitem", _build_file(pack, name, _of_kind(line, "build")))
