"""One note of one instrument, as samples."""

import functools
import itertools
import math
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


def _oscillate(instrument, note, times):
    if instrument.wave == "noise":
        generator = random.Random(1)
        return [2 * generator.random() - 1 for _ in times]
    hertz = 440 * 2**((note - 69) / 12)
    highest = hertz * 2**(max(0, instrument.bend) / 12)
    table = _table(instrument.wave, max(1, min(MAX_HARMONICS, int(RATE / 2 / highest))))
    steps = (hertz * TABLE_SIZE / RATE
             * 2**((instrument.bend * math.exp(-time / instrument.glide)
                    + instrument.vibrato * min(1, 3 * time) * math.sin(math.tau * VIBRATO_HERTZ * time)) / 12)
             for time in times)
    phases = list(itertools.accumulate(steps))
    if not instrument.detune:
        return [table[int(phase) % TABLE_SIZE] for phase in phases]
    ratio = 2**(instrument.detune / 24)
    return [0.6 * (table[int(phase * ratio) % TABLE_SIZE] + table[int(phase / ratio + 200) % TABLE_SIZE])
            for phase in phases]


def _low_pass(samples, cutoffs):
    level, result = 0, []
    for sample, cutoff in zip(samples, cutoffs):
        level += (sample - level) * (1 - math.exp(-math.tau * cutoff / RATE))
        result.append(level)
    return result


@functools.lru_cache(maxsize=256)
def play(instrument, note, seconds):
    """The samples of a note held for `seconds`, its release included."""
    times = [place / RATE for place in range(round((seconds + instrument.release) * RATE))]
    falls = [math.exp(-max(0, time - instrument.attack) / instrument.decay) for time in times]
    dull = instrument.dull or instrument.bright
    cutoffs = [dull + (instrument.bright - dull) * fall for fall in falls]
    samples = _low_pass(_low_pass(_oscillate(instrument, note, times), cutoffs), cutoffs)
    if instrument.thin:
        samples = [all_ - low for all_, low in zip(samples, _low_pass(samples, itertools.repeat(instrument.thin)))]
    attack, release = max(instrument.attack, FADE_SECONDS), max(instrument.release, FADE_SECONDS)
    end = seconds + instrument.release
    return [sample * (instrument.sustain + (1 - instrument.sustain) * fall) * min(1, time / attack, (end - time) / release)
            for sample, time, fall in zip(samples, times, falls)]
