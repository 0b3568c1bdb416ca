#!/usr/bin/env python3
"""Synthesises the sounds that assets/sound/**/*.sounds list, one to a line: NAME RECIPE [key=value ...].

The recipes are those of effects.py, and `music`. Every sound is brought to the same loudness, times its `gain`.
"""

import argparse
import array
import concurrent.futures
import filecmp
import hashlib
import os
import random
import shutil
import sys
import wave
from pathlib import Path

import effects
import music
import synth

HERE = Path(__file__).resolve().parent
LISTS = HERE.parents[1] / "assets/sound"
LOUDNESS = 0.13
HIGHEST_PEAK = 0.8
RECIPES = {**effects.RECIPES, "music": music.compose}


def read_lists(folder=LISTS):
    """Maps each name to the place of its line and the words after the name."""
    sounds = {}
    for path in sorted(folder.rglob("*.sounds")):
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            name, *words = line.split()
            if name in sounds:
                sys.exit(f"{path}:{number}: {name} is also at {sounds[name][0]}")
            sounds[name] = f"{path}:{number}", words
    return sounds


def _value(text):
    try:
        return float(text) if "." in text else int(text)
    except ValueError:
        return text


def synthesise(name, words):
    parameters = {key: _value(value) for key, value in (word.split("=") for word in words[1:])}
    gain = parameters.pop("gain", 1)
    signal = RECIPES[words[0]](random.Random(name), **parameters)
    return synth.louder(signal, min(gain * LOUDNESS / synth.loudness(signal), HIGHEST_PEAK / synth.peak(signal)))


def _write(name, place, words, path):
    try:
        samples = array.array("h", (round(s * 32767) for s in synthesise(name, words)))
    except (AttributeError, LookupError, TypeError, ValueError) as error:
        sys.exit(f"{place}: cannot make {name}: {error!r}")
    draft = path.with_suffix(f".{os.getpid()}")
    with wave.open(str(draft), "wb") as file:
        file.setparams((1, samples.itemsize, synth.RATE, len(samples), "NONE", ""))
        file.writeframes(samples.tobytes())
    draft.replace(path)


def bake(out, cache):
    sounds = read_lists()
    tool = b"".join(path.read_bytes() for path in sorted(HERE.glob("*.py")))
    cached = {name: cache / f"{hashlib.sha1(tool + repr((name, words)).encode()).hexdigest()}.wav"
              for name, (_, words) in sounds.items()}
    for folder in out, cache:
        folder.mkdir(parents=True, exist_ok=True)

    with concurrent.futures.ProcessPoolExecutor(int(os.environ.get("PELUNDO_JOBS", 0)) or None) as pool:
        jobs = [pool.submit(_write, name, *sounds[name], path) for name, path in cached.items() if not path.exists()]
        for job in jobs:
            job.result()

    for path in out.glob("*.wav"):
        if path.stem not in sounds:
            path.unlink()
    for name, source in cached.items():
        target = out / f"{name}.wav"
        if not target.exists() or not filecmp.cmp(source, target):
            shutil.copy2(source, target)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--cache", type=Path, required=True, help="unless PELUNDO_BAKE_CACHE is set")
    options = parser.parse_args()
    bake(options.out, Path(os.environ.get("PELUNDO_BAKE_CACHE") or options.cache) / "sound")
