"""Plays the parts of an effect or a piece of music together, into a WAV file."""

import io
import itertools
import math
import operator
import re
import struct
import wave
from typing import NamedTuple

from ..outline import numbers
from .voice import RATE, Instrument, play

STEPS_PER_BAR = 16
ECHO_STEPS = 3
ECHO_SECONDS = 0.11
ECHO_REPEATS = 5
DRIVE = 1.3
NOTE = re.compile(r"([A-G])([#b]?)(m?|\d)")
SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class Part(NamedTuple):
    """What one instrument plays. `step` is in sixteenths of a bar in music, and in seconds in an effect."""

    instrument: Instrument
    pattern: str
    step: float = 1
    at: float = 0
    bars: str = ""
    octave: int = 3
    gain: float = 1
    echo: float = 0


def _spell(name):
    """The semitone within the octave, and what follows it: an octave, "m" or nothing."""
    match = NOTE.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is no note or chord")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]], match[3]


def _pitches(token, part, chord):
    if token == "x":
        return [part.instrument.pitch]
    if token == "c" or token.isdigit():
        root, quality = _spell(chord)
        # Roots from G upwards go down an octave, so that the chords of a piece stay close together.
        root += 12 * (part.octave + (root < SEMITONES["G"]))
        tones = [root + 12 * octave + interval for octave in range(3) for interval in (0, 3 if quality else 4, 7)]
        return tones[:3] if token == "c" else [tones[int(token) - 1]]
    semitone, octave = _spell(token)
    return [12 * (int(octave) + 1) + semitone]


def _notes(tokens):
    """(first step, steps held, token) of each note."""
    for place, token in enumerate(tokens):
        if token not in ".-":
            held = 1
            while tokens[place + held:place + held + 1] == ["-"]:
                held += 1
            yield place, held, token


def _add(mix, samples, seconds):
    start = round(seconds * RATE)
    mix.extend([0.0] * (start + len(samples) - len(mix)))
    mix[start:start + len(samples)] = map(operator.add, mix[start:start + len(samples)], samples)


def _play_part(mix, part, bar_seconds, chords):
    tokens = part.pattern.replace("|", " ").split()
    step, start = part.step, part.at
    if chords:
        first, last = numbers(part.bars) if part.bars else (0, len(chords))
        step, start = part.step * bar_seconds / STEPS_PER_BAR, first * bar_seconds
        tokens = list(itertools.islice(itertools.cycle(tokens), round((last - first) * STEPS_PER_BAR / part.step)))
    for place, held, token in _notes(tokens):
        moment = start + place * step
        chord = chords[int(moment / bar_seconds + 1e-6)] if chords else "C"
        for pitch in _pitches(token, part, chord):
            _add(mix, play(part.instrument, pitch, round(held * step, 4), part.gain), moment)


def _echoed(samples, seconds, feedback):
    delay = round(seconds * RATE)
    samples = samples + [0.0] * (ECHO_REPEATS * delay)
    for start in range(delay, len(samples), delay):
        samples[start:start + delay] = [
            now + feedback * before for now, before in zip(samples[start:start + delay], samples[start - delay:start])]
    return samples


def _wav(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return file.getvalue()


def render(parts, bpm=120, chords="", volume=0.7):
    """With chords, one to a bar, it is music: what rings on past the end goes into the start, so that it loops."""
    chords, bar_seconds = chords.replace("|", " ").split(), 240 / bpm
    echo_delay = ECHO_STEPS * bar_seconds / STEPS_PER_BAR if chords else ECHO_SECONDS
    mix = []
    for part in parts:
        dry = [] if part.echo else mix
        _play_part(dry, part, bar_seconds, chords)
        if part.echo:
            _add(mix, _echoed(dry, echo_delay, part.echo), 0)
    if chords:
        length = round(len(chords) * bar_seconds * RATE)
        mix, tail = (mix + [0.0] * length)[:length], mix[length:2 * length]
        _add(mix, tail, 0)
    peak = max(map(abs, mix), default=0) or 1
    level = 32767 * volume / math.tanh(DRIVE)
    return _wav([round(level * math.tanh(DRIVE * sample / peak)) for sample in mix])
