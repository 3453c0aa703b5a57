"""`script` lines: the rules by which groups fly and guns turn."""

import re

from ..source import blame
from .models import CONDITION_SLOTS, Script

SHARED = {"frame": 0, "x": 1, "y": 2}
GROUP = SHARED | {"heading": 3, "speed": 4, "wake": 5, "stop": 6, "var": 7, "hp": 8, "counter": 9}
EMITTER = SHARED | {"life": 3, "radius": 4, "offset": 5, "count": 6, "angle": 7, "range": 8, "waves": 9, "every": 10,
                    "burst": 11, "gap": 12, "ttl": 14, "speed": 15, "pause": 17, "sx": 20, "sy": 21, "red": 22,
                    "green": 23, "blue": 24, "alpha": 25, "action": 26, "var": 27, "hp": 28, "counter": 29}
COMPARISONS = {">": 0, "=": 1, "<": 2}
MODES = {"=": 0, "+=": 1, "-=": 2}
LINEAR, AT_ONCE, SMOOTH = 0, 1, 2
# Easing the group's hit points by a negative value is the signal to ram.
RAM = "hp=-1/1"

NUMBER = r"-?[\d.]+"
CONDITION = re.compile(rf"(\w+)([>=<])({NUMBER})")
CHANGE = re.compile(r"(\w+)([-+]?=)([^/~]+)(?:([/~])(\d+))?")


def _parts(pattern, word):
    match = pattern.fullmatch(word)
    if not match:
        raise ValueError(f"cannot read '{word}'")
    return match.groups()


def _scripts(line, props, guns):
    """The scripts of `when "CONDITIONS then CHANGES"`."""
    line.expect("when")
    tests, _, changes = line.text.partition(" then ")
    conditions = tuple((props[prop], COMPARISONS[comparison], float(value))
                       for prop, comparison, value in (_parts(CONDITION, word) for word in tests.split()))
    if len(conditions) > CONDITION_SLOTS:
        raise ValueError(f"a script has at most {CONDITION_SLOTS} conditions")
    for word in changes.split():
        prop, mode, value, ease, frames = _parts(CHANGE, RAM if word == "ram" else word)
        if mode != "=" and not ease:
            raise ValueError(f"'{word}' needs a time: only an easing can add or subtract")
        easing = {None: AT_ONCE, "/": LINEAR, "~": SMOOTH}[ease]
        for number in guns[value] if prop in ("wake", "stop") else [float(value)]:
            yield Script(conditions, props[prop], MODES[mode], number, int(frames or 0), easing)


def script_groups(lines, props, guns=None):
    """A script group for each `script` among the lines. `guns` gives the sub-emitter numbers of each name."""
    groups = []
    for line in lines:
        if line.kind == "script":
            groups.append([])
            for child in line.children:
                with blame(child.where):
                    groups[-1] += _scripts(child, props, guns or {})
    return groups
