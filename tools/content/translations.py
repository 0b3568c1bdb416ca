"""Reads assets/i18n/<language>/*.po and makes the translation table of each language."""

import json
import re
from collections import namedtuple

from common import content_lines, placeholders

LANGUAGES = ("en", "cn", "tc", "jp", "kr", "ru", "es", "pt", "fr")
WORDING_PREFIX = "wording_"  # of the keys under which layouts find their static wording

Entry = namedtuple("Entry", "wording place")

_PO_LINE = re.compile(r'(?:(msgctxt|msgid|msgstr)\s+)?(".*")')


def _po_messages(root, path, problems):
    """Yields the place and the fields of each message; a line break becomes backslash-n, as in the tables."""
    start, fields, keyword = None, {}, None
    for place, line in content_lines(root, path):
        match = _PO_LINE.fullmatch(line)
        try:
            part = json.loads(match[2]).replace("\n", "\\n")
        except (TypeError, ValueError):
            problems.add(place, "cannot read this line")
            continue
        if match[1] and "msgstr" in fields:
            yield start, fields
            fields = {}
        start = start if fields else place
        keyword = match[1] or keyword
        fields[keyword] = fields.get(keyword, "") + part
    if fields:
        yield start, fields


def read_catalog(root, language, problems):
    """A language's translations by context and English wording; the context is empty or a translation key."""
    catalog = {}
    for path in sorted((root / "assets/i18n" / language).glob("*.po")):
        for place, fields in _po_messages(root, path, problems):
            english, wording = fields.get("msgid"), fields.get("msgstr")
            if not english or not wording:
                continue
            if placeholders(english) != placeholders(wording):
                problems.add(place, f'the placeholders of the translation differ from those of "{english}"')
            first = catalog.setdefault((fields.get("msgctxt", ""), english), Entry(wording, place))
            if first.wording != wording:
                problems.add(place, f'"{english}" is translated differently at {first.place}')
    return catalog


def english_by_key(tables, rows, texts, problems):
    """The English wording under each translation key. An empty cell has no key, and so reads as empty."""
    english = {f"language_config_info_{text.id}": Entry(text.wording, text.place) for text in texts}
    for table in tables.values():
        for row in rows[table.name]:
            for column in table.translated:
                if wording := row.cells[column.name]:
                    key = f"{table.text_prefix(column)}{row.cells[table.text_key]}"
                    first = english.setdefault(key, Entry(wording, row.place))
                    if first.wording != wording and "texts_by" in table.options:
                        problems.add(row.place, f"{column.name} differs from the one it shares at {first.place}")
    return english


def translation_rows(english, catalog):
    """The rows of one language's table; what the catalog lacks stays English."""
    pairs = []
    for key, entry in english.items():
        found = catalog.get((key, entry.wording)) or catalog.get(("", entry.wording)) or entry
        pairs.append((key, found.wording))
    pairs += [(WORDING_PREFIX + source, entry.wording) for (context, source), entry in catalog.items() if not context]
    return [[number, key, wording] for number, (key, wording) in enumerate(pairs, 1)]
