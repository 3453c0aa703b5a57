"""The rules of the game that the pack is made to fit, read from the game's own table of them.

The screen that layouts and levels are made for, the frame rate, the stars of a level, the planes with a part of
their own and the planes whose ships are sold are the game's. The builder reads each from `Classes/data/GameRules.h`
by its name there, and never writes one again.
"""

import re
from pathlib import Path

from .source import PackError, Where

SOURCE = Path(__file__).resolve().parents[2] / "Classes" / "data" / "GameRules.h"
CONSTANT = re.compile(r"^constexpr (?:int|float) (\w+) = ([0-9']+);", re.MULTILINE)


def _read():
    try:
        text = SOURCE.read_text(encoding="utf-8")
    except OSError as error:
        raise PackError(Where(SOURCE), f"the game's rules cannot be read: {error.strerror}") from None
    return {name: int(value.replace("'", "")) for name, value in CONSTANT.findall(text)}


def rule(name):
    """The whole number that the rules name so."""
    if name not in _RULES:
        raise PackError(Where(SOURCE), f"the game's rules have no whole-number constant {name}")
    return _RULES[name]


_RULES = _read()

DESIGN_SIZE = rule("DESIGN_WIDTH"), rule("DESIGN_HEIGHT")
FRAMES_PER_SECOND = rule("FRAMES_PER_SECOND")
STARS_PER_LEVEL = rule("STARS_PER_LEVEL")
FESTIVAL_PLANE = rule("FESTIVAL_PLANE")
LAST_PLANE_WITH_SHIPS_ON_SALE = rule("LAST_PLANE_WITH_SHIPS_ON_SALE")
