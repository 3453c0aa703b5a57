"""effects/*.yaml -> ParticleEx/particle.bin, the particle groups."""

from ..art import raster
from ..art.library import Library
from ..binary import Writer
from ..outline import Line, is_art, load_outlines, numbers
from ..source import blame
from .sheets import image_file
from .sounds import sound_path

ORDER = 10
VERSION = 106
GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771

# Options written `track` or `track~spread`; the spread's time line follows the value's.
SPREADS = {"life": 1, "angle": 3, "speed": 7, "radial": 12, "tangential": 14, "radius": 18, "end-radius": 20,
           "orbit": 22, "size": 24, "end-size": 26, "width": 29, "end-width": 31, "height": 34, "end-height": 36,
           "spin": 39, "end-spin": 41, "rot": 59, "fan": 62}
TRACKS = {"count": [0], "pace": [9], "pull": [16, 17], "grow": [28, 33, 38], "alpha": [61], "turn": [64], "every": [65]}
PAIRS = {"gravity": 5, "zone": 10}
COLOURS = {"colour": 43, "colour-spread": 47, "end-colour": 51}
DEFAULTS = {"life": 0.5, "angle": "90~180", "size": 16, "end-size": -1, "count": 10, "pace": 100, "pull": 100,
            "grow": 100, "colour": "white"}
SHARING = ("share-colour", "share-size", "keep-size", "fan", "take-angle", "take-speed", "take-colour")
FLAGS = ("add", "aim", "burst", "outline", "stay", *(flag for flag in SHARING if flag != "fan"))
CHOICES = {"shape": ["box", "ellipse"], "follow": ["world", "parent", "emitter"],
           "fade": ["all", "nothing", "alpha", "rgb"], "play": ["loop", "once", "hold"]}
PLACE = ("at", "z", "path")
EASES = ["none", *(f"{curve}-{way}" for curve in "back bounce circle cubic elastic expo quad quart quint sine".split()
                   for way in ("in", "in-out", "out"))]
EVENTS = ("sound", "spawn", "event")


def declare(pack):
    for line in load_outlines(pack, "effects/**/*.yaml"):
        line.expect("group", "path", "cells", "zone")
        pack.names(f"particle {line.kind}").declare(line.name(), line.where, line)


def _declared(pack, kind):
    return list(pack.names(f"particle {kind}").values.values())


def _named(pack, kind, line, option):
    name = line.get(option, "")
    return name if name and pack.names(f"particle {kind}").check(name, line.where) else ""


def _choice(line, option):
    return CHOICES[option].index(line.get(option, CHOICES[option][0]))


def _counted32(out, items):
    items = list(items)
    out.i32(len(items))
    return items


def _track(text):
    """The (percent, value) points of `a>b@.2>c`."""
    steps = str(text).split(">")
    steps = steps * 2 if len(steps) == 1 else steps
    parts = [step.partition("@") for step in steps]
    return [(100 * float(at or n / (len(steps) - 1)), float(value)) for n, (value, _, at) in enumerate(parts)]


def _time_lines(pack, line):
    options = DEFAULTS | line.options
    options.setdefault("end-colour", f"alpha({options['colour']},0)")
    lines = {}
    for option, value in options.items():
        if option in SPREADS:
            lines.update(enumerate(str(value).split("~"), SPREADS[option]))
        elif option in TRACKS:
            lines |= dict.fromkeys(TRACKS[option], value)
        elif option in PAIRS:
            lines.update(enumerate(numbers(value), PAIRS[option]))
        elif option in COLOURS:
            channels = [round(255 * part) for part in pack.shared(Library).colour(value)]
            lines.update(enumerate(channels, COLOURS[option]))
    return {kind: _track(track) for kind, track in sorted(lines.items())}


def _write_event(pack, out, line, of_path=False):
    name = line.name()
    if line.kind == "sound":
        name = sound_path(pack, name, line.where)
    elif line.kind == "spawn":
        pack.names("particle group").check(name, line.where)
    out.i32(line.get("type", EVENTS.index(line.kind)))
    if of_path:
        out.string(name).i32_little(line.get("value", 0))
    else:
        out.decimal(100 * line.get("at", line.get("age", 0))).string(name).i32(line.get("value", 0))
    out.decimal(line.get("amount", 0)).string(line.text or "")


def _write_settings(pack, out, line, path):
    line.take_flags(FLAGS)
    line.allow([*SPREADS, *TRACKS, *PAIRS, *COLOURS, *FLAGS, *CHOICES, *PLACE, "time", "passes", "slots", "leaves",
                "cells", "born-in"])
    time_lines = _time_lines(pack, line)
    cells, zone = _named(pack, "cells", line, "cells"), _named(pack, "zone", line, "born-in")
    packed = cells if cells and "packed" in pack.names("particle cells").get(cells).words else ""
    texture = "" if cells else image_file(pack, next(filter(is_art, line.words), "fx/glow"), line.where)
    ends = "time" in line.options and line.get("passes") != "forever"

    out.string(path.rpartition("\\")[2], path, _named(pack, "path", line, "path"), texture, packed,
               _named(pack, "group", line, "leaves"), zone)
    out.bool(line.get("aim"), not ends).i8("radius" in line.options, _choice(line, "follow"))
    out.i32(line.get("slots", int(max(value for _, value in time_lines[0]))))
    out.decimal(line.get("time", 1)).i32(line.get("passes", 1) if ends else 1).i8(2 if zone else _choice(line, "shape"))
    out.bool(line.get("outline"), ends and not line.get("stay"), "width" in line.options)
    out.i16(*((GL_SRC_ALPHA, GL_ONE) if line.get("add") else (GL_ONE, GL_ONE_MINUS_SRC_ALPHA)))
    out.bool(not line.get("burst")).i8(_choice(line, "fade")).bool(*(flag in line.options for flag in SHARING))
    out.string(cells)
    for moment in ("at", "age"):
        events = [child for child in line.children if child.kind in EVENTS and moment in child.options]
        for event in _counted32(out, sorted(events, key=lambda event: event.get(moment))):
            _write_event(pack, out, event)
    for kind, points in out.counted(time_lines.items()):
        out.i16(kind).decimal(0, 0)
        for point in _counted32(out, points):
            out.decimal(*point)


