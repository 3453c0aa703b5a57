"""The shapes of the drawing language. Each adds its outline to a cairo context."""

import math

from . import typeface

CAP_HEIGHT = 0.72


def _pair(size):
    return size if isinstance(size, (tuple, list)) else (size, size)


def _points(points):
    """Points are given one by one, or as one list."""
    return list(points[0] if len(points) == 1 else points)


def _polar(centre, radius, degrees):
    """Degrees run clockwise from straight up."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


def _toward(start, end, distance):
    share = min(0.5, distance / (math.dist(start, end) or 1))
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _quadratic(context, control, end):
    start = context.get_current_point()
    context.curve_to(*((a + 2 * b) / 3 for a, b in zip(start, control)),
                     *((a + 2 * b) / 3 for a, b in zip(end, control)), *end)


def _trace(context, points, radius, closed):
    """A third number in a point is the rounding of that corner."""
    context.new_sub_path()
    for place, point in enumerate(points):
        corner, rounding = point[:2], point[2] if len(point) > 2 else radius
        if rounding and (closed or 0 < place < len(points) - 1):
            context.line_to(*_toward(corner, points[place - 1][:2], rounding))
            _quadratic(context, corner, _toward(corner, points[(place + 1) % len(points)][:2], rounding))
        else:
            context.line_to(*corner)
    if closed:
        context.close_path()


def poly(context, *points, r=0):
    _trace(context, _points(points), r, closed=True)


def line(context, *points, r=0):
    _trace(context, _points(points), r, closed=False)


def sym(context, *points, r=0):
    points = _points(points)
    poly(context, points + [(-x, *rest) for x, *rest in reversed(points) if x], r=r)


def rect(context, centre, size, r=0):
    """`r` is one radius, or four clockwise from the top left."""
    (x, y), (width, height) = centre, _pair(size)
    context.new_sub_path()
    for quarter, radius in enumerate(r if isinstance(r, tuple) else [r] * 4):
        radius = max(0, min(radius, max(width, height) / 2 if isinstance(r, tuple) else min(width, height) / 2))
        side, level = (-1, 1, 1, -1)[quarter], (-1, -1, 1, 1)[quarter]
        start = math.pi * (1 + quarter / 2)
        context.arc(x + side * (width / 2 - radius), y + level * (height / 2 - radius), radius,
                    start, start + math.pi / 2)
    context.close_path()


def circle(context, centre, radius):
    """Two radii make an ellipse."""
    across, down = _pair(radius)
    if across > 0 and down > 0:
        context.save()
        context.translate(*centre)
        context.scale(across, down)
        context.new_sub_path()
        context.arc(0, 0, 1, 0, math.tau)
        context.close_path()
        context.restore()


def arc(context, centre, radius, start=0, end=360):
    context.new_sub_path()
    context.arc(*centre, max(radius, 0), math.radians(start - 90), math.radians(end - 90))


def pie(context, centre, radius, start, end):
    arc(context, centre, radius, start, end)
    context.line_to(*centre)
    context.close_path()


def ngon(context, centre, radius, sides, r=0):
    poly(context, [_polar(centre, radius, 360 * corner / sides) for corner in range(sides)], r=r)


def star(context, centre, outer, inner, tips=5, r=0):
    poly(context, [_polar(centre, inner if corner % 2 else outer, 180 * corner / tips)
                   for corner in range(2 * tips)], r=r)


def path(context, *steps):
    """M, L, Q, C and Z as in SVG, with absolute points."""
    command, points = "M", []
    for step in steps:
        if step == "Z":
            context.close_path()
        elif isinstance(step, str):
            command = step
        elif len(points := points + [step]) == {"M": 1, "L": 1, "Q": 2, "C": 3}[command]:
            if command == "Q":
                _quadratic(context, *points)
            else:
                draw = {"M": context.move_to, "L": context.line_to, "C": context.curve_to}[command]
                draw(*(number for point in points for number in point))
            command, points = "L" if command == "M" else command, []


def text(context, centre, content, size, slant=0, spacing=0, fit=math.inf):
    """Centred on its capitals; shrunk, if need be, to the width `fit`."""
    content = str(content)
    width = typeface.width(content) * size + spacing * (len(content) - 1)
    context.save()
    context.translate(*centre)
    context.scale(*[min(1, fit / (width or 1))] * 2)
    context.transform(type(context.get_matrix())(xy=-slant))
    typeface.select(context, size)
    x = -width / 2
    for character in content:
        context.move_to(x, size * CAP_HEIGHT / 2)
        context.text_path(character)
        x += typeface.advance(character) * size + spacing
    context.restore()


SHAPES = {shape.__name__: shape for shape in (poly, line, sym, rect, circle, arc, pie, ngon, star, path, text)}
OPEN_SHAPES = ("line", "arc")
SHAPE_OPTIONS = ("r", "slant", "spacing", "fit")
