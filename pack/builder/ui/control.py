"""A line of a layout, with its options checked."""

from ..art.library import Library, split_reference, with_arguments
from ..outline import is_art, numbers
from ..source import PackError, blame, scalar
from ..steps.clips import animation
from .control_types import TYPES
from .lettering import Lettering

FILL, NATURAL = "*", "_"
ARRANGERS = ("row", "column", "grid", "stack", "space")
PLACING = {"size", "w", "h", "min-w", "at", "pin", "pad", "lay", "gap", "align", "justify", "cols", "screen", "swallow"}
LOOKS = {"z", "hidden", "art", "art2", "art3", "skin", "skin2", "skin3", "still", "sample", "inset", "dissolve"}
TEXT_KINDS = ("label", "number", "rich")
FLAGS = {kind: {field.name for field in fields if field.form == "flag"} | {"hidden", "still", "dissolve", "stretch"}
         for kind, fields in TYPES.items()}
OPTIONS = {kind: {field.name for field in fields} | PLACING | LOOKS for kind, fields in TYPES.items()}


class Control:
    """A control, or an arranger (row, column ...) that only places those under it and is itself left out of the file.

    An arranger that has a name, a picture or an option of a box is a box. `x`, `y`, `width` and `height` are set by
    `place`: the top left corner on the design screen, and the size.
    """

    def __init__(self, pack, line):
        self.pack, self.where, self.text = pack, line.where, line.text
        with blame(line.where):
            self._read(line)
        self.children = [Control(pack, child) for child in line.children]
        if self.lay == "column" and self.get("align") in ("left", "right"):
            # A label is as wide as its longest translation, so the shorter ones must keep to the same side.
            for child in self.children:
                if child.lettering:
                    child.options.setdefault("align", self.get("align"))
        self.x = self.y = self.width = self.height = 0

    def _read(self, line):
        kind = "box" if line.kind in ARRANGERS else line.kind
        if kind not in TYPES:
            raise PackError(line.where, f"'{kind}' is no control and no piece")
        line.take_flags(FLAGS[kind])
        line.allow(OPTIONS[kind])
        self.options = dict(line.options)
        names = [word for word in line.words if not is_art(word)]
        self.options |= {"art": word for word in line.words if is_art(word)}
        if len(names) > 1:
            raise ValueError(f"'{line.kind}' has two names, or an unknown flag: {' '.join(names)}")
        self.name = names[0] if names else None
        self.is_control = line.kind not in ARRANGERS or bool(self.name) or not self.options.keys() <= PLACING
        self.kind = kind
        self.lay = self._default_lay(line.kind) if "lay" not in self.options else self.get("lay")
        if self.lay not in ARRANGERS:
            raise ValueError(f"'lay' is one of {', '.join(ARRANGERS)}")
        width, _, height = str(self.get("size", NATURAL)).partition("x")
        spare = FILL if line.kind == "space" and "size" not in self.options else None
        self.wanted = tuple(self.get(side, spare or scalar(written))
                            for side, written in (("w", width), ("h", height or width)))
        if not all(side in (FILL, NATURAL) or isinstance(side, (int, float)) for side in self.wanted):
            raise ValueError(f"a side of a size is a number, {FILL} or {NATURAL}")
        self.pad = (numbers(self.get("pad", 0)) * 2)[:4]
        self.gap = numbers(self.get("gap", 8))
        self.offset = numbers(self.get("at", 0))
        self.lettering = Lettering(self.pack, self) if kind in TEXT_KINDS else None

    def _default_lay(self, kind):
        if kind == "list":
            return "row" if self.get("direction") == "across" else "column"
        return kind if kind in ARRANGERS else "grid" if kind == "flow" else "stack"

    def get(self, key, default=None):
        return self.options.get(key, default)

    def size_of(self, reference):
        if ":" in split_reference(reference)[0]:
            return animation(self.pack, reference, self.where).size
        return self.pack.shared(Library).picture(reference, self.where).size

    def look(self, state=""):
        """The reference of the control's first, "2" or "3" picture at its size, and the scale to show it at.

        A skin is drawn anew at the control's size. Art keeps its shape: the first is fitted in, the others follow it.
        """
        if skin := self.get(f"skin{state}"):
            return with_arguments(skin, w=self.width, h=self.height), 1
        art = self.get(f"art{state}")
        if not art:
            return None, 1
        width, height = self.size_of(self.get("art", art))
        fits = [side / natural for side, natural, wanted in zip((self.width, self.height), (width, height), self.wanted)
                if wanted != NATURAL and natural]
        scale = round(min(fits, default=1), 3)
        if ":" in split_reference(art)[0]:
            return art, scale
        return (art if scale == 1 else with_arguments(art, zoom=scale)), 1

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()
