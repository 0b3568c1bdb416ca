#!/usr/bin/env python3
"""Prints the English wording that a language still lacks, as a gettext file to fill in."""

import argparse
import sys

from asset_names import Layouts
from common import ROOT, Problems
from interface_texts import read_texts
from table_rows import read_rows
from table_schema import read_schema
from translations import LANGUAGES, english_by_key, read_catalog


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("language", choices=LANGUAGES)
    language = parser.parse_args().language
    problems = Problems()
    tables = read_schema(ROOT, problems)
    english = english_by_key(tables, read_rows(ROOT, tables, problems), read_texts(ROOT, problems), problems)
    # A catalog holds a line break as backslash-n, as the tables do.
    layouts = {wording.replace("\n", "\\n"): place for wording, place in Layouts(ROOT, problems).wording().items()}
    places = layouts | {entry.wording: entry.place for entry in english.values()}
    catalog = read_catalog(ROOT, language, problems)
    problems.exit_if_any()

    lacking = [wording for wording in places if ("", wording) not in catalog]
    print('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"')
    for wording in lacking:
        quoted = wording.replace('"', '\\"')
        print(f'\n#: {places[wording]}\nmsgid "{quoted}"\nmsgstr ""')
    print(f"{len(lacking)} of {len(places)} wordings have no translation", file=sys.stderr)


if __name__ == "__main__":
    main()
