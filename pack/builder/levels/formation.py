"""Formations: who enters where and when."""

from dataclasses import dataclass, replace

from ..expression import split_options, words
from ..source import blame


@dataclass(frozen=True)
class Slot:
    """One enemy: `x` from the middle of the screen, `time` in seconds from the start of its formation."""

    role: str
    path: str
    x: float
    time: float

    def mirrored(self):
        sides = {"left": "right", "right": "left"}
        return replace(self, x=-self.x, path="_".join(sides.get(word, word) for word in self.path.split("_")))


def _along(track, share):
    """A point of values joined by ">", spread evenly from 0 to 1."""
    values = [float(value) for value in track.split(">")]
    place = share * (len(values) - 1)
    before = min(int(place), max(len(values) - 2, 0))
    after = min(before + 1, len(values) - 1)
    return values[before] + (values[after] - values[before]) * (place - before)


def _run(line):
    (role, path, *flags), options = split_options(words(line))
    count = int(options.get("n", 1))
    shares = [index / max(count - 1, 1) for index in range(count)]
    slots = [Slot(role, path, _along(options.get("x", "0"), share), _along(options.get("t", "0"), share))
             for share in shares]
    if "mirror" in flags:
        slots += [slot.mirrored() for slot in slots if slot.mirrored() != slot]
    return slots


class Formation:
    def __init__(self, source):
        self.first_level = source.get("from", 1)
        self.slots = []
        for line in source["runs"]:
            with blame(line.where):
                self.slots += _run(line)
        self.roles = {slot.role for slot in self.slots}
        self.duration = max(slot.time for slot in self.slots)
