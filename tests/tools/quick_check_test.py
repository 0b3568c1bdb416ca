"""The folders whose tests `./check --quick` runs, read from a branch's changes in a small repository."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def check_functions():
    """The functions that `check` defines, to be run without its commands."""
    text = (ROOT / "check").read_text()
    return "".join(match.group(0) for match in re.finditer(r"^[a-z_]+\(\) \{\n.*?^\}\n", text, re.S | re.M))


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

    def commit_on_main(self, files):
        """Makes main hold these files, and the branch start from it."""
        self.git("checkout", "-q", "main")
        for name, text in files.items():
            self.write(name, text)
        self.git("add", "-A")
        self.git("commit", "-q", "-m", "feature")
        self.git("checkout", "-q", "work")
        self.git("reset", "-q", "--hard", "main")

    def run_function(self, name):
        run = subprocess.run(["bash", "-c", check_functions() + name], cwd=self.tree, capture_output=True,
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
        for name in ("hud/buttons", "base/city", "map/view"):
            files[f"tests/journeys/{name}.journey"] = "tap SysWin/mapBt\n"
        self.commit_on_main(files)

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


class SharedParts(SmallRepository):
    """A change of the stand-in's shared parts plays the journeys of the rules that call what it changed, and a change
    of a window's helper those of the windows that include it."""

    def setUp(self):
        super().setUp()
        files = {
            "standin/player.h": "class Player {\n  int ordinaryCaptains() const;\n  int roomForCaptains() const;\n};\n",
            "standin/player.cpp": "int Player::ordinaryCaptains() const {\n  return 7;\n}\n\n"
                                  "int Player::roomForCaptains() const {\n  return 20 - ordinaryCaptains();\n}\n\n"
                                  "void Player::gain(int number) {\n  stock += number;\n}\n",
            "standin/rules/captains.cpp":
                "void hire(Game& game, const send_hero_employ&) {\n  if (game.player.ordinaryCaptains() < 20) "
                "game.send(recv_hero_employ{});\n}\n",
            "standin/rules/tavern.cpp":
                "void show(Game& game, const send_tavern_info&) {\n  game.send(recv_tavern_info{player.roomForCaptains()});\n}\n",
            "standin/wording.cpp": "const std::string* Wording::find(std::string_view english) const {\n  return nullptr;\n}\n",
            "tests/journeys/languages.txt": "# Played in every language.\nfleet/hiring\n",
            "tests/journeys/fleet/hiring.journey": "push recv_hero_employ {}\n",
            "tests/journeys/fleet/tavern.journey": "push recv_tavern_info {}\n",
            # The ways to get goods serve a window directly and another through a helper of its own.
            "src/hud/goods/ways.h": "struct Way {};\n",
            "src/hud/goods/ways.cpp": '#include "hud/goods/ways.h"\nint waysOf() { return 1; }\n',
            "src/hud/goods/item_goods_win.h": '#include "hud/goods/ways.h"\n#include "ui/button.h"\n',
            "src/base/shortage.h": '#include "hud/goods/ways.h"\n',
            "src/base/buy_win.cpp": '#include "base/shortage.h"\n#include "ui/button.h"\n',
            # A helper of most windows is a part of every feature.
            "src/ui/button.h": "struct Button {};\n",
            "src/ui/button.cpp": '#include "ui/button.h"\nint spread() { return 1; }\n',
            "src/social/mailbox/battle_report_list_win.h": '#include "ui/button.h"\n',
            "src/social/mailbox/report_tabs.cpp": '#include "app/windows.h"\n#include "social/mailbox/battle_report_list_win.h"\n',
            "tests/journeys/hud/goods.journey": "tap ItemGoodsWin/wayBt\n",
            "tests/journeys/base/buy.journey": "tap BuyWin/okBt\n",
            "tests/journeys/social/reports.journey": "tap BattleReportListWin/tab2\n",
        }
        # Half the rules take goods, which says nothing of which feature a change of the taking touches.
        for name in ("shop", "market", "forge", "lab"):
            files[f"standin/rules/{name}.cpp"] = (
                f"void buy(Game& game, const send_{name}_buy&) {{\n  game.player.gain(1);\n  game.send(recv_{name}_buy{{}});\n}}\n"
            )
            files[f"tests/journeys/shop/{name}.journey"] = f"push recv_{name}_buy {{}}\n"
        self.commit_on_main(files)

    def journeys(self, part, old, new):
        self.git("reset", "-q", "--hard", "main")
        self.write(part, (self.tree / part).read_text().replace(old, new))
        return self.run_function("standin_journeys") + self.run_function("helper_journeys")

    def test_a_change_plays_the_journeys_of_what_calls_it(self):
        cases = [
            ("a function that a rule calls, and one of its own file that calls it", "standin/player.cpp",
             "return 7;", "return 8;", ["fleet/hiring", "fleet/tavern"]),
            ("a function that one rule calls", "standin/player.cpp", "return 20 -", "return 21 -", ["fleet/tavern"]),
            ("a function's declaration", "standin/player.h", "int roomForCaptains() const;",
             "[[nodiscard]] int roomForCaptains() const;", ["fleet/tavern"]),
            ("a function that half the rules call", "standin/player.cpp", "stock += number;", "stock -= number;", []),
            ("the stand-in's wording, in Chinese", "standin/wording.cpp", "nullptr", "&english", ["fleet/hiring@cn"]),
            ("a helper of a window and of a helper", "src/hud/goods/ways.cpp", "return 1;", "return 2;",
             ["base/buy", "hud/goods"]),
            ("a window's helper with no header of its own", "src/social/mailbox/report_tabs.cpp", "app/windows.h",
             "app/colors.h", ["social/reports"]),
            ("a helper whose windows a third of the journeys name", "src/ui/button.cpp", "return 1;", "return 2;", []),
        ]
        for what, part, old, new, journeys in cases:
            with self.subTest(what):
                self.assertEqual(self.journeys(part, old, new), journeys)


