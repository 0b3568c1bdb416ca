"""Keeps the places that name windows in agreement: the list of names, the router's table, the window rules, the
classes, their registration and the layouts.

- A name of `app/names/` or `app/contracts/` is the text that it stands for and lies in one file, and the router and
  the rules name only windows of those lists.
- A window class is on that list under its own name, is registered, and has a template of its name.
- A window's template (one on the list, or a `Dialog` or `Screen`) has a class once its feature's folder registers
  windows. Names of windows still to come stand in the lists while neither a class nor a layout exists.
- A row made with `addRow<Row>` or `fillRows<Row>` has a template of its class's name; `addRowFrom<Row>("Name")`,
  `addTemplate("Name")` and `templates::make("Name")` name one that exists.
- Once the tree has journeys, every window class has a shot named after it in one (`shot BagWin`, `shot BagWin-sold`
  or `shot BagWin_sold`), unless `tests/journeys/without_shots.txt` lists it with the reason that none can show it.
- No two shots have one name, so that none overwrites another: a journey of `tests/journeys/languages.txt` writes
  its shots once in each language, with the language after the name, and one of `tests/journeys/sizes.txt` again
  at each of its sizes, with the size after the name.
"""

import difflib
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "content"))

from translations import LANGUAGES  # noqa: E402

WINDOW_KINDS = {"Dialog", "Screen"}
WIN_NAME = re.compile(r"inline\s+constexpr\s+std::string_view\s+(\w+)\s*=\s*\"(\w*)\"\s*;")
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
SHOT = re.compile(r"^\s*shot\s+([^\s\-_]+)", re.M)
WHOLE_SHOT = re.compile(r"^[ \t]*shot[ \t]+(\S+)", re.M)
WITHOUT_SHOTS = "tests/journeys/without_shots.txt"
IN_EVERY_LANGUAGE = "tests/journeys/languages.txt"
AT_OTHER_SIZES = "tests/journeys/sizes.txt"


def check(root, layouts, scan):
    """The faults, as "file:line: reason", of the sources that `scan` has read under `root`, against the templates."""
    faults = []

    def fault(path, offset, message):
        faults.append(f"{path.relative_to(root)}:{scan.source_of(path).line_of(offset)}: {message}")

    names = window_names(root, scan, fault)
    check_named_windows(root, scan, names, fault)
    windows = window_classes(scan)
    building = check_classes(root, scan, windows, names, layouts, fault)
    faults += classless_layouts(windows, names, layouts, building)
    faults += shots(root, windows, lambda info: f"{info.file.relative_to(root)}:{info.line}")
    check_templates_made(scan, layouts, fault)
    return faults


def window_names(root, scan, fault):
    """The names of windows, each feature's and those beside the contracts, with where each stands."""
    names = {}
    homes = {}
    for list_file in [*sorted((root / "src/app/names").glob("*.h")), *sorted((root / "src/app/contracts").glob("*.h"))]:
        if list_file not in scan:
            continue
        for m in WIN_NAME.finditer(scan.source_of(list_file).text):
            names[m.group(2)] = m.start()
            if m.group(1) != m.group(2):
                fault(list_file, m.start(), f"WinName::{m.group(1)} stands for \"{m.group(2)}\": a window has one name")
            home = homes.setdefault(m.group(1), list_file)
            if home != list_file:
                fault(list_file, m.start(), f"WinName::{m.group(1)} is also named in {home.relative_to(root)}")
    return names


def check_named_windows(root, scan, names, fault):
    """The router and the rules name only windows of the lists."""
    for relative in ("src/net/router.cpp", "src/app/window_rules.cpp"):
        if (root / relative) not in scan:
            continue
        source = scan.source_of(root / relative)
        for m in STRING.finditer(source.text):
            if re.search(r"#\s*include\s*$", source.text[:m.start()].rsplit("\n", 1)[-1]):
                continue
            if m.group(1) not in names:
                fault(source.path, m.start(),
                      f"\"{m.group(1)}\" is no window of app/names/{nearest(m.group(1), names)}")


def window_classes(scan):
    """The classes that are windows of their own name."""
    windows = {}
    for name, info in scan.classes.items():
        for base, arguments in info.bases:
            if base in ("Window", "PlainWindow") and arguments.split(",")[0].strip() == name:
                windows[name] = info
    return windows


def check_classes(root, scan, windows, names, layouts, fault):
    """Each window class is named, registered and has a layout, unless code makes it; gives the folders that register
    windows."""
    registered = set()
    building = set()
    made_by_code = set()
    for source in scan.sources:
        for m in re.finditer(r"\bregister(?:Windows|Scene)\s*<([^<>]*)>\s*\(", source.masked):
            registered |= {name.strip() for name in m.group(1).split(",")}
            building.add(source.path.relative_to(root / "src").parts[0])
        for m in re.finditer(r"addChild\s*\(\s*\"(\w+)\"\s*\)\s*->\s*attach\s*<\s*(\w+)\s*>", source.text):
            made_by_code.add(m.group(2))
    for name, info in sorted(windows.items()):
        if name not in names:
            fault(info.file, class_offset(scan, info), f"window class {name} is not in app/names/"
                  f"{nearest(name, names)}")
        if name in made_by_code:
            continue
        if name not in registered:
            fault(info.file, class_offset(scan, info), f"window class {name} is registered by no feature")
        elif name not in layouts:
            fault(info.file, class_offset(scan, info), f"window class {name} has no layout: there is no template "
                  f"\"{name}\"{nearest(name, layouts)}")
    return building


