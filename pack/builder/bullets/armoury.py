"""`hull`, `gun` and `charge` lines -> emitter models."""

import plistlib

from ..binary import Writer
from ..outline import numbers
from ..source import PackError, blame
from ..steps.clips import animation
from ..steps.sounds import sound_path
from .models import NONE, Emitter
from .shots import DENSITY, Shot

KINDS = {"plain": 0, "missile": 1, "laser": 4, "trap": 5, "locked": 7, "seeker": 8, "grinder": 9, "sweeper": 10,
         "flak": 11}
FLAGS = {"ring": 0x2, "steady": 0x4, "add": 0x40, "aim": 0x100, "pierce": 0x200, "frail": 0x400, "mortal": 0x800}
# By bit number.
LOOKS = ("blink", "spin", "pulse", "shrink", "grow", "stretch", "fade", "whirl")
OPTIONS = ("shot", "kind", "damage", "count", "angle", "spread", "range", "waves", "delay", "every", "burst", "gap",
           "speed", "top-speed", "accelerate", "ttl", "radius", "offset", "size", "colour", "ends", "sound", "body",
           "hp", "life", "death-sound", "fire-action", "muzzle-action", *FLAGS, *LOOKS)
PARTICLE_EFFECT_BASE = 10000


def _random(value, factor=1):
    """`12` or `12~3` as the file writes it."""
    return "+".join(str(round(float(part) * factor)) for part in str(value).split("~"))


def _fan_range(line):
    """`spread` is the angle between the outermost bullets; the file counts half a step more on either side."""
    count = int(str(line.get("count", 1)).partition("~")[0])
    return _random(line.get("range", line.get("spread", 0) * count / max(count - 1, 1)))


class Armoury:
    """The emitter models made so far. Equal ones are stored once; charges come first, in the order of their names."""

    def __init__(self, pack):
        self.pack = pack
        self.names = {}
        self.trails = {}
        self.bodies = {}
        self.records = []
        for name in pack.names("charge").in_order():
            line = pack.names("charge").get(name)
            self._keep(self._emitter(line, scale=1, angle=0), name, line)

    def add(self, line, scale, angle):
        """The name of the line's model. `scale` is the size at which its owner is shown; `angle` the default one."""
        emitter = self._emitter(line, scale, angle)
        return self.names.get(emitter) or self._keep(emitter, f"{line.get('shot', line.kind)}-{len(self.names)}", line)

    def effects(self, line):
        """The numbers of `ends=`: particle effects, and charges, which turn with the bullet after a ^."""
        def number(name):
            if name in self.pack.names("effect"):
                return PARTICLE_EFFECT_BASE + 1 + self.pack.names("effect").number(name)
            return self.pack.names("charge").number(name.lstrip("^"), line.where) * (-1 if name[0] == "^" else 1)
        return tuple(number(name) for name in line.get("ends", "").split(",") if name)

    def sound(self, line, option):
        return sound_path(self.pack, line.get(option), line.where) if line.get(option) else ""

    def _keep(self, emitter, name, line):
        if emitter in self.names:
            raise PackError(line.where, f"'{name}' is the same as '{self.names[emitter]}'")
        if trail := self._shot(line).trail:
            self.trails[len(self.names)] = self.pack.need_file(trail, line.where)
        with blame(line.where):
            self.records.append(emitter.write(Writer().string(name)))
        self.names[emitter] = name
        return name

    def _shot(self, line):
        return line.get("shot") and self.pack.names("shot").get(line.get("shot"), line.where) or Shot("", [])

    def _body(self, line):
        reference = line.get("body")
        if reference and reference not in self.bodies:
            body = animation(self.pack, reference, line.where)
            self.bodies[reference] = body.name, body.action
        return self.bodies.get(reference, ("", NONE))

    def _emitter(self, line, scale, angle):
        with blame(line.where):
            shot, get = self._shot(line), line.get
            speed_step, speed_interval = numbers(get("accelerate", 0), "/")
            sound = self.sound(line, "sound")
            return Emitter(
                *self._body(line), round(get("delay", 1)), get("life", -round(get("hp", 0))),
                sum(bit for flag, bit in FLAGS.items() if get(flag)), KINDS[get("kind", "plain")], shot.image,
                self.effects(line), round(get("damage", 1 if shot.image else 0)), get("offset", 0), get("radius", 0),
                _random(get("count", 1)), _random(get("angle", angle)), _fan_range(line),
                get("waves", NONE if shot.image else 0), _random(get("every", 60)), _random(get("burst", 1)),
                _random(get("gap", 1)), shot.image_info, _random(get("ttl", NONE)), _random(get("speed", 0), 10),
                get("top-speed", 0), 0, speed_interval, speed_step,
                tuple(size / scale / DENSITY for size in numbers(get("size", 1))),
                int(str(get("colour", "FFFFFFFF")), 16), sum(1 << bit for bit, look in enumerate(LOOKS) if get(look)),
                self.sound(line, "death-sound"), get("fire-action", NONE), get("muzzle-action", NONE),
                (sound,) if sound else ())

    def emitter_file(self):
        out = Writer()
        for record in out.counted(self.records):
            out.raw(record)
        return out

    def links_file(self):
        bullets = [{"id": number, "particles": [{"file": str(file), "x": 0, "y": 0, "zOrder": 0}]}
                   for number, file in self.trails.items()]
        return plistlib.dumps({"groups": [], "bullets": bullets})


def check_options(line, *others):
    """Turns an emitter line's flag words into options, and refuses options that mean nothing."""
    line.take_flags([*FLAGS, *LOOKS, *others])
    line.allow([*OPTIONS, *others])
    if len(line.words) > 1:
        raise PackError(line.where, f"'{line.kind}' has no flag '{line.words[1]}'")
