"""`state` lines -> AIData.bin."""

import re

from ..binary import Writer
from ..source import PackError, blame

INT, TEXT, SHORT, INT_LIST = 0, 1, 2, 6
# The kinds of each type's values; a type's id is its position.
CONDITION_TYPES = {
    "always": (), "entered": (), "timer": (SHORT, INT), "from": (TEXT, SHORT), "chance": (INT, INT),
    "value": (TEXT, SHORT, INT), "animation-state": (INT,), "animation": (INT, INT_LIST), "hp": (INT,),
    "distance": (SHORT, SHORT, INT, SHORT),
}
ACTION_TYPES = {
    "go": (TEXT,), "break": (), "set": (TEXT, SHORT, INT), "group-id": (INT,), "action": (INT,), "attack-test": (INT,),
    "particles": (TEXT, INT, INT), "wake": (INT,), "stop": (INT,), "var": (INT,),
}
OPERATORS = {"=": 1, "!=": 2, ">": 3, ">=": 4, "<": 5, "<=": 6, "%": 7, "&": 8, "|": 9}
AXES = {"dx": 0, "dy": 1, "dxy": 2}
TEST = re.compile(r"(\$?\w+)(!=|>=|<=|[=><%&|])(\S+)")
CHANGE = re.compile(r"(\$?\w+)(\+?=)(\S+)")


def _condition(word, states):
    """(type, values) of one test."""
    if word in ("always", "entered"):
        return word, ()
    match = TEST.fullmatch(word)
    name, operator, value = match.groups() if match else (word, "", "")
    if name == "timer":
        return name, (OPERATORS[operator], int(value))
    if name == "from" and value in states:
        return name, (value, int(operator == "="))
    if name == "chance":
        return name, (int(value), 99)
    if (name, operator) == ("hp", "<="):
        return name, (int(value),)
    if name in AXES:
        return "distance", (AXES[name], OPERATORS[operator], int(value), 0)
    if name.startswith("$"):
        return "value", (name[1:], OPERATORS[operator], int(value))
    raise ValueError(f"cannot read '{word}'")


def _actions(word, states, guns):
    """The (type, values) that one change stands for."""
    if word == "break":
        return [(word, ())]
    match = CHANGE.fullmatch(word)
    name, operator, value = match.groups() if match else (word, "", "")
    if name == "go" and value in states:
        return [(name, (value,))]
    if name in ("wake", "stop"):
        return [(name, (number,)) for gun in value.split(",") for number in guns[gun]]
    if name in ("action", "var"):
        return [(name, (int(value),))]
    if name == "particles":
        file, _, delay = value.partition("@")
        return [(name, (file, 0, int(delay or 0)))]
    if name.startswith("$"):
        return [("set", (name[1:], int(operator == "+="), int(value)))]
    raise ValueError(f"cannot read '{word}'")


def _write_call(out, types, name, values):
    out.i16(list(types).index(name))
    for kind, value in zip(types[name], values, strict=True):
        {INT: out.i32, TEXT: out.string, SHORT: out.i16}[kind](value)


def _write_block(out, text, states, guns):
    tests, _, rest = text.partition(" then ")
    words = tests.split()
    conditions = [(following == "or", _condition(word, states))
                  for word, following in zip(words, words[1:] + [""]) if word != "or"]
    lists = [[action for word in part.split() for action in _actions(word, states, guns)]
             for part in f" {rest}".partition(" else ")[::2]]
    out.i16(len(conditions), *map(len, lists))
    for joined_by_or, condition in conditions:
        _write_call(out.i8(joined_by_or), CONDITION_TYPES, *condition)
    for action in lists[0] + lists[1]:
        _write_call(out, ACTION_TYPES, *action)


def ai_type(name, lines, guns):
    """The record of one AI type. A state ends in a block that breaks, unless it is `open` to the states after it."""
    states = [line.name() for line in lines]
    out = Writer().string(name)
    for line in out.counted(lines):
        if states.count(line.name()) > 1:
            raise PackError(line.where, f"state '{line.name()}' appears twice")
        closing = [] if "open" in line.words else ["always then break"]
        out.string(line.name()).i16(len(line.children) + len(closing))
        for block in line.children:
            block.expect("when")
            with blame(block.where):
                _write_block(out, block.text, states, guns)
        for text in closing:
            _write_block(out, text, states, guns)
    return out


def ai_file(ai_types):
    out = Writer()
    for types in (CONDITION_TYPES, ACTION_TYPES):
        for number, kinds in enumerate(out.counted(types.values())):
            out.i16(number, len(kinds), *kinds)
    for record in out.counted(ai_types):
        out.raw(record)
    return out
