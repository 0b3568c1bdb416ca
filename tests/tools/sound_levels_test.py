"""Listens to the baked sounds in the folder given: none clips, clicks, or stands out in loudness."""

import array
import sys
import unittest
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/sound"))
import bake
import synth


class SoundLevels(unittest.TestCase):
    def test_every_listed_sound(self):
        for name, (_, words) in bake.read_lists().items():
            with self.subTest(name), wave.open(str(BAKED / f"{name}.wav")) as file:
                signal = [s / 32767 for s in array.array("h", file.readframes(file.getnframes()))]
                self.assertLess(synth.peak(signal), 0.9)
                self.assertTrue(0.04 < synth.loudness(signal) < 0.2, synth.loudness(signal))
                if words[0] == "music":
                    steps_nearby = (abs(signal[at] - signal[at - 1]) for at in (*range(-200, 0), *range(1, 200)))
                    self.assertLessEqual(abs(signal[0] - signal[-1]), 1.5 * max(steps_nearby))
                else:
                    self.assertLess(max(abs(signal[0]), abs(signal[-1])), 0.005)


if __name__ == "__main__":
    BAKED = Path(sys.argv.pop(1))
    unittest.main()
