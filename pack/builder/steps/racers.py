"""pvp/racers.csv -> 123.json, the recorded races that a player without a rank runs against."""

import json

from ..source import blame, load_csv

SECONDS_PER_SAMPLE = 3
SCORE_STEP = 100
PACE = 1.15  # Later waves pay a little better than the first.
FINISH_FACTOR = 1.4


def _final_score(racer):
    """As the game's result screen works it out."""
    finish = FINISH_FACTOR if int(racer["finished"]) else 1
    return int(int(racer["jewels"]) * finish * (1.5 - 0.1 * int(racer["hits"])) * (1 + int(racer["power"]) / 30000))


def _record(racer):
    samples, steps = int(racer["seconds"]) // SECONDS_PER_SAMPLE, int(racer["jewels"]) // SCORE_STEP
    scores = [SCORE_STEP * int(steps * (sample / samples) ** PACE) for sample in range(1, samples + 1)]
    return {"id": racer["name"], "power": int(racer["power"]), "country": racer["country"], "picture": "",
            "proProp": racer["props"], "score": "/".join(map(str, [*scores, _final_score(racer)])),
            "planeID": racer["plane"], "die": int(racer["finished"])}


def build(pack):
    for path in pack.sources("pvp/racers.csv"):
        header, rows = load_csv(path)
        records = {}
        for number, row in enumerate(rows, 1):
            with blame(row.where):
                racer = dict(zip(header, row, strict=True))
                pack.names("frame").check(f"flag/{racer['country']}@2x.png", row.where)
                records[number] = _record(racer)
        pack.write("123.json", json.dumps(records, indent=1).encode(), header.where)
