"""Reads assets/i18n/<language>/*.po and makes the translation table of each language."""

import json
import re
from collections import namedtuple

from common import content_lines, placeholders

LANGUAGES = ("en", "cn", "tc", "jp", "kr", "ru", "es", "pt", "fr")
WORDING_PREFIX = "wording_"  # of the keys under which layouts find their static wording
CONTEXT_END = "\x04"  # ends the context in such a key, when the wording has one: "wording_place\x04Start"

# What the Language: line of a catalog's header may say in each folder, besides the folder's own code. A region
# may follow the language (pt_BR); Chinese names its script by the region or by Hans and Hant.
HEADER_LANGUAGES = {
    "cn": ("zh_CN", "zh_SG", "zh_Hans"),
    "tc": ("zh_TW", "zh_HK", "zh_Hant"),
    "jp": ("ja",),
    "kr": ("ko",),
    "ru": ("ru",),
    "es": ("es",),
    "pt": ("pt",),
    "fr": ("fr",),
}
# The languages whose catalogs must translate every wording: the content build fails on one that a wording lacks, so
# a new text, cell or layout wording comes with all eight translations.
WHOLE_LANGUAGES = ("cn", "tc", "jp", "kr", "ru", "es", "pt", "fr")
# Besides its catalogs, a language folder holds only the translators' word list and, for a language written without
# blanks, the words that no line may break.
GLOSSARY = "glossary.md"
WHOLE_WORDS = "words.txt"
# Between two characters of a word that the line breaker must keep together: the word joiner.
WORD_JOINER = "\u2060"
# What a word that is kept whole is made of: Chinese characters.
_HAN = re.compile(r"[\u3400-\u4dbf\u4e00-\u9fff]+")

# Between the forms of a wording that follows a count, in the texts and tables and in the translation tables:
# "{0} ship||{0} ships". A catalog gives them as msgid and msgid_plural, and msgstr[0], msgstr[1]...
PLURAL_SEPARATOR = "||"

# A wording and where it comes from; `plural` is the English plural of a catalog's entry that has forms.
Entry = namedtuple("Entry", "wording place plural", defaults=(None,))

_PO_LINE = re.compile(r'(?:([a-z_]+(?:\[\d+\])?)\s+)?(".*")')
_MARKUP = re.compile(r"\[(?:[0-9A-Fa-f]{6}|-|/?[usi]|url=[^\]]*|/url|\[)\]")
# The order of the fields of one message; msgstr[0], msgstr[1]... follow one another.
_FIELD_ORDER = {"msgctxt": 0, "msgid": 1, "msgid_plural": 2, "msgstr": 3} | {f"msgstr[{n}]": 3 + n for n in range(10)}


def markup(wording):
    """The colour, style and link tags of a wording, in a fixed order: a translation may move them, not lose them."""
    if "[" not in wording:
        return []
    return sorted(tag.upper() if len(tag) == 8 else tag for tag in _MARKUP.findall(wording))


class _Message:
    """The fields of one message as they are read, each with the place of its keyword."""

    def __init__(self, place):
        self.place, self.fields, self.last = place, {}, None
        self.broken = False  # a line of it was refused already, and that says enough

    def takes(self, keyword):
        """Whether `keyword` may come next in this message."""
        if self.last is None:
            return True
        if keyword.startswith("msgstr[") and keyword != "msgstr[0]":
            return self.last == f"msgstr[{_FIELD_ORDER[keyword] - _FIELD_ORDER['msgstr'] - 1}]"
        return _FIELD_ORDER[keyword] > _FIELD_ORDER[self.last]

    def forms(self):
        """The translations: one, or one for each plural form."""
        if "msgstr" in self.fields:
            return [self.fields["msgstr"]]
        return [wording for keyword, wording in self.fields.items() if keyword.startswith("msgstr[")]


def _po_messages(root, path, problems):
    """Yields each message; a line break becomes backslash-n, as in the tables."""
    message, keyword = None, None
    for place, line in content_lines(root, path):
        match = _PO_LINE.fullmatch(line)
        try:
            part = json.loads(match[2]).replace("\n", "\\n")
        except (TypeError, ValueError):
            problems.add(place, "cannot read this line")
            if message:
                message.broken = True
            continue
        if not match[1]:
            if keyword is None:
                problems.add(place, "a string that follows no keyword")
            elif keyword:
                message.fields[keyword] += part
            continue
        keyword = match[1]
        if keyword not in _FIELD_ORDER:
            problems.add(place, f"{keyword} is not a keyword of a catalog")
            keyword = ""  # its strings go with it
            if message:
                message.broken = True
            continue
        if message and keyword in ("msgctxt", "msgid") and not message.takes(keyword):
            yield message
            message = None
        message = message or _Message(place)
        if not message.takes(keyword):
            problems.add(place, f"{keyword} does not belong after {message.last}")
            keyword, message.broken = "", True
            continue
        message.fields[keyword], message.last = part, keyword
    if message:
        yield message


