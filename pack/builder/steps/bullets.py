"""bullets/*.yaml -> the two bullet files, AIData.bin, shapes.plist, the effect lists and their tables."""

import plistlib
from collections import defaultdict
from dataclasses import dataclass

from ..binary import Writer
from ..bullets import ai, scripts
from ..bullets.armoury import Armoury, check_options
from ..bullets.models import Entry, group_record
from ..bullets.shots import declare_shots, shapes_file
from ..outline import Line, load_outlines, numbers
from ..source import PackError, blame
from .tables import add_table

RAM_TABLE, AI_TABLE = 9, 21
RAM_OPTIONS = {"jump": 1, "back": 1, "every": 0, "unused": 0, "height": 0, "pauses": ""}
UP, DOWN = 270, 90
GROUP_PARTS = ("hull", "gun", "script", "state")


@dataclass
class Group:
    """An armed body, with the hit points and half the width of its hull."""

    line: Line
    hp: int
    radius: int

    def parts(self, *kinds):
        return [child for child in self.line.children if child.kind in kinds]

    def layers(self):
        """The hull and guns in draw order: turrets lie on the hull, and beams come out from under it."""
        guns = self.parts("gun")
        first_turret = next((number for number, gun in enumerate(guns) if gun.get("body")), len(guns))
        return guns[:first_turret] + self.parts("hull") + guns[first_turret:]

    def guns(self):
        """The sub-emitter numbers of each gun name; `all` has every one."""
        guns = defaultdict(list, all=[])
        for number, gun in enumerate(self.parts("gun")):
            for name in ("all", *gun.words):
                guns[name].append(number)
        return dict(guns)


def _declare_group(pack, line):
    line.take_flags(["player", "turns"])
    line.allow(["player", "turns", "scale", "radius", "ends", "death-sound"])
    for child in line.children:
        if child.kind not in GROUP_PARTS:
            # A piece that is called and never declared stays a line of its own name.
            raise PackError(child.where, f"no piece '{child.kind}' for group '{line.name()}', "
                                         "which holds only a hull, guns, scripts and states")
        if child.kind in ("hull", "gun"):
            check_options(child, "at", "dormant", "pins")
    hulls = [child for child in line.children if child.kind == "hull"]
    if len(hulls) != 1:
        raise PackError(line.where, "a group needs exactly one hull")
    group = Group(line, round(hulls[0].get("hp", 0)), line.get("radius", 0))
    pack.names("group").declare(line.name(), line.where, group)
    if group.parts("state"):
        pack.names("ai row").declare(line.name(), line.where, group)


def declare(pack):
    lines = load_outlines(pack, "bullets/**/*.yaml")
    declare_shots(pack, [line for line in lines if line.kind in ("shot", "beam")])
    for line in lines:
        line.expect("shot", "beam", "effect", "charge", "ram", "group")
        with blame(line.where):
            if line.kind == "group":
                _declare_group(pack, line)
            elif line.kind in ("effect", "charge", "ram"):
                pack.names(line.kind).declare(line.name(), line.where, line)
            if line.kind == "charge":
                check_options(line)
            elif line.kind == "ram":
                line.allow(RAM_OPTIONS)

    rams = [list((RAM_OPTIONS | line.options).values()) for line in _values(pack, "ram")]
    add_table(pack, RAM_TABLE, "rams", [f"{name}:text" for name in RAM_OPTIONS], rams, None)
    add_table(pack, AI_TABLE, "boss-ai", ["ai:int"], [[row] for row in range(len(_values(pack, "ai row")))], None)


def _values(pack, kind):
    return [pack.names(kind).get(name) for name in pack.names(kind).in_order()]


def _entry(armoury, group, line):
    """Places are given as the screen shows them, y up. A group that `turns` is turned by its heading, 90 being down."""
    scale, turns = group.line.get("scale", 1), group.line.get("turns")
    x, y = (round(value / scale) for value in numbers(line.get("at", 0)))
    follows_heading = turns and (line.kind == "hull" or line.get("kind") == "laser")
    angle = UP if group.line.get("player") else 0 if follows_heading else DOWN
    return Entry(armoury.add(line, scale, angle), *((-y, x) if turns else (x, y)), not line.get("pins"),
                 bool(line.get("dormant")), line.kind == "hull", scripts.script_groups(line.children, scripts.EMITTER))


def _group_file(pack, armoury):
    out = Writer()
    for group in out.counted(_values(pack, "group")):
        line = group.line
        with blame(line.where):
            entries = [_entry(armoury, group, part) for part in group.layers()]
            own_scripts = scripts.script_groups(line.children, scripts.GROUP, group.guns())
            out.raw(group_record(line.name(), own_scripts, entries, armoury.effects(line),
                                 armoury.sound(line, "death-sound")))
    return out


def build(pack):
    armoury = Armoury(pack)
    pack.write("Scene/bulletGroups.bin", _group_file(pack, armoury))
    pack.write("Scene/bulletParticals.bin", armoury.emitter_file())
    pack.write("particles/links.plist", armoury.links_file())
    pack.write("shapes.plist", shapes_file(pack))
    pack.write("AIData.bin", ai.ai_file([ai.ai_type(group.line.name(), group.parts("state"), group.guns())
                                         for group in _values(pack, "ai row")]))
    effects = [{"files": [pack.need_file(file, line.where) for file in line.words[1:]]}
               for line in _values(pack, "effect")]
    pack.write("particles/index.plist", plistlib.dumps({"particles": effects}))
