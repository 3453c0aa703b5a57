"""The goods of the store's products, read from the game's own catalogue of them.

A layout that lists what a product gives goes over `PRODUCT_GOODS`, so that the shop shows what the payment grants.
The builder reads the rows written `goods(NAME, "name", price, {goods...})` in `Classes/data/Products.h`, with the
named lists of goods there, and keys each by the name of its product's constant. Each of the goods is `(kind, id,
count)`, where the kind is the name of the function of `Goods` that makes it and the id is its prop kind or plane.
"""

import re
from pathlib import Path

from .game_rules import rule
from .source import PackError, Where

DATA = Path(__file__).resolve().parents[2] / "Classes" / "data"
SOURCE = DATA / "Products.h"
TYPES = DATA / "GameTypes.h"

ROW = re.compile(r"\bgoods\((\w+), \"[^\"]*\", \d+,\s*(\{[^{}]*\}|\w+)\)")
LIST = re.compile(r"constexpr GoodsList (\w+)(\{[^{}]*\});")
ONE = re.compile(r"(\w+)\(([^()]*)\)")
PROP_KINDS = re.compile(r"namespace PropKind \{([^}]*)\}")
PROP_KIND = re.compile(r"constexpr int (\w+) = (\d+);")
# By the function of `Goods` that makes them: whether the first number is the id, and the count when none is given.
KINDS = {"coins": (False, None), "jewels": (False, None), "debris": (False, None), "normalBoxes": (False, None),
         "epicBoxes": (False, None), "bells": (False, None), "prop": (True, 1), "ship": (True, 1), "plane": (True, 1),
         "wingman": (True, 1), "wingmanParts": (True, None)}


def _text(path):
    try:
        return path.read_text(encoding="utf-8")
    except OSError as error:
        raise PackError(Where(path), f"the game's catalogue cannot be read: {error.strerror}") from None


def _number(word, prop_kinds):
    word = word.strip().replace("'", "")
    if word.isdigit():
        return int(word)
    if word.startswith("PropKind::") and word[len("PropKind::"):] in prop_kinds:
        return prop_kinds[word[len("PropKind::"):]]
    return rule(word)


def _goods(written, lists, prop_kinds):
    if not written.startswith("{"):
        if written not in lists:
            raise PackError(Where(SOURCE), f"the catalogue has no list of goods {written}")
        written = lists[written]
    goods = []
    for kind, arguments in ONE.findall(written):
        if kind not in KINDS:
            raise PackError(Where(SOURCE), f"no goods are made by '{kind}'")
        numbers = [_number(word, prop_kinds) for word in arguments.split(",")]
        has_id, default = KINDS[kind]
        identity, numbers = (numbers[0], numbers[1:]) if has_id else (0, numbers)
        goods.append((kind, identity, numbers[0] if numbers else default))
    return tuple(goods)


def read_catalogue(text, prop_kinds):
    """The goods of each row of goods in the text of the catalogue, by the name of its product."""
    lists = dict(LIST.findall(text))
    return {product: _goods(written, lists, prop_kinds) for product, written in ROW.findall(text)}


def _prop_kinds():
    block = PROP_KINDS.search(_text(TYPES))
    return {name: int(value) for name, value in PROP_KIND.findall(block[1] if block else "")}


PRODUCT_GOODS = read_catalogue(_text(SOURCE), _prop_kinds())
if not PRODUCT_GOODS:
    raise PackError(Where(SOURCE), "the catalogue has no rows of goods")
