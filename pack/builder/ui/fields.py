"""Works out the field values of a placed control."""

from ..art.library import Library, with_arguments
from ..steps.actions import action_number
from ..steps.sheets import image_file
from ..steps.sounds import sound_path
from ..steps.texts import LANGUAGES, translations
from .control_types import TYPES
from .form import controls_under
from .lettering import SMALLEST_SIZE

# A button takes no touch while its enter or out action runs, and code waits for the check-box ones.
FINITE_ACTIONS = ("enter", "out", "on-check", "on-uncheck")
# Images that are drawn at the control's size, less its `inset`.
SIZED_IMAGES = ("fill", "trail", "track", "background", "stencil")


def _lettering(pack, control):
    sizes = control.lettering.fitted_sizes(control.width, control.height)
    if not all(sizes):
        pack.dangling(control.where, "room for", control.lettering.shown[sizes.index(0)] or control.get("sample"))
    sizes = [size or SMALLEST_SIZE for size in sizes]
    for need, text in control.lettering.faults(sizes, control.width):
        pack.dangling(control.where, need, text.replace("\n", " "))
    values = {"text": control.text or "", "anchor": control.get("align", control.get("anchor")), "font": min(sizes),
              "shadowed": "shadow" in control.options}
    if control.kind == "label":
        values |= {"font": sizes[0], "glowing": "glow" in control.options, "outlined": "outline" in control.options,
                   "sizes": "|".join(f"{language}|{size}"
                                     for language, size in zip(LANGUAGES, sizes) if size != sizes[0])}
    elif control.kind == "number":
        values["face"] = control.lettering.font.path
    return values


def _check_forms(pack, control):
    for name in filter(None, control.get("forms", "").split("|")):
        pack.names("form").check(name, control.where)


def _derived(pack, control):
    """The values that follow from the control's text, size and children."""
    kind, children = control.kind, controls_under(control)
    _check_forms(pack, control)
    if control.lettering:
        return _lettering(pack, control)
    if kind in ("radios", "tab-forms"):
        return {"members": control.get("members", "|".join(child.name for child in children if child.kind == "check"))}
    if kind == "fold":
        members = "|".join(f"{child.name}|-1|{order}" for order, child in enumerate(children))
        return {"members": control.get("members", members), "arrival": control.get("arrival", control.get("switch"))}
    if kind == "list":
        if control.get("hidden"):
            raise ValueError("a list cannot start hidden; hide a box round it")
        return {"gravity": control.get("gravity", "middle" if control.lay == "row" else "centre")}
    if kind == "flow":
        return dict(zip(("gap-x", "gap-y"), control.gap))
    if kind == "bar":
        return {"trailing": "trail" in control.options}
    if kind == "edit":
        translations(pack, str(control.get("hint", "")), control.where)
        return {"text": control.text or ""}
    if kind == "skill":
        return {"face": next(iter(pack.names("font").values.values())).path}
    if kind == "pager":
        for caption in control.get("captions", "").split("|"):
            translations(pack, caption, control.where)
    if kind == "particles" and (effect := control.get("effect", "")) not in pack.names("particle group"):
        pack.need_file(effect, control.where)
    return {}


def _image(pack, control, name, reference):
    if name in SIZED_IMAGES:
        margin = 2 * control.get("inset", 0)
        reference = with_arguments(reference, w=control.width - margin, h=control.height - margin)
    return image_file(pack, reference, control.where)


def _value(pack, control, field, value):
    if isinstance(field.form, tuple):
        if value is not None and value not in field.form:
            raise ValueError(f"'{field.name}' is one of {', '.join(map(str, field.form))}")
        return field.form.index(value) if value is not None else 0
    if field.form == "action":
        return action_number(pack, value, control.where, field.name in FINITE_ACTIONS)
    if value is None:
        return "" if field.form in ("string", "image", "sound") else 0
    if field.form == "colour":
        return pack.shared(Library).colour(value).argb()
    if field.form == "image":
        return _image(pack, control, field.name, value)
    if field.form == "sound":
        return sound_path(pack, value, control.where)
    return {"int": int, "flag": int, "float": float, "string": str}[field.form](value)


def field_values(pack, control, localised):
    """(Field, value) in the order of the file. `localised` tells whether its pictures change with the language."""
    options = control.options | _derived(pack, control) | {"localised": localised or control.get("localised", False)}
    return [(field, _value(pack, control, field, options.get(field.name, field.default)))
            for field in TYPES[control.kind]]
