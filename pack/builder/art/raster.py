"""Pixel work on cairo surfaces."""

import io
import math

import cairo

BLUR_PASSES = 8
OUTLINE_DIRECTIONS = 16


def blank(width, height, pixel_format=cairo.FORMAT_ARGB32):
    """A clear surface and a context on it."""
    surface = cairo.ImageSurface(pixel_format, max(1, math.ceil(width)), max(1, math.ceil(height)))
    return surface, cairo.Context(surface)


def stamp(context, surface, x=0, y=0):
    context.set_source_surface(surface, x, y)
    context.paint()


def png(surface):
    file = io.BytesIO()
    surface.write_to_png(file)
    return file.getvalue()


def blurred(surface, radius):
    """A pattern of the surface spread over about `radius` pixels.

    Drawing an image half a pixel off averages neighbours; a few such passes on a shrunk copy come close to a Gaussian.
    """
    deviation = radius / 2
    passes = min(BLUR_PASSES, max(2, 2 * round(2 * deviation**2)))
    shrink = max(1, deviation / math.sqrt(BLUR_PASSES / 4))
    size = surface.get_width() / shrink + 2 * passes, surface.get_height() / shrink + 2 * passes
    small, context = blank(*size)
    context.translate(passes, passes)
    context.scale(1 / shrink, 1 / shrink)
    stamp(context, surface)
    for turn in range(passes):
        previous, (small, context) = small, blank(*size)
        offset = 0.5 if turn % 2 else -0.5
        stamp(context, previous, offset, offset)
    pattern = cairo.SurfacePattern(small)
    pattern.set_filter(cairo.FILTER_BILINEAR)
    pattern.set_matrix(cairo.Matrix(1 / shrink, 0, 0, 1 / shrink, passes, passes))
    return pattern


def grown(surface, distance):
    """The surface's silhouette, `distance` pixels wider all round."""
    result, context = blank(surface.get_width(), surface.get_height())
    for step in range(OUTLINE_DIRECTIONS):
        angle = math.tau * step / OUTLINE_DIRECTIONS
        stamp(context, surface, distance * math.cos(angle), distance * math.sin(angle))
    return result


def upper_edges(surface, depth):
    """The parts of the surface's silhouette that light from the upper left falls on."""
    result, context = blank(surface.get_width(), surface.get_height())
    stamp(context, surface)
    context.set_operator(cairo.OPERATOR_DEST_OUT)
    stamp(context, surface, depth * 0.4, depth)
    return result


def multiplied(surface, rgb):
    """The surface as a sprite of that colour shows it."""
    result, context = blank(surface.get_width(), surface.get_height())
    stamp(context, surface)
    context.set_operator(cairo.OPERATOR_MULTIPLY)
    context.set_source_rgb(*rgb)
    context.paint()
    context.set_operator(cairo.OPERATOR_DEST_IN)
    stamp(context, surface)
    return result
