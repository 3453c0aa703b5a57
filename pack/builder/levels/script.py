"""Level scripts: Scene/script.bin and the table of their variables, Scene/questvar.bin."""

import itertools

from ..binary import Writer
from ..source import blame

SYSTEM_VARIABLES = {"map-speed": 5, "banner": 7, "warning": 8, "win": 9, "scroll-step": 10, "shield": 17,
                    "hold-fire": 18, "begin-waves": 19, "centre-hero": 22, "show-map-item": 23, "hide-map-item": 24,
                    "sprint": 29}
FIRST_GUARD = 30
GLOBAL, LOCAL = 0, 2
ALWAYS, COMPARE, EQUAL = 2, 2, 2
SET, STORE = 16, 1
MUSIC = {"boss-music": 17, "stop-music": 19}
SHAKE, WAIT = 22, 26


def _set(variable, value):
    return Writer().i8(SET).i16(variable).i8(STORE).i16(value)


def _conducts(line):
    word, *numbers = line.split()
    numbers = [int(number) for number in numbers]
    if word == "wait":
        return [Writer().i8(WAIT).i16(*numbers)]
    if word == "shake":
        amplitude, length = numbers
        return [Writer().i8(SHAKE, 0).i16(amplitude), Writer().i8(SHAKE, 1).i16(length)]
    if word in MUSIC:
        return [Writer().i8(MUSIC[word], 0)]
    return [_set(SYSTEM_VARIABLES[word], numbers[0] if numbers else 1)]


def _script(lines, guard):
    """One sub-script, which runs once each time its scene is loaded: it needs its guard at 0, and sets it first."""
    conducts = [_set(guard, 1)]
    for line in lines:
        with blame(line.where):
            conducts += _conducts(line)
    condition = bytes(Writer().i8(COMPARE).i16(guard).i8(EQUAL).i16(0))
    body = b"".join(map(bytes, conducts))
    return Writer().i16(1).i32(len(condition)).i8(ALWAYS, 1).raw(condition).i32(len(body)).i8(len(conducts)).raw(body)


def _section(out, parts):
    out.i16(len(parts)).i32(0, *itertools.accumulate(map(len, parts))).raw(b"".join(parts))


def script_file(pack, scenes):
    """One part for each scene, in the order of their numbers."""
    scripts = pack.names("script")
    parts = []
    for scene in scenes:
        part = Writer()
        for name in part.counted(scene.scripts() if scene else []):
            part.raw(_script(scripts.get(name, scene.where) or [], FIRST_GUARD + scripts.number(name, scene.where)))
        parts.append(bytes(part))
    out = Writer()
    _section(out, parts)
    _section(out, [bytes(Writer().i16(0))] * len(parts))
    return out


def variable_file(pack):
    out = Writer()
    for index in out.counted(range(FIRST_GUARD + len(pack.names("script").values))):
        out.i8(index, LOCAL if index >= FIRST_GUARD else GLOBAL)
    return out
