"""The 24 control types: what a source calls each, and its fields in the order of the file."""

from typing import NamedTuple


class Field(NamedTuple):
    """`name` is the option that sets it. `form` says how that is read: one of STORAGE, or a tuple of choices."""

    name: str
    form: str | tuple
    default: object = None


STRING, INTEGER, UNSIGNED, DECIMAL = 1, 2, 4, 5
STORAGE = {"int": INTEGER, "flag": INTEGER, "action": INTEGER, "float": DECIMAL, "colour": UNSIGNED, "string": STRING,
           "image": STRING, "sound": STRING}

ANCHORS = ("centre", "top-left", "bottom-left", "top-right", "bottom-right", "top", "bottom", "left", "right")
TOUCHES = ("none", "inside", "all")
WRAPS = ("repeat", "mirror", "clamp", "border")
LEVELS = ("top", "centre", "bottom")
EASE_NONE = -1


def _fields(form, names, default=None):
    return [Field(name, form, default) for name in names.split()]


ACTIONS = _fields("action", "enter out")
COMMON = [Field("anchor", ANCHORS), *ACTIONS]
SHADOW = [Field("shadowed", "flag"), Field("shadow", "colour"), Field("shadow-x", "int"), Field("shadow-y", "int", -2),
          Field("shadow-blur", "int")]
LINES = [*_fields("flag", "strike underline wrap"), *_fields("float", "kerning leading")]
BUTTON = [*COMMON, Field("press", "action", "press"), Field("release", "action", "release"),
          Field("multi-touch", "flag"),
          Field("report", "int", -1), Field("click", "action"), Field("swallow", "flag", True)]