def _write_node(pack, out, line, name, with_remark):
    out.string(name, *([""] if with_remark else [])).decimal(*numbers(line.get("at", 0))).i32(line.get("z", 0))
    out.string("" if line.kind == "emit" else _named(pack, "path", line, "path"))


def _write_emitters(pack, out, parent, path):
    """Writes the emitter tree under a layer or an emitter, and gives each emitter's line and name path."""
    emitters = []
    for number, line in enumerate(_counted32(out, (child for child in parent.children if child.kind not in EVENTS))):
        line.expect("emit")
        name = line.options.pop("name", f"e{number}")
        _write_node(pack, out, line, name, with_remark=False)
        emitters += [(line, f"{path}\\{name}"), *_write_emitters(pack, out, line, f"{path}\\{name}")]
    return emitters


def _write_group(pack, out, group):
    _write_node(pack, out, group, group.name(), with_remark=True)
    plain = Line("layer", group.where, ["main"], children=group.children)
    layers = group.children if all(child.kind == "layer" for child in group.children) else [plain]
    emitters = []
    for layer in _counted32(out, layers):
        _write_node(pack, out, layer, layer.name(), with_remark=True)
        emitters += _write_emitters(pack, out, layer, f"{group.name()}\\{layer.name()}")
    return emitters


class _Strip:
    """The pictures of a `cells` line side by side in one image."""

    def __init__(self, pack, line):
        self.line, self.name, self.packed = line, line.name(), "packed" in line.words
        self.file = f"ParticleEx/{self.name}.png"
        pictures = [pack.shared(Library).picture(child.kind, child.where).surface() for child in line.children]
        self.width, self.height = max(p.get_width() for p in pictures), max(p.get_height() for p in pictures)
        sheet, context = raster.blank(self.width * len(pictures), self.height)
        for number, picture in enumerate(pictures):
            raster.stamp(context, picture, number * self.width)
        pack.write(self.file, raster.png(sheet), line.where)

    def write_atlas(self, out):
        out.string(self.name, self.file).i32(1).string(self.file)
        for number in _counted32(out, range(len(self.line.children))):
            out.u16(number * self.width, 0, self.width, self.height)

    def write_clip(self, out):
        out.string(self.name, self.file).i32(len(self.line.children), 1)

    def write_order(self, out):
        out.string(self.name, self.name).i8(_choice(self.line, "play")).bool("random" in self.line.words)
        for number, cell in enumerate(_counted32(out, self.line.children)):
            out.i16(number, cell.get("hold", self.line.get("hold", 4)))


def _write_zone(out, line):
    out.string(line.name()).i16(*numbers(line.get("anchor", 0)))
    for x, y in _counted32(out, map(numbers, line.words[1:])):
        out.i32_little(x << 16 | y)


def _varied(out, value, axes=3, rest=0):
    """`x,y,z~x,y,z`; the axes left out are `rest`, and their spread 0."""
    for part, filler in zip((*str(value).split("~"), "0"), (rest, 0)):
        out.decimal(*[*map(float, part.split(",")), filler, filler][:axes])


def _write_path(pack, out, line):
    out.string(line.name())
    _varied(out, line.get("from", 0))
    out.bool("forever" in line.words).i32(line.get("passes", 1)).i8(EASES.index(line.get("ease", "none")))
    out.bool("redraw" in line.words)
    for leg in _counted32(out, line.children):
        leg.expect("move", "curve")
        time, _, spread = str(leg.get("time", 1)).partition("~")
        ease = EASES.index(leg.get("ease", "none"))
        out.i8(leg.kind == "curve").decimal(float(time), float(spread or 0)).i8(ease)
        for option in ("by", "first", "second"):
            _varied(out, leg.get(option, 0))
        for change, axes, rest in (("rotate", 3, 0), ("scale", 3, 1), ("skew", 2, 0)):
            relative = f"{change}-by" in leg.options
            out.bool(relative, relative or f"{change}-to" in leg.options).i8(ease)
            _varied(out, leg.get(f"{change}-by", leg.get(f"{change}-to", 0)), axes, rest)
        for event in out.counted(leg.children):
            _write_event(pack, out, event, of_path=True)


def build(pack):
    out = Writer().i16(VERSION).string("")
    strips = [_Strip(pack, line) for line in _declared(pack, "cells")]
    for strip in _counted32(out, (strip for strip in strips if strip.packed)):
        strip.write_atlas(out)
    emitters = []
    for group in _counted32(out, _declared(pack, "group")):
        with blame(group.where):
            emitters += _write_group(pack, out, group)
    for line, path in _counted32(out, emitters):
        with blame(line.where):
            _write_settings(pack, out, line, path)
    for line in out.counted(_declared(pack, "zone")):
        with blame(line.where):
            _write_zone(out, line)
    for write in (_Strip.write_clip, _Strip.write_order):
        for strip in out.counted(strips):
            write(strip, out)
    for line in out.counted(_declared(pack, "path")):
        with blame(line.where):
            _write_path(pack, out, line)
    pack.write("ParticleEx/particle.bin", out)
