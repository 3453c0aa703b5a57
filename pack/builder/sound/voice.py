"""One note of one instrument, as samples."""

import functools
import itertools
import math
import operator
import random
from typing import NamedTuple

RATE = 22050
TABLE_SIZE = 1024
MAX_HARMONICS = 40
VIBRATO_HERTZ = 5.5
FADE_SECONDS = 0.002

# The strength of each wave's n-th harmonic.
WAVES = {
    "sine": lambda n: float(n == 1),
    "triangle": lambda n: n % 2 * (-1)**(n // 2) / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 0.7 / n,
    "pulse": lambda n: math.sin(n * math.pi / 4) / n,
    "bell": lambda n: {1: 0.8, 2: 0.2, 4: 0.3, 7: 0.12}.get(n, 0),
}


class Instrument(NamedTuple):
    """Times are seconds. After its attack a note falls towards `sustain`, by two thirds of the way each `decay`."""

    wave: str = "sine"
    attack: float = 0.004
    decay: float = 0.2
    sustain: float = 0
    release: float = 0.05
    bright: float = 6000  # Hertz above which the sound is dulled,
    dull: float = 0  # and what that falls to along with the decay; 0 for no change.
    thin: float = 0  # Hertz below which it is thinned out.
    detune: float = 0  # Semitones to a second oscillator.
    vibrato: float = 0  # Semitones.
    bend: float = 0  # The note starts so many semitones away,
    glide: float = 0.05  # and comes two thirds of the way home in this time.
    pitch: float = 60  # The note that "x" plays; 60 is middle C.


@functools.cache
def _table(wave, harmonics):
    strengths = [(n, WAVES[wave](n)) for n in range(1, harmonics + 1) if WAVES[wave](n)]
    return [sum(strength * math.sin(math.tau * n * place / TABLE_SIZE) for n, strength in strengths)
            for place in range(TABLE_SIZE)]


@functools.lru_cache(maxsize=32)
def _bent_times(instrument, count):
    """The time at each sample as the oscillator has it: running faster while bend or vibrato raise the pitch."""
    def step(time):
        wobble = instrument.vibrato * min(1, 3 * time) * math.sin(math.tau * VIBRATO_HERTZ * time)
        return 2**((instrument.bend * math.exp(-time / instrument.glide) + wobble) / 12) / RATE
    return list(itertools.accumulate(step(place / RATE) for place in range(count)))


def _oscillate(instrument, note, count):
    if instrument.wave == "noise":
        generator = random.Random(1)
        return [2 * generator.random() - 1 for _ in range(count)]
    hertz = 440 * 2**((note - 69) / 12)
    highest = hertz * 2**(max(0, instrument.bend) / 12)
    table = _table(instrument.wave, max(1, min(MAX_HARMONICS, int(RATE / 2 / highest))))
    phases = [hertz * TABLE_SIZE * time for time in _bent_times(instrument, count)]
    if not instrument.detune:
        return [table[int(phase) % TABLE_SIZE] for phase in phases]
    ratio = 2**(instrument.detune / 24)
    return [0.6 * (table[int(phase * ratio) % TABLE_SIZE] + table[int(phase / ratio + 200) % TABLE_SIZE])
            for phase in phases]


def _smoothing(hertz):
    return 1 - math.exp(-math.tau * hertz / RATE)


def _low_pass(samples, smoothings):
    filtered, level = [], 0
    for sample, smoothing in zip(samples, smoothings):
        level = level + (sample - level) * smoothing
        filtered.append(level)
    return filtered


@functools.lru_cache(maxsize=32)
def _envelopes(instrument, seconds):
    """The loudness and the filter's smoothing at each sample of a note."""
    attack, release = max(instrument.attack, FADE_SECONDS), max(instrument.release, FADE_SECONDS)
    end, dull = seconds + instrument.release, instrument.dull or instrument.bright
    times = [place / RATE for place in range(round(end * RATE))]
    falls = [math.exp(-max(0, time - attack) / instrument.decay) for time in times]
    return ([(instrument.sustain + (1 - instrument.sustain) * fall) * min(1, time / attack, (end - time) / release)
             for time, fall in zip(times, falls)],
            [_smoothing(dull + (instrument.bright - dull) * fall) for fall in falls])


@functools.lru_cache(maxsize=128)
def play(instrument, note, seconds, gain):
    """The samples of a note held for `seconds`, its release included."""
    levels, smoothings = _envelopes(instrument, seconds)
    samples = _low_pass(_low_pass(_oscillate(instrument, note, len(levels)), smoothings), smoothings)
    if instrument.thin:
        samples = map(operator.sub, samples, _low_pass(samples, itertools.repeat(_smoothing(instrument.thin))))
    return [sample * level * gain for sample, level in zip(samples, levels)]
