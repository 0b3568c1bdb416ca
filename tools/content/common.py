"""What every step of the content build shares: places in files, problems, and careful writing."""

import re
import sys
from collections import namedtuple
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Place(namedtuple("Place", "path line")):
    """A line of a source file."""

    def __str__(self):
        return f"{self.path}:{self.line}"


class Problems(list):
    """Everything that is wrong, collected so that one run reports it all."""

    def add(self, place, message):
        self.append(f"{place}: {message}")

    def exit_if_any(self):
        if self:
            sys.exit("\n".join(self))


def content_lines(root, path):
    """Yields the place and the text of each line that is neither blank nor a comment."""
    name = path.relative_to(root)
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = line.strip()
        if line and not line.startswith("#"):
            yield Place(name, number), line


def placeholders(wording):
    """The numbers of the {0}-style placeholders of a wording."""
    return {int(number) for number in re.findall(r"\{(\d+)\}", wording)}


def write_files(folder, files):
    """Makes a folder hold exactly `files` (relative path to text), touching only what changed."""
    wanted = {folder / name: text.encode() for name, text in files.items()}
    for path in [path for path in folder.rglob("*") if path.is_file() and path not in wanted]:
        path.unlink()
    for path, data in wanted.items():
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
