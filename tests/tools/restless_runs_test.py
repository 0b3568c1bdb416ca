"""The runs that tools/restless/run plays: which seed each start's restless player gets, and what it says of the
windows that no run reached."""

import importlib.machinery
import importlib.util
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load_runner():
    loader = importlib.machinery.SourceFileLoader("restless_run", str(ROOT / "tools/restless/run"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


runner = load_runner()

STARTS = {"base": "enter\n", "guild": "enter\nopen GuildWin\n", "map": "enter\nscene Map\n"}


def seeds(starts, first_seed=101, count=2):
    runs = runner.monkey_runs(starts, first_seed, count, 500)
    by_start = {}
    for start, _, script in runs:
        by_start.setdefault(start, []).append(int(script.split()[-2]))
    return by_start


class MonkeySeeds(unittest.TestCase):
    def test_a_start_keeps_its_seeds_when_another_comes_before_between_or_after_it(self):
        before = seeds(STARTS)
        for added in ["arena", "camp", "raids"]:
            with self.subTest(added=added):
                after = seeds(STARTS | {added: "enter\n"})
                self.assertEqual({start: after[start] for start in STARTS}, before)

    def test_each_run_plays_a_seed_of_its_own_that_its_name_carries(self):
        runs = runner.monkey_runs(STARTS, 101, 3, 500)
        played = []
        for start, name, script in runs:
            with self.subTest(run=name):
                self.assertTrue(script.startswith(STARTS[start]))
                last = script.splitlines()[-1].split()
                self.assertEqual((last[0], last[2]), ("monkey", "500"))
                self.assertEqual(name, f"{start}-{last[1]}")
                played.append(int(last[1]))
        self.assertEqual(len(played), 9)
        self.assertEqual(len(set(played)), 9)

    def test_another_first_seed_plays_other_seeds(self):
        first = {seed for each in seeds(STARTS, 101).values() for seed in each}
        other = {seed for each in seeds(STARTS, 30001).values() for seed in each}
        self.assertFalse(first & other)


class UnreachedWindows(unittest.TestCase):
    # Two starts open the fortress list themselves; a start that only looks for a control inside a window, or that
    # names a window in passing, opens nothing; the exit offer is left to random play.
    SCRIPTS = {
        "fortress": "enter\ntap FortressInfoWin/rankBt\nsee FortressInfoListWin\n",
        "camp": "enter\nsee FortressInfoListWin\nsee CampWin\nsee BossWin\n",
        "boss": "enter\nsee BossWin/bossName\n# see ExitGameWin\ntap ExitGameWin/closeBt\n",
    }
    WINDOWS = {"FortressInfoListWin", "CampWin", "BossWin", "ExitGameWin"}

    def test_the_windows_left_out_name_the_starts_that_open_them(self):
        lines = runner.unreached_lines(self.WINDOWS, {"CampWin"}, self.SCRIPTS)
        self.assertEqual(lines, [
            "not reached: BossWin ExitGameWin FortressInfoListWin",
            "opened by: camp: BossWin FortressInfoListWin; fortress: FortressInfoListWin",
        ])

    def test_nothing_is_said_when_every_window_was_reached(self):
        self.assertEqual(runner.unreached_lines(self.WINDOWS, self.WINDOWS | {"GmWin"}, self.SCRIPTS), [])


if __name__ == "__main__":
    unittest.main()
