#!/usr/bin/env python3
"""Prints the English wording that a language still lacks, as a gettext file to fill in."""

import argparse
import json
import sys

from asset_names import Layouts
from common import ROOT, Problems
from interface_texts import read_texts
from table_rows import read_rows
from table_schema import read_schema
from translations import LANGUAGES, english_by_key, english_forms, lacking, plural_forms, read_catalog


def quoted(wording):
    return json.dumps(wording.replace("\\n", "\n"), ensure_ascii=False)


def catalog_to_fill(root, language, problems):
    """The catalog of what the language lacks, and how many wordings the game has."""
    tables = read_schema(root, problems)
    english = english_by_key(tables, read_rows(root, tables, problems), read_texts(root, problems), problems)
    layout_wording = Layouts(root, problems).wording()
    missing = lacking(english, layout_wording, read_catalog(root, language, problems))
    lines = ['msgid ""', 'msgstr "Content-Type: text/plain; charset=UTF-8\\n"']
    for (context, wording), entry in missing.items():
        lines += ["", f"#: {entry.place}"] + ([f"msgctxt {quoted(context)}"] if context else [])
        lines.append(f"msgid {quoted(wording)}")
        if entry.plural is None:
            lines.append('msgstr ""')
        else:
            lines.append(f"msgid_plural {quoted(entry.plural)}")
            lines += [f'msgstr[{form}] ""' for form in range(plural_forms(language))]
    total = len(set(layout_wording) | {("", english_forms(entry.wording)[0]) for entry in english.values()})
    return "\n".join(lines), len(missing), total


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("language", choices=LANGUAGES)
    language = parser.parse_args().language
    problems = Problems()
    text, missing, total = catalog_to_fill(ROOT, language, problems)
    problems.exit_if_any()
    print(text)
    print(f"{missing} of {total} wordings have no translation", file=sys.stderr)


if __name__ == "__main__":
    main()
