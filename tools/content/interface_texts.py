"""Reads the interface texts: lines of id, name and English wording in assets/texts/**/*.txt."""

import re
from collections import namedtuple

from common import content_lines

Text = namedtuple("Text", "id name wording place header")

_LINE = re.compile(r'(\d+)\s+([A-Z]\w*)\s+(?:"([^"]+)"|(.+))')


def text_files(root):
    """Each text file by the name of its generated header, without the leading texts/."""
    folder = root / "assets/texts"
    return {path.relative_to(folder).with_suffix(".h").as_posix(): path for path in sorted(folder.rglob("*.txt"))}


def read_texts(root, problems):
    texts = []
    for header, path in text_files(root).items():
        for place, line in content_lines(root, path):
            match = _LINE.fullmatch(line)
            if match and int(match[1]) < 2**31:
                texts.append(Text(int(match[1]), match[2], match[3] or match[4], place, header))
            else:
                problems.add(place, "expected an id, a CapitalisedName and a wording")
    return texts


def check_unique(texts, problems):
    by_id, by_name = {}, {}
    for text in texts:
        first = by_id.setdefault(text.id, text)
        if first is not text:
            problems.add(text.place, f"text {text.id} is already text::{first.name} at {first.place}")
        elif (first := by_name.setdefault(text.name, text)) is not text:
            problems.add(text.place, f"the name {text.name} is already text {first.id} at {first.place}")
