"""particles/*.yaml -> particle property lists, with their textures in images/."""

import math
import plistlib

from ..art.library import Library
from ..game_rules import FRAMES_PER_SECOND
from ..outline import is_art, load_outlines, numbers
from ..source import blame
from .sheets import image_file

ORDER = 10
GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771
ROUNDING_MARGIN = 0.1
CHANNELS = ("Red", "Green", "Blue", "Alpha")

# Options written `value` or `value~spread`: their keys in the list, and their defaults.
SPREADS = {
    "life": ("particleLifespan", "particleLifespanVariance", 0.5),
    "angle": ("angle", "angleVariance", "90~180"),
    "speed": ("speed", "speedVariance", 0),
    "size": ("startParticleSize", "startParticleSizeVariance", 16),
    "end-size": ("finishParticleSize", "finishParticleSizeVariance", -1),
    "rot": ("rotationStart", "rotationStartVariance", 0),
    "end-rot": ("rotationEnd", "rotationEndVariance", 0),
    "radial": ("radialAcceleration", "radialAccelVariance", 0),
    "tangential": ("tangentialAcceleration", "tangentialAccelVariance", 0),
    "radius": ("maxRadius", "maxRadiusVariance", 0),
    "end-radius": ("minRadius", "minRadiusVariance", 0),
    "orbit": ("rotatePerSecond", "rotatePerSecondVariance", 0),
}


def _settings(pack, line):
    library = pack.shared(Library)
    textures = [word for word in line.words[1:] if is_art(word)] or ["fx/glow"]
    start = library.colour(line.get("colour", "white"))
    end = library.colour(line.get("end-colour")) if line.get("end-colour") else start._replace(a=0)
    settings = {
        "textureFileName": image_file(pack, textures[0], line.where),
        "maxParticles": line.get("count", 20),
        "duration": float(line.get("time", -1)),
        "emitterType": int("radius" in line.options),
        "blendFuncSource": GL_SRC_ALPHA if line.get("add") else GL_ONE,
        "blendFuncDestination": GL_ONE if line.get("add") else GL_ONE_MINUS_SRC_ALPHA,
        "rotationIsDir": bool(line.get("aim")),
        "yCoordFlipped": 1,
    }
    for option, (key, spread_key, default) in SPREADS.items():
        value, _, spread = str(line.get(option, default)).partition("~")
        settings[key], settings[spread_key] = float(value), float(spread or 0)
    for option, prefix in (("gravity", "gravity"), ("spread", "sourcePositionVariance"), (None, "sourcePosition")):
        settings[prefix + "x"], settings[prefix + "y"] = map(float, numbers(line.get(option, 0)))
    for prefix, colour in (("start", start), ("finish", end)):
        for channel, value in zip(CHANNELS, colour):
            settings[f"{prefix}Color{channel}"], settings[f"{prefix}ColorVariance{channel}"] = round(value, 3), 0.0
    if 0 < settings["duration"] < settings["particleLifespan"]:
        # An emitter gives off its capacity once in a life, so a short burst needs more room than it will use.
        frames = max(1, round(settings["duration"] * FRAMES_PER_SECOND))
        per_frame = (settings["maxParticles"] + ROUNDING_MARGIN) / frames
        settings["maxParticles"] = math.ceil(per_frame * settings["particleLifespan"] * FRAMES_PER_SECOND)
        settings["duration"] = round((frames - 0.5) / FRAMES_PER_SECOND, 4)
    return settings


def build(pack):
    for line in load_outlines(pack, "particles/**/*.yaml"):
        line.expect("particles")
        line.take_flags(["add", "aim"])
        line.allow([*SPREADS, "add", "aim", "count", "time", "colour", "end-colour", "gravity", "spread"])
        with blame(line.where):
            pack.write(line.name(), plistlib.dumps(_settings(pack, line)), line.where)
