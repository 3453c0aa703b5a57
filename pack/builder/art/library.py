"""Reads the .art files, and turns references such as `icon/coin(fit=32)` into pictures."""

import math
import re
from dataclasses import dataclass, field

from ..cache import Job, code_digest, digest
from ..expression import evaluate, split_options, words
from ..outline import numbers
from ..roster import PLANE_COUNT, WINGMAN_COUNT
from ..source import Where, blame
from ..steps.texts import LANGUAGES, translations
from . import raster
from .colour import COLOUR_FUNCTIONS, Colour
from .painter import WORDS, Painter

COMMENT = re.compile(r"(^|\s)#(\s.*|$)")
NAME = re.compile(r"[\w/-]+")
# The texts that a drawing translates: written into tr(), or handed to it in a parameter called "phrase".
LETTERING = re.compile(r"""\b(?:tr\(|phrase=)(["'])(.*?)\1""")
NAMED_DRAWING = re.compile(r"\buse ([\w-]+/[\w/-]+)\s|'([a-z][\w-]+/[\w/-]+)'(?!\s*\+)")
NAME_PREFIX = re.compile(r"'([\w-]+/[\w/-]*)(?:'\s*\+|%|\{)")
REFERENCE = re.compile(r"([^()\s]+)(?:\((.*)\))?", re.S)
MISSING = "ui/missing"
CONTROL_STATEMENTS = ("for", "if", "elif", "else")


@dataclass
class Statement:
    """A line of an .art file, with the lines indented under it."""

    kind: str
    rest: str
    where: Where
    words: list = field(default_factory=list)
    options: dict = field(default_factory=dict)
    body: list = field(default_factory=list)

    def source(self):
        return f"{self.kind} {self.rest} [{' '.join(statement.source() for statement in self.body)}]"


def _parse(path):
    top = []
    open_blocks = [(-1, top)]
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = COMMENT.sub("", raw)
        if not text.strip():
            continue
        kind, _, rest = text.strip().partition(" ")
        statement = Statement(kind, rest, Where(path, number))
        if kind not in CONTROL_STATEMENTS:
            with blame(statement.where):
                statement.words, statement.options = split_options(words(rest))
        indent = len(text) - len(text.lstrip())
        while open_blocks[-1][0] >= indent:
            open_blocks.pop()
        open_blocks[-1][1].append(statement)
        open_blocks.append((indent, statement.body))
    return top


def split_reference(reference):
    """The name in `name(key=value ...)`, and its arguments as they are written."""
    match = REFERENCE.fullmatch(reference.strip())
    plain, arguments = split_options(words(match[2] or "")) if match else ([reference], {})
    if plain:
        raise ValueError(f"'{reference}' is not a drawing's name with (key=value ...) after it")
    return match[1], arguments


def join_reference(name, arguments):
    return f"{name}({' '.join(f'{key}={value}' for key, value in arguments.items())})" if arguments else name


def with_arguments(reference, **more):
    """The reference with further arguments; those that it already has stay."""
    name, arguments = split_reference(reference)
    return join_reference(name, arguments | {key: value for key, value in more.items() if key not in arguments})


class Picture:
    """A drawing with its arguments. Its size is known at once; it is painted only when the cache lacks it."""

    def __init__(self, library, drawing, arguments, zoom, key, localised):
        self.library, self.drawing, self.arguments, self.zoom = library, drawing, arguments, zoom
        self.key = key
        self.localised = localised
        width, height = library.size(drawing, arguments)
        margin = 2 * library.scope(drawing, arguments)["pad"]
        self.size = width * zoom, height * zoom
        self.padded_size = (width + margin) * zoom, (height + margin) * zoom

    def pixels(self, density=1):
        """The size of the image, its margin included."""
        return tuple(math.ceil(side * density - 1e-6) for side in self.padded_size)

    def surface(self, density=1, language=LANGUAGES[0], size=None):
        """`size` asks for a larger image, with the drawing at its centre."""
        width, height = size or self.pixels(density)
        surface, context = raster.blank(width, height)
        context.translate(width / 2, height / 2)
        context.scale(self.zoom * density, self.zoom * density)
        with blame(self.drawing.where):
            Painter(self.library, context).paint(self.drawing, {"lang": language} | self.arguments)
        return surface

    def png(self):
        return Job(self.key, lambda: raster.png(self.surface()))


# A list named `PLANE_...` has one entry for each plane, and one named `WINGMAN_...` one for each wingman.
PER_CRAFT = {"PLANE_": (PLANE_COUNT, "planes"), "WINGMAN_": (WINGMAN_COUNT, "wingmen")}


def _check_per_craft(name, value):
    for prefix, (count, craft) in PER_CRAFT.items():
        if name.startswith(prefix) and isinstance(value, list) and len(value) != count:
            raise ValueError(f"'{name}' must have one entry for each of the {count} {craft}, not {len(value)}")