# The position of a type is its number.
TYPES = {
    "box": [*COMMON, Field("colour", "colour"), Field("touch", TOUCHES), Field("outside", "action"),
            Field("play", ("loop", "once", "then-loop", "then-once")), *_fields("flag", "cover localised")],
    "hotspot": [*BUTTON, Field("pressed", ("none", "once", "loop")), Field("localised", "flag")],
    "label": [*COMMON, *_fields("string", "text face"), Field("font", "int"), Field("colour", "colour", "white"),
              *_fields("flag", "bold italic glowing"), Field("glow", "colour"), Field("outlined", "flag"),
              Field("outline", "colour"), Field("outline-width", "int", 2), *SHADOW, *LINES,
              Field("system-font", "flag", True), *_fields("string", "face-languages sizes")],
    "number": [*COMMON, *_fields("string", "text face"), Field("font", "int"), Field("colour", "colour", "white"),
               Field("italic", "flag"), *SHADOW, *LINES, Field("count", "int"), Field("tick", "sound"),
               Field("tick-every", "int", -1), Field("", "float", 1), Field("", "float")],
    "bar": [*COMMON, Field("fill", "image"), Field("percent", "int"), Field("colour", "colour", "white"),
            Field("from", ("left", "right", "top", "bottom")), *_fields("int", "fill-x fill-y"),
            Field("trailing", "flag"),
            Field("trail", "image"), Field("trail-colour", "colour", "white"), Field("trail-frames", "int", 30),
            Field("skin-behind", "flag", True), Field("timer", "flag"), Field("", "float"), Field("", "float"),
            Field("insets", "string", "empty")],
    "check": [*COMMON, Field("checked", "flag"), *_fields("action", "on-check on-uncheck"),
              Field("tappable", "flag", True),
              Field("overlay", "flag")],
    "radios": [*COMMON, Field("members", "string")],
    "tab-forms": [*COMMON, *_fields("string", "members forms"), Field("leave-behind", "flag"),
                  Field("z-offset", "int")],
    "list": [*COMMON, Field("direction", ("none", "down", "across"), "down"), Field("bounce", "flag", True),
             Field("gravity", ("left", "right", "centre", "top", "bottom", "middle")), Field("gap", "float", 8),
             Field("inertia", "flag", True), Field("magnet", ("none", "centre", "ends", "left", "right", "top",
                                                              "bottom")),
             Field("scroll-bar", "flag"), *_fields("int", "scroll-bar-x scroll-bar-y", 4),
             Field("stretch", ("default", True, False), False)],
    "skill": [*BUTTON, Field("face", "string"), Field("", "int"), Field("colour", "colour", "white"),
              Field("skill", "int", -1)],
    "joystick": [*COMMON, Field("report", "int", -1)],
    "slider": [*COMMON, Field("track", "image"), Field("colour", "colour", "white"), *_fields("image", "fill thumb"),
               Field("percent", "int"), Field("maximum", "int", 100)],
    "rich": [*COMMON, Field("text", "string"), Field("one-line", "flag"), Field("face", "string", "system"),
             Field("colour", "colour", "white"), *_fields("float", "font leading"), Field("scroll", "flag")],
    "edit": [*COMMON, Field("background", "image"), *_fields("string", "text hint"), Field("colour", "colour", "white"),
             Field("hint-colour", "colour", "slate"), *_fields("int", "font hint-font", 22), Field("length", "int"),
             Field("input-mode", "int", 6), Field("input-flag", "int", 1), Field("return-key", "int", 1)],
    "dpad": [*COMMON, Field("report", "int", -1),
             *(Field(f"{part}{button + 1}", "float", value) for button in range(4)
               for part, value in (("angle", 90 * button), ("reach", 45))),
             *_fields("float", "threshold1 threshold2 threshold3 threshold4", 20)],
    "flow": [*ACTIONS, *_fields("float", "gap-x gap-y"), Field("rows", ("left", "centre", "right"), "centre"),
             Field("items", LEVELS, "centre"), Field("block", LEVELS, "top")],
    "fold": [*ACTIONS, *_fields("string", "switch members"), Field("variable", "int", -1), Field("time", "float", 0.2),
             Field("arrival", "string")],
    "particles": [*ACTIONS, Field("delay", "float"), Field("effect", "string"), Field("once", "flag"),
                  Field("follow", ("free", "relative", "grouped"), "grouped")],
    "nine": [*ACTIONS, Field("image", "image"), *_fields("float", "left right top bottom", 20), Field("dim", "colour"),
             Field("touch", TOUCHES), Field("outside", "action")],
    "video": [Field("url", "flag"), Field("source", "string"), Field("loop", "flag"), *ACTIONS,
              Field("ended", "action")],
    "mask": [Field("threshold", "float", 0.5), Field("colour", "colour"), *ACTIONS, Field("stencil", "image"),
             Field("inverted", "flag")],
    "corner": [*ACTIONS, Field("place", ANCHORS)],
    "tiles": [*ACTIONS, Field("image", "image"), Field("wrap-x", WRAPS), Field("wrap-y", WRAPS),
              Field("border", "colour")],
    "pager": [*ACTIONS, Field("tabs", "int"), *_fields("image", "tab tab-on"), Field("first", "int"),
              Field("share", "int", 40), Field("icons", "string"),
              *_fields("float", "icon-x icon-y icon-on-x icon-on-y"),
              Field("icon-time", "float"), Field("icon-ease", "int", EASE_NONE), *_fields("string", "captions style"),
              *_fields("float", "caption-x caption-y"), Field("show-captions", ("all", "none", "on", "off")),
              Field("time", "float", 0.2), Field("ease", "int", EASE_NONE), Field("forms", "string"), Field("", "int"),
              Field("forms-z", "int", -1), Field("keep-touch", "flag"), Field("", "int"), Field("select", "action"),
              Field("tab-locked", "image"), Field("locked", "string"), *_fields("float", "icon-locked-x icon-locked-y"),
              Field("highlight", "image"), Field("highlight-ease", "int", EASE_NONE), Field("", "int")],
}

# These do not follow the window's edges by themselves.
UNALIGNED_TYPES = ("tab-forms", "list", "joystick", "dpad", "flow", "mask", "pager")
