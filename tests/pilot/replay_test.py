"""Plays one short script of random play and a hostile server, with its taps, twice, side by side, with build/pilot: both runs must
write the same log, to the millisecond of the stepped clock, and print the same. A difference is a run that depends on
more than its seed and its build, such as what a thread happened to do first."""

import difflib
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SCRIPT = """\
skip-help
enter
monkey 146 600
hostile 1 taps 40 200
"""


def play(pilot, folder):
    script = folder / "script.pilot"
    script.write_text(SCRIPT)
    result = subprocess.run([pilot, "--home", str(folder / "home"), "--shots", str(folder), str(script)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"the script failed:\n{result.stdout}{result.stderr}")
    return result.stdout, (folder / "home" / "pelundo.log").read_text()


def first_difference(name, first, second):
    lines = difflib.unified_diff(first.splitlines(), second.splitlines(), f"{name}, first run", f"{name}, second run",
                                 n=2, lineterm="")
    return "\n".join(list(lines)[:20])


def main():
    pilot = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        folders = [Path(scratch) / name for name in ("first", "second")]
        for folder in folders:
            folder.mkdir()
        with ThreadPoolExecutor(2) as pool:
            (out1, log1), (out2, log2) = pool.map(lambda folder: play(pilot, folder), folders)
    if not log1.strip():
        sys.exit("the run wrote no log")
    wrong = [first_difference(name, one, two) for name, one, two in (("log", log1, log2), ("output", out1, out2))
             if one != two]
    sys.exit("\n".join(wrong) or 0)


if __name__ == "__main__":
    main()