def plural_forms(language):
    """How many forms a count's noun takes: one in Chinese, Japanese and Korean, three in Russian, else two."""
    return {"cn": 1, "tc": 1, "jp": 1, "kr": 1, "ru": 3}.get(language, 2)


def _check_message(message, forms, language, problems):
    """Whether a message of these translations is whole; a problem names what it lacks."""
    fields, place = message.fields, message.place
    if "msgid" not in fields:
        problems.add(place, "a message without msgid")
    elif not forms:
        problems.add(place, f'"{fields["msgid"]}" has no msgstr')
    elif ("msgid_plural" in fields) != ("msgstr" not in fields):
        problems.add(place, "msgid_plural goes with msgstr[0], msgstr[1]..., and only with them")
    elif "msgid_plural" in fields and len(forms) != plural_forms(language):
        count = plural_forms(language)
        problems.add(place, f"{language} has {count} plural forms: msgstr[0] to msgstr[{count - 1}]")
    elif len(forms) > 1 and 0 < sum(map(bool, forms)) < len(forms):
        problems.add(place, f'"{fields["msgid"]}" leaves some of its plural forms empty')
    else:
        return True
    return False


def _check_header(message, language, problems):
    named = re.search(r"(?:^|\\n)Language: *([^\\]*)", message.fields.get("msgstr", ""))
    if not named:
        return
    code, known = named[1].strip(), HEADER_LANGUAGES.get(language, ())
    region_free = code.split("_")[0] if not code.startswith("zh") else code
    if code != language and region_free not in known and code not in known:
        problems.add(message.place, f"the header names the language {code}, which is not {language}")


# A plain space where French wants a no-break one: a line may break there and leave the sign alone.
FRENCH_LOOSE_SPACE = re.compile(r" [:;!?»]|« ")
# A plain space between a level's abbreviation and its figure, where a line may end with the one and begin with the
# other: "Nv." and "8".
LOOSE_LEVEL = re.compile(r"(?<!\w)(?:[LNn]v|[Nn]iv|[Nn]ív|[Уу]р)\. (?=\{\d+\}|\d)")
# A level's abbreviation before its figure, as each language writes it in every window: a name's tag «Nv.7» and a
# task's «Melhorar o Núcleo até o Nv.7» alike. French and Russian begin a sentence with the capital.
LEVEL_ABBREVIATION = re.compile(r"(?<!\w)(?:[LNn]v|[Nn]iv|[Nn]ív|[Уу]р)\.[ \u00a0]*(?=\{\d+\}|\d)")
LEVEL_FORMS = {
    "es": ("Nv.\u00a0",),
    "fr": ("Niv.\u00a0", "niv.\u00a0"),
    "pt": ("Nv.",),
    "ru": ("Ур.\u00a0", "ур.\u00a0"),
}
# A plain space between a figure and the unit of time after it, where a line may end with "24" and the next begin with
# "horas".
LOOSE_TIME = re.compile(
    r"(?:\{\d+\}|\d) (?=(?:s|h|min|sec|horas?|minutos?|segundos?|d|d[ií]as?|semanas?|anos|años|heures?|minutes?|"
    r"secondes?|jours?|j|semaines?|ans|с|ч|д|час|часа|часов|мин|минут[аыу]?|сек|секунд[аыу]?|день|дня|дней|сутки|"
    r"суток|недел[иьюя]|лет)(?![\w'’]))",
    re.IGNORECASE,
)
# The languages that set a unit apart from its figure, by a no-break space ("5\u00a0km", "3\u00a0d"), and those that
# write the two together ("5天", "3분"). English keeps the short forms of its count-downs, "1d 01:01:01" and "59m".
SPACED_UNIT_LANGUAGES = {"es", "fr", "pt", "ru"}
JOINED_UNIT_LANGUAGES = {"cn", "tc", "jp", "kr"}
# A figure written against the short unit after it: "5km", "{0}d", "1,5s", "3ч". A figure within a word ("x2s") is no
# figure of its own, and a letter that goes on into a word is no unit ("3sectores").
TIGHT_UNIT = re.compile(
    r"(?:\{\d+\}|(?<![\w.,])\d+(?:[.,]\d+)?)(?:s|h|min|d|j|km|m|ms|KB|MB|GB|с|ч|мин|д|км|сек)(?![\w'’])"
)
# A figure set a space apart from a unit that its language writes against it: "5 天", "{0} 分钟", "3 분". A Korean
# unit is one where no syllable follows it ("{0} 일반" names no day). A placeholder may hold a name, which a space may
# part from the word after it ("{0} 分享了", "{0} 日志"): there a unit of one character is one that ends the word or
# goes on as a span of time does ("{0} 天后", "{0} 日間", "{0} 秒で").
_KOREAN_UNIT = r"(?:초|분|시간|일|주)(?![\uac00-\ud7a3])"
_HAN_UNIT_AFTER_NAME = r"(?:分钟|分鐘|秒钟|秒鐘|小时|小時|時間|公里|(?:秒|分|天|日|周|週)(?![\u4e00-\u9fff](?<![后後前内內间間以目])))"
LOOSE_UNIT = re.compile(
    rf"\d[ \u00a0](?:秒|分|小时|小時|時間|天|日|周|週|公里|km|{_KOREAN_UNIT})"
    rf"|\{{\d+\}}[ \u00a0](?:{_HAN_UNIT_AFTER_NAME}|km|{_KOREAN_UNIT})"
)


