"""Recipes for short sounds. Each takes a seeded random source and the parameters of its line in a list."""

from synth import (BELL, GLASS, HOLLOW, METAL, REED, TIMBRES, delayed, echoed, hertz, louder, mix, noise, note_number,
                   shaped, tone, trembling)


def _pitches(notes):
    return [hertz(note_number(name)) for name in notes.split(",")]


def tick(random, pitch=900, seconds=0.07):
    """The tap of a control."""
    body = shaped(tone(seconds, pitch, pitch * 0.8, GLASS), 0.002)
    return mix(body, louder(shaped(noise(0.015, 2400, 1200, random), 0.001), 0.2))


def chime(random, notes, gap=0.07, ring=0.4, timbre="glass"):
    """Struck notes, one after the other."""
    struck = (shaped(tone(ring, pitch, timbre=TIMBRES[timbre])) for pitch in _pitches(notes))
    return echoed(mix(*(delayed(note, gap * place) for place, note in enumerate(struck))))


def fanfare(random, notes, gap=0.12, hold=0.9):
    """A rising call that swells into its own chord."""
    pitches = _pitches(notes)
    chord = mix(*(shaped(tone(hold, pitch / 2, timbre=REED), 0.06, 2) for pitch in pitches[-3:]))
    return mix(chime(random, notes, gap, 0.5), delayed(louder(chord, 0.35), gap * (len(pitches) - 1)))


def sparkle(random, seconds=0.6, low=1200, high=3200):
    """A rising scatter of tiny bells."""
    grains = int(seconds * 22)
    pitches = (low * (high / low) ** (n / grains) * random.uniform(0.9, 1.1) for n in range(grains))
    bells = (shaped(tone(0.16, pitch, timbre=BELL)) for pitch in pitches)
    return echoed(mix(*(delayed(bell, seconds * n / grains) for n, bell in enumerate(bells))))


def whoosh(random, seconds=0.35, start=300, end=2200):
    return shaped(noise(seconds, start, end, random, 0.6), seconds * 0.45, 2)


def warp(random, seconds=0.8, start=180, end=1500):
    """Something leaves (rising) or arrives (falling) through a jump."""
    sweep = trembling(shaped(tone(seconds, start, end, HOLLOW), seconds * 0.5, 1.5), 24)
    return echoed(mix(sweep, louder(whoosh(random, seconds, start * 2, end * 2), 0.6)))


def clank(random, pitch=420, hits=1, gap=0.13):
    """Metal on metal."""
    strikes = (mix(shaped(tone(0.3, pitch * 1.12**n, timbre=METAL), 0.001, 6), tick(random, pitch / 2))
               for n in range(hits))
    return mix(*(delayed(strike, gap * n) for n, strike in enumerate(strikes)))


def zap(random, start=1800, end=300, seconds=0.18, shots=1, gap=0.09):
    """An energy weapon."""
    shot = shaped(tone(seconds, start, end, HOLLOW), 0.002, 2.5)
    return mix(*(delayed(shot, gap * n) for n in range(shots)))


def gun(random, pitch=150, seconds=0.22, shots=1, gap=0.08):
    """A gun that throws a shell."""
    reports = (mix(shaped(tone(seconds, pitch, pitch / 3), 0.002), shaped(noise(seconds, 2400, 300, random), 0.001, 5))
               for _ in range(shots))
    return mix(*(delayed(report, gap * n) for n, report in enumerate(reports)))


def launch(random, seconds=0.7, pitch=900):
    """A missile leaves its tube."""
    return mix(louder(gun(random, 110, 0.15), 0.5), shaped(noise(seconds, pitch / 2, pitch * 2, random), 0.08, 2))


def boom(random, seconds=0.9, pitch=80):
    rumble = shaped(noise(seconds, pitch * 22, pitch, random), 0.004, 2.5)
    return mix(rumble, louder(shaped(tone(seconds * 0.7, pitch, pitch * 0.4)), 0.7))


def hum(random, seconds=0.8, start=140, end=None, flutter=18):
    """A beam, a field, or a weapon that charges."""
    voices = (tone(seconds, start * detune, (end or start) * detune, REED) for detune in (1, 1.012))
    return trembling(shaped(mix(*voices), seconds * 0.25, 1.2), flutter, 0.4)


def swell(random, notes, seconds=4.0):
    """A slow chord over a distant rumble, for a scene of the story."""
    voices = (tone(seconds, pitch, timbre=GLASS) for pitch in _pitches(notes))
    return shaped(mix(noise(seconds, 90, 400, random), *voices), seconds * 0.35, 1.3)


RECIPES = {recipe.__name__: recipe
           for recipe in (tick, chime, fanfare, sparkle, whoosh, warp, clank, zap, gun, launch, boom, hum, swell)}
