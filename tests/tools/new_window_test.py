"""tools/new_window, run on a copy of the files that it reads and changes."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class NewWindow(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        for part in ["tools/new_window", "src/net/router.cpp", "src/guild/feature.cpp"]:
            (self.tree / part).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(ROOT / part, self.tree / part)
        shutil.copytree(ROOT / "schema/protocol/messages", self.tree / "schema/protocol/messages")
        shutil.copytree(ROOT / "src/app/names", self.tree / "src/app/names")
        (self.tree / "standin/fixtures").mkdir(parents=True)

    def run_tool(self, *arguments):
        return subprocess.run([sys.executable, self.tree / "tools/new_window", *arguments], capture_output=True,
                              text=True)

    def read(self, part):
        return (self.tree / part).read_text()

    def names_file(self):
        return self.tree / "src/app/names/guild.h"

    def test_a_window_is_written_named_registered_answered_and_visited(self):
        run = self.run_tool("guild", "LeagueTryWin", "--asks", "get_hero_list", "--title", "Try")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("replies of group 110 do not reach LeagueTryWin", run.stdout)

        self.assertIn("class LeagueTryWin final : public Window<LeagueTryWin>", self.read("src/guild/league_try_win.h"))
        source = self.read("src/guild/league_try_win.cpp")
        self.assertIn('#include "protocol/110_captains.h"', source)
        self.assertIn("Net::send(send_get_hero_list{});", source)
        self.assertIn('<Dialog name="LeagueTryWin" title="Try">', self.read("assets/layouts/guild/LeagueTryWin.xml"))
        self.assertIn("shot LeagueTryWin", self.read("tests/journeys/guild/league_try_win.journey"))
        self.assertIn('"recv_get_hero_list": {}', self.read("standin/fixtures/guild.json"))

        feature = self.read("src/guild/feature.cpp")
        self.assertIn('#include "guild/league_try_win.h"', feature)
        self.assertIn("registerWindows<LeagueTryWin>();", feature)
        names = [line.split()[3] for line in self.names_file().read_text().splitlines()
                 if line.startswith("inline constexpr") and 'Win"' in line]
        self.assertIn("LeagueTryWin", names)
        self.assertEqual(names, sorted(names))

    def test_a_row_is_only_a_class_and_a_template(self):
        feature = self.read("src/guild/feature.cpp")
        self.assertEqual(self.run_tool("guild", "ItemLeagueTryList", "row").returncode, 0)
        self.assertIn('<Card name="ItemLeagueTryList"', self.read("assets/layouts/guild/ItemLeagueTryList.xml"))
        self.assertEqual(self.read("src/guild/feature.cpp"), feature)

    def test_what_exists_or_is_unknown_is_refused(self):
        self.assertEqual(self.run_tool("guild", "LeagueTryWin").returncode, 0)
        for arguments in [("guild", "LeagueTryWin"), ("nowhere", "OtherWin"), ("guild", "badName"),
                          ("guild", "OtherWin", "--asks", "no_such_message")]:
            with self.subTest(arguments=arguments):
                self.assertNotEqual(self.run_tool(*arguments).returncode, 0)


if __name__ == "__main__":
    unittest.main()