def _odd_level(forms, written):
    """The first abbreviation of a level among `forms` that is not written as `written` allows, or None."""
    return next((found for form in forms for found in LEVEL_ABBREVIATION.findall(form) if found not in written), None)


def read_catalog(root, language, problems, paths=None):
    """A language's translations by context and English wording; the context is empty or a translation key. They are
    the language's catalogs in assets/i18n, or those of `paths`."""
    catalog, seen = {}, {}
    for path in paths or sorted((root / "assets/i18n" / language).glob("*.po")):
        for message in _po_messages(root, path, problems):
            if message.fields.get("msgid") == "" and "msgctxt" not in message.fields:
                _check_header(message, language, problems)
                continue
            forms = message.forms()
            if message.broken or not _check_message(message, forms, language, problems):
                continue
            fields, place = message.fields, message.place
            english, key = fields["msgid"], (fields.get("msgctxt", ""), fields["msgid"])
            if (first := seen.setdefault(key, place)) is not place:
                problems.add(place, f"{described(*key)} is already at {first}")
                continue
            if not forms[0]:
                continue
            source = fields.get("msgid_plural", english)
            if any(placeholders(source) != placeholders(form) for form in forms):
                problems.add(place, f'the placeholders of the translation differ from those of "{source}"')
            elif any(markup(source) != markup(form) for form in forms):
                problems.add(place, f'the translation does not keep the mark-up of "{source}"')
            elif language == "fr" and any(FRENCH_LOOSE_SPACE.search(form) for form in forms):
                problems.add(
                    place, "French keeps : ; ! ? and » to the word before, and « to the one after, by a no-break space"
                )
            elif any(LOOSE_LEVEL.search(form) for form in forms):
                problems.add(place, "a level keeps its figure by a no-break space after its abbreviation")
            elif (
                language in LEVEL_FORMS
                and (odd := _odd_level(forms, LEVEL_FORMS[language]))
            ):
                written = " or ".join(f"«{form}7»" for form in LEVEL_FORMS[language])
                problems.add(place, f"a level reads {written}, as in every window, not «{odd}7»")
            elif any(LOOSE_TIME.search(form) for form in forms):
                problems.add(place, "a figure keeps its unit of time by a no-break space")
            elif language in SPACED_UNIT_LANGUAGES and any(TIGHT_UNIT.search(form) for form in forms):
                problems.add(place, "a figure stands a no-break space apart from its unit")
            elif language in JOINED_UNIT_LANGUAGES and any(LOOSE_UNIT.search(form) for form in forms):
                problems.add(place, "a figure is written against its unit, with no space")
            catalog[key] = Entry(PLURAL_SEPARATOR.join(forms), place, fields.get("msgid_plural"))
    return catalog


def english_forms(wording):
    """The msgid and the msgid_plural (None for a wording that takes no count) of an English wording."""
    forms = wording.split(PLURAL_SEPARATOR)
    return forms[0], (forms[1] if len(forms) > 1 else None)


