"""The check of the tutorial's rows, on templates of its own."""

import re
import sys
import unittest
from collections import namedtuple
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/lint"))

import guide_rows  # noqa: E402

PATHS = {
    "SysWin": {"AnchorTopLeft", "AnchorTopLeft/taskBox", "AnchorTopLeft/taskBox/infoBox",
               "AnchorTopLeft/taskBox/infoBox/taskInfoLab", "AnchorBottomLeft", "AnchorBottomLeft/mapBt"},
    "TaskWin": {"dailyTaskList"},
    "ItemTaskWinDailyTaskList": {"rewardBt", "nameLab"},
    "Battle": {"BattleWin", "BattleWin/heroPanel", "BattleWin/heroPanel/heroBox1", "rigLayer"},
    "CityWin": {"buildPanel", "buildPanel/movePanel", "buildPanel/movePanel/coreBox",
                "buildPanel/movePanel/coreBox/buildBt", "buildPanel/movePanel/coreBox/lvUpBox"},
}
COMPONENTS = {
    "SysWin": {"AnchorBottomLeft/mapBt": ["Sprite", "Button"], "AnchorTopLeft/taskBox/infoBox/taskInfoLab": ["Label"]},
    "ItemTaskWinDailyTaskList": {"rewardBt": ["Sprite", "Button"], "nameLab": ["Label"]},
    "CityWin": {"buildPanel/movePanel/coreBox/buildBt": ["Sprite"], "buildPanel/movePanel/coreBox/lvUpBox": ["Sprite"]},
}
# The code binds the base's building by hand; nothing binds its level box.
BOUND = {("CityWin", re.compile("buildPanel/movePanel/coreBox/buildBt"))}
WINDOWS = {"SysWin", "TaskWin"}


def row(place, path, click=False, **cells):
    return {"WinName": place, "ControlName": path, "IsButton": int(click), "IsPress": 0, **cells}


class RowTest(unittest.TestCase):
    def setUp(self):
        self.rows = guide_rows.Rows(PATHS, COMPONENTS, BOUND, WINDOWS)

    def faults(self, cells):
        return list(self.rows.check_row(cells))

    def test_paths_resolve_as_the_overlay_looks_them_up(self):
        for cells in [row("SysWin", "AnchorBottomLeft/mapBt", click=True),
                      row("SysWin", "AnchorTopLeft/taskBox/infoBox/taskInfoLab"),
                      row("BattleWin", "heroPanel/heroBox1"),
                      row("CityWin", "buildPanel/movePanel/coreBox/buildBt", click=True),
                      row("TaskWin", "dailyTaskList/ItemTaskWinDailyTaskList3/rewardBt", click=True),
                      row("", "")]:
            with self.subTest(cells=cells):
                self.assertEqual(self.faults(cells), [])

    def test_a_fault_names_the_first_missing_name(self):
        cases = [
            (row("SysWin", "AnchorTopLeft/infoBox/taskInfoLab"), "SysWin has no infoBox"),
            (row("BattleRoot", "heroPanel/heroBox1"), "BattleRoot has no heroPanel"),
            (row("TaskWin", "dailyTaskList/ItemTaskWinDailyTaskList3/closeBt"), "TaskWin has no closeBt"),
            (row("ShopWin", "buyBt"), "WinName ShopWin is no window"),
            (row("SysWin", "AnchorTopLeft/ItemSysWinTaskList1"), "no window makes ItemSysWinTaskList"),
        ]
        for cells, fault in cases:
            with self.subTest(cells=cells):
                self.assertTrue(any(fault in each for each in self.faults(cells)), self.faults(cells))

    def test_a_click_row_points_at_something_to_tap(self):
        self.assertEqual(len(self.faults(row("SysWin", "AnchorTopLeft/taskBox/infoBox/taskInfoLab", click=True))), 2)
        self.assertEqual(self.faults(row("CityWin", "buildPanel/movePanel/coreBox/lvUpBox", click=True)),
                         ["the control buildPanel/movePanel/coreBox/lvUpBox of a click row answers no tap"])


Row = namedtuple("Row", "place cells")


def step(group, number, following, server=False):
    return Row(f"rows.csv:{number}", {"Id": group * 100 + number, "NewGuideSortId": group, "Step": number,
                                      "NextStep": following, "IsServerStep": int(server)})


class StepTest(unittest.TestCase):
    def test_a_ring_of_server_steps_is_refused(self):
        ring = [step(1, 1, 2), step(1, 2, 3, server=True), step(1, 3, 2, server=True)]
        self.assertEqual(len(list(guide_rows.check_server_steps(ring))), 2)
        self.assertEqual(list(guide_rows.check_server_steps([step(1, 1, 2, server=True), step(1, 2, 0)])), [])

    def test_every_next_step_is_a_row_of_its_group(self):
        rows = [step(1, 1, 2), step(1, 2, 5), step(2, 1, 0)]
        faults = list(guide_rows.check_steps(rows, lambda r: r.cells["NewGuideSortId"], lambda r: r.cells["Step"],
                                             lambda r: r.cells["NextStep"], lambda r: r.place, lambda r: "row"))
        self.assertEqual(faults, ["rows.csv:2: row: NextStep 5 is no step of group 1"])

    def test_a_dialogue_starts_at_one_and_tells_its_lines_apart(self):
        def line(number, sort, at, following):
            return Row(f"story.csv:{number}", {"Id": number, "SortId": sort, "Step": at, "NextStep": following})

        faults = list(guide_rows.check_dialogues([line(1, 1, 1, 2), line(2, 1, 2, 0), line(3, 1, 3, 0),
                                                  line(4, 2, 2, 0)]))
        self.assertEqual(faults, ["story.csv:3: story_config 3: NextStep 0 is that of 2 too",
                                  "story.csv:4: story_config group 2 has no step 1"])


if __name__ == "__main__":
    unittest.main()
