"""Checks the stand-in server's own wording: one catalog per language in standin/i18n, each translating every wording
that any of them has, and each wording still said by a fixture or a rule. The stand-in reads it as the build writes it,
one file of English wordings and their translations per language, whose whole words are kept together as the client's
own translations keep them."""

import json

from translations import LANGUAGES, described, read_catalog, whole_words_keeper

FOLDER = "standin/i18n"
# Where the stand-in says its wording: its fixtures and its rules.
SOURCES = ("*.json", "*.cpp")


def _said(root):
    """All that the stand-in's fixtures and rules say, as one text."""
    folder = root / "standin"
    return "\n".join(path.read_text(encoding="utf-8") for kind in SOURCES for path in sorted(folder.rglob(kind)))


def standin_wording(root, problems, whole_words):
    """Each language's translations by English wording, with the words of `whole_words` (a set by language) kept
    whole."""
    folder = root / FOLDER
    if not folder.is_dir():
        return {}
    catalogs = {}
    for path in sorted(folder.iterdir()):
        if path.suffix != ".po" or path.stem not in LANGUAGES[1:]:
            problems.add(path.relative_to(root), f"not the catalog of a language of the game ({', '.join(LANGUAGES[1:])})")
            continue
        catalogs[path.stem] = read_catalog(root, path.stem, problems, [path])
    wordings = {}
    for catalog in catalogs.values():
        for key, entry in catalog.items():
            wordings.setdefault(key, entry)
    said = _said(root)
    for (context, english), entry in wordings.items():
        if context:
            problems.add(entry.place, "the stand-in's wording takes no context")
        elif json.dumps(english, ensure_ascii=False)[1:-1] not in said:
            problems.add(entry.place, f'no fixture or rule of the stand-in says "{english}"')
    for language in LANGUAGES[1:]:
        missing = [key for key in wordings if key not in catalogs.get(language, {})]
        if missing:
            first = "; ".join(f"{described(*key)} ({wordings[key].place})" for key in missing[:5])
            problems.add(f"{FOLDER}/{language}.po", f"{len(missing)} of the stand-in's wordings have no translation: {first}")
    wording = {}
    for language, catalog in catalogs.items():
        keep = whole_words_keeper(whole_words.get(language, set()))
        wording[language] = {english: keep(entry.wording) for (_, english), entry in catalog.items()}
    return wording
