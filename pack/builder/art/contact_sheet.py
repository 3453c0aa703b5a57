"""Draws pictures side by side with their names, for looking at art without starting the game."""

import fnmatch
import math

import cairo

from ..steps.texts import LANGUAGES
from . import raster, typeface
from .keyframes import flatten
from .library import Library

WIDTH = 1480
MARGIN = 8
CAPTION = 14
MOMENTS = 8
SKY = (0.05, 0.1, 0.24)


def _shown(library, action, moment):
    return [(layer, pose, library.picture(layer.reference(moment), layer.where))
            for layer, pose in flatten(action.layers, moment)]


def paint_moment(context, library, action, moment, density, language=LANGUAGES[0]):
    """Paints an action about the context's origin."""
    for layer, pose, picture in _shown(library, action, moment):
        image = picture.surface(density, language)
        if pose.colour[:3] != (1, 1, 1):
            image = raster.multiplied(image, pose.colour[:3])
        context.save()
        context.translate(pose.x, pose.y)
        context.rotate(math.radians(pose.rot))
        context.scale(pose.sx / density, pose.sy / density)
        context.set_operator(cairo.OPERATOR_ADD if layer.additive else cairo.OPERATOR_OVER)
        context.set_source_surface(image, -image.get_width() / 2, -image.get_height() / 2)
        context.paint_with_alpha(pose.colour.a)
        context.restore()


def _moment(library, action, moment, zoom):
    reach = [max([16] + [abs(offset(pose)) + picture.padded_size[axis] / 2 * max(abs(pose.sx), abs(pose.sy))
                         for _, pose, picture in _shown(library, action, moment)])
             for axis, offset in enumerate((lambda pose: pose.x, lambda pose: pose.y))]
    surface, context = raster.blank(*(2 * side * zoom for side in reach))
    context.scale(zoom, zoom)
    context.translate(*reach)
    paint_moment(context, library, action, moment, zoom)
    return surface


def animation_cells(pack, pattern, zoom):
    """(caption, image) for some moments of each action that matches "class:action"."""
    for name, animation in pack.names("class").values.items():
        for action in animation.actions:
            if fnmatch.fnmatch(f"{name}:{action.name}", pattern):
                count = MOMENTS if any(layer.moves() for layer in action.layers) else 1
                for step in range(count):
                    caption = f"{name}:{action.name}" if step == 0 else ""
                    yield caption, _moment(pack.shared(Library), action, step / count, zoom)


def drawing_cells(pack, pattern, zoom):
    library = pack.shared(Library)
    name, bracket, arguments = pattern.partition("(")
    for found in fnmatch.filter(library.drawings.values, name):
        yield found, library.picture(found + bracket + arguments, library.drawings.places[found]).surface(zoom)


def contact_sheet(cells):
    """A PNG of the (caption, image) cells."""
    placed, x, y, right, bottom = [], MARGIN, MARGIN, 0, 0
    for caption, image in cells:
        width = max(image.get_width(), math.ceil(typeface.width(caption) * (CAPTION - 3)))
        if x + width > WIDTH and placed:
            x, y = MARGIN, bottom
        placed.append((caption, image, x, y))
        x, bottom = x + width + MARGIN, max(bottom, y + image.get_height() + CAPTION + MARGIN)
        right = max(right, x)
    surface, context = raster.blank(right, bottom)
    context.set_source_rgb(*SKY)
    context.paint()
    typeface.select(context, CAPTION - 3)
    for caption, image, x, y in placed:
        raster.stamp(context, image, x, y + CAPTION)
        context.set_source_rgb(0.6, 0.7, 0.9)
        context.move_to(x, y + CAPTION - 4)
        context.show_text(caption)
    return raster.png(surface)
