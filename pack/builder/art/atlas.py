"""Packs pictures into one image."""

import math

from ..cache import Job, digest
from ..steps.texts import LANGUAGES
from . import raster

GAP = 2
MAX_SIDE = 4096
FINE_AREA = 260 * 260
# Pixels a design unit in the largest window that the game is made for, 720 x 1280.
FINE_DENSITY = 1.5


def density_for(pictures):
    """Small pictures are drawn at the scale of the largest window, so that they stay crisp there."""
    areas = [math.prod(picture.padded_size) for picture in pictures]
    return FINE_DENSITY if max(areas, default=0) <= FINE_AREA and sum(areas) <= 6 * FINE_AREA else 1


class Atlas:
    """Pictures on shelves, the tallest first. `rectangles` has (x, y, width, height) by picture key."""

    def __init__(self, pictures, density=1, even=False):
        """`even` rounds sizes up to even numbers, so that each picture's centre lies between pixels."""
        self.pictures = {picture.key: picture for picture in pictures}
        self.density = density
        self.localised = any(picture.localised for picture in pictures)
        # Even and a whole number of design units, as 2 * density is at density 1 or 2.
        step = math.lcm(2, math.ceil(2 * density)) if even else 1
        sizes = {key: [math.ceil(side / step) * step for side in picture.pixels(density)]
                 for key, picture in self.pictures.items()}
        area = sum((width + GAP) * (height + GAP) for width, height in sizes.values())
        limit = max([math.sqrt(area) * 1.1] + [width + GAP for width, _ in sizes.values()]) + GAP
        self.rectangles = {}
        x = y = bottom = right = GAP
        for key, (width, height) in sorted(sizes.items(), key=lambda entry: -entry[1][1]):
            if x + width + GAP > limit:
                x, y = GAP, bottom
            self.rectangles[key] = (x, y, width, height)
            x += width + GAP
            right, bottom = max(right, x), max(bottom, y + height + GAP)
        self.size = right, bottom
        if max(self.size) > MAX_SIDE:
            raise ValueError(f"the pictures need an image of {right} x {bottom}, more than {MAX_SIDE} a side")

    def png(self, language=LANGUAGES[0]):
        def paint():
            surface, context = raster.blank(*self.size)
            for key, (x, y, *size) in self.rectangles.items():
                raster.stamp(context, self.pictures[key].surface(self.density, language, size), x, y)
            return raster.png(surface)
        return Job(digest(self.rectangles, self.density, language), paint)
