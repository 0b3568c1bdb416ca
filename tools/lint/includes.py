#!/usr/bin/env python3
"""Refuses an include that points the wrong way, and two classes of one name, which the linker would silently mix.

A folder of src/ includes only folders that come before it in src/layers.txt, and only platform/ sees the system's
libraries for windows, text, the web and secrets.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LAYERS = (ROOT / "src/layers.txt").read_text().split()
GENERATED_BY = {"tables": "config", "texts": "config"}
OUTSIDE_SRC = ("..", "standin", "tools", "tests", "bench")
PLATFORM_ONLY = re.compile(r"SDL|pango|cairo|curl/|libsecret")
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')
NAMESPACE = re.compile(r"^namespace ([\w:]+) \{|^\}  // namespace \S|^(?:class|struct) (\w+)(?: final)? [:{]", re.M)


def objection(layer, bracket, included):
    if bracket == "<":
        return "only platform/ may include it" if layer != "platform" and PLATFORM_ONLY.match(included) else None
    folder = included.split("/")[0]
    folder = GENERATED_BY.get(folder, folder)
    if folder in OUTSIDE_SRC:
        return "it must be named from src/, and lie there"
    if folder in LAYERS and LAYERS.index(folder) > LAYERS.index(layer):
        return f"{folder}/ comes after {layer}/"
    return None


def complaints():
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(ROOT)
        layer = name.parts[1]
        if layer not in LAYERS:
            yield f"{name}: {layer}/ is not in src/layers.txt"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            reason = match and objection(layer, *match.groups())
            if reason:
                yield f"{name}:{number}: cannot include {match[2]}: {reason}"


def name_clashes():
    homes = {}
    for path in sorted((ROOT / "src").rglob("*.h")):
        scopes = []
        for opened, defined in NAMESPACE.findall(path.read_text()):
            if defined:
                name = "::".join([*scopes, defined])
                if homes.setdefault(name, path) != path:
                    yield f"{path.relative_to(ROOT)}: {name} is also defined in {homes[name].relative_to(ROOT)}"
            elif opened:
                scopes.append(opened)
            elif scopes:
                scopes.pop()


if __name__ == "__main__":
    sys.exit("\n".join([*complaints(), *name_clashes()]) or 0)
