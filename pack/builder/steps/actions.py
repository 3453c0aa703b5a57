"""actions/*.yaml -> gameaction.bin, the node animations that layouts and the tutorial run by number."""

import re
from dataclasses import dataclass, field

from ..art.colour import WHITE
from ..art.library import Library
from ..binary import Writer
from ..outline import numbers
from ..source import PackError, Where, blame, load_yaml, scalar
from .clips import animation
from .sounds import sound_path

ORDER = 5
SPLINE_POINTS = 10
EASES = [f"{curve}-{side}" for curve in ("bounce", "back", "elastic", "expo", "sine")
         for side in ("in", "out", "in-out")]

# The position of a type is its number. Parameters: i integer, f decimal, p point, r three angles, s text.
TYPES = {
    "sequence": "", "together": "", "forever": "", "repeat": "i",
    "move-to": "fp", "move-by": "fp", "scale-to": "fff", "scale-by": "fff", "rotate-to": "fr", "rotate-by": "fr",
    "skew-to": "fff", "skew-by": "fff", "jump-to": "fpfi", "jump-by": "fpfi", "bezier-to": "fppp", "bezier-by": "fppp",
    "fade-in": "f", "fade-out": "f", "fade-to": "fi", "tint-to": "fiii", "tint-by": "fiii", "blink": "fi", "wait": "f",
    "orbit": "fffffff", "spline-to": "ff" + "p" * SPLINE_POINTS, "spline-by": "ff" + "p" * SPLINE_POINTS,
    "curve-to": "f" + "p" * SPLINE_POINTS, "curve-by": "f" + "p" * SPLINE_POINTS,
    **dict.fromkeys(EASES, ""),
    "custom": "i", "run": "i", "remove-form": "s", "show-form": "s", "close-now": "", "close": "", "open": "s",
    "hide": "", "show": "", "sound": "sf", "remove": "", "close-form-now": "s", "close-form": "s", "music": "s",
    "touch": "i", "run-on": "issi", "z": "i", "play": "si", "particles": "s", "uniform": "fffs", "uniform4": "ss",
}
KINDS = {"i": 1, "f": 3, "p": 4, "r": 6, "s": 7}
FORM_VERBS = ("remove-form", "show-form", "open", "close-form-now", "close-form")
TOKEN = re.compile(r"[();&]|[^\s();&]+")


@dataclass
class Step:
    verb: str
    values: list = field(default_factory=list)
    children: list = field(default_factory=list)

    def endless(self):
        return self.verb == "forever" or any(child.endless() for child in self.children)


class _Parser:
    """`a; b` is one after the other, `a & b` both at once; `forever` and `repeat N` take all that follows them."""

    def __init__(self, pack, script, where, callers=()):
        self.pack, self.where, self.callers = pack, where, callers
        self.tokens = TOKEN.findall(re.sub(r"^(\S+?):", r"\1 ", script))
        self.start = {}

    def parse(self):
        """The Step, or None for a script that only sets a start."""
        if self.tokens[:1] == ["from"]:
            self.start = dict(word.split("=", 1) for word in self._words()[1:])
            self._take(";")
        step = self._sequence() if self.tokens else None
        if self.tokens:
            raise ValueError(f"unexpected '{self.tokens[0]}' in an action")
        return step

    def _take(self, token):
        return self.tokens[:1] == [token] and self.tokens.pop(0)

    def _words(self):
        count = next((place for place, token in enumerate(self.tokens) if token in "();&"), len(self.tokens))
        taken, self.tokens = self.tokens[:count], self.tokens[count:]
        return taken

    def _joined(self, verb, separator, read):
        steps = [read()]
        while self._take(separator):
            steps.append(read())
        if len(steps) > 1:  # What never ends cannot be part of a timed whole, so it is started as an action of its own.
            return Step(verb, [], [self._started(step) if step.endless() else step for step in steps])
        return steps[0]

    def _started(self, step):
        return Step("run", [_numbered(self.pack, f"({step})", self.where, ({}, step))])

    def _sequence(self):
        return self._joined("sequence", ";", lambda: self._joined("together", "&", self._step))

    def _step(self):
        if self._take("forever"):
            return Step("forever", [], [self._sequence()])
        if self._take("repeat"):
            return Step("repeat", [int(self.tokens.pop(0))], [self._sequence()])
        step = None
        if self._take("("):
            step = self._sequence()
            if not self._take(")"):
                raise ValueError("')' is missing in an action")
        words = self._words()
        ease = words.pop()[1:] if words and words[-1].startswith("~") else None
        if bool(step) == bool(words) or ease and ease not in EASES:
            raise ValueError(f"expected a step of an action, with one of ~{' ~'.join(EASES)} or none")
        step = step or self._verb(*words)
        return Step(ease, [], [step]) if ease else step

    def _verb(self, verb, *values):
        if verb not in TYPES:
            if verb in self.callers:
                raise ValueError(f"action '{verb}' contains itself")
            script = self.pack.names("action").get(verb, self.where) or "wait 0"
            inner = _Parser(self.pack, script, self.where, (*self.callers, verb))
            step = inner.parse()
            self.start = inner.start | self.start
            return step or Step("wait", [0])
        values = self._complete(verb, list(values))
        if len(values) != len(TYPES[verb]):
            raise ValueError(f"'{verb}' takes {len(TYPES[verb])} values")
        return Step(verb, values)

    def _complete(self, verb, values):
        """Turns names into what the file holds, and fills in what a source may leave out."""
        pack, where = self.pack, self.where
        if verb in FORM_VERBS:
            pack.names("form").check(values[0], where)
        elif verb == "particles":
            pack.names("particle group").check(values[0], where)
        elif verb == "run":
            return [pack.names("action").number(values[0], where)]
        elif verb == "run-on":
            pack.names("form").check(values[1], where)
            return [("main", "popup").index(values[0]), *values[1:3], pack.names("action").number(values[3], where)]
        elif verb == "sound":
            return [sound_path(pack, values[0], where), 1]
        elif verb == "music":
            return [sound_path(pack, values[0], where) if values else ""]
        elif verb == "play":
            found = animation(pack, values[0], where)
            return [found.name, found.action]
        elif verb.startswith("scale-") and len(values) == 2:
            return values + values[1:]
        elif verb.startswith(("spline-", "curve-")):
            return values + ["-1,-1"] * (len(TYPES[verb]) - len(values))
        return values


