"""The content build, on a small game of its own."""

import os
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

from build_content import STANDIN_WORDING, build
from translations import LANGUAGES
from common import Problems, write_files
from untranslated import catalog_to_fill

SCHEMA = """
table ship_config
  int        Id
  sbyte      Rank
  float      Speed
  bool       IsBoss
  translated Name
  int        Escort   row:ship_config
  string     Pic      picture:{}_0
  string     Sound    sound
  string     Hull     template
  string     Way      ways
  string     Buttons  widgets
table task_config
  int        Id
  int        Task_SortId
  int        Tool
  translated StrInfo  goal
"""
GAME = {
    "schema/tables/fleet.tables": SCHEMA,
    "assets/tables/fleet/ship_config.csv": '# Ships\nName, Id, Speed\n"Dart, Mk I", 7, 1.5\n',
    "assets/tables/fleet/task_config.csv": "Id,Task_SortId,StrInfo\n1,1,Raise {0} to {1}\n",
    "assets/texts/fleet/ships.txt": '5  Owned  You own {0}.\\nGood!\n6  Gap  " of "\n7  Fleet  {0} ship||{0} ships\n',
    "assets/art/ships/ships.art": "dart_0 icon glyph=flag\n",
    "assets/sound/fleet/ships.sounds": "boom gun\n",
    "assets/layouts/fleet/ships.xml": """<Layouts><Define name="Dialog" params="close=closeBt"/>
        <Dialog name="ShipWin"><List path="box/list"/><Button name="tab$i"/></Dialog>
        <Card name="ItemShip"><Button name="goBt" text="Go"/><Tag text="Go" context="place"/></Card>
        <Sprite name="hull_*"/>
        <Repeat var="hull wide" in="skiff 20, barge 40"><Sprite name="$hull"/></Repeat></Layouts>""",
}
MORE_SHIPS = "assets/tables/base/ship_config.csv"
FRENCH = "assets/i18n/fr/fleet.po"
RUSSIAN = "assets/i18n/ru/fleet.po"
PORTUGUESE = "assets/i18n/pt/fleet.po"
# A French catalog that comes before FRENCH, and a folder and a file of languages that the game does not have.
EARLIER_FRENCH = {"assets/i18n/fr/base.po": 'msgid "a"\nmsgstr "b"\n', "assets/i18n/fr/glossary.md": "a: b"}
GERMAN, FRENCH_NOTES = "assets/i18n/de/fleet.po", "assets/i18n/fr/notes.txt"
CHINESE, CHINESE_WORDS = "assets/i18n/cn/fleet.po", "assets/i18n/cn/words.txt"
KOREAN = "assets/i18n/kr/fleet.po"


def build_with(changes):
    with tempfile.TemporaryDirectory() as folder:
        write_files(Path(folder), GAME | changes)
        problems = Problems()
        return build(Path(folder), problems, all_layouts=True), problems


