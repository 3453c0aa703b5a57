"""The synthesiser."""

import array
import io
import wave

from sources import PackTest

INSTRUMENT = "- instrument tone sustain=1 release=.2\n"


class Sound(PackTest):
    STEPS = ("sounds",)

    def samples(self, lines, path):
        with wave.open(io.BytesIO(self.build({"sounds/a.yaml": INSTRUMENT + lines}).files[path])) as file:
            self.assertEqual((file.getnchannels(), file.getframerate()), (1, 22050))
            return array.array("h", file.readframes(file.getnframes()))

    def assert_pitch(self, second, hertz):
        self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(second, second[1:])), hertz, delta=2)

    def test_an_effect_has_its_pitch_length_and_volume(self):
        samples = self.samples('- effect a.mp3 volume=.5:\n  - tone "A4 -" step=.5', "sounds/a.mp3")
        self.assertEqual(len(samples), 22050 * 1.2)
        self.assert_pitch(samples[:22050], 440)
        self.assertAlmostEqual(max(samples), 16383, delta=50)

    def test_music_follows_its_chords_and_is_exactly_its_bars_long(self):
        samples = self.samples('- music m bpm=120 chords="A Am":\n  - tone "2" step=16 octave=4', "sounds/m.wav")
        self.assertEqual(len(samples), 22050 * 4)
        self.assert_pitch(samples[22050:44100], 277)
        self.assert_pitch(samples[66150:], 262)
