#!/usr/bin/env python3
"""How many objects each header of src/ is compiled into, from the dependencies that ninja recorded in a build.

    tools/lint/fanout.py [BUILD_DIR]           the headers of app/ that reach most objects, and the budgets
    tools/lint/fanout.py BUILD_DIR --all       every header of src/, most reached first
    tools/lint/fanout.py BUILD_DIR --check     only the budgets: exits 1 when one is over

The figures are those of the last build of BUILD_DIR (default build/), so build it first. An edit to a header
rebuilds every object that it reaches; docs/building.md gives the budgets and why.
"""

import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The window base, which every window's source needs and no window's edit touches, with the base of the contracts that
# windows implement; and the player's record, which nearly every window reads.
WIDE = {"app/window.h", "app/base_ui.h", "app/window_base.h", "app/view.h", "app/class_name.h", "app/windows.h",
        "app/contract.h", "app/state/player.h"}
# No other header of app/ reaches more objects than this.
APP_HEADER_BUDGET = 100
# The lists of names that grow with every window and sound.
NAME_LISTS = ("app/names/", "app/sound_name.h")
NAME_LIST_BUDGET = 30


def fanout(build):
    """Maps each header of src/, as 'app/window.h', to the objects that include it, and gives the number of objects."""
    listing = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True, check=True)
    reach = {}
    objects = 0
    counted = False
    for line in listing.stdout.splitlines():
        if not line.startswith(" "):
            counted = line.split(":")[0].endswith(".o")
            objects += counted
        elif counted:
            path = (build / line.strip()).resolve()
            try:
                header = path.relative_to(ROOT / "src")
            except ValueError:
                continue
            if header.suffix == ".h":
                reach[str(header)] = reach.get(str(header), 0) + 1
    return reach, objects


def overruns(reach):
    for header, count in sorted(reach.items()):
        if header.startswith(NAME_LISTS):
            if count > NAME_LIST_BUDGET:
                yield f"{header}: a name added here rebuilds {count} objects, more than {NAME_LIST_BUDGET}"
        elif header.startswith("app/") and header not in WIDE and count > APP_HEADER_BUDGET:
            yield f"{header}: reaches {count} objects, more than {APP_HEADER_BUDGET}"


def main(arguments):
    build = Path(next((a for a in arguments if not a.startswith("--")), ROOT / "build")).resolve()
    reach, objects = fanout(build)
    if not objects:
        sys.exit(f"{build}: ninja has recorded no dependencies; build it first")
    problems = list(overruns(reach))
    if "--check" not in arguments:
        shown = reach if "--all" in arguments else {h: n for h, n in reach.items() if h.startswith("app/")}
        ranked = sorted(shown.items(), key=lambda item: (-item[1], item[0]))
        app = [n for h, n in reach.items() if h.startswith("app/")]
        print(f"{objects} objects; the {len(app)} headers of app/ reach a median of {statistics.median(app):g}")
        for header, count in ranked if "--all" in arguments else ranked[:20]:
            print(f"{count:5}  {header}")
        names = [n for h, n in reach.items() if h.startswith(NAME_LISTS)]
        if names:
            print(f"a new name rebuilds at most {max(names)} objects")
    print("\n".join(problems) or "within the budgets")
    # The budgets are aims: only a check of them fails on one that is over.
    return 1 if problems and "--check" in arguments else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