class ContentBuildTest(unittest.TestCase):
    def setUp(self):
        # The small tree of these tests is whole in no language; the test of a language that must be whole says which.
        patcher = mock.patch("translations.WHOLE_LANGUAGES", ())
        patcher.start()
        self.addCleanup(patcher.stop)

    def test_home_rows_come_first_and_what_they_name_is_found(self):
        buttons = "ShipWin/closeBt|ShipWin/tab3|ShipWin/box/list/ItemShip/goBt|"
        rows = f'Id,Escort,Pic,Sound,Hull,Way,Buttons\n2,7,dart,boom,hull_dart,"5,1|6,2",{buttons}\n3,,,,barge\n'
        built, problems = build_with({MORE_SHIPS: rows})
        self.assertEqual(problems, [])
        self.assertEqual(built["ship_config"][0], [7, 0, 1.5, 0, "", 0, "", "", "", "", ""])
        self.assertEqual(built["ship_config"][1][:6], [2, 0, 0, 0, "", 7])

    def test_gaps_of_a_language_are_filled_from_english(self):
        po = (
            'msgid ""\nmsgstr "Language: fr\\n"\n\nmsgid "You own {0}.\\n"\n"Good!"\nmsgstr "{0} à vous.\\nBien\u00a0!"\n\n'
            'msgid " of "\nmsgstr ""\n\nmsgid "Dart, Mk I"\nmsgstr "Dard"\n\n'
            'msgctxt "ship_config_name_7"\nmsgid "Dart, Mk I"\nmsgstr "Flèche"\n'
            'msgid "Go"\nmsgstr "Va"\nmsgctxt "place"\nmsgid "Go"\nmsgstr "Départ"\n'
            'msgid "{0} ship"\nmsgid_plural "{0} ships"\nmsgstr[0] "{0} vaisseau"\nmsgstr[1] "{0} vaisseaux"\n'
        )
        built, problems = build_with({FRENCH: po})
        french = {key: wording for _, key, wording in built["font_fr_config"]}
        self.assertEqual(problems, [])
        self.assertEqual(french["language_config_info_5"], "{0} à vous.\\nBien\u00a0!")
        self.assertEqual(french["language_config_info_6"], " of ")
        self.assertEqual(french["ship_config_name_7"], "Flèche")
        self.assertEqual(french["wording_Dart, Mk I"], "Dard")
        self.assertEqual((french["wording_Go"], french["wording_place\x04Go"]), ("Va", "Départ"))
        self.assertEqual(french["language_config_info_7"], "{0} vaisseau||{0} vaisseaux")
        self.assertIn([3, "language_config_info_7", "{0} ship||{0} ships"], built["font_kr_config"])
        self.assertEqual(built["font_kr_config"], built["font_en_config"])

    def test_refusals_name_file_and_line(self):
        cases = [
            ("assets/texts/shop/a.txt", "\n5 Other Wording", 2, "text::Owned at assets/texts/fleet/ships.txt:1"),
            ("assets/texts/shop/a.txt", "9 Owned Wording", 1, "already text 5"),
            ("assets/texts/shop/a.txt", "9 Wordless", 1, "expected an id"),
            (MORE_SHIPS, "Id\n7", 2, "already at assets/tables/fleet/ship_config.csv:3"),
            (MORE_SHIPS, "Id,Rank\n1,127\n2,128", 3, "out of range"),
            (MORE_SHIPS, "Id,Rank\n1,1.5", 2, "not a whole number"),
            (MORE_SHIPS, "Id,IsBoss\n1,true", 2, "neither 0 nor 1"),
            (MORE_SHIPS, "Id,Rnak\n1,1", 1, "no column Rnak"),
            (MORE_SHIPS, "Id,Name\n1,Wasp, Mk II", 2, "quote a cell"),
            (MORE_SHIPS, "Id,Escort\n1,8", 2, "ship_config has no row 8"),
            (MORE_SHIPS, "Id,Pic\n1,wasp", 2, "no picture wasp_0"),
            (MORE_SHIPS, "Id,Sound\n1,bang", 2, "no sound bang"),
            (MORE_SHIPS, "Id,Hull\n1,keel", 2, "no layout keel"),
            (MORE_SHIPS, 'Id,Way\n1,"5,1|4,1"', 2, "no text 4"),
            (MORE_SHIPS, "Id,Buttons\n1,ShipWin/box/goBt", 2, "ShipWin has no goBt"),
            ("assets/tables/base/ships.csv", "Id", 1, "no table ships"),
            ("assets/tables/base/task_config.csv", "Id,Task_SortId,StrInfo\n2,4,Win {1}", 2, "does not fill {1}"),
            ("schema/tables/more.tables", "table new_config\n  int Id", 1, "needs a row"),
            (FRENCH, '\nmsgid "{0} of {1}"\nmsgstr "{0} sur"', 2, "placeholders"),
            (FRENCH, 'msgid "{0} left"\nmsgstr "reste {0:n}"', 1, "placeholders"),
            (FRENCH, 'msgid "a"\nmsgstr "b"', 1, "already at assets/i18n/fr/base.po:1"),
            (FRENCH, 'msgctxt "k_7"\nmsgid "c"\nmsgstr "d"\nmsgctxt "k_7"\nmsgid "c"\nmsgstr ""', 4, '"k_7" is already at'),
            (FRENCH, 'msgctxt "plcae"\nmsgid "Go"\nmsgstr "Va"', 1, 'no layout shows "Go" in the context "plcae"'),
            ("assets/layouts/fleet/more.xml", '<Label name="X" text="Go" context="At"/>', 1, "not a word in small"),
            (FRENCH, 'msgid "c"\nmsgstr d', 2, "cannot read"),
            (FRENCH, 'msgid "c"\n\nmsgid "d"\nmsgstr "e"', 1, '"c" has no msgstr'),
            (FRENCH, 'msgid "c"\nmsgstr "d"\nmsgstr "e"', 3, "msgstr does not belong after msgstr"),
            (FRENCH, 'msgctxt "x"\nmsgstr "d"', 1, "without msgid"),
            (FRENCH, 'msgid "c"\nmsgtext "d"\n"e"', 2, "msgtext is not a keyword"),
            (FRENCH, '"c"\nmsgid "d"\nmsgstr "e"', 1, "follows no keyword"),
            (FRENCH, 'msgid "c"\nmsgid_plural "cs"\nmsgstr "d"', 1, "goes with msgstr[0]"),
            (FRENCH, 'msgid "c"\nmsgid_plural "cs"\nmsgstr[0] "d"\nmsgstr[2] "e"', 4, "after msgstr[0]"),
            (FRENCH, 'msgid "{0} c"\nmsgid_plural "{0} cs"\nmsgstr[0] "{0} d"', 1, "fr has 2 plural forms"),
            (FRENCH, 'msgid "{0} c"\nmsgid_plural "{0} cs"\nmsgstr[0] "{0} d"\nmsgstr[1] ""', 1, "some of its plural"),
            (FRENCH, 'msgid "{0} c"\nmsgid_plural "{0} cs"\nmsgstr[0] "{0} d"\nmsgstr[1] "ds"', 1, "placeholders"),
            (FRENCH, 'msgid "{0} ship"\nmsgstr "{0} vaisseaux"', 1, 'follows a count: give it msgid_plural "{0} ships"'),
            (FRENCH, 'msgid "{0} ships"\nmsgstr "{0} vaisseaux"', 1, 'is the plural of "{0} ship": give that as msgid'),
            (FRENCH, 'msgid "{0} ship"\nmsgid_plural "{0} boats"\nmsgstr[0] "{0} v"\nmsgstr[1] "{0} vs"', 1, "is \"{0} ships\""),
            (FRENCH, 'msgid " of "\nmsgid_plural " ofs "\nmsgstr[0] " de "\nmsgstr[1] " des "', 1, "takes no count"),
            ("assets/texts/shop/a.txt", "9 Many {0} a||{0} b||{0} c", 1, "two plural forms, not 3"),
            ("assets/texts/shop/a.txt", "9 Many one b||{0} b", 1, "same placeholders"),
            (FRENCH, 'msgid "[FFCC00]{0}[-] left"\nmsgstr "reste {0}"', 1, "mark-up"),
            (FRENCH, 'msgid "[u]Go[/u] [ff0000]on[-]"\nmsgstr "[FF0000]Va[-] [u]donc[/u][u]"', 1, "mark-up"),
            (FRENCH, 'msgid "Lord: {0}"\nmsgstr "Seigneur : {0}"', 1, "no-break space"),
            (FRENCH, 'msgid "{0} is over."\nmsgstr "« {0}\u00a0» est terminé."', 1, "no-break space"),
            (FRENCH, 'msgid "Go!"\nmsgstr "Va\u00a0!"\nmsgid "Ready?"\nmsgstr "Prêt ?"', 3, "no-break space"),
            (FRENCH, 'msgid "Lv.{0}"\nmsgstr "Niv.\u00a0{0}"\nmsgid "At Lv.{0}"\nmsgstr "Au niv. {0}"', 3, "abbreviation"),
            # A level reads as it does in every window of its language, capital or not, spaced or not.
            (
                PORTUGUESE,
                'msgid "Lv.{0}"\nmsgstr "Nv.{0}"\nmsgid "Raise to Lv.{0}"\nmsgstr "Melhorar até o nv.\u00a0{0}"',
                3,
                "a level reads «Nv.7», as in every window, not «nv.\u00a07»",
            ),
            (
                FRENCH,
                'msgid "Lv.{0}"\nmsgstr "Niv.\u00a0{0}"\nmsgid "At Lv.{0}"\nmsgstr "Au niv.\u00a0{0}, au Nv.\u00a0{0}"',
                3,
                "not «Nv.\u00a07»",
            ),
            (FRENCH, 'msgid "For {0} hours."\nmsgstr "Pendant {0}\u00a0h, {0}\u00a0min ou {0} heures."', 1, "unit of time"),
            # A day's letter too, but not the elided "d'" of a word after a figure.
            (FRENCH, 'msgid "Shield (3 d) {0}"\nmsgstr "Bouclier (3 j)\u00a0: {0} d\'énergie"', 1, "unit of time"),
            # A second's letter too, in Latin and in Cyrillic, but not a word that begins with it.
            (FRENCH, 'msgid "In {0} s"\nmsgstr "Dans {0} s, {0} secteurs"', 1, "unit of time"),
            (RUSSIAN, 'msgid "In {0} s"\nmsgstr "Через {0} с, {0} сектора"', 1, "unit of time"),
            # A figure against its unit where the language sets them apart, a number with its decimals among them, but
            # not one within a word, nor a letter that goes on into a word; and in a language that writes them together,
            # a figure set apart from its unit, but not from a word that begins as a unit does.
            (RUSSIAN, 'msgid "{0} km"\nmsgstr "{0}км, x2с, 3\u00a0д и 3сектора"', 1, "no-break space apart from its unit"),
            (FRENCH, 'msgid "{0} d"\nmsgstr "Dans {0}\u00a0j ou 1,5j"', 1, "no-break space apart from its unit"),
            (KOREAN, 'msgid "In {0} min"\nmsgstr "{0} 분 후, {0} 일반"', 1, "written against its unit"),
            # A placeholder may be a name, set apart from a word that begins with a unit's character as from any other
            # («{0} 邀请你», «{0} 分享了»), but not from a unit that ends a word or goes on as time does («{0} 天后»).
            (
                CHINESE,
                'msgid "In {0} min"\nmsgstr "{0}分钟后，5 天"\nmsgid "{0} shared a report"\nmsgstr "{0} 分享了一场战报"\n'
                'msgid "Logs of {0}"\nmsgstr "{0} 日志，{0} 天赋，{0} 周围"',
                1,
                "written against its unit",
            ),
            (CHINESE, 'msgid "In {0} d"\nmsgstr "{0} 天后，{0} 秒，{0}分钟"', 1, "written against its unit"),
            (CHINESE, 'msgid "In {0} d"\nmsgstr "{0} 分钟后"', 1, "written against its unit"),
            (FRENCH, 'msgid ""\nmsgstr ""\n"Language: de\\n"', 1, "names the language de"),
            (GERMAN, 'msgid "c"\nmsgstr "d"', None, "not a folder of a language"),
            (FRENCH_NOTES, "c: d", None, "holds only .po catalogs"),
            (CHINESE_WORDS, "# 词\n加入\n公会\n加入", 4, '"加入" is already at assets/i18n/cn/words.txt:2'),
            (CHINESE_WORDS, "会", 1, "not a word of two Chinese characters"),
            (
                CHINESE,
                'msgid "Gift level {0}"\nmsgstr "礼物等级 {0}"\nmsgid "Rank {0}"\nmsgstr "等级{0}"\n'
                'msgid "Grade {0}"\nmsgstr "品阶等级 {0}"\nmsgid "{0} left"\nmsgstr "剩余{0}"\n',
                3,
                '"等级" stands a space apart from its figure at assets/i18n/cn/fleet.po:1',
            ),
            (CHINESE_WORDS, "公会 成员", 1, "not a word of two Chinese characters"),
        ]
        for path, text, line, reason in cases:
            with self.subTest(reason):
                _, problems = build_with(EARLIER_FRENCH | {path: text})
                self.assertEqual(len(problems), 1, problems)
                place = path if line else path.rsplit("/", 1 if path == GERMAN else 0)[0]
                self.assertTrue(problems[0].startswith(f"{place}{f':{line}' if line else ''}: "), problems[0])
                self.assertIn(reason, problems[0])

    def test_a_listed_word_of_chinese_is_kept_whole_in_every_translation(self):
        po = (
            'msgid "You own {0}.\\n"\n"Good!"\nmsgstr "是否申请加入公会{0}？\\n公会成员加入了"\n\n'
            'msgid "Go"\nmsgstr "加入"\nmsgid "Dart, Mk I"\nmsgstr "公会加入公"\n'
            'msgid "Repaired over time"\nmsgstr "随时间修复，以下全部"\n'
        )
        # Two words that overlap are kept as one, where "随时" left "间" free to begin a line; a word within another
        # changes nothing.
        words = "公会\n加入\n公会成员\n会成\n申请\n随时\n时间\n以下\n全部\n部分\n修复"
        built, problems = build_with({CHINESE: po, CHINESE_WORDS: words})
        chinese = {key: wording for _, key, wording in built["font_cn_config"]}
        self.assertEqual(problems, [])
        self.assertEqual(
            chinese["language_config_info_5"],
            "是否申\u2060请加\u2060入公\u2060会{0}？\\n公\u2060会\u2060成\u2060员加\u2060入了",
        )
        self.assertEqual((chinese["wording_Go"], chinese["wording_Dart, Mk I"]), ("加\u2060入", "公\u2060会加\u2060入公"))
        self.assertEqual(chinese["wording_Repaired over time"], "随\u2060时\u2060间修\u2060复，以\u2060下全\u2060部")
        # English, and the languages without a list, are left as they are.
        self.assertEqual(built["font_tc_config"], built["font_en_config"])

    def test_the_stand_in_words_its_own_texts_in_every_language(self):
        rule = 'send({.title = "Welcome"});\n'
        whole = {f"standin/i18n/{code}.po": f'msgid "Welcome"\nmsgstr "W-{code}"\n' for code in LANGUAGES[1:]}
        # Its Chinese keeps the client's whole words together as the client's own translations do, overlaps as one.
        chinese = {"standin/i18n/cn.po": 'msgid "Welcome"\nmsgstr "加入公会随时间"\n', CHINESE_WORDS: "公会\n随时\n时间"}
        built, problems = build_with(whole | chinese | {"standin/rules/mail.cpp": rule})
        self.assertEqual(problems, [])
        self.assertEqual(built[STANDIN_WORDING]["cn"], {"Welcome": "加入公\u2060会随\u2060时\u2060间"})
        self.assertEqual(built[STANDIN_WORDING]["fr"], {"Welcome": "W-fr"})
        self.assertNotIn("en", built[STANDIN_WORDING])
        cases = [
            ({"standin/i18n/kr.po": ""}, "kr.po: 1 of the stand-in's wordings have no translation: \"Welcome\" (standin/i18n/cn.po:1)"),
            ({"standin/i18n/jp.po": 'msgid "Welcome"\nmsgstr "{0}"'}, "jp.po:1: the placeholders"),
            ({"standin/i18n/fr.po": 'msgid "Welcome"\nmsgstr "B"\nmsgid "Welcome"\nmsgstr "C"'}, "fr.po:3: \"Welcome\" is already"),
            ({"standin/i18n/es.po": '"Welcome"\nmsgid "Welcome"\nmsgstr "B"'}, "es.po:1: a string that follows no keyword"),
            ({"standin/i18n/de.po": 'msgid "Welcome"\nmsgstr "W"'}, "de.po: not the catalog of a language of the game"),
            ({"standin/rules/mail.cpp": 'send({.title = "Hello"});'}, 'cn.po:1: no fixture or rule of the stand-in says "Welcome"'),
        ]
        for change, reason in cases:
            with self.subTest(reason):
                _, problems = build_with(whole | {"standin/rules/mail.cpp": rule} | change)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(f"standin/i18n/{reason}", problems[0])

    def test_catalogs_may_move_mark_up_and_name_their_language_by_region(self):
        po = (
            'msgid ""\nmsgstr ""\n"Language: fr_CA\\n"\n\n'
            'msgid "[u]Go[/u] [FF0000]on[-]"\nmsgstr "[ff0000]Va[-] [u]donc[/u]"\n'
        )
        _, problems = build_with(EARLIER_FRENCH | {FRENCH: po, "assets/i18n/cn/fleet.po": 'msgid ""\nmsgstr "Language: zh_CN"'})
        self.assertEqual(problems, [])

    def test_the_rounds_of_repeats_and_what_components_pass_on_are_wording_too(self):
        layout = """<Layouts><Define name="Note" params="caption"><Label text="$caption"/></Define>
            <Define name="Pair" params="note"><Note caption="$note"/></Define>
            <Dialog name="ShipWin">
              <Repeat var="n" in="1..2"><Tab name="tab$n" text="Line-up $n"/></Repeat>
              <Repeat var="code label" in="en|English, fr|Français"><Label text="$label" translate="no"/></Repeat>
              <Pair note="Who fights"/><Note caption="$unknown"/>
            </Dialog></Layouts>"""
        with mock.patch("translations.WHOLE_LANGUAGES", ("fr",)):
            _, problems = build_with({"assets/layouts/fleet/ships.xml": layout})
        self.assertEqual(len(problems), 1)
        self.assertIn('"Line-up 1" (assets/layouts/fleet/ships.xml:4); "Line-up 2" (assets/layouts/fleet/ships.xml:4)',
                      problems[0])
        self.assertIn('"Who fights" (assets/layouts/fleet/ships.xml:6)', problems[0])
        self.assertNotIn("English", problems[0])

    def test_a_language_that_must_be_whole_names_what_it_lacks(self):
        po = (
            'msgid "You own {0}.\\nGood!"\nmsgstr "{0} à vous.\\nBien\u00a0!"\n\nmsgid "Raise {0} to {1}"\nmsgstr "{0} à {1}"\n'
            'msgctxt "ship_config_name_7"\nmsgid "Dart, Mk I"\nmsgstr "Flèche"\n'
            'msgid "{0} ship"\nmsgid_plural "{0} ships"\nmsgstr[0] "{0} vaisseau"\nmsgstr[1] "{0} vaisseaux"\n'
        )
        with mock.patch("translations.WHOLE_LANGUAGES", ("fr",)):
            _, problems = build_with({FRENCH: po})
            self.assertEqual(
                problems,
                [
                    'assets/i18n/fr: 3 wordings have no translation: "Go" (assets/layouts/fleet/ships.xml:3); '
                    '"Go" in the context "place" (assets/layouts/fleet/ships.xml:3); " of " (assets/texts/fleet/ships.txt:2)'
                ],
            )
            filled = 'msgid "Go"\nmsgstr "Va"\nmsgctxt "place"\nmsgid "Go"\nmsgstr "Départ"\nmsgid " of "\nmsgstr " sur "'
            _, problems = build_with({FRENCH: po + filled})
            self.assertEqual(problems, [])

    def test_what_a_language_lacks_is_printed_ready_to_fill(self):
        po = 'msgid "Go"\nmsgstr "Иди"\nmsgid "{0} ship"\nmsgid_plural "{0} ships"\nmsgstr[0] ""\nmsgstr[1] ""\nmsgstr[2] ""'
        with tempfile.TemporaryDirectory() as folder:
            write_files(Path(folder), GAME | {"assets/i18n/ru/fleet.po": po})
            problems = Problems()
            text, missing, total = catalog_to_fill(Path(folder), "ru", problems)
        self.assertEqual(problems, [])
        self.assertEqual((missing, total), (6, 7))
        self.assertIn('\nmsgctxt "place"\nmsgid "Go"\nmsgstr ""\n', text)
        self.assertIn('\nmsgid "You own {0}.\\nGood!"\nmsgstr ""\n', text)
        forms = 'msgid "{0} ship"\nmsgid_plural "{0} ships"\nmsgstr[0] ""\nmsgstr[1] ""\nmsgstr[2] ""'
        self.assertIn(f"#: assets/texts/fleet/ships.txt:3\n{forms}\n", text)

    def test_only_changed_files_are_written(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            write_files(folder, {"same.h": "a", "changed.h": "a", "old/gone.h": "a"})
            for path in folder.glob("*.h"):
                os.utime(path, (0, 0))
            write_files(folder, {"same.h": "a", "changed.h": "b"})
            untouched = {path.name: path.stat().st_mtime == 0 for path in folder.rglob("*.h")}
            self.assertEqual(untouched, {"same.h": True, "changed.h": False})


if __name__ == "__main__":
    unittest.main()