class UndoneFiles(SmallRepository):
    """A merge that would put back what main had before: the files that a branch changed to a version of main's
    history, or that no commit of its own changed."""

    def setUp(self):
        super().setUp()
        self.commit_on_main({"src/base/city.cpp": "one\n", "src/map/view.cpp": "view\n"})
        self.forked = self.head()
        # Another branch's change reaches main after this one left it.
        self.git("checkout", "-q", "main")
        self.write("src/base/city.cpp", "two\n")
        self.commit("the city's later change")
        self.later = self.head()
        self.git("checkout", "-q", "work")

    def head(self):
        return subprocess.run(["git", "rev-parse", "--short", "HEAD"], cwd=self.tree, capture_output=True, text=True,
                              check=True).stdout.strip()

    def commit(self, message, *options):
        self.git("add", "-A")
        self.git("commit", "-q", *options, "-m", message)

    def undone(self, meant=""):
        run = subprocess.run(["bash", "-c", check_functions() + "undone_files"], cwd=self.tree, capture_output=True,
                             text=True, check=True, env={**os.environ, "PELUNDO_MEANT_UNDONE": meant})
        return run.stdout.splitlines()

    def rebased_with(self, files):
        """The branch, rebased on main, as one commit that writes these files (None removes one)."""
        self.git("reset", "-q", "--hard", "main")
        for name, text in files.items():
            if text is None:
                (self.tree / name).unlink()
            else:
                self.write(name, text)
        self.commit("the branch's change")

    def test_a_rebase_that_takes_back_a_file_that_main_changed_after_the_branch_left_it_fails(self):
        self.rebased_with({"src/map/view.cpp": "view and more\n", "src/base/city.cpp": "one\n"})
        self.assertEqual(self.undone(), [f"src/base/city.cpp: as it was at {self.forked} feature"])

    def test_a_branch_s_own_changes_pass(self):
        cases = [
            ("a new version", {"src/base/city.cpp": "three\n", "src/map/view.cpp": "view and more\n"}),
            ("a new file and a removed one", {"src/hud/bar.cpp": "bar\n", "src/map/view.cpp": None}),
            ("a renamed file", {"src/map/view.cpp": None, "src/map/scene.cpp": "view\n"}),
        ]
        for what, files in cases:
            with self.subTest(what):
                self.rebased_with(files)
                self.assertEqual(self.undone(), [])

    def test_a_branch_that_left_main_before_its_later_change_passes_where_it_did_not_touch_it(self):
        self.git("reset", "-q", "--hard", self.forked)
        self.write("src/map/view.cpp", "view and more\n")
        self.commit("the branch's change")
        self.assertEqual(self.undone(), [])

    def test_a_file_that_main_removed_and_the_branch_brings_back_fails(self):
        self.git("checkout", "-q", "main")
        (self.tree / "src/map/view.cpp").unlink()
        self.commit("the view goes")
        self.git("checkout", "-q", "work")
        self.rebased_with({"src/map/view.cpp": "view\n", "src/hud/bar.cpp": "bar\n"})
        self.assertEqual(self.undone(), [f"src/map/view.cpp: as it was at {self.forked} feature"])

    def test_a_merge_of_main_that_keeps_the_branch_s_older_copy_fails(self):
        self.git("reset", "-q", "--hard", self.forked)
        self.write("src/map/view.cpp", "view and more\n")
        self.commit("the branch's change")
        self.git("merge", "-q", "--no-commit", "main")
        self.write("src/base/city.cpp", "one\n")
        self.commit("merge")
        self.assertEqual(self.undone(), ["src/base/city.cpp: changed by no commit of the branch"])

    def test_a_change_back_that_says_so_is_meant(self):
        self.git("reset", "-q", "--hard", "main")
        self.git("revert", "--no-edit", self.later)
        self.assertEqual(self.undone(), [])
        self.rebased_with({"src/map/view.cpp": "view and more\n", "src/base/city.cpp": "one\n"})
        self.assertEqual(self.undone("src/hud/bar.cpp src/base/city.cpp"), [])


if __name__ == "__main__":
    unittest.main()
