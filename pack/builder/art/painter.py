"""Runs the statements of a drawing on a cairo context."""

import contextlib
import math

import cairo

from ..expression import evaluate, loop
from ..source import blame
from . import raster
from .colour import Colour
from .shapes import OPEN_SHAPES, SHAPE_OPTIONS, SHAPES

STYLE = {"fill": None, "stroke": None, "width": 2, "cap": "round", "edge": None, "rim": None, "relief": 0}
TRANSFORMS = ("at", "rot", "scale")
EFFECTS = ("glow", "shadow", "outline", "sheen", "tint", "blur", "opacity", "blend")
BLENDS = {"over": cairo.OPERATOR_OVER, "add": cairo.OPERATOR_ADD, "erase": cairo.OPERATOR_DEST_OUT,
          "atop": cairo.OPERATOR_ATOP, "under": cairo.OPERATOR_DEST_OVER, "keep": cairo.OPERATOR_DEST_IN}
CAPS = {"round": cairo.LINE_CAP_ROUND, "butt": cairo.LINE_CAP_BUTT, "square": cairo.LINE_CAP_SQUARE}
WORDS = {word: word for word in (*BLENDS, *CAPS, *"MLQCZ") if word != "round"}
MAX_DEPTH = 40
# The way that light falls, and what it does to a shape in relief.
LIGHT = (0.5, 1)
LIT_EDGE, SHADED_EDGE, CAST_SHADOW = (1, 1, 1, 0.5), (0.02, 0.03, 0.12, 0.38), (0.02, 0.03, 0.12, 0.34)
CAST_REACH = 2.2


def _with_defaults(value, *defaults):
    """Reads `colour` or `colour,size...`, taking what is left out from the defaults."""
    given = tuple(value) if type(value) is tuple else (value,)
    return given + defaults[len(given) - 1:]


def _source(paint, bounds):
    if isinstance(paint, Colour):
        return cairo.SolidPattern(*paint)
    left, top, right, bottom = bounds
    if paint.angle is None:
        pattern = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    else:
        x, y = math.cos(math.radians(paint.angle)), math.sin(math.radians(paint.angle))
        reach = abs(x) + abs(y)
        pattern = cairo.LinearGradient(-x * reach, -y * reach, x * reach, y * reach)
    for offset, colour in paint.stops:
        pattern.add_color_stop_rgba(offset, *colour)
    matrix = cairo.Matrix(max(right - left, 0.1) / 2, 0, 0, max(bottom - top, 0.1) / 2,
                          (left + right) / 2, (top + bottom) / 2)
    matrix.invert()
    pattern.set_matrix(matrix)
    return pattern


def _add_moved(context, outline, distance):
    """Adds the outline, moved along the light; that keeps its direction however the shape is turned or mirrored."""
    pixels = distance * math.hypot(*context.user_to_device_distance(1, 0))
    context.save()
    context.translate(*context.device_to_user_distance(LIGHT[0] * pixels, LIGHT[1] * pixels))
    context.append_path(outline)
    context.restore()


def _cast_shadow(context, outline, depth):
    """Darkens what is already drawn behind the shape, and leaves its outline as the path."""
    context.save()
    context.new_path()
    _add_moved(context, outline, depth * CAST_REACH)
    context.set_operator(cairo.OPERATOR_ATOP)
    context.set_source_rgba(*CAST_SHADOW)
    context.fill()
    context.restore()
    context.append_path(outline)


def _bevel(context, outline, depth):
    """Lights the edges that face the light and shades the others. The context is clipped to the shape."""
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    for colour, distance in ((SHADED_EDGE, -1.3 * depth), (LIT_EDGE, depth)):
        context.new_path()
        context.append_path(outline)
        _add_moved(context, outline, distance)
        context.set_source_rgba(*colour)
        context.fill()


