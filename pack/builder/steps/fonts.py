"""fonts/*.yaml -> bitmap fonts, fonts/<name>.fnt in the text format and fonts/<name>.png."""

from ..art import typeface
from ..art.atlas import Atlas
from ..art.library import Library, with_arguments
from ..outline import load_outlines
from ..source import blame

CHARACTERS = [chr(code) for code in range(32, 127)] + list("×€£¥")
LINE_HEIGHT = 1.2
BASE = 0.96


class Font:
    """A drawing made once for each character, given as its parameter `char`."""

    def __init__(self, line):
        self.path = f"fonts/{line.name()}.fnt"
        self.line = line
        self.size = line.get("size")

    def advance(self, character):
        return round((typeface.advance(character) + self.line.get("spacing", 0)) * self.size)

    def width(self, text):
        """At size 1."""
        return sum(map(self.advance, text)) / self.size


def declare(pack):
    for line in load_outlines(pack, "fonts/**/*.yaml"):
        line.expect("font")
        line.allow(["size", "spacing"])
        pack.names("font").declare(line.name(), line.where, Font(line))


def _write(pack, name, font):
    height = round(font.size * LINE_HEIGHT)
    glyphs = {character: pack.shared(Library).picture(
        with_arguments(font.line.words[1], char=f"'\\u{ord(character):04x}'", w=font.advance(character), h=height,
                       size=font.size), font.line.where) for character in CHARACTERS}
    atlas = Atlas(list(glyphs.values()))
    lines = [f'info face="{name}" size={font.size} bold=0 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
             f"common lineHeight={height} base={round(font.size * BASE)} scaleW={atlas.size[0]} scaleH={atlas.size[1]}"
             " pages=1 packed=0",
             f'page id=0 file="{name}.png"',
             f"chars count={len(glyphs)}"]
    for character, picture in glyphs.items():
        x, y, width, tall = atlas.rectangles[picture.key]
        advance = font.advance(character)
        lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={tall}"
                     f" xoffset={(advance - width) // 2} yoffset={(height - tall) // 2}"
                     f" xadvance={advance} page=0 chnl=0")
    pack.write(font.path, "\n".join(lines) + "\n")
    pack.write(f"fonts/{name}.png", atlas.png())


def build(pack):
    for name, font in pack.names("font").values.items():
        with blame(font.line.where):
            _write(pack, name, font)
