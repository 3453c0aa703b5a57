"""The words and formulas that all source languages share."""

import functools
import math
import re

from .game_rules import FESTIVAL_PLANE, LAST_PLANE_WITH_SHIPS_ON_SALE
from .products import PRODUCT_GOODS
from .roster import PLANE_COUNT, PLANE_NAMES, WINGMAN_COUNT, WINGMAN_NAMES

FUNCTIONS = {function.__name__: function for function in
             (abs, min, max, round, bool, int, float, str, len, range, enumerate, zip, sum, list, sorted, reversed,
              divmod,
              math.sqrt, math.floor, math.ceil, math.hypot, math.log, math.exp)}
FUNCTIONS |= {
    "__builtins__": {},
    "true": True,
    "false": False,
    "pi": math.pi,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "lerp": lambda start, end, share: start + (end - start) * share,
    "clamp": lambda value, low=0, high=1: max(low, min(high, value)),
    "noise": lambda *seeds: math.sin(sum(seed * (12.9898 + 65.3 * place)
                                         for place, seed in enumerate(seeds)) + 1) * 43758.5453 % 1,
}
# Whatever there is one of for each plane or wingman goes over these; a plane with a part of its own is named by the
# game's rules, as is the last plane whose ships the game sells.
FUNCTIONS |= {"PLANE_COUNT": PLANE_COUNT, "PLANE_NAMES": PLANE_NAMES, "FESTIVAL_PLANE": FESTIVAL_PLANE,
              "LAST_PLANE_WITH_SHIPS_ON_SALE": LAST_PLANE_WITH_SHIPS_ON_SALE,
              "WINGMAN_COUNT": WINGMAN_COUNT, "WINGMAN_NAMES": WINGMAN_NAMES}
# What each product of the store grants, as the game's catalogue says.
FUNCTIONS |= {"PRODUCT_GOODS": PRODUCT_GOODS}

HEX_COLOUR = re.compile(r"""("[^"]*"|'[^']*')|#([0-9a-fA-F]{3,8})\b""")
OPTION = re.compile(r"([A-Za-z_][\w-]*)=(?!=)(.*)", re.S)
WORD_PIECE = re.compile(r'''"[^"]*"|'[^']*'|\s+|[^\s"'()\[\]{}]+|.''', re.S)


@functools.cache
def compiled(text):
    return compile(HEX_COLOUR.sub(lambda match: match[1] or f"colour('#{match[2]}')", text.strip()), text, "eval")


def evaluate(text, variables):
    """The value of a Python expression. `variables` holds FUNCTIONS and whatever else is in scope."""
    return eval(compiled(text), variables)


@functools.cache
def words(text):
    """Splits at spaces, but not inside quotes or brackets."""
    found, depth = [""], 0
    for piece in WORD_PIECE.findall(text):
        depth += (piece in "([{") - (piece in ")]}")
        if depth == 0 and piece.isspace():
            found.append("")
        else:
            found[-1] += piece
    if depth:
        raise ValueError("brackets do not match")
    return tuple(word for word in found if word)


def split_options(all_words):
    """The plain words, and the `key=value` ones as a dictionary."""
    matches = [(word, OPTION.fullmatch(word)) for word in all_words]
    return [word for word, match in matches if not match], dict(match.groups() for _, match in matches if match)


def loop(header, variables):
    """For `a, b in EXPRESSION`, the scope of each round."""
    names, _, items = header.partition(" in ")
    names = [name.strip() for name in names.split(",")]
    for item in evaluate(items, variables):
        yield variables | dict(zip(names, item if len(names) > 1 else [item], strict=True))
