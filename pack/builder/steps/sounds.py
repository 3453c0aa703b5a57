"""sounds/*.yaml -> sounds/<name>, as WAV data whatever the extension, and their list Scene/music.bin."""

import functools

from ..binary import Writer
from ..cache import Job, code_digest, digest
from ..outline import load_outlines
from ..sound.score import Part, render
from ..sound.voice import Instrument
from ..source import blame

INSTRUMENT_OPTIONS = Instrument._fields
PART_OPTIONS = ("step", "at", "bars", "octave", "gain", "echo")


def sound_path(pack, name, where):
    """The file of a sound, named without folder or extension."""
    line = pack.names("sound").get(name, where)
    return f"sounds/{_file_name(line)}" if line else ""


def _file_name(line):
    return line.name() if "." in line.name() else f"{line.name()}.wav"


def declare(pack):
    for line in load_outlines(pack, "sounds/**/*.yaml"):
        line.expect("instrument", "effect", "music")
        line.allow(INSTRUMENT_OPTIONS if line.kind == "instrument" else ["bpm", "chords", "volume"])
        kind = "instrument" if line.kind == "instrument" else "sound"
        pack.names(kind).declare(line.name().partition(".")[0], line.where, line)


def _part(pack, line):
    line.allow([*INSTRUMENT_OPTIONS, *PART_OPTIONS])
    base = pack.names("instrument").get(line.kind, line.where)
    options = (base.options if base else {}) | line.options
    return Part(Instrument(**{key: options[key] for key in INSTRUMENT_OPTIONS if key in options}), line.text or "x",
                **{key: options[key] for key in PART_OPTIONS if key in options})


def _render(parts, line):
    with blame(line.where):
        return render(parts, **line.options)


def build(pack):
    sounds = pack.names("sound")
    index = Writer()
    for name in index.counted(sounds.in_order()):
        line = sounds.values[name]
        index.string(_file_name(line))
        with blame(line.where):
            parts = [_part(pack, child) for child in line.children]
            key = digest(code_digest("sound"), parts, line.options)
            pack.write(sound_path(pack, name, line.where), Job(key, functools.partial(_render, parts, line)))
    pack.write("Scene/music.bin", index)