def _numbered(pack, name, where, source):
    actions = pack.names("action")
    if name not in actions:
        actions.declare(name, where, source)
    return actions.number(name)


def _endless_scripts(_pack):
    """Of each script that has been checked, whether it never ends."""
    return {}


def action_number(pack, script, where, must_end=False):
    """The number of a named action, or of a script written in place; -1 for none.

    With `must_end`, an endless action is wrapped in one that starts it and is over at once.
    """
    if script in (None, "", "none"):
        return -1
    endless = pack.shared(_endless_scripts)
    if script not in endless:
        with blame(where):
            step = _Parser(pack, script, where).parse()
        endless[script] = bool(step and step.endless())
    number = _numbered(pack, script if script in pack.names("action") else f"({script})", where, script)
    if must_end and endless[script]:
        return _numbered(pack, f"(start {script})", where, ({}, Step("run", [number])))
    return number


def declare(pack):
    for path in pack.sources("actions/**/*.yaml"):
        with blame(Where(path)):
            for key, script in (load_yaml(path) or {}).items():
                name, _, number = key.partition(" @")
                if name in TYPES:
                    raise PackError(key.where, f"'{name}' is a verb")
                pack.names("action").declare(name, key.where, script, int(number) if number else None)


def _write_step(out, step):
    out.i16(list(TYPES).index(step.verb), len(step.values))
    for kind, value in zip(TYPES[step.verb], step.values):
        if kind == "s":
            out.string(value)
        elif kind == "f":
            out.hundredths(float(value))
        elif kind == "i":
            out.i32(int(value))
        else:
            vector = [0, 0, scalar(value)] if kind == "r" and "," not in value else numbers(value)
            if len(vector) != {"p": 2, "r": 3}[kind]:
                raise ValueError(f"'{value}' has the wrong number of values")
            out.i32(*map(round, vector))
    for child in out.counted(step.children):
        _write_step(out, child)


def _record(pack, source, where):
    """`source` is a script, or the (start, Step) of an action that the parser made."""
    if isinstance(source, str):
        parser = _Parser(pack, source, where)
        step = parser.parse()
        start = dict(parser.start)
    else:
        start, step = source
    out = Writer().bool(bool(start))
    if start:
        colour = pack.shared(Library).colour(start.pop("colour")) if "colour" in start else WHITE
        out.i32(*numbers(start.pop("offset", 0))).hundredths(*numbers(start.pop("scale", 1)))
        out.i16(0, 0, int(start.pop("rot", 0))).u32(colour._replace(a=int(start.pop("opacity", 255)) / 255).argb())
        if start:
            raise ValueError(f"'from' has no option '{next(iter(start))}'")
    out.i16(int(step is not None))
    if step:
        _write_step(out, step)
    return out


def build(pack):
    """Parses the named actions, so that the clips and further actions they need exist before any is written."""
    actions = pack.names("action")
    for name, source in list(actions.values.items()):
        with blame(actions.places[name]):
            _record(pack, source, actions.places[name])


def finish(pack):
    actions = pack.names("action")
    out = Writer()
    for verb, parameters in out.counted(TYPES.items()):
        out.string(verb).i16(len(parameters), *(KINDS[kind] for kind in parameters))
    for name in out.counted(actions.in_order()):
        with blame(actions.places.get(name)):
            out.raw(_record(pack, actions.values.get(name, ({}, None)), actions.places.get(name)))
    pack.write("gameaction.bin", out)
