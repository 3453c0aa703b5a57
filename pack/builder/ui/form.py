"""A form's controls, placed and flattened into the blocks of the layout file."""

from typing import NamedTuple

from ..game_rules import DESIGN_SIZE
from ..outline import Line
from ..source import PackError
from .control import Control
from .control_types import UNALIGNED_TYPES
from .placement import place

NO_ALIGNMENT = -1
EDGES_ACROSS = {"left": 1, "right": 4}
EDGES_DOWN = {"top": 8, "bottom": 32}
CENTRE, MIDDLE = 2, 16
BUTTONS = ("hotspot", "check")


class Block(NamedTuple):
    control: Control
    father: str
    z: int
    alignment: int


def controls_under(control):
    """The controls that will be its children, once arrangers are left out."""
    return [found for child in control.children for found in ([child] if child.is_control else controls_under(child))]


class Form:
    """`enter` and `out` on the form's line are the actions of its top-level controls, unless they have their own."""

    def __init__(self, pack, line):
        line.expect("form")
        line.allow(["enter", "out"])
        self.name, self.where, self.options = line.name(), line.where, line.options
        self.root = Control(pack, Line("stack", line.where, children=line.children))
        place(self.root, 0, 0, *DESIGN_SIZE)
        self.blocks = []
        self._hand_down(self.root, None, True)
        self._name_controls()
        for z, control in enumerate(controls_under(self.root), 1):
            self._add_top_level(pack, control, z)

    def _hand_down(self, control, edge, swallow):
        """A control keeps to the window's edge that it, or the outermost arranger round it, is pinned to."""
        edge = control.get("screen", edge or control.get("pin"))
        swallow = control.get("swallow", swallow and control.kind != "list")
        control.options |= {"screen": edge or "centre", "swallow": swallow}
        if control.kind in BUTTONS and "out" in self.options:
            is_top_level = control in controls_under(self.root)
            control.options.setdefault("out", self.options["out"] if is_top_level else "hold")
        for child in control.children:
            self._hand_down(child, edge if control is self.root else edge or "centre", swallow)

    def _name_controls(self):
        seen = {self.name: self.root}
        for number, control in enumerate(control for control in self.root.walk() if control.is_control):
            control.name = control.name or f"_{number}"
            if seen.setdefault(control.name, control) is not control:
                raise PackError(control.where, f"'{control.name}' is already used at {seen[control.name].where}")

    def _add_top_level(self, pack, control, z):
        parts = control.get("screen").split("-")
        alignment = (next((EDGES_ACROSS[part] for part in parts if part in EDGES_ACROSS), CENTRE)
                     | next((EDGES_DOWN[part] for part in parts if part in EDGES_DOWN), MIDDLE))
        if control.get("screen") == "none" or control.kind == "corner":
            alignment = NO_ALIGNMENT
        elif control.kind in UNALIGNED_TYPES or control.lettering and control.get("align") or control.get("anchor"):
            inner, control = control, Control(pack, Line("box", control.where, [f"_{control.name}-holder"]))
            control.x, control.y, control.width, control.height = inner.x, inner.y, inner.width, inner.height
            control.children = [inner]
        control.options = self.options | control.options
        self._add(control, "", z, alignment)

    def _add(self, control, father, z, alignment=NO_ALIGNMENT):
        self.blocks.append(Block(control, father, control.get("z", z), alignment))
        for order, child in enumerate(controls_under(control), 1):
            self._add(child, control.name, order)
