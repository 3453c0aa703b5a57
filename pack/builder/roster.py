"""The planes and wingmen of the game, by number, as tables/planes.yaml and the wingmen's table list them.

Every source that has something for each plane goes over `PLANE_COUNT` or `PLANE_NAMES`, and for each wingman over
`WINGMAN_COUNT` or `WINGMAN_NAMES`, which this reads from those two files; the game's own counts must agree with them,
as its tests of the pack's tables check.
"""

from pathlib import Path

from .source import PackError, load_csv, load_yaml

TABLES = Path(__file__).resolve().parent.parent / "tables"
SOURCE = TABLES / "planes.yaml"
WINGMEN_SOURCE = TABLES / "15-wingmen.csv"

PLANE_NAMES = tuple(str(plane["name"]) for plane in load_yaml(SOURCE)["planes"])
PLANE_COUNT = len(PLANE_NAMES)


def _wingman_names():
    header, rows = load_csv(WINGMEN_SOURCE)
    names = [column for column, cell in enumerate(header) if cell.split(":")[0] == "name"]
    if not names:
        raise PackError(header.where, "the wingmen's table has no column 'name'")
    return tuple(str(row[names[0]]) for row in rows)


WINGMAN_NAMES = _wingman_names()
WINGMAN_COUNT = len(WINGMAN_NAMES)
