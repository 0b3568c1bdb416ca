#!/usr/bin/env python3
"""Checks rows, texts and translations, and writes the table texts that the client loads."""

import argparse
import json
from pathlib import Path

from asset_names import AssetNames
from common import ROOT, Problems, content_lines, write_files
from interface_texts import check_unique, read_texts
from references import References, check_tables
from standin_wording import standin_wording
from table_rows import read_rows
from table_schema import read_schema
from translations import (
    LANGUAGES,
    check_captions,
    check_contexts,
    check_folders,
    check_plurals,
    check_whole,
    english_by_key,
    lacking,
    read_catalog,
    read_whole_words,
    translation_rows,
)


def stored_cells(table, row):
    """A row as the client reads it. The wording of a translated column is in the translation tables."""
    return ["" if column.type == "translated" else row.cells[column.name] for column in table.columns]


def word_lists(root):
    """The lists of the word filter by name. Longer words come first, or a part of one would be masked before it."""
    paths = sorted((root / "assets/words").glob("*.txt"))
    return {path.stem: sorted((word for _, word in content_lines(root, path)), key=len, reverse=True) for path in paths}


# Where `build` gives the stand-in's wording, which is no table of the client's.
STANDIN_WORDING = "standin wording"


def build(root, problems, all_layouts=False):
    """The cells of every table text by its name, and under STANDIN_WORDING the stand-in's wording by language."""
    tables = read_schema(root, problems)
    texts = read_texts(root, problems)
    check_unique(texts, problems)
    rows = read_rows(root, tables, problems)
    names = AssetNames(root, problems, all_layouts)
    check_tables(tables, rows, References(tables, rows, texts, names), problems)
    english = english_by_key(tables, rows, texts, problems)
    layout_wording = names.layouts.wording(problems)

    built = {name: [stored_cells(table, row) for row in rows[name]] for name, table in tables.items()}
    check_folders(root, problems)
    built["language_config"] = [[text.id, "", text.name] for text in sorted(texts)]
    whole_words = {}
    for language in LANGUAGES:
        catalog = read_catalog(root, language, problems)
        check_contexts(catalog, layout_wording, problems)
        check_captions(catalog, problems)
        check_plurals(english, catalog, problems)
        check_whole(language, lacking(english, layout_wording, catalog), problems)
        whole_words[language] = read_whole_words(root, language, problems)
        built[f"font_{language}_config"] = translation_rows(english, catalog, layout_wording, whole_words[language])
    built["font_config"] = built["font_en_config"]
    built[STANDIN_WORDING] = standin_wording(root, problems, whole_words)
    return built | word_lists(root)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, nargs="?", help="the folder to fill; without it, only check")
    parser.add_argument("--standin", type=Path, help="the folder to fill with the stand-in's wording")
    parser.add_argument("--all-layouts", action="store_true", help="also refuse a template that has no layout")
    options = parser.parse_args()
    problems = Problems()
    built = build(ROOT, problems, options.all_layouts)
    problems.exit_if_any()
    encode = json.JSONEncoder(ensure_ascii=False, separators=(",", ":")).encode
    standin = built.pop(STANDIN_WORDING)
    if options.output:
        write_files(options.output, {f"{name}.json": encode(cells) for name, cells in built.items()})
    if options.standin:
        write_files(options.standin, {f"{language}.json": encode(words) for language, words in standin.items()})


if __name__ == "__main__":
    main()
