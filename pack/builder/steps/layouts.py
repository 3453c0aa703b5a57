"""layouts/*.yaml, made of the pieces of kit/*.yaml -> UI/uiform.bin and UI/uicontrol.bin."""

from ..binary import Writer
from ..outline import load_outlines
from ..source import blame
from ..ui.control_types import DECIMAL, INTEGER, STORAGE, STRING, TYPES, UNSIGNED
from ..ui.bubbles import check_bubbles
from ..ui.fields import field_values
from ..ui.form import DESIGN_SIZE, NO_ALIGNMENT, Form
from .clips import animation

PLAIN_BLOCK, THREE_ANIMATIONS = 0, 3
NO_ANIMATION = (-1, -1, -1)
WRITERS = {STRING: Writer.string, INTEGER: Writer.i32, UNSIGNED: Writer.u32, DECIMAL: Writer.hundredths}
# These hold their picture still when they are given no sequence; the others when they are given one.
STILL_WITHOUT_SEQUENCE = ("bar", "joystick", "dpad")


def declare(pack):
    for line in load_outlines(pack, "kit/**/*.yaml", "layouts/**/*.yaml"):
        line.expect("form")
        pack.names("form").declare(line.name(), line.where, line)


def _animation_files(_pack):
    return {}


def ui_animation_id(pack, name):
    """The place of an animation file in the layout file's list. To be asked before the layouts are built."""
    files = pack.shared(_animation_files)
    return files.setdefault(name, len(files))


def _storage(field):
    return STORAGE.get(field.form, INTEGER)


def _write_block(out, name, father, rectangle, z=0, alignment=NO_ALIGNMENT, animations=(NO_ANIMATION,) * 3, percent=100,
                 hidden=False, dissolve=False):
    first, second, third = animations
    kind = PLAIN_BLOCK if third == NO_ANIMATION else THREE_ANIMATIONS
    out.string(name, father)
    out.i16(kind, z, *first, alignment, 0, int(hidden), 0, *rectangle, 0, 0, percent, percent, 0, int(dissolve),
            *second)
    out.i16(*third if kind == THREE_ANIMATIONS else ())


class _LayoutWriter:
    """Writes the forms' parts of both files side by side."""

    def __init__(self, pack):
        self.pack = pack
        self.blocks, self.controls = Writer(), Writer()

    def add_form(self, form):
        self.blocks.i16(1 + len(form.blocks)).string(form.name)
        _write_block(self.blocks, form.name, "", (0, 0, *DESIGN_SIZE))
        self.controls.string(form.name)
        for block in self.controls.counted(form.blocks):
            with blame(block.control.where):
                self._add_block(block)

    def _numbers(self, control, found):
        if not found:
            return NO_ANIMATION
        has_sequence = bool(control.get("still")) != (control.kind in STILL_WITHOUT_SEQUENCE)
        return ui_animation_id(self.pack, found.name), found.action, has_sequence - 1

    def _add_block(self, block):
        control = block.control
        looks = [control.look(state) for state in ("", "2", "3")]
        found = [reference and animation(self.pack, reference, control.where) for reference, _ in looks]
        _write_block(self.blocks, control.name, block.father, (control.x, control.y, control.width, control.height),
                     block.z, block.alignment, [self._numbers(control, one) for one in found], round(100 * looks[0][1]),
                     control.get("hidden", False), control.get("dissolve", False))
        self.controls.string(control.name).i16(list(TYPES).index(control.kind))
        localised = any(one and one.localised for one in found)
        for field, value in self.controls.counted(field_values(self.pack, control, localised)):
            WRITERS[_storage(field)](self.controls, value)


def build(pack):
    lines = pack.names("form").values.values()
    writer = _LayoutWriter(pack)
    forms = {}
    for line in lines:
        forms[line.name()] = Form(pack, line)
        writer.add_form(forms[line.name()])
    check_bubbles(pack, forms)
    out = Writer()
    out.string(*out.counted(pack.shared(_animation_files)))
    pack.write("UI/uiform.bin", out.i16(0, len(lines)).raw(writer.blocks))
    out = Writer()
    for name, fields in out.counted(TYPES.items()):
        out.string(name).i16(len(fields), *map(_storage, fields))
    pack.write("UI/uicontrol.bin", out.i16(len(lines)).raw(writer.controls))
