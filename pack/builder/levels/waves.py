"""Waves: formations cast with enemy kinds at some level's difficulty, and laid out on scenes."""

import random
from dataclasses import dataclass, field

from ..expression import FUNCTIONS, compiled, evaluate
from ..game_rules import DESIGN_SIZE, FRAMES_PER_SECOND
from ..source import blame
from .scene import CENTRE, HEIGHT, ROW, Scene

FIRE, SUPER, PLANE, PVP_ATTACK = 1, 2, 3, 12
WEIGHTS = {"lair": 0, "light": 1, "rammer": 2, "shooter": 3, "heavy": 4}
LARGE_EXPLOSION = 0

WINDOW = DESIGN_SIZE[1]
STEP = 2  # units that a scene scrolls in a frame
LEAD = 1.5  # seconds from the start of a wave to its first enemy; a taller window uses them up
ENTRY = 80  # enemies appear this much higher than usual, which is out of sight
BOSS_ENTRY = 190
BOSS_WARNING = 0.8  # seconds on top of the lead, while the warning shows
GATE_MARGIN = 24


@dataclass
class Wave:
    """`spawners` are (seconds, values of the scene object)."""

    spawners: list = field(default_factory=list)
    map_speed: int = 100
    script: str = None

    def has_lair(self):
        return any("lair" in values for _, values in self.spawners)


class Curve:
    """The formulas of levels/campaign.yaml at one level. A formula may use another by its name."""

    def __init__(self, formulas, level):
        self.formulas = formulas
        self.level = level

    def __getitem__(self, name):
        with blame(self.formulas.where):
            text = str(self.formulas[name])
            others = {other: self[other] for other in compiled(text).co_names
                      if other in self.formulas and other != name}
            return evaluate(text, FUNCTIONS | others | {"level": self.level})


class Composer:
    """Deals the waves of one battle. The same seed deals the same waves."""

    def __init__(self, campaign, formations, seed, lairs=True):
        self.campaign = campaign
        self.formations = formations
        self.chance = random.Random(seed)
        self.lairs = lairs
        self.dealt = []

    def _kinds(self, level):
        """The kinds that each role has by that level, oldest first."""
        known = {role: [kind for kind, first in kinds.items() if first <= level]
                 for role, kinds in self.campaign["cast"].items()}
        return {role: kinds for role, kinds in known.items() if kinds and (self.lairs or role != "lair")}

    def _cast(self, level):
        """A kind for each role. One that is new at this level is always in it."""
        return {role: kinds[-1] if self.campaign["cast"][role][kinds[-1]] == level else self.chance.choice(kinds)
                for role, kinds in self._kinds(level).items()}

    def _deal(self, level, needed):
        """A formation that this battle has not had yet, while there is one; with the role `needed`, if any has it."""
        roles = set(self._kinds(level))
        deck = [name for name, formation in self.formations.items()
                if formation.first_level <= level and formation.roles <= roles]
        deck = [name for name in deck if needed in self.formations[name].roles] or deck
        fewest = min(map(self.dealt.count, deck))
        self.dealt.append(self.chance.choice([name for name in deck if self.dealt.count(name) == fewest]))
        return self.formations[self.dealt[-1]]

    def _spawner(self, slot, cast, curve, toughness):
        kind, tier = cast[slot.role], curve["tier"]
        values = {"x": CENTRE + slot.x, "entry": ENTRY, "group": f"{kind}/{slot.path}/{tier}",
                  "extra-hp": (curve["hp"] - 100) * toughness, "fire-chance": curve["fire-chance"]}
        if slot.role in ("light", "lair"):
            values["fire-chance"] = curve["light-fire-chance"]
        if slot.role == "heavy":
            values |= {"explosion": LARGE_EXPLOSION, "fire-chance": 100}
        if slot.role == "rammer":
            values |= {"ram-row": kind, "ram-mode": self.campaign["ram-modes"][kind]}
        if slot.role == "lair":
            values |= self.campaign["lair"] | {"lair": 1, "lair-group": f"{cast['light']}/weave/{tier}"}
        return values

    def wave(self, level, drops=(), jewels=None, toughness=1):
        """`drops` are (kind, chance), one for the leader of each formation. `jewels` gives each role's (small, large).

        Enemies get the share `toughness` of the level's extra hit points; one that carries a drop gets none.
        """
        curve, cast = Curve(self.campaign["curve"], level), self._cast(level)
        newcomers = [role for role, kind in cast.items() if self.campaign["cast"][role][kind] == level]
        wave = Wave(map_speed=self.chance.choice(self.campaign["map-speeds"]))
        start, carriers = 0, []
        count = curve["formations"]
        for index in range(count):
            # A wave that has room for it builds up to something that shoots back.
            needed = newcomers[0] if newcomers and index == 0 else "shooter" if index == count - 1 else None
            formation = self._deal(level, needed)
            mirrored = self.chance.random() < 0.5
            members = []
            for slot in formation.slots:
                values = self._spawner(slot.mirrored() if mirrored else slot, cast, curve, toughness)
                if jewels:
                    values["small-jewels"], values["large-jewels"] = jewels[slot.role]
                wave.spawners.append((start + slot.time, values))
                members.append((WEIGHTS[slot.role], -abs(slot.x), values))
            carriers.append(max(members, key=lambda member: member[:2])[2])
            start += formation.duration + curve["gap"]
        for carrier, (kind, chance) in zip(carriers, drops):
            carrier |= {"drop": kind, "drop-chance": chance, "extra-hp": 0}
        return wave


