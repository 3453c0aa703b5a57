"""Draws a form roughly as the game would show it before any code has touched it."""

import cairo

from ..art import raster, typeface
from ..art.contact_sheet import paint_moment
from ..art.library import Library, with_arguments
from ..steps.clips import animation
from ..steps.texts import LANGUAGES
from .form import DESIGN_SIZE
from .lettering import LINE_HEIGHT, SMALLEST_SIZE

ASCENT = 0.94
MOMENT = 0.5


class Preview:
    def __init__(self, pack, form, language, zoom):
        self.pack, self.library, self.language, self.zoom = pack, pack.shared(Library), language, zoom
        self.surface, self.context = raster.blank(*(side * zoom for side in DESIGN_SIZE))
        self.context.scale(zoom, zoom)
        self._paint(form.root)

    def _paint(self, control):
        if control.get("hidden"):
            return
        context = self.context
        rectangle = control.x, control.y, control.width, control.height
        context.save()
        if control.kind == "box" and control.get("colour"):
            context.rectangle(*(0, 0, *DESIGN_SIZE) if control.get("cover") else rectangle)
            context.set_source_rgba(*self.library.colour(control.get("colour")))
            context.fill()
        states = ["", "2"][not control.get("overlay"):] if control.get("checked") else [""]
        for state in states:
            self._picture(control, *control.look(state))
        if control.kind in ("bar", "edit"):
            self._filling(control)
        if control.lettering:
            self._text(control)
        if control.kind in ("list", "mask"):
            context.rectangle(*rectangle)
            context.clip()
        for child in control.children:
            self._paint(child)
        context.restore()

    def _picture(self, control, reference, scale=1):
        if not reference:
            return
        found = animation(self.pack, reference, control.where)
        self.context.save()
        self.context.translate(control.x + control.width / 2, control.y + control.height / 2)
        self.context.scale(scale, scale)
        action = self.pack.names("class").get(found.name).actions[found.action]
        paint_moment(self.context, self.library, action, MOMENT, self.zoom, self.language)
        self.context.restore()

    def _filling(self, control):
        margin = 2 * control.get("inset", 0)
        self.context.save()
        self.context.rectangle(control.x, control.y, control.width * control.get("percent", 100) / 100, control.height)
        self.context.clip()
        if reference := control.get("fill", control.get("background")):
            self._picture(control, with_arguments(reference, w=control.width - margin, h=control.height - margin))
        self.context.restore()

    def _text(self, control):
        context, lettering, place = self.context, control.lettering, LANGUAGES.index(self.language)
        size = lettering.fitted_sizes(control.width, control.height)[place] or SMALLEST_SIZE
        lines = lettering.lines(next(filter(None, lettering.texts[place]), ""), size, control.width)
        align = control.get("align", "")
        across = 0 if "left" in align else 1 if "right" in align else 0.5
        down = 0 if "top" in align else 1 if "bottom" in align else 0.5
        top = control.y + (control.height - len(lines) * size * LINE_HEIGHT) * down
        typeface.select(context, size)
        for number, line in enumerate(lines):
            context.move_to(control.x + (control.width - typeface.width(line) * size) * across,
                            top + (number * LINE_HEIGHT + ASCENT) * size)
            context.text_path(line)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        if outline := control.get("outline", control.kind == "number" and "ink"):
            context.set_source_rgba(*self.library.colour(outline))
            context.set_line_width(2 * control.get("outline-width", 2))
            context.stroke_preserve()
        context.set_source_rgba(*self.library.colour(control.get("colour", "white")))
        context.set_line_width(size / 24 if lettering.bold or lettering.font else 0)
        context.stroke_preserve()
        context.fill()
