"""The tutorials' speech bubbles: the game wraps their words in the control that a step names, so that control's
width decides where their lines break, and they must read as well there as a label's."""

from .lettering import Lettering

BUBBLE_FONT = 22


class _Words:
    """Stands in for a label: words that the game wraps by itself, at one size."""

    kind = "rich"

    def __init__(self, text, where):
        self.text, self.where = text, where

    def get(self, key, default=None):
        return BUBBLE_FONT if key == "font" else default


def check_bubbles(pack, forms):
    """`forms` are the built forms by name."""
    for name in pack.names("tutorial").in_order():
        for line in pack.names("tutorial").get(name) if name else []:
            form, bubble = line.kind == "tap" and forms.get(line.words[0]), line.get("bubble")
            control = form and bubble and line.text and next(
                (block.control for block in form.blocks if block.control.name == bubble), None)
            if not control:
                continue
            lettering = Lettering(pack, _Words(line.text, line.where))
            sizes = [BUBBLE_FONT] * len(lettering.texts)
            for need, text in lettering.faults(sizes, control.width):
                pack.dangling(line.where, need, text.replace("\n", " "))
