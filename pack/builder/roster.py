"""The planes of the game, by number, as tables/planes.yaml lists them.

Every source that has something for each plane goes over `PLANE_COUNT` or `PLANE_NAMES`, which this reads from that one
file; the game's own count must agree with it, as its tests of the pack's tables check.
"""

from pathlib import Path

from .source import load_yaml

SOURCE = Path(__file__).resolve().parent.parent / "tables" / "planes.yaml"

PLANE_NAMES = tuple(str(plane["name"]) for plane in load_yaml(SOURCE)["planes"])
PLANE_COUNT = len(PLANE_NAMES)
