"""Finds the room that a label's text needs in each language, and the font size at which it fits."""

import itertools
import math
import re

from ..art import typeface
from ..steps.texts import MARKUP, translations

DEFAULT_SIZE = 20
SMALLEST_SIZE = 10
LINE_HEIGHT = 1.18
BOLD_WIDENING = 0.04
# Where the game breaks a line: after a space or a hyphen, or beside a Chinese or Japanese character (Korean has
# spaces), but never before closing punctuation nor after an opening one.
SPACES = " \t\u3000"
NEVER_FIRST = ",.!?:;)]}%…’”、。，．！？：；）】》〉」』・ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ々"
NEVER_LAST = "([{‘“（【《〈「『"
IDEOGRAPHIC = ((0x2E80, 0x312F), (0x3190, 0x9FFF), (0xF900, 0xFAFF), (0xFF00, 0xFFEF), (0x20000, 0x3FFFF))
ROUNDING = 0.01
# What does not count as a character of its own at the end of a line.
PUNCTUATION = re.compile(r"[\s.,!?:;…\u3000-\u303f\uff01-\uff0f\uff1a-\uff1f\uff5e]")
KANA = re.compile(r"[\u3041-\u30ff]")


class Lettering:
    """The text of one label. `sample` stands for what the game will put there, alternatives joined by "|"."""

    def __init__(self, pack, control):
        self.size = control.get("font", DEFAULT_SIZE)
        self.wraps = bool(control.get("wrap")) or control.kind == "rich" and not control.get("one-line")
        self.bold = bool(control.get("bold"))
        self.leading = control.get("leading", 0)
        self.font = control.kind == "number" and _nearest_font(pack, self.size)
        self.shown = translations(pack, control.text or "", control.where)
        samples = [pack.names("text").values.get(sample, [sample] * len(self.shown))
                   for sample in str(control.get("sample", "")).split("|")]
        self.texts = [[MARKUP.sub("", text.replace("<br/>", "\n")) for text in alternatives]
                      for alternatives in zip(self.shown, *samples)]

    def _width(self, text, size):
        if self.font:
            return self.font.width(text) * size
        return (typeface.width(text) + self.bold * BOLD_WIDENING * len(text)) * size

    def lines(self, text, size, width):
        if not self.wraps:
            return text.split("\n")
        lines = []
        for paragraph in text.split("\n"):
            while True:
                count = self._fitting(paragraph, size, width)
                lines.append(paragraph[:count].rstrip(SPACES))
                paragraph = paragraph[count:]
                if not paragraph:
                    break
        return lines

    def _fitting(self, paragraph, size, width):
        """How many characters go on the first line: at least one, and all spaces that follow them."""
        pen, last_break = 0, 0
        for i, character in enumerate(paragraph):
            if i and _may_break(paragraph[i - 1], character):
                last_break = i
            pen += self._width(character, size)
            if i and pen > width + ROUNDING and character not in SPACES:
                return last_break or i
        return len(paragraph)

    def _extent(self, texts, size, width):
        laid_out = [self.lines(text, size, width) for text in texts]
        return (max(self._width(line, size) for lines in laid_out for line in lines),
                max(map(len, laid_out)) * (size * LINE_HEIGHT + self.leading))

    def natural_width(self):
        return math.ceil(max(self._extent(texts, self.size, math.inf)[0] for texts in self.texts)) + 2

    def natural_height(self, width):
        return math.ceil(max(self._extent(texts, self.size, width)[1] for texts in self.texts))

    def fitted_sizes(self, width, height):
        """The font size for each language; 0 where even the smallest is too large."""
        def fits(texts, size):
            wide, tall = self._extent(texts, size, width)
            return wide <= width and tall <= height + size * (LINE_HEIGHT - 1)
        sizes = range(self.size, min(self.size, SMALLEST_SIZE) - 1, -1)
        return [next((size for size in sizes if fits(texts, size)), 0) for texts in self.texts]


    def faults(self, sizes, width):
        """What a reader would stumble on in the lines at these sizes, as (what the text needs, the text): a last line
        with one character alone, or a Japanese word that the wrapping splits, since Japanese has no spaces to break at."""
        def lone(text, size):
            lines = self.lines(text, size, width)
            return len(lines) > 1 and len(PUNCTUATION.sub("", lines[-1])) == 1

        def splits_a_word(text, size):
            if not KANA.search(text):
                return False
            pairs = (pair for paragraph in text.split("\n")
                     for pair in itertools.pairwise(self.lines(paragraph, size, width)))
            return any(left and right and _letter(left[-1]) and _letter(right[0]) for left, right in pairs)

        for test, need in ((lone, "room on the last line for more than one character of"),
                           (splits_a_word, "line break between the phrases of")):
            for texts, size in zip(self.texts, sizes):
                yield from ((need, text) for text in texts if test(text, size))


def _letter(character):
    """Part of a word: a kana, an ideograph, a letter or a digit."""
    return character.isalnum() and not PUNCTUATION.match(character)


def _ideographic(character):
    return any(first <= ord(character) <= last for first, last in IDEOGRAPHIC)


def _may_break(left, right):
    if right in SPACES or right in NEVER_FIRST or left in NEVER_LAST:
        return False
    return left in SPACES or left == "-" and not right.isdigit() or _ideographic(left) or _ideographic(right)


def _nearest_font(pack, size):
    """The smallest bitmap font that need not be enlarged, else the largest."""
    fonts = sorted(pack.names("font").values.values(), key=lambda font: font.size)
    return next((font for font in fonts if font.size >= size), fonts[-1])
