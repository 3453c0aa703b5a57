"""Colours, gradients and the functions that sources make them with."""

import colorsys
from typing import NamedTuple

from ..expression import FUNCTIONS


class Colour(NamedTuple):
    """Red, green, blue and alpha, each from 0 to 1."""

    r: float
    g: float
    b: float
    a: float = 1.0

    def bytes(self):
        return [round(255 * min(1, max(0, channel))) for channel in self]

    def argb(self):
        red, green, blue, opacity = self.bytes()
        return opacity << 24 | red << 16 | green << 8 | blue

    def rgba_hex(self):
        return bytes(self.bytes()).hex()


class Gradient(NamedTuple):
    """Stops laid over the bounds of whatever it fills: along `angle` (degrees from the x axis), or outwards."""

    angle: float | None
    stops: tuple


WHITE = Colour(1, 1, 1)
VIOLET_HUE = 0.72
SHADE = Colour(0.02, 0.03, 0.12)


def colour(text):
    """From "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"."""
    digits = text.lstrip("#")
    if len(digits) <= 4:
        digits = "".join(digit * 2 for digit in digits)
    return Colour(*(byte / 255 for byte in bytes.fromhex(digits)))


def mix(first, second, share=0.5):
    return Colour(*(a + (b - a) * share for a, b in zip(first, second)))


def alpha(base, opacity):
    return base._replace(a=base.a * opacity)


def light(base, share=0.35):
    return mix(base, alpha(WHITE, base.a), share)


def dark(base, share=0.35):
    """Shadows lean to the blue of the sky rather than to black."""
    return mix(base, alpha(SHADE, base.a), share)


def turn(base, degrees):
    """The same colour further round the hue circle."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*base[:3])
    return Colour(*colorsys.hls_to_rgb((hue + degrees / 360) % 1, lightness, saturation), base.a)


def deepen(base, share=0.35):
    """Darker and richer: gold goes to brown where `dark` would make it olive."""
    hue, saturation, value = colorsys.rgb_to_hsv(*base[:3])
    towards_violet = (VIOLET_HUE - hue + 0.5) % 1 - 0.5
    return Colour(*colorsys.hsv_to_rgb((hue + towards_violet * share / 5) % 1, min(1, saturation * (1 + share / 2)),
                                       value * (1 - share)), base.a)


def linear(angle, *stops):
    """Each stop is a colour, spaced evenly, or (offset, colour)."""
    return Gradient(angle, tuple((place / (len(stops) - 1), stop) if isinstance(stop, Colour) else tuple(stop)
                                 for place, stop in enumerate(stops)))


def down(*stops):
    return linear(90, *stops)


def across(*stops):
    return linear(0, *stops)


def radial(*stops):
    return linear(None, *stops)


def lit(base, share=0.3):
    """The colour as light from above shows it."""
    return down(light(base, share), base, dark(base, share))


def facet(base, share=0.25):
    """Flat shading: the left half in the light, the right half in the shade."""
    return across((0.5, light(base, share / 2)), (0.5, dark(base, share)))


def halo(base):
    """A soft light that fades to nothing at the edge."""
    return radial(base, (0.3, alpha(base, 0.55)), (0.65, alpha(base, 0.15)), alpha(base, 0))


COLOUR_FUNCTIONS = FUNCTIONS | {"none": None} | {
    function.__name__: function
    for function in (colour, mix, alpha, light, dark, deepen, turn, linear, down, across, radial, lit, facet, halo)}