def classless_layouts(windows, names, layouts, building):
    """Layouts of windows without a class, in features that are built."""
    faults = []
    for name, entry in sorted(layouts.items()):
        if name in windows or not (name in names or entry.get("kind") in WINDOW_KINDS):
            continue
        parts = entry["file"].split("/")
        feature = parts[2] if len(parts) > 3 and parts[0] == "assets" else None
        if feature in building:
            faults.append(f"{entry['file']}:{entry['line']}: the window {name} has a layout but no class, and "
                          f"{feature}/ registers its windows{nearest(name, windows)}")
    return faults


def check_templates_made(scan, layouts, fault):
    """Rows, and the templates that code makes by name, have templates."""
    for source in scan.sources:
        for m in re.finditer(r"\b(addRow|fillRows)\s*<\s*(\w+)\s*>\s*\(", source.masked):
            row = m.group(2)
            if row in scan.classes and row not in layouts and not re.search(r"template\s*<[^;{}]*\b" + row + r"\b",
                                                                             source.masked[:m.start()][-2000:]):
                fault(source.path, m.start(), f"row class {row} has no template of its name{nearest(row, layouts)}")
        for m in re.finditer(r"\b(?:addRowFrom\s*<\s*\w+\s*>|addTemplate|templates::make|templates::preload)\s*\(\s*"
                             r"\"(\w+)\"", source.text):
            if m.group(1) not in layouts:
                fault(source.path, m.start(), f"there is no template \"{m.group(1)}\"{nearest(m.group(1), layouts)}")


def shots(root, windows, place):
    """The window classes that no journey shows in a shot of their name, and the allowed ones that are no windows."""
    journeys = root / "tests/journeys"
    if not journeys.is_dir():
        return []
    shown = {m.group(1) for path in journeys.rglob("*.journey") for m in SHOT.finditer(path.read_text())}
    allowed = {}
    faults = []
    listing = root / WITHOUT_SHOTS
    for number, line in enumerate(listing.read_text().splitlines() if listing.exists() else [], 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, _, reason = line.strip().partition(" ")
        allowed[name] = reason.strip()
        if name not in windows:
            faults.append(f"{WITHOUT_SHOTS}:{number}: {name} is no window class{nearest(name, windows)}")
        elif not reason.strip():
            faults.append(f"{WITHOUT_SHOTS}:{number}: {name} needs the reason why no shot can show it")
        elif name in shown:
            faults.append(f"{WITHOUT_SHOTS}:{number}: {name} has a shot now; take it off the list")
    for name, info in sorted(windows.items()):
        if name not in shown and name not in allowed:
            faults.append(f"{place(info)}: window class {name} has no journey shot named after it (shot {name}, or "
                          f"{name}-state); if none can show it, list it with the reason in {WITHOUT_SHOTS}")
    return faults + shared_shots(root)


def shared_shots(root):
    """The shots that two journeys, or two lines of one, write under one file name: the later overwrites the other."""
    journeys = root / "tests/journeys"
    every_language = {line[0] for line in listed(root / IN_EVERY_LANGUAGE)}
    other_sizes = {line[0]: line[1:] for line in listed(root / AT_OTHER_SIZES)}
    first = {}
    faults = []
    for path in sorted(journeys.rglob("*.journey")):
        journey = path.relative_to(root)
        text = path.read_text()
        name = path.relative_to(journeys).with_suffix("").as_posix()
        suffixes = [f"-{language}" for language in LANGUAGES] if name in every_language else [""]
        suffixes += [f"-{size}" for size in other_sizes.get(name, [])]
        for m in WHOLE_SHOT.finditer(text):
            here = f"{journey}:{text.count(chr(10), 0, m.start()) + 1}"
            for file_name in (m.group(1) + suffix for suffix in suffixes):
                if file_name not in first:
                    first[file_name] = here
                    continue
                faults.append(f"{here}: shot {m.group(1)} writes {file_name}.png, which {first[file_name]} writes "
                              f"too; name each shot after what it shows")
                break
    return faults


def listed(listing):
    """The words of each line of a list of journeys, without its comments; none when there is no list."""
    lines = listing.read_text().splitlines() if listing.exists() else []
    return [line.split() for line in lines if line.strip() and not line.startswith("#")]


def nearest(name, names):
    """The closest of names to name, as the end of a fault's text."""
    close = difflib.get_close_matches(name, names, n=3, cutoff=0.6)
    return f"; nearest: {', '.join(close)}" if close else ""


def class_offset(scan, info):
    return scan.source_of(info.file).lines[info.line - 1]
