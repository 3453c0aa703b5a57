"""Gives every control of a form its rectangle. Widths come first, as a wrapped text's height follows its width."""

import functools
import math

from ..source import blame
from .control import FILL, NATURAL

SHARES = {"left": 0, "top": 0, "start": 0, "centre": 0.5, "right": 1, "bottom": 1, "end": 1}
SCROLLING = ("list", "flow")
ACROSS, DOWN = 0, 1


def _fixed(control, axis):
    return None if control.wanted[axis] in (FILL, NATURAL) else control.wanted[axis]


def _padding(control, axis):
    return control.pad[axis] + control.pad[axis + 2]


def _flowing(control):
    """Pinned children are left out of a row or column, and do not make their parent larger."""
    return [child for child in control.children if not child.get("pin")]


def _own_size(control, axis):
    """What the control's picture asks for; art follows the other side if that is given."""
    reference = control.get("art") or not _flowing(control) and control.get("skin")
    if not reference:
        return None
    size, other = control.size_of(reference), _fixed(control, 1 - axis)
    return size[axis] * other / size[1 - axis] if other and control.get("art") and size[1 - axis] else size[axis]


def _columns(control):
    if control.kind == "flow" and _fixed(control, ACROSS):
        cell = max(map(natural_width, _flowing(control)), default=0)
        return max(1, int((control.wanted[ACROSS] + control.gap[ACROSS]) // (cell + control.gap[ACROSS] or 1)))
    return control.get("cols", 3)


def _span(sizes, gap):
    return sum(sizes) + gap * max(0, len(sizes) - 1)


@functools.cache
def natural_width(control):
    with blame(control.where):
        width = _fixed(control, ACROSS)
        if width is None:
            width = control.lettering.natural_width() if control.lettering else _own_size(control, ACROSS)
    if width is None:
        widths = [natural_width(child) for child in _flowing(control)]
        if control.lay == "grid":
            widths = [max(widths, default=0)] * min(len(widths), _columns(control))
        content = _span(widths, control.gap[ACROSS]) if control.lay in ("row", "grid") else max(widths, default=0)
        width = content + _padding(control, ACROSS)
    return max(width, control.get("min-w", 0))


def _shrinks(control):
    """Only text gives way, and what takes its width from text."""
    return _fixed(control, ACROSS) is None and (bool(control.lettering) or any(map(_shrinks, _flowing(control))))


def _width_in(control, room):
    if control.wanted[ACROSS] == FILL:
        return room
    return min(natural_width(control), room) if _shrinks(control) else natural_width(control)


def _share_out(children, axis, sizes, room, gap):
    """Children that fill share what the others leave."""
    fillers = [child.wanted[axis] == FILL for child in children]
    left = room - _span([0 if fills else size for fills, size in zip(fillers, sizes)], gap)
    return [max(0, left) / sum(fillers) if fills else size for fills, size in zip(fillers, sizes)]


def _child_widths(control, width):
    children, room, gap = _flowing(control), width - _padding(control, ACROSS), control.gap[ACROSS]
    if control.lay == "grid":
        room = (room + gap) / min(_columns(control), len(children) or 1) - gap
    if control.lay != "row":
        return [_width_in(child, room) for child in children]
    widths = _share_out(children, ACROSS, [natural_width(child) for child in children], room, gap)
    excess = 0 if control.kind in SCROLLING else _span(widths, gap) - room
    soft = sum(size for child, size in zip(children, widths) if _shrinks(child))
    squeeze = max(0, 1 - excess / soft) if excess > 0 and soft else 1
    return [size * squeeze if _shrinks(child) else size for child, size in zip(children, widths)]


@functools.cache
def natural_height(control, width):
    with blame(control.where):
        height = _fixed(control, DOWN)
        if height is None:
            height = control.lettering.natural_height(width) if control.lettering else _own_size(control, DOWN)
    if height is not None:
        return height
    heights = [natural_height(*pair) for pair in zip(_flowing(control), _child_widths(control, width))]
    if control.lay == "grid":
        heights = [max(heights, default=0)] * math.ceil(len(heights) / _columns(control))
    content = _span(heights, control.gap[DOWN]) if control.lay in ("column", "grid") else max(heights, default=0)
    return content + _padding(control, DOWN)


def _pin(written):
    """Where across and where down a place such as "top-right" is, as shares of the room."""
    parts = written.split("-")
    if not set(parts) <= SHARES.keys():
        raise ValueError(f"'{written}' is no place")
    return (next((SHARES[part] for part in parts if part in ("left", "right")), 0.5),
            next((SHARES[part] for part in parts if part in ("top", "bottom")), 0.5))


def _place_in(child, corner, room, width, shares):
    height = room[DOWN] if child.wanted[DOWN] == FILL else natural_height(child, width)
    if child.lettering and child.wanted[DOWN] == NATURAL and room[DOWN] > 0 and not child.get("pin"):
        height = min(height, room[DOWN])
    place(child, corner[ACROSS] + (room[ACROSS] - width) * shares[ACROSS],
          corner[DOWN] + (room[DOWN] - height) * shares[DOWN], width, height)


def _place_line(control, axis, corner, room, widths):
    children, gap = _flowing(control), control.gap[axis]
    sizes = widths if axis == ACROSS else _share_out(
        children, DOWN, [natural_height(*pair) for pair in zip(children, widths)], room[DOWN], gap)
    spare = room[axis] - _span(sizes, gap)
    if spare < -1 and control.kind not in SCROLLING:
        excess = f"{-spare:.0f} units more of the {control.lay} at {control.where}"
        control.pack.dangling(control.where, "room for", excess)
    justify = control.get("justify", "start" if control.kind in SCROLLING else "centre")
    if justify == "spread":
        gap, justify = gap + spare / max(1, len(children) - 1), "start"
    position = corner[axis] + spare * SHARES[justify]
    share = SHARES[control.get("align", "centre")]
    for child, width, size in zip(children, widths, sizes):
        if axis == ACROSS:
            _place_in(child, (position, corner[DOWN]), (size, room[DOWN]), width, (0, share))
        else:
            _place_in(child, (corner[ACROSS], position), (room[ACROSS], size), width, (share, 0))
        position += size + gap


def _place_grid(control, corner, room, widths):
    """A last row that is not full is centred."""
    children, columns, (gap_x, gap_y) = _flowing(control), _columns(control), control.gap
    cell = max(widths, default=0), max((natural_height(*pair) for pair in zip(children, widths)), default=0)
    top = corner[DOWN] + (room[DOWN] - _span([cell[DOWN]] * math.ceil(len(children) / columns), gap_y)) / 2
    for index, (child, width) in enumerate(zip(children, widths)):
        row, column = divmod(index, columns)
        count = min(columns, len(children) - row * columns)
        left = corner[ACROSS] + (room[ACROSS] - _span([cell[ACROSS]] * count, gap_x)) / 2
        cell_corner = left + column * (cell[ACROSS] + gap_x), top + row * (cell[DOWN] + gap_y)
        _place_in(child, cell_corner, cell, width, (0.5, 0.5))


def place(control, x, y, width, height):
    """Sides are made even, so that every centre is a whole point and pictures stay sharp."""
    control.width, control.height = 2 * math.ceil(width / 2 - 0.01), 2 * math.ceil(height / 2 - 0.01)
    control.x = round(x + control.offset[ACROSS] + (width - control.width) / 2)
    control.y = round(y + control.offset[DOWN] + (height - control.height) / 2)
    corner = control.x + control.pad[ACROSS], control.y + control.pad[DOWN]
    room = control.width - _padding(control, ACROSS), control.height - _padding(control, DOWN)
    with blame(control.where):
        widths = _child_widths(control, control.width)
        if control.lay in ("row", "column"):
            _place_line(control, ACROSS if control.lay == "row" else DOWN, corner, room, widths)
        elif control.lay == "grid":
            _place_grid(control, corner, room, widths)
        else:
            for child, child_width in zip(_flowing(control), widths):
                _place_in(child, corner, room, child_width, (0.5, 0.5))
    for child in control.children:
        if child.get("pin"):
            with blame(child.where):
                whole = control.width, control.height
                _place_in(child, (control.x, control.y), whole, _width_in(child, control.width or math.inf),
                          _pin(child.get("pin")))
