"""The battles of all five modes, generated from levels/campaign.yaml, and the tables that list their waves."""

from ..game_rules import STARS_PER_LEVEL
from ..source import PackError
from ..steps.tables import add_table
from .waves import FIRE, PLANE, PVP_ATTACK, SUPER, Composer, Curve, Strips, boss_wave

CLOSING_WAVE = "victory"
LEVEL_TABLE, ENDLESS_TABLE, ACTIVITY_TABLE = 0, 3, 34
WAVE_LIST = ["waves:list@wave"]


class Campaign:
    def __init__(self, pack, source, formations):
        self.pack, self.source, self.formations = pack, source, formations
        self.where = source.where
        self.last_level = source["levels"]
        self.level_waves = {}
        self.boss_waves = {}
        self.reusable_waves = {}

    def declare(self):
        self._trial_flight()
        for level in range(1, self.last_level + max(self.source["levels-ahead"]) + 1):
            self._level(level)
        self._level_table()
        self._bosses()
        self._endless()
        for table, tier in self.source["pvp"]["tiers"].items():
            self._pvp(table, tier)
        self._activity()

    def _curve(self, level):
        return Curve(self.source["curve"], level)

    def _composer(self, name, lairs=True):
        return Composer(self.source, self.formations, name, lairs), Strips(self.pack, name, self.where)

    def _trial_flight(self):
        """A short flight that shows off every fire level of a plane."""
        composer, strips = self._composer("trial")
        levels = self.source["trial"]
        drops = [[(FIRE, 100)] * 3] * (len(levels) - 1) + [[(SUPER, 100)]]
        self.level_waves[0] = [strips.add(f"trial/{index}", composer.wave(level, drops[index]))
                               for index, level in enumerate(levels)]

    def _level_wave(self, composer, level, index):
        """A plane starts with its weakest fire, so a level's first waves are softer and rich in pick-ups."""
        curve = self._curve(level)
        drops = [(FIRE, 100)] * max(1, curve["fire-drops"] - index // 2)
        if index == curve["waves"] - 1:
            drops.append((SUPER, 100))
        elif index == 2:
            drops.append((PLANE, curve["plane-drop"]))
        return composer.wave(level, drops, toughness=(index + 1) / curve["waves"])

    def _map_levels(self, flown):
        """The levels of the map whose battles fly the waves of level `flown`, on some difficulty."""
        return [flown - ahead for ahead in self.source["levels-ahead"] if 1 <= flown - ahead <= self.last_level]

    def _level(self, level):
        composer, strips = self._composer(f"level{level}")
        curve = self._curve(level)
        waves = [self._level_wave(composer, level, index) for index in range(curve["waves"])]
        names = [strips.add(f"level/{level}/{index}", wave) for index, wave in enumerate(waves)]
        # A lair's brood can outlive its wave, which does no harm only while the scene stays the same.
        self.reusable_waves[level] = [name for name, wave in zip(names, waves) if not wave.has_lair()]
        for boss in sorted({self._curve(each)["boss"] for each in self._map_levels(level)} - {-1}):
            self.boss_waves[level, boss] = strips.add(f"level/{level}/boss/{boss}", boss_wave(boss, curve["boss-hp"]))
        if strips.scene_count > 1:
            raise ValueError(f"the waves of level {level} do not fit on one scene")
        self.level_waves[level] = names

    def _battle(self, level, flown):
        """The waves of a level of the map on one difficulty: those of the level flown, then the map level's boss."""
        boss = self._curve(level)["boss"] if level else -1
        return self.level_waves[flown] + ([self.boss_waves[flown, boss]] if boss >= 0 else []) + [CLOSING_WAVE]

    def _level_table(self):
        rows = []
        for level in range(self.last_level + 1):
            # The harder difficulties fly the waves of later levels.
            flown = [level + ahead if level else 0 for ahead in self.source["levels-ahead"]]
            # Hard opens with all the stars of the levels up to this one, hell with twice as many.
            stars = STARS_PER_LEVEL * level
            rows.append([f"Level {level}", "", *(self._curve(max(each, 1))["power"] for each in flown),
                         *(self._battle(level, each) for each in flown), stars, 2 * stars])
        add_table(self.pack, LEVEL_TABLE, "levels",
                  ["headline:text", "intro:text", "power:int", "hard_power:int", "hell_power:int", "normal:list@wave",
                   "hard:list@wave", "hell:list@wave", "hard_stars:int", "hell_stars:int"], rows, self.where)

    def _bosses(self):
        settings = self.source["bosses"]
        met = {}
        for level in range(1, self.last_level + 1):
            met.setdefault(self._curve(level)["boss"], []).append(level)
        for boss in range(settings["count"]):
            # Boss mode unlocks each boss at the one level of the map that it ends.
            if len(met.get(boss, [])) != 1:
                raise PackError(self.source["curve"].where,
                                f"boss {boss} ends the levels {met.get(boss, [])} of the map, not one")
            strips = Strips(self.pack, f"boss{boss}", self.where)
            hp = self._curve(met[boss][0])["boss-hp"]
            for difficulty, factor in enumerate(settings["hp-factors"]):
                strips.add(f"boss/{boss}/{difficulty}", boss_wave(boss, hp * factor, FIRE))

    def _endless(self):
        """Each stage draws from the waves of some levels and ends in a boss; the last goes on for ever."""
        settings = self.source["endless"]
        levels = settings["stage-levels"]
        rows, played = [], 0
        for stage, (first, end) in enumerate(zip(levels, levels[1:])):
            played += settings["waves-each"]
            rows.append([played, [name for level in range(first, end) for name in self.reusable_waves[level]]])
            played += 1
            rows.append([played, [f"boss/{3 * stage + offset}/0" for offset in range(3)]])
        last = self.reusable_waves[self.last_level] + self.reusable_waves[self.last_level - 1]
        rows.append([played + 1, last + [f"boss/{self.source['bosses']['count'] - 1}/2"]])
        add_table(self.pack, ENDLESS_TABLE, "endless", ["until:int"] + WAVE_LIST, rows, self.where)

    def _jewel_rows(self, name, settings, levels, drops):
        """Rows of two waves to draw from, whose enemies drop jewels, from one level's difficulty to another's."""
        composer, strips = self._composer(name, lairs=False)
        first, last = levels
        rows = []
        for row in range(settings["rows"]):
            level = round(first + (last - first) * row / (settings["rows"] - 1))
            waves = [composer.wave(level, drops[row % len(drops)], settings["jewels"]) for _ in range(2)]
            rows.append([[strips.add(f"{name}/{row}/{index}", wave) for index, wave in enumerate(waves)]])
        return rows, strips

    def _pvp(self, table, tier):
        drops = [[(FIRE, 100), (FIRE, 50)], [(FIRE, 100), (PVP_ATTACK, 100)], [(FIRE, 100), (SUPER, 60)]]
        rows, _ = self._jewel_rows(f"pvp{table}", {**self.source["pvp"], **tier}, tier["levels"], drops)
        add_table(self.pack, table, "race", WAVE_LIST, rows + [[[CLOSING_WAVE]]], self.where)

    def _activity(self):
        settings = self.source["activity"]
        drops = [[(FIRE, 100), (FIRE, 50)], [(FIRE, 100)], [(SUPER, 100), (FIRE, 100)]]
        rows, strips = self._jewel_rows("activity", settings, settings["levels"], drops)
        hp = self._curve(settings["levels"][1])["boss-hp"]
        boss = strips.add("activity/boss", boss_wave(settings["boss"], hp, jewels=settings["jewels"]["boss"]))
        add_table(self.pack, ACTIVITY_TABLE, "activity", WAVE_LIST, rows + [[[boss]], [[CLOSING_WAVE]]], self.where)