def boss_wave(boss, hp, drop=-1, jewels=(0, 0)):
    name = f"boss/{boss}"
    values = {"group": name, "ai": name, "entry": BOSS_ENTRY, "fires-by-chance": 0, "hp": hp,
              "explosion": LARGE_EXPLOSION, "drop": drop, "drop-chance": 100, "small-jewels": jewels[0],
              "large-jewels": jewels[1]}
    return Wave([(BOSS_WARNING, values)], map_speed=45, script="boss-warning")


class Strips:
    """Lays waves out on scenes, from the bottom up, and starts a new scene when one is full."""

    def __init__(self, pack, name, where):
        self.pack, self.name, self.where = pack, name, where
        self.scene = self.scene_name = None
        self.scene_count = 0
        self.free_rows = 0

    def _start_scene(self):
        self.scene_count += 1
        self.scene_name = self.name + (f"-{self.scene_count}" if self.scene_count > 1 else "")
        self.scene = Scene(self.where)
        self.pack.names("scene").declare(self.scene_name, self.where, self.scene)
        self.free_rows = HEIGHT // ROW

    def add(self, name, wave):
        """Declares the wave under that name, and gives the name back."""
        def distance(seconds):
            return WINDOW + round((LEAD + seconds) * FRAMES_PER_SECOND * STEP)

        length = distance(max(seconds for seconds, _ in wave.spawners)) + GATE_MARGIN
        rows = length // ROW + 2
        if rows > self.free_rows:
            self._start_scene()
        bottom = self.free_rows * ROW
        self.pack.names("wave").declare(name, self.where, (self.scene_name, self.free_rows))
        self.free_rows -= rows

        # Nothing is linked to the first gate: it only sets the pace.
        self.scene.add("gate", {"y": bottom, "step": STEP * 100, "map-speed": wave.map_speed})
        if wave.script:
            self.scene.add("marker", {"y": bottom - WINDOW // 2, "script": wave.script})
        gate = self.scene.add("gate", {"y": bottom - length, "map-speed": wave.map_speed})
        for seconds, values in wave.spawners:
            # An entry offset also delays its spawner by as much.
            self.scene.add("spawner", values | {"y": bottom - distance(seconds) + values["entry"], "link": gate})
        return name
