"""The one typeface of the game, for lettering in drawings and for measuring labels."""

import functools

import cairo

FAMILY = "WenQuanYi Micro Hei"
MEASURING_SIZE = 100


def select(context, size):
    options = cairo.FontOptions()
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    context.set_font_options(options)
    context.select_font_face(FAMILY)
    context.set_font_size(size)


@functools.cache
def _ruler():
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_A8, 1, 1))
    select(context, MEASURING_SIZE)
    return context


@functools.cache
def advance(character):
    """How far the pen moves, at size 1."""
    return _ruler().text_extents(character).x_advance / MEASURING_SIZE


def width(text):
    """Of one line, at size 1."""
    return sum(map(advance, text))
