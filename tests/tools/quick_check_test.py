"""The folders whose tests `./check --quick` runs, read from a branch's changes in a small repository."""

import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def check_function(name):
    """A function as `check` defines it, to be run on its own."""
    text = (ROOT / "check").read_text()
    return re.search(rf"^{name}\(\) \{{\n.*?^\}}\n", text, re.S | re.M).group(0)


class SmallRepository(unittest.TestCase):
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

    def write(self, part, text="x\n"):
        (self.tree / part).parent.mkdir(parents=True, exist_ok=True)
        (self.tree / part).write_text(text)

    def run_function(self, name):
        run = subprocess.run(["bash", "-c", check_function(name) + name], cwd=self.tree, capture_output=True,
                             text=True, check=True)
        return run.stdout.split()


class ChangedFolders(SmallRepository):
    def folders(self):
        return self.run_function("changed_folders")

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


class StandinJourneys(SmallRepository):
    """A stand-in change plays the journeys of other folders that read what it answers."""

    def setUp(self):
        super().setUp()
        self.git("checkout", "-q", "main")
        files = {
            "standin/rules/recruitment.cpp":
                "void showBoard(Game& game, const send_hero_root_list&) { game.send(recv_hero_root_list{}); }\n",
            "standin/player.cpp": "int Player::ordinaryCaptains() const { return 7; }\n",
            "src/fleet/captains/employ_hero_win.cpp": "Net::send(send_hero_root_list{});\n",
            "src/hud/sys_win.cpp": "Net::on<recv_hero_root_list>(showDot);\n",
            "tests/journeys/fleet/recruitment.journey": "tap SysWin/heroBt\ntap EmployHeroWin/freeRefreshBt\n",
            "tests/journeys/stress/hostile_captains.journey": "push recv_hero_root_list {}\n",
            # A large window's parts lie in files of their own beside it.
            "standin/rules/shop.cpp": "void buy(Game& game, const send_shop_buy&) { game.send(recv_shop_buy{}); }\n",
            "src/dispatch/war/war_win.cpp": "void WarWin::created() {}\n",
            "src/dispatch/war/war_win_cost.cpp": "Net::on<recv_shop_buy>(showCost);\n",
            "tests/journeys/dispatch/attack.journey": "tap WarWin/startBt\n",
        }
        for name, text in files.items():
            self.write(name, text)
        for name in ("hud/buttons", "base/city", "map/view"):
            self.write(f"tests/journeys/{name}.journey", "tap SysWin/mapBt\n")
        self.git("add", "-A")
        self.git("commit", "-q", "-m", "feature")
        self.git("checkout", "-q", "work")
        self.git("reset", "-q", "--hard", "main")

    def test_a_rule_plays_the_journeys_of_its_messages_and_windows_but_not_of_the_hud(self):
        self.write("standin/rules/recruitment.cpp",
                   "void showBoard(Game& game, const send_hero_root_list&) { game.send(recv_hero_root_list{7}); }\n")
        self.assertEqual(self.run_function("standin_journeys"), ["fleet/recruitment", "stress/hostile_captains"])

    def test_the_messages_of_a_file_before_its_change_and_the_windows_of_a_window_s_parts_count(self):
        cases = [
            ("a message read in a part of its window", "standin/rules/shop.cpp",
             "void buy(Game& game, const send_shop_buy&) { game.send(recv_shop_buy{3}); }\n", ["dispatch/attack"]),
            ("a rule file removed", "standin/rules/shop.cpp", None, ["dispatch/attack"]),
            ("a message that the change no longer answers", "standin/rules/recruitment.cpp", "void showBoard() {}\n",
             ["fleet/recruitment", "stress/hostile_captains"]),
        ]
        for what, part, text, journeys in cases:
            with self.subTest(what):
                self.git("reset", "-q", "--hard", "main")
                if text is None:
                    (self.tree / part).unlink()
                else:
                    self.write(part, text)
                self.assertEqual(self.run_function("standin_journeys"), journeys)

    def test_a_change_that_names_no_message_plays_none(self):
        self.write("standin/player.cpp", "int Player::ordinaryCaptains() const { return 8; }\n")
        self.write("src/fleet/captains/employ_hero_win.cpp", "Net::send(send_hero_root_list{1});\n")
        self.assertEqual(self.run_function("standin_journeys"), [])


if __name__ == "__main__":
    unittest.main()