def _check_english_forms(wording, place, problems):
    forms = wording.split(PLURAL_SEPARATOR)
    if len(forms) == 1:
        return
    if len(forms) != 2:
        problems.add(place, f"English has two plural forms, not {len(forms)}")
    elif placeholders(forms[0]) != placeholders(forms[1]) or not placeholders(forms[1]):
        problems.add(place, "both plural forms need the same placeholders, among them the count")


def _translation(english, key, catalog):
    """The catalog's entry for the English wording under a key: one given for the key, else one for the wording."""
    msgid, plural = english_forms(english)
    found = catalog.get((key, msgid)) or catalog.get(("", msgid))
    return found if found and found.plural == plural else None


def check_plurals(english, catalog, problems):
    """Refuses a translation that has plural forms where its English has none, or none where it has, and one of the
    English plural alone: a wording that has taken forms since it was translated."""
    refused, singular_of, without_forms = set(), {}, set()
    for key, entry in english.items():
        msgid, plural = english_forms(entry.wording)
        if plural:
            singular_of.setdefault(plural, msgid)
        else:
            without_forms.add(msgid)
    for (_, msgid), found in catalog.items():
        if found.plural is None and msgid in singular_of and msgid not in without_forms:
            refused.add(found.place)
            problems.add(found.place, f'"{msgid}" is the plural of "{singular_of[msgid]}": give that as msgid, this as '
                         "msgid_plural, and msgstr[0], msgstr[1]...")
    for key, entry in english.items():
        msgid, plural = english_forms(entry.wording)
        for found in filter(None, (catalog.get((key, msgid)), catalog.get(("", msgid)))):
            if found.plural == plural or found.place in refused:
                continue
            if plural is None:
                reason = f'"{msgid}" takes no count in English: give it msgstr without msgid_plural'
            elif found.plural is None:
                reason = f'"{msgid}" follows a count: give it msgid_plural "{plural}" and msgstr[0], msgstr[1]...'
            else:
                reason = f'the English plural of "{msgid}" is "{plural}"'
            refused.add(found.place)
            problems.add(found.place, reason)


def check_folders(root, problems):
    """Refuses a folder of a language that the game does not know, and a file that no step reads."""
    folder = root / "assets/i18n"
    for path in sorted(folder.iterdir()) if folder.is_dir() else []:
        name = path.relative_to(root)
        if not path.is_dir() or path.name not in LANGUAGES[1:]:
            problems.add(name, f"not a folder of a language of the game ({', '.join(LANGUAGES[1:])})")
            continue
        for inner in sorted(path.iterdir()):
            if inner.suffix != ".po" and inner.name not in (GLOSSARY, WHOLE_WORDS) or not inner.is_file():
                problems.add(
                    inner.relative_to(root), f"a language holds only .po catalogs, its {GLOSSARY} and its {WHOLE_WORDS}"
                )


def read_whole_words(root, language, problems):
    """The words of a language that a line must not break, as its words.txt lists them: Chinese has no blanks between
    words, so the line breaker would part "加入" from "公會" as readily as two words. Each is of two Chinese characters
    or more, and listed once."""
    path = root / "assets/i18n" / language / WHOLE_WORDS
    words = {}
    for place, word in content_lines(root, path) if path.is_file() else []:
        if len(word) < 2 or not _HAN.fullmatch(word):
            problems.add(place, f'"{word}" is not a word of two Chinese characters or more')
        elif (first := words.setdefault(word, place)) is not place:
            problems.add(place, f'"{word}" is already at {first}')
    return set(words)


def whole_words_keeper(words):
    """What gives a wording with a word joiner between the characters of each listed word in it. Two listed words that
    overlap are kept as one, "随时" and "时间" as "随时间": a line that began after the first word's end would begin
    inside the second."""
    sizes = sorted({len(word) for word in words}, reverse=True)

    def keep(wording):
        kept, at = [], 0
        for run in _HAN.finditer(wording) if sizes else ():
            kept.append(wording[at : run.start()])
            letters = run.group()
            # Whether the letter at each place is joined to the one after it.
            joined = [False] * len(letters)
            for index in range(len(letters)):
                for size in sizes:
                    if index + size <= len(letters) and letters[index : index + size] in words:
                        joined[index : index + size - 1] = [True] * (size - 1)
                        break
            kept.extend(letter + (WORD_JOINER if joined[index] else "") for index, letter in enumerate(letters))
            at = run.end()
        kept.append(wording[at:])
        return "".join(kept)

    return keep


