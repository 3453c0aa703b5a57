"""Scenes: tall strips of gates, spawners and script markers, and their file, Scene/<name>.sc."""

from ..binary import Writer

HEIGHT = 19200
ROW = 32
CENTRE = 720

# An object's values, by their position in the file. The ones left out are not read by the game.
KEYS = {
    "class": 1, "flags": 2, "script": 5, "x": 7, "y": 8, "left": 9, "top": 10, "right": 11, "bottom": 12, "ai": 13,
    "map-speed": 14, "entry": 15, "step": 15, "link": 16, "speed-on-arrival": 16, "lair-placement": 17,
    "link-type": 18, "ram-row": 19, "drop": 20, "drop-chance": 21, "group": 22, "hide-bar": 23, "explosion": 24,
    "extra-hp": 25, "scale": 26, "fires-by-chance": 27, "bar-segments": 28, "ram-mode": 29, "fire-chance": 30,
    "lair": 31, "lair-count": 32, "lair-gap": 33, "lair-group": 34, "lair-waves": 35, "lair-wave-gap": 36,
    "small-jewels": 37, "large-jewels": 38,
}
KEY_COUNT = 39
IN_FLOW, ALWAYS, ON_SCREEN = 2, 4, 8

# name: (role, class flag, the values of an object that does not give its own)
CLASSES = {
    "gate": (3, 0, {"step": -1, "speed-on-arrival": 1, "map-speed": 100}),
    "marker": (10, 4, {"flags": IN_FLOW | ON_SCREEN}),
    "spawner": (57, 0, {"ai": -1, "link": -1, "ram-row": -1, "ram-mode": -1, "drop": -1, "explosion": 1, "scale": 100,
                        "fires-by-chance": 1, "fire-chance": 100, "bar-segments": 1}),
}
COMMON = {"flags": IN_FLOW, "x": CENTRE}

# Values that a source gives by name: the kind of name they are.
NAMED = {"group": "group", "lair-group": "group", "ai": "ai row", "ram-row": "ram"}
RAM_TRIGGERS = 200


class Scene:
    """The objects of one scene. An object is a mapping with its `kind`; `link` may be another object."""

    def __init__(self, where, objects=()):
        self.where = where
        self.objects = list(objects)

    def add(self, kind, values):
        self.objects.append({"kind": kind} | values)
        return self.objects[-1]

    def scripts(self):
        """The names of the scripts in use; an object stores its script's place in this list."""
        return sorted({item["script"] for item in self.objects if "script" in item})

    def _in_file_order(self):
        """Only the first objects have a ram trigger, so rammers go first; a link to object 0 would mean none."""
        ordered = self.objects[:1] + sorted(self.objects[1:], key=lambda item: "ram-row" not in item)
        if any("ram-row" in item for item in ordered[RAM_TRIGGERS:]):
            raise ValueError(f"a scene has more than {RAM_TRIGGERS} rammers")
        return ordered

    def _values(self, pack, item, places):
        values = [0] * KEY_COUNT
        values[KEYS["class"]] = list(CLASSES).index(item["kind"])
        values[KEYS["script"]] = -1
        item = COMMON | CLASSES[item["kind"]][2] | item
        # Hit points are stored as a percentage over those of the enemy's model.
        if (hp := item.pop("hp", None)) and (model := pack.names("group").get(item["group"], self.where)):
            item["extra-hp"] = 100 * hp / model.hp - 100
        for key, value in item.items():
            if key == "script":
                value = self.scripts().index(value)
            elif key in NAMED and isinstance(value, str):
                value = pack.names(NAMED[key]).number(value, getattr(value, "where", self.where))
            elif isinstance(value, dict):
                value = places[id(value)]
            if key != "kind":
                values[KEYS[key]] = round(value)
        return values

    def file(self, pack, name):
        out = Writer().string(name).i32(0).string("", "", "")
        for kind in out.counted(CLASSES):
            role, flag, _ = CLASSES[kind]
            out.i16(role).i8(0, flag).string(kind)
        ordered = self._in_file_order()
        places = {id(item): place for place, item in enumerate(ordered)}
        for item in out.counted(ordered):
            out.string("", "", "").i16(0, KEY_COUNT, *self._values(pack, item, places)).i8(0)
        return out.i16(0)
