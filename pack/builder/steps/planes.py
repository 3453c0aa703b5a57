"""tables/planes.yaml -> the two plane tables, which must agree on every price in coins."""

from ..game_rules import STARS_PER_LEVEL
from ..source import blame, load_yaml
from .tables import add_table

PLANES, PLANE_HINTS = 8, 33
PRICE_STEP = 50
COINS, JEWELS = 0, 1
UNLOCK_TYPES = {"coins": 1, "jewels": 2, "debris": 3}

PLANE_COLUMNS = ["group:@group", "name:key", "stars:int", "unlock_type:int", "unlock_cost:int",
                 "level_kinds:list", "level_costs:text", "power_kinds:list", "power_costs:text",
                 "dodge_kinds:list", "dodge_costs:text"]
HINT_COLUMNS = ["level_coins:list", "power_coins:list", "unlock_coins:int"]


def _cost_cells(coins, jewels=()):
    return [[COINS] * len(coins) + [JEWELS] * len(jewels), "\\".join(map(str, [*coins, *jewels]))]


def _rows(number, plane, steps):
    """The plane's row of each table."""
    level, power, dodge = ([PRICE_STEP * round(cost * plane["price"] / PRICE_STEP) for cost in steps[track]]
                           for track in ("level", "power", "dodge"))
    currency, = (name for name in UNLOCK_TYPES if name in plane)
    return ([f"plane/{number}/0", plane["name"], STARS_PER_LEVEL * plane["level"], UNLOCK_TYPES[currency],
             plane[currency], *_cost_cells(level), *_cost_cells(power), *_cost_cells(dodge, steps["dodge-jewels"])],
            [level, power, plane[currency]])


def declare(pack):
    for path in pack.sources("tables/planes.yaml"):
        source = load_yaml(path)
        with blame(source.where):
            planes, hints = zip(*(_rows(*entry, source["steps"]) for entry in enumerate(source["planes"])))
        add_table(pack, PLANES, "planes", PLANE_COLUMNS, planes, source.where)
        add_table(pack, PLANE_HINTS, "plane-hints", HINT_COLUMNS, hints, source.where)