def english_by_key(tables, rows, texts, problems):
    """The English wording under each translation key. An empty cell has no key, and so reads as empty."""
    english = {f"language_config_info_{text.id}": Entry(text.wording, text.place) for text in texts}
    for entry in english.values():
        _check_english_forms(entry.wording, entry.place, problems)
    for table in tables.values():
        for row in rows[table.name]:
            for column in table.translated:
                if wording := row.cells[column.name]:
                    key = f"{table.text_prefix(column)}{row.cells[table.text_key]}"
                    first = english.setdefault(key, Entry(wording, row.place))
                    _check_english_forms(wording, row.place, problems)
                    if first.wording != wording and "texts_by" in table.options:
                        problems.add(row.place, f"{column.name} differs from the one it shares at {first.place}")
    return english


def described(context, english):
    """An English wording as a problem names it."""
    return f'"{english}" in the context "{context}"' if context else f'"{english}"'


_KEY = re.compile(r"\w+_-?\d+")


# A wording that is a Chinese word and its figure alone: a caption and its value, "声望 {0}", or a phrase that reads on
# into its figure, "剩余{0}".
_CAPTION = re.compile(r"([\u3400-\u4dbf\u4e00-\u9fff]+)( ?)\{\d+\}")


def check_captions(catalog, problems):
    """A Chinese word before its figure stands a space apart from it in every wording of a language, or in none:
    "等级 {0}" as "礼物等级 {0}". The word is the caption's last two characters; where its wordings differ, those of
    the fewer are refused."""
    spaced = {}
    for entry in catalog.values():
        for form in entry.wording.split(PLURAL_SEPARATOR):
            if caption := _CAPTION.fullmatch(form):
                spaced.setdefault(caption[1][-2:], {" ": [], "": []})[caption[2]].append(entry.place)
    for word, places in spaced.items():
        if places[" "] and places[""]:
            more, fewer = sorted(places, key=lambda space: len(places[space]), reverse=True)
            shown = "a space apart from" if more else "against"
            for place in places[fewer]:
                problems.add(place, f'"{word}" stands {shown} its figure at {places[more][0]}, as a caption does')


def check_contexts(catalog, layout_wording, problems):
    """Refuses a context that is neither a translation key nor that of a layout's wording: it would never be shown."""
    for (context, english), entry in catalog.items():
        if context and not _KEY.fullmatch(context) and (context, english) not in layout_wording:
            problems.add(entry.place, f'no layout shows "{english}" in the context "{context}"')


def lacking(english, layout_wording, catalog):
    """The wordings that a catalog does not translate, by context and msgid, each as an Entry of its place and its
    English plural."""
    missing = {}
    for key, place in layout_wording.items():
        if key not in catalog:
            missing.setdefault(key, Entry(key[1], place))
    for key, entry in english.items():
        if not _translation(entry.wording, key, catalog):
            msgid, plural = english_forms(entry.wording)
            missing.setdefault(("", msgid), Entry(msgid, entry.place, plural))
    return missing


def check_whole(language, missing, problems, shown=5):
    """Refuses the gaps of a language that must be whole, naming the first few."""
    if language not in WHOLE_LANGUAGES or not missing:
        return
    first = "; ".join(f"{described(*key)} ({entry.place})" for key, entry in list(missing.items())[:shown])
    problems.add(f"assets/i18n/{language}", f"{len(missing)} wordings have no translation: {first}")


def wording_key(context, english):
    """The key under which a layout finds the translation of its wording."""
    return f"{WORDING_PREFIX}{context}{CONTEXT_END}{english}" if context else WORDING_PREFIX + english


def translation_rows(english, catalog, layout_wording, whole_words=frozenset()):
    """The rows of one language's table; what the catalog lacks stays English. The language's translations keep its
    whole words together."""
    pairs, keep = [], whole_words_keeper(whole_words)
    for key, entry in english.items():
        translation = _translation(entry.wording, key, catalog)
        pairs.append((key, keep(translation.wording) if translation else entry.wording))
    for (context, source), entry in catalog.items():
        if not context or (context, source) in layout_wording:
            pairs.append((wording_key(context, source), keep(entry.wording)))
    return [[number, key, wording] for number, (key, wording) in enumerate(pairs, 1)]
