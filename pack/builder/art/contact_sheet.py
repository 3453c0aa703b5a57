"""Draws pictures side by side with their names, for looking at art without starting the game."""

import fnmatch
import math

import cairo

from ..source import PackError
from . import raster, typeface
from .keyframes import flatten
from .library import Library

WIDTH = 1400
MARGIN = 8
CAPTION = 14
MOMENTS = 8
SKY = (0.05, 0.1, 0.24)


def _moment(library, action, moment, zoom):
    shown = [(layer, pose, library.picture(layer.reference(moment), layer.where))
             for layer, pose in flatten(action.layers, moment)]
    reach = max([16] + [max(abs(pose.x), abs(pose.y)) + max(picture.padded_size) / 2 * max(abs(pose.sx), abs(pose.sy))
                        for _, pose, picture in shown])
    surface, context = raster.blank(2 * reach * zoom, 2 * reach * zoom)
    for layer, pose, picture in shown:
        image = picture.surface(zoom)
        context.save()
        context.translate((reach + pose.x) * zoom, (reach + pose.y) * zoom)
        context.rotate(math.radians(pose.rot))
        context.scale(pose.sx, pose.sy)
        context.set_operator(cairo.OPERATOR_ADD if layer.additive else cairo.OPERATOR_OVER)
        context.set_source_surface(image, -image.get_width() / 2, -image.get_height() / 2)
        context.paint_with_alpha(pose.colour.a)
        context.restore()
    return surface


def _cells(pack, pattern, zoom):
    library = pack.shared(Library)
    if ":" in pattern:
        for name, animation in pack.names("class").values.items():
            for action in animation.actions:
                if fnmatch.fnmatch(f"{name}:{action.name}", pattern):
                    count = MOMENTS if any(layer.moves() for layer in action.layers) else 1
                    for step in range(count):
                        yield f"{name}:{action.name}" * (step == 0), _moment(library, action, step / count, zoom)
    else:
        name, bracket, arguments = pattern.partition("(")
        for found in fnmatch.filter(library.drawings.values, name):
            picture = library.picture(found + bracket + arguments, library.drawings.places[found])
            yield found, picture.surface(zoom)


def contact_sheet(pack, patterns, zoom):
    """A PNG of the drawings that match, and of some moments of the actions that match."""
    placed, x, y, bottom = [], MARGIN, MARGIN, 0
    for caption, image in (cell for pattern in patterns for cell in _cells(pack, pattern, zoom)):
        width = max(image.get_width(), math.ceil(typeface.width(caption) * (CAPTION - 3)))
        if x + width > WIDTH:
            x, y = MARGIN, bottom
        placed.append((caption, image, x, y))
        x, bottom = x + width + MARGIN, max(bottom, y + image.get_height() + CAPTION + MARGIN)
    if not placed:
        raise PackError(None, f"nothing matches {' '.join(patterns)}")
    surface, context = raster.blank(WIDTH, bottom)
    context.set_source_rgb(*SKY)
    context.paint()
    typeface.select(context, CAPTION - 3)
    for caption, image, x, y in placed:
        raster.stamp(context, image, x, y + CAPTION)
        context.set_source_rgb(0.6, 0.7, 0.9)
        context.move_to(x, y + CAPTION - 4)
        context.show_text(caption)
    return raster.png(surface)
