"""Composes a loop over a round of chords. What rings past the end is folded onto the start, so there is no seam."""

import functools
import operator

from synth import (BELL, GLASS, HOLLOW, REED, count, echoed, hertz, louder, mix, noise, note_number, shaped, tone)

BEATS_IN_BAR = 4
# Places in the chord, counted upwards through the octaves, for the eight half-beats of a bar.
ARPEGGIOS = ((0, 2, 3, 4, 3, 2, 4, 2), (0, 2, 4, 2, 3, 2, 1, 2), (3, 2, 0, 2, 4, 3, 2, 1))
# The beats of a bar on which the tune moves.
RHYTHMS = ((0, 1.5, 3), (0, 2), (0.5, 1.5, 2), (0, 1, 2.5))


class Loop:
    def __init__(self, bars, tempo):
        self.beat = 60 / tempo
        self.samples = [0.0] * count(bars * BEATS_IN_BAR * self.beat)

    def play(self, beat, signal, level):
        at = count(beat * self.beat) % len(self.samples)
        signal = louder(signal, level)
        while signal:
            room = len(self.samples) - at
            part, signal = signal[:room], signal[room:]
            self.samples[at : at + len(part)] = map(operator.add, self.samples[at : at + len(part)], part)
            at = 0


def _chord(name):
    """The notes of a triad such as "Am" or "Bb", with its root in the third octave."""
    root = note_number(name.rstrip("m") + "3")
    return root, root + (3 if name.endswith("m") else 4), root + 7


def _climb(chord, place):
    return chord[place % 3] + 12 * (place // 3)


@functools.cache
def _pad(note, seconds):
    voices = (tone(seconds, hertz(note) * detune, timbre=GLASS) for detune in (0.997, 1.003))
    return shaped(mix(*voices), seconds * 0.35, 1.1)


@functools.cache
def _pluck(note, seconds, timbre, echo=0):
    signal = shaped(tone(seconds, hertz(note), timbre=timbre), 0.008, 3)
    return echoed(signal, echo, 0.35) if echo else signal


def _play_rhythm_section(loop, start, chord, drive, drums):
    kick, snare, hat = drums
    for half in range(0, 2 * BEATS_IN_BAR, 1 if drive > 1 else 4):
        loop.play(start + half / 2, _pluck(chord[0] - 12, loop.beat * (0.7 if drive > 1 else 2), REED), 0.45)
    for beat in range(BEATS_IN_BAR if drive else 0):
        loop.play(start + beat + 0.5, hat, 0.05 * drive)
        if drive > 1:
            loop.play(start + beat, snare if beat % 2 else kick, 0.4 if beat % 2 else 1.0)
    if drive > 2:
        loop.play(start + 2.5, kick, 0.7)
        loop.play(start + 3.75, snare, 0.25)


def compose(random, chords, tempo=72, drive=0):
    """The chords are played twice, the second time with a tune. `drive` runs from 0 (drifting) to 3 (all drums)."""
    round_ = [_chord(name) for name in chords.split(",")]
    loop = Loop(2 * len(round_), tempo)
    drums = (shaped(tone(0.25, 120, 42), 0.002, 3), shaped(noise(0.18, 2400, 1500, random), 0.002),
             shaped(noise(0.05, 2400, 2400, random, 0.7), 0.001))
    arpeggio, rhythms = random.choice(ARPEGGIOS), random.sample(RHYTHMS, 2)
    place = 4
    for bar, chord in enumerate(round_ * 2):
        start = bar * BEATS_IN_BAR
        for note in chord:
            loop.play(start - 0.5, _pad(note, loop.beat * 6), 0.16)
        for half in range(0, len(arpeggio), 1 if drive else 2):
            note = _climb(chord, arpeggio[half]) + 12
            loop.play(start + half / 2, _pluck(note, loop.beat, GLASS, loop.beat * 0.75), 0.13)
        _play_rhythm_section(loop, start, chord, drive, drums)
        for beat in rhythms[bar % 2] if bar >= len(round_) else ():
            place = min(max(place + random.choice((-1, -1, 1, 1, 2)), 2), 5)
            voice = HOLLOW if drive > 1 else BELL
            loop.play(start + beat, _pluck(_climb(chord, place) + 12, loop.beat * 2.5, voice, loop.beat), 0.22)
    return loop.samples
