"""The folders whose tests `./check --quick` runs, read from a branch's changes in a small repository."""

import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def changed_folders_function():
    """The function as `check` defines it, to be run on its own."""
    text = (ROOT / "check").read_text()
    return re.search(r"^changed_folders\(\) \{\n.*?^\}\n", text, re.S | re.M).group(0)


class ChangedFolders(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        self.git("init", "-q", "-b", "main")
        self.write("README.md")
        self.git("add", "-A")
        self.git("commit", "-q", "-m", "start")
        self.git("checkout", "-q", "-b", "work")

    def git(self, *arguments):
        subprocess.run(["git", "-c", "user.name=t", "-c", "user.email=t@t", *arguments], cwd=self.tree, check=True)

    def write(self, part):
        (self.tree / part).parent.mkdir(parents=True, exist_ok=True)
        (self.tree / part).write_text("x\n")

    def folders(self):
        run = subprocess.run(["bash", "-c", changed_folders_function() + "changed_folders"], cwd=self.tree,
                             capture_output=True, text=True, check=True)
        return run.stdout.split()

    def test_each_change_names_the_folders_whose_tests_it_needs(self):
        cases = [
            ("src/guild/league_win.cpp", ["guild"]),
            ("tests/journeys/base/city.journey", ["base"]),
            ("tests/shop/bag_test.cpp", ["shop"]),
            ("assets/layouts/map/MapWin.xml", ["map"]),
            ("tools/pilot/pilot.cpp", ["pilot"]),
            ("standin/rules/guild.cpp", ["standin"]),
            # A fixture's feature plays the journeys that read it, and the stand-in's own tests check every fixture.
            ("standin/fixtures/hud.json", ["hud", "standin"]),
            ("tests/harness/client_test.h", []),
        ]
        for part, folders in cases:
            with self.subTest(part=part):
                self.git("reset", "-q", "--hard", "main")
                self.git("clean", "-q", "-fd")
                self.write(part)
                self.assertEqual(self.folders(), folders)


if __name__ == "__main__":
    unittest.main()
