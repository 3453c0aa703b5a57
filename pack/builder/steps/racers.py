"""pvp/racers.csv -> 123.json, the recorded races that a player without a rank runs against."""

import json

from ..source import blame, load_csv

SECONDS_PER_SAMPLE = 3
SCORE_STEP = 100
PACE = 1.15  # Later waves pay a little better than the first.


def _record(racer):
    samples, final = int(racer["seconds"]) // SECONDS_PER_SAMPLE, int(racer["score"])
    scores = [SCORE_STEP * int(final * (sample / (samples + 1)) ** PACE / SCORE_STEP) for sample in range(1, samples + 1)]
    return {"id": racer["name"], "power": int(racer["power"]), "country": racer["country"], "picture": "",
            "proProp": racer["props"], "score": "/".join(map(str, [*scores, final])), "planeID": racer["plane"],
            "die": int(racer["died"])}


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
