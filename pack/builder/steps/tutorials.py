"""tutorials/*.yaml -> teachData.bin."""

from xml.sax.saxutils import escape

from ..binary import Writer
from ..outline import load_outlines, numbers
from ..source import blame
from ..ui.bubbles import BUBBLE_FONT
from .actions import action_number
from .clips import animation
from .layouts import ui_animation_id
from .sheets import image_file
from .texts import add_translations, translations

ORDER = -5  # Before the layouts, whose list of animations it adds to.
INTEGER, TEXT, RECTANGLE, DECIMAL, ANIMATION, ACTION, POINT, SWITCH = range(1, 9)
WRITERS = {INTEGER: Writer.i32, TEXT: Writer.string, RECTANGLE: Writer.i32, DECIMAL: Writer.hundredths,
           ANIMATION: Writer.i16, ACTION: Writer.i16, POINT: Writer.hundredths, SWITCH: Writer.i16}

BUBBLE = [SWITCH, TEXT, RECTANGLE, TEXT, POINT, POINT, POINT, DECIMAL, ACTION, ACTION]
TAP = [RECTANGLE, SWITCH, INTEGER, TEXT, DECIMAL, ACTION, ACTION, ANIMATION, POINT, ACTION, ACTION, INTEGER, INTEGER,
       *BUBBLE, SWITCH]
HOLE = [TEXT, ACTION, ACTION]
# The step types, in the order of their numbers.
FIELDS = {
    "tap": [*TAP, TEXT, TEXT, TEXT],
    "drag": [SWITCH, SWITCH, RECTANGLE, RECTANGLE, SWITCH, INTEGER, DECIMAL, *HOLE, *HOLE, ANIMATION, SWITCH, DECIMAL,
             POINT, ACTION, ACTION, INTEGER, INTEGER, *BUBBLE],
    "wait": [INTEGER, ACTION, ACTION],
    "lighten": [ACTION],
    "darken": [ACTION],
    "tap-area": [RECTANGLE, *TAP],
}

MASK_OPACITY, HOLE_THRESHOLD = 170, 0.5
NOWHERE = [0, 0, 0, 0]
# The finger's tip is not the middle of the hand.
HAND_RIGHT, HAND_DOWN = 22, 30
MARKUP = f'<font size="{BUBBLE_FONT}" color="#ffffff">{{}}</font>'


class _Step:
    """The values of one step, in the order of its type's fields."""

    def __init__(self, pack, line):
        self.pack, self.line = pack, line
        line.expect(*FIELDS)
        line.take_flags(["swallow", "on-lift", "strict"])
        line.allow(["swallow", "on-lift", "strict", "mask", "least", "after", "hand", "bubble", "hole", "from", "to",
                    "action"])

    def _action(self, script):
        return action_number(self.pack, script, self.line.where)

    def _hole(self):
        return [image_file(self.pack, "tutorial/hole", self.line.where), self._action("hole-in"), -1]

    def _hand(self, usual):
        reference = self.line.get("hand", usual)
        found = reference != "none" and animation(self.pack, reference, self.line.where)
        return [ui_animation_id(self.pack, found.name), found.action] if found else [-1, -1]

    def _bubble(self, place):
        texts = translations(self.pack, self.line.text, self.line.where) if self.line.text else []
        marked = [MARKUP.format(escape(text).replace("\n", "<br/>")) for text in texts]
        if marked:
            add_translations(self.pack, marked, self.line.where)
        return [bool(marked), marked[0] if marked else "", place, image_file(self.pack, "tutorial/bubble", self.line.where),
                [24, 24], [16, 16], [20, 16], 4, self._action("pop-in"), self._action("vanish")]

    def _tap(self, hole, bubble, hand_down):
        get = self.line.get
        return [hole, get("mask", True), MASK_OPACITY, *self._hole()[:1], HOLE_THRESHOLD, *self._hole()[1:],
                self._hand("tutorial-hand:tap"), [HAND_RIGHT, hand_down], self._action("appear"), self._action("vanish"),
                get("least", 0), get("after", 0), *self._bubble(bubble), not get("swallow")]

    def _drag(self):
        get = self.line.get
        return [bool(get("on-lift")), bool(get("strict")), numbers(get("from")), numbers(get("to")), get("mask", True),
                MASK_OPACITY, HOLE_THRESHOLD, *self._hole(), *self._hole(), self._hand("tutorial-hand:hold"), True, 1,
                [HAND_RIGHT, HAND_DOWN], self._action("appear"), self._action("vanish"), get("least", 0), 0,
                *self._bubble(numbers(get("bubble", "0,0,0,0")))]

    def values(self):
        line = self.line
        if line.kind == "tap":
            form, control = line.words
            self.pack.names("form").check(form, line.where)
            # This type alone places the hand with y up.
            return [*self._tap(NOWHERE, NOWHERE, -HAND_DOWN), form, control, line.get("bubble", "")]
        if line.kind == "tap-area":
            bubble = numbers(line.get("bubble", "0,0,0,0"))
            return [numbers(line.name()), *self._tap(numbers(line.get("hole", line.name())), bubble, HAND_DOWN)]
        if line.kind == "drag":
            return self._drag()
        if line.kind == "wait":
            return [int(line.name()), -1, self._action(line.get("action"))]
        usual = f"from opacity=0 colour=#000; fade-to .25 {MASK_OPACITY}" if line.kind == "darken" else "fade-to .2 0"
        return [self._action(line.get("action", usual))]


def declare(pack):
    for line in load_outlines(pack, "tutorials/**/*.yaml"):
        line.expect("tutorial")
        pack.names("tutorial").declare(line.name(), line.where, line.children, line.get("number"))


def build(pack):
    out = Writer()
    for name, kinds in out.counted(FIELDS.items()):
        out.string(name).i16(len(kinds), *kinds)
    for name in out.counted(pack.names("tutorial").in_order()):
        for line in out.counted(pack.names("tutorial").get(name) if name else []):
            with blame(line.where):
                values = _Step(pack, line).values()
                out.i16(list(FIELDS).index(line.kind))
                for kind, value in out.counted(zip(FIELDS[line.kind], values, strict=True)):
                    WRITERS[kind](out, *(value if isinstance(value, list) else [value]))
    pack.write("teachData.bin", out)