class Library:
    """All drawings and named colours of the pack. Get it with `pack.shared(Library)`."""

    def __init__(self, pack):
        self.pack = pack
        self.drawings = pack.names("drawing")
        self.constants = pack.names("colour")
        self.globals = COLOUR_FUNCTIONS | WORDS
        self._pictures = {}
        self._facts = {}
        statements = [statement for path in pack.sources("art/**/*.art") for statement in _parse(path)]
        # The palette comes first, so that any file can mix its own colours from it.
        for statement in sorted(statements, key=lambda statement: statement.where.path.stem != "palette"):
            with blame(statement.where):
                self._declare(statement)

    def _declare(self, statement):
        if statement.kind == "let":
            for name, formula in statement.options.items():
                if name in COLOUR_FUNCTIONS or name in WORDS:
                    raise ValueError(f"'{name}' is a word of the language")
                self.globals[name] = evaluate(formula, self.globals)
                _check_per_craft(name, self.globals[name])
                self.constants.declare(name, statement.where, self.globals[name])
        elif statement.kind == "drawing" and len(statement.words) == 2 and "/" in statement.words[0]:
            self.drawings.declare(statement.words[0], statement.where, statement)
        else:
            raise ValueError("expected 'let NAME=VALUE' or 'drawing FOLDER/NAME WIDTHxHEIGHT'")

    def colour(self, formula):
        """The colour of an option such as `gold`, `#ff8800` or `alpha(ink,.5)`."""
        value = evaluate(str(formula), self.globals)
        if not isinstance(value, Colour):
            raise ValueError(f"'{formula}' is not a colour")
        return value

    def drawing(self, name, where):
        """A dangling name gives a stand-in that cannot be overlooked."""
        return self.drawings.get(name, where) or self.drawings.values[MISSING]

    def painted(self, name, where):
        """The drawing that a painter uses. A name that a formula makes is known only where the picture is painted,
        often another process, whose note of a dangling name never reaches the pack's check: so a strict build refuses
        it there."""
        if name not in self.drawings.values and not self.pack.lenient:
            raise ValueError(f"no drawing '{name}'")
        return self.drawing(name, where)

    def scope(self, drawing, arguments):
        """What the drawing's statements can see: the named colours, its size and its parameters."""
        width, height = numbers(drawing.words[1], "x")
        scope = self.globals | {"w": width, "h": height, "pad": 0, "lang": LANGUAGES[0]}
        unknown = arguments.keys() - drawing.options.keys() - {"w", "h", "pad", "lang"}
        if unknown and drawing.words[0] != MISSING:
            raise ValueError(f"drawing '{drawing.words[0]}' has no parameter '{unknown.pop()}'")
        scope |= arguments
        scope["tr"] = lambda key: translations(self.pack, key, drawing.where)[LANGUAGES.index(scope["lang"])]
        for name, formula in drawing.options.items():
            if name not in arguments:
                scope[name] = evaluate(formula, scope)
        return scope

    def size(self, drawing, arguments):
        scope = self.scope(drawing, arguments)
        return scope["w"], scope["h"]

    def picture(self, reference, where):
        """Besides the drawing's own parameters a reference may give `zoom` (a factor) or `fit` (the longer side)."""
        if reference not in self._pictures:
            with blame(where):
                name, written = split_reference(reference)
                drawing = self.drawing(name, where)
                arguments = {key: evaluate(formula, self.globals) for key, formula in written.items()}
                zoom = arguments.pop("zoom", 1)
                if fit := arguments.pop("fit", None):
                    zoom *= fit / max(self.size(drawing, arguments))
                facts, localised = self._inputs(reference, where, ())
                self._pictures[reference] = Picture(self, drawing, arguments, zoom, digest(code_digest("art"), facts),
                                                    localised and "lang" not in arguments)
        return self._pictures[reference]

    def _inputs(self, source, where, callers):
        """A digest of the source with all that it mentions, and whether any of that depends on the language."""
        mentioned = set(NAME.findall(source)) | set(re.findall(r"\w+", source))
        facts = [source, [translations(self.pack, key, where) for _, key in LETTERING.findall(source)]]
        localised = "lang" in mentioned or bool(facts[1])
        # A name that a formula puts together, such as 'flag/'+code, may be any drawing that starts so.
        for prefix in NAME_PREFIX.findall(source):
            mentioned.update(name for name in self.drawings.values if name.startswith(prefix))
        for used, quoted in NAMED_DRAWING.findall(source):
            self.drawings.check(used or quoted, where)
        for name in sorted(mentioned):
            if name in self.constants:
                facts.append((name, self.globals[name]))
                inner = re.findall(r"'([\w-]+/[\w/-]+)'", repr(self.globals[name]))
            else:
                inner = [name]
            for used in inner:
                if used in self.drawings and used not in callers:
                    if used not in self._facts:
                        drawing = self.drawings.values[used]
                        self._facts[used] = self._inputs(drawing.source(), drawing.where, (*callers, used))
                    facts.append(self._facts[used][0])
                    localised |= self._facts[used][1]
        return digest(facts), localised
