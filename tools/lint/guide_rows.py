"""Checks the tutorial's rows against the templates as the layout loader builds them, and the dialogues' steps.

A row names a place (`WinName`) and a path below it (`ControlName`), which the overlay looks up at run time: below
the base, the map or the battle scene, below the battle's HUD, or below a window of that name. Every name on the path
has to lie where the path puts it, hidden or not. A name that the game gives at run time (a clone of a row, a map
object) leads into the template of that row. The control of a click or press row has to be something to tap: a
picture or a box that takes the pointer, and a handler, from its layout or from the code.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools/content"))

from common import Problems  # noqa: E402
from table_rows import read_rows  # noqa: E402
from table_schema import read_schema  # noqa: E402

# The places that are no window of their own, and the template below which each one's paths start.
PLACES = {"CityWin": ("CityWin", ""), "Map": ("Map", ""), "BattleRoot": ("Battle", ""), "BattleWin": ("Battle", "BattleWin")}
# Names that nodes get at run time, and the template that each such node is made from.
RUN_TIME_NAMES = [
    (re.compile(r"ItemTaskWinDailyTaskList\d+"), "ItemTaskWinDailyTaskList"),
    (re.compile(r"ItemHeroListFree\d+_\d+"), "ItemHeroListFree"),
    (re.compile(r"ItemRigHeroList\d+"), "ItemRigHeroList"),
    (re.compile(r"MyStandArmy_\d+|map_\d+"), "MapItem"),
    (re.compile(r"Rig_\d+"), "Rig"),
]
# Names that no window makes, though old rows may still name them.
NEVER_MADE = ("ItemSysWinTaskList",)
# What the pointer can press, and what answers a tap, by the classes of the layout.
PICTURES = {"Sprite", "Button", "Toggle", "Input", "Slider"}
CONTROLS = {"Button", "Toggle", "Input", "Slider"}
WIN_NAME = re.compile(r'inline\s+constexpr\s+std::string_view\s+\w+\s*=\s*"(\w+)"')


def window_names(root):
    lists = [*(root / "src/app/names").glob("*.h"), *(root / "src/app/contracts").glob("*.h")]
    return {m.group(1) for path in lists for m in WIN_NAME.finditer(path.read_text())}


def join(prefix, name):
    return f"{prefix}/{name}" if prefix else name


class Rows:
    """`paths` and `components` are the templates' as `preview --path-list` gives them; `bound` holds the (template,
    path pattern) pairs on which the code binds a click or press handler."""

    def __init__(self, paths, components, bound, windows):
        self.paths = paths
        self.components = components
        self.bound = bound
        self.windows = windows

    def resolve(self, place, path):
        """The (template, path) of the control, or None and the first name that is missing."""
        template, prefix = PLACES.get(place, (place, ""))
        if template not in self.paths:
            return None, template
        for name in filter(None, path.split("/")):
            if join(prefix, name) in self.paths[template]:
                prefix = join(prefix, name)
                continue
            made = next((row for pattern, row in RUN_TIME_NAMES if pattern.fullmatch(name)), None)
            made = made or (name if name in self.paths else None)
            if made not in self.paths:
                return None, name
            template, prefix = made, ""
        return (template, prefix), None

    def is_bound(self, template, path):
        return any(bound == template and pattern.fullmatch(path) for bound, pattern in self.bound)

    def check_row(self, row):
        """What is wrong with one row of new_guide_config."""
        place, path = row["WinName"], row["ControlName"]
        if place and place not in PLACES and place not in self.windows:
            yield f"WinName {place} is no window"
        for never in NEVER_MADE:
            if never in path:
                yield f"no window makes {never}"
        if not place or not path:
            return
        found, missing = self.resolve(place, path)
        if not found:
            yield f"{place} has no {missing} (on {path})"
            return
        if not (row["IsButton"] or row["IsPress"]):
            return
        template, node = found
        classes = set(self.components.get(template, {}).get(node, []))
        bound = self.is_bound(template, node)
        if not (classes & PICTURES or bound):
            yield f"the control {path} of a click row has neither a picture nor a box that takes the pointer"
        if not (classes & CONTROLS or bound):
            yield f"the control {path} of a click row answers no tap"


def check_steps(rows, group_of, step_of, next_of, place_of, label):
    """Each NextStep names a row of its group."""
    steps = {(group_of(row), step_of(row)) for row in rows}
    for row in rows:
        if next_of(row) and (group_of(row), next_of(row)) not in steps:
            yield f"{place_of(row)}: {label(row)}: NextStep {next_of(row)} is no step of group {group_of(row)}"


def check_server_steps(rows):
    """Rows that wait for a battle are passed over inside one, so a ring of them would never end."""
    by_step = {(row.cells["NewGuideSortId"], row.cells["Step"]): row for row in rows}
    for row in rows:
        seen, at = set(), row
        while at is not None and at.cells["IsServerStep"] and id(at) not in seen:
            seen.add(id(at))
            at = by_step.get((at.cells["NewGuideSortId"], at.cells["NextStep"]))
        if at is not None and id(at) in seen and at is row:
            yield f"{row.place}: new_guide_config {row.cells['Id']}: its rows that wait for a battle come round again"


def check_dialogues(rows):
    """Each dialogue starts at step 1, and its lines are told apart by the step that follows them."""
    groups = {}
    for row in rows:
        groups.setdefault(row.cells["SortId"], []).append(row)
    for group, lines in groups.items():
        if not any(line.cells["Step"] == 1 for line in lines):
            yield f"{lines[0].place}: story_config group {group} has no step 1"
        seen = {}
        for line in lines:
            following = line.cells["NextStep"]
            if following in seen:
                yield f"{line.place}: story_config {line.cells['Id']}: NextStep {following} is that of {seen[following]} too"
            seen[following] = line.cells["Id"]


def check(root, paths, components, bound):
    """The faults of the tutorial's and the dialogues' rows, as "file:line: reason"."""
    problems = Problems()
    tables = read_schema(root, problems)
    # What is wrong with the tables themselves is the content build's to say.
    rows = read_rows(root, tables, problems)
    checker = Rows(paths, components, bound, window_names(root))
    faults = []
    guide = rows["new_guide_config"]
    for row in guide:
        faults += [f"{row.place}: new_guide_config {row.cells['Id']}: {fault}" for fault in checker.check_row(row.cells)]
    faults += check_steps(guide, lambda row: row.cells["NewGuideSortId"], lambda row: row.cells["Step"],
                          lambda row: row.cells["NextStep"], lambda row: row.place,
                          lambda row: f"new_guide_config {row.cells['Id']}")
    faults += check_server_steps(guide)
    faults += check_dialogues(rows["story_config"])
    return faults
