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
from translations import LANGUAGES, english_by_key, lacking, read_catalog


def quoted(wording):
    return json.dumps(wording.replace("\\n", "\n"), ensure_ascii=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("language", choices=LANGUAGES)
    language = parser.parse_args().language
    problems = Problems()
    tables = read_schema(ROOT, problems)
    english = english_by_key(tables, read_rows(ROOT, tables, problems), read_texts(ROOT, problems), problems)
    layout_wording = Layouts(ROOT, problems).wording()
    catalog = read_catalog(ROOT, language, problems)
    problems.exit_if_any()

    missing = lacking(english, layout_wording, catalog)
    print('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"')
    for (context, wording), place in missing.items():
        print(f"\n#: {place}")
        if context:
            print(f"msgctxt {quoted(context)}")
        print(f'msgid {quoted(wording)}\nmsgstr ""')
    total = len({wording for wording in layout_wording} | {entry.wording for entry in english.values()})
    print(f"{len(missing)} of {total} wordings have no translation", file=sys.stderr)


if __name__ == "__main__":
    main()