class Painter:
    """Paints drawings of a library onto one surface."""

    def __init__(self, library, context):
        self.library = library
        self.context = context
        self.depth = 0

    def paint(self, drawing, arguments, style=STYLE):
        if self.depth >= MAX_DEPTH:
            raise ValueError("drawings use each other without end")
        self.depth += 1
        self._run(drawing.body, self.library.scope(drawing, arguments), style)
        self.depth -= 1

    def _run(self, statements, variables, style):
        taken = False
        for statement in statements:
            with blame(statement.where):
                if statement.kind == "let":
                    variables = dict(variables)
                    for name, formula in statement.options.items():
                        variables[name] = evaluate(formula, variables)
                elif statement.kind == "for":
                    for scope in loop(statement.rest, variables):
                        self._run(statement.body, scope, style)
                elif statement.kind in ("if", "elif", "else"):
                    taken = taken and statement.kind != "if"
                    if not taken and (statement.kind == "else" or evaluate(statement.rest, variables)):
                        taken = True
                        self._run(statement.body, variables, style)
                else:
                    self._draw(statement, variables, style)

    def _draw(self, statement, variables, style):
        options = {key: evaluate(formula, variables) for key, formula in statement.options.items()}
        style = style | {key: options.pop(key) for key in STYLE if key in options}
        effects = {key: value for key in EFFECTS if (value := options.pop(key, None)) is not None}
        placement = {key: options.pop(key) for key in TRANSFORMS if key in options}
        if 0 in _with_defaults(placement.get("scale", 1), 1):
            return
        with self._layer(effects), self._placed(**placement):
            if statement.kind == "use":
                self._use(statement, variables, options, style)
                return
            if unknown := options.keys() - (SHAPE_OPTIONS if statement.kind in SHAPES else ()):
                raise ValueError(f"'{statement.kind}' has no option '{unknown.pop()}'")
            values = [evaluate(word, variables) for word in statement.words]
            if statement.kind in SHAPES:
                self._shape(statement, values, options, variables, style)
            else:
                for copy in self._copies(statement.kind, *values):
                    with self._placed(**copy):
                        self._run(statement.body, variables, style)

    @staticmethod
    def _copies(kind, count=1):
        if kind == "spin":
            return [{"rot": 360 * copy / count} for copy in range(count)]
        return {"group": [{}], "mirror": [{}, {"scale": (-1, 1)}]}[kind]

    def _use(self, statement, variables, arguments, style):
        word = statement.words[0]
        name = word if word in self.library.drawings or "/" in word and "'" not in word else evaluate(word, variables)
        drawing = self.library.painted(name, statement.where)
        fit = arguments.pop("fit", None)
        arguments = {"lang": variables["lang"]} | arguments
        with self._placed(scale=fit / max(self.library.size(drawing, arguments)) if fit else 1):
            self.paint(drawing, arguments, style)

    @contextlib.contextmanager
    def _placed(self, at=(0, 0), rot=0, scale=1):
        self.context.save()
        self.context.translate(*at)
        self.context.rotate(math.radians(rot))
        self.context.scale(*_with_defaults(scale, scale))
        yield
        self.context.restore()

    def _shape(self, statement, values, options, variables, style):
        context = self.context
        context.new_path()
        SHAPES[statement.kind](context, *values, **options)
        outline, bounds = context.copy_path(), context.path_extents()
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_cap(CAPS[style["cap"]])
        is_open = statement.kind in OPEN_SHAPES
        fill = None if is_open else style["fill"]
        stroke = style["stroke"] or is_open and style["fill"]

        def trace(paint, width):
            context.new_path()
            context.append_path(outline)
            context.set_source(_source(paint, bounds))
            context.set_line_width(width)
            context.stroke_preserve()

        relief = style["relief"] if fill else 0
        if relief:
            _cast_shadow(context, outline, relief)
        if style["edge"]:
            paint, width = _with_defaults(style["edge"], 1)
            trace(paint, 2 * width + (style["width"] if stroke else 0))
        if fill:
            context.set_source(_source(fill, bounds))
            context.fill_preserve()
        if statement.body or relief or fill and style["rim"]:
            context.save()
            context.clip()
            self._run(statement.body, variables, STYLE)
            if relief:
                _bevel(context, outline, relief)
            if fill and style["rim"]:
                paint, width = _with_defaults(style["rim"], 1)
                trace(paint, 2 * width)
            context.restore()
        if stroke:
            trace(stroke, style["width"])
        context.new_path()

    @contextlib.contextmanager
    def _layer(self, effects):
        """What the block draws goes to a surface of its own, which is then laid on with the effects."""
        if not effects:
            yield
            return
        outer = self.context
        layer, self.context = raster.blank(outer.get_target().get_width(), outer.get_target().get_height())
        self.context.set_matrix(outer.get_matrix())
        yield
        self.context = outer
        unit = math.hypot(*outer.user_to_device_distance(1, 0))
        pattern = _apply_effects(layer, effects, unit)
        outer.save()
        outer.identity_matrix()
        outer.set_operator(BLENDS[effects.get("blend", "over")])
        outer.set_source(pattern)
        outer.paint_with_alpha(effects.get("opacity", 1))
        outer.restore()


def _apply_effects(layer, effects, unit):
    """The layer with its effects, as a pattern. `unit` is the pixels to one unit of the drawing."""
    context = cairo.Context(layer)

    def lay(operator, colour, mask, drop=0):
        context.save()
        context.set_operator(operator)
        context.translate(0, drop)
        context.set_source_rgba(*colour)
        context.mask(mask)
        context.restore()

    if "tint" in effects:
        lay(cairo.OPERATOR_ATOP, effects["tint"], cairo.SolidPattern(0, 0, 0))
    if "sheen" in effects:
        colour, depth = _with_defaults(effects["sheen"], 1.2)
        lay(cairo.OPERATOR_ATOP, colour, cairo.SurfacePattern(raster.upper_edges(layer, depth * unit)))
    if "outline" in effects:
        colour, width = _with_defaults(effects["outline"], 1.2)
        lay(cairo.OPERATOR_DEST_OVER, colour, cairo.SurfacePattern(raster.grown(layer, width * unit)))
    if "glow" in effects:
        colour, radius, strength = _with_defaults(effects["glow"], 6, 1)
        spread = raster.blurred(layer, radius * unit)
        for _ in range(strength):
            lay(cairo.OPERATOR_DEST_OVER, colour, spread)
    if "shadow" in effects:
        colour, radius, drop = _with_defaults(effects["shadow"], 4, 3)
        lay(cairo.OPERATOR_DEST_OVER, colour, raster.blurred(layer, radius * unit), drop * unit)
    return raster.blurred(layer, effects["blur"] * unit) if effects.get("blur") else cairo.SurfacePattern(layer)
