"""The parts that every sound is made of. A signal is a list of samples from -1 to 1, at RATE a second."""

import math
import operator
import re

RATE = 22050
TAU = 2 * math.pi

# The strength of each overtone, as (multiple of the pitch, level).
SINE = ((1, 1),)
GLASS = ((1, 1), (2, 0.3), (4, 0.08))
BELL = ((1, 1), (2.76, 0.25), (5.4, 0.07))
METAL = ((1, 1), (1.48, 0.7), (2.31, 0.5), (3.7, 0.3))
REED = tuple((n, 1 / n**1.5) for n in range(1, 6))
HOLLOW = ((1, 1), (3, 0.25), (5, 0.08))
TIMBRES = {"sine": SINE, "glass": GLASS, "bell": BELL, "metal": METAL, "reed": REED, "hollow": HOLLOW}


def note_number(name):
    """The number of a note such as "A4" (69), "F#3" or "Bb2"."""
    letter, sign, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[sign] + 12 * (int(octave) + 1)


def hertz(number):
    return 440 * 2 ** ((number - 69) / 12)


def count(seconds):
    return round(seconds * RATE)


def tone(seconds, start, end=None, timbre=SINE):
    """A pitch that glides from `start` to `end` hertz."""
    length = count(seconds)
    glide = ((end or start) / start) ** (1 / length)
    step, phase, phases = TAU * start / RATE, 0.0, []
    for _ in range(length):
        phases.append(phase)
        phase += step
        step *= glide
    audible = [(multiple, level) for multiple, level in timbre if multiple * max(start, end or 0) < RATE / 2]
    return mix(*([level * math.sin(multiple * p) for p in phases] for multiple, level in audible))


def noise(seconds, start, end, random, resonance=0.3):
    """Noise through a low-pass filter that glides from `start` to `end` hertz, scaled to a peak of 1."""
    length = count(seconds)
    glide = (end / start) ** (1 / length)
    cutoff, low, band, samples = start, 0.0, 0.0, []
    for _ in range(length):
        openness = min(TAU * cutoff / RATE, 0.7)
        low += openness * band
        band += openness * (random.uniform(-1, 1) - low - 1.4 * (1 - resonance) * band)
        samples.append(low)
        cutoff *= glide
    return louder(samples, 1 / peak(samples))


def shaped(signal, attack=0.004, fall=4.0):
    """Rises over `attack` seconds and dies away to nothing; a greater `fall` dies sooner."""
    rise, length = max(count(attack), 1), len(signal)
    tail = max(length - rise - 1, 1)
    return [s * (i / rise if i < rise else (1 - (i - rise) / tail) ** fall) for i, s in enumerate(signal)]


def trembling(signal, rate, depth=0.5):
    return [s * (1 - depth * (0.5 + 0.5 * math.sin(TAU * rate * i / RATE))) for i, s in enumerate(signal)]


def louder(signal, factor):
    return [s * factor for s in signal]


def delayed(signal, seconds):
    return [0.0] * count(seconds) + signal


def mix(*signals):
    total = [0.0] * max(map(len, signals))
    for signal in signals:
        total[: len(signal)] = map(operator.add, total, signal)
    return total


def echoed(signal, seconds=0.11, level=0.28):
    return mix(*(delayed(louder(signal, level**n), seconds * n) for n in range(4)))


def peak(signal):
    return max(map(abs, signal))


def loudness(signal):
    """The root mean square of the loudest tenth of a second."""
    window = count(0.1)
    energies = (sum(s * s for s in signal[at : at + window]) for at in range(0, len(signal), window // 2))
    return math.sqrt(max(energies) / window)
