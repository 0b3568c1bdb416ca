/*
 * Checks which words the game shows: how the language is chosen, where each lookup finds its text
 * and what it gives when there is none, and whether the shipped catalogs agree with themselves.
 * The translations are shared and held: a new language shows once loadTranslations() has run, and
 * if its table is missing or broken, English is loaded instead. The server's list is kept apart
 * and follows Common::languageKey at each call.
 */
#include "config/texts.h"

#include "config_fixture.h"
#include "platform/text.h"
#include "support/files.h"
#include "tables/equip_config.h"
#include "tables/goods_sort_config.h"
#include "tables/language_config.h"
#include "texts/results/general.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using TextsTest = ConfigFixture;

TEST_F(TextsTest, TheSavedLanguageHoldsOverTheDevices) {
  struct Case {
    const char *saved, *locale, *chosen, *system;
  };
  // Saved "ch" and "EN" are not accepted, the match minding case, so the device decides. For
  // German, English is chosen while the system key still says de; for sw_KE even the system key
  // stays as it was.
  const Case cases[] = {
      {"kr", "fr_FR", "kr", "fr"}, {"", "zh_CN", "cn", "zh"}, {"", "zh_TW", "tc", "zh-TW"}, {"ch", "ja_JP", "jp", "ja"},
      {"EN", "ko_KR", "kr", "ko"}, {"", "pt_BR", "pt", "pt"}, {"", "de_DE", "en", "de"},    {"", "sw_KE", "en", "kept"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.locale);
    platform::preferences().setString("Laguage", each.saved);
    platform::device().setLocale(each.locale);
    Common::systemLanguageKey = "kept";
    IncClass::setLangue();
    chooseSystemLanguageKey();
    EXPECT_EQ(Common::languageKey, each.chosen);
    EXPECT_EQ(Common::systemLanguageKey, each.system);
    EXPECT_EQ(platform::preferences().getString("Laguage"), each.saved);
  }
}

TEST_F(TextsTest, EachLookupHasItsOwnFallBack) {
  // Inter() turns the id into the key language_config_info_1 and looks that up in the font table,
  // where the first of two equal keys wins. The stored text holds a backslash and an n, shown as a
  // line break.
  cache("language_config", R"([[1,"never shown",""], [2,"",""], [3,"",""]])");
  cache("font_en_config", R"([[1,"language_config_info_1","{1}\\n{0}"], [2,"language_config_info_1","second"],
                              [3,"language_config_info_3",""], [4,"pirate","Raider"], [5,"wording_A\\nB","Both"],
                              [6,"wording_Start","Démarrer"], [7,"wording_place\u0004Start","Départ"]])");
  readServerTexts(R"([{"key":"pirate","en":"Pirate"}, {"key":"s1","en":"Vega"}])");

  EXPECT_EQ(Inter(1, "a", 2), "2\na");
  EXPECT_ANY_THROW(Inter(1, "a"));
  // Three ways to lack a text: no row in the font table gives a blank, a row with a blank text
  // gives its key, and an id unknown to language_config gives the number and a fault.
  EXPECT_EQ(Inter(2), "");
  EXPECT_EQ(Inter(3), "language_config_info_3");
  EXPECT_EQ(Inter(12345), "12345");
  EXPECT_THAT(takeFaults(), ElementsAre(EndsWith("12345")));

  EXPECT_EQ(IncClass::getInterLanguage("s1"), "");
  // The font table goes before the server's list, which has "Pirate" for this key; s1 is in the
  // list alone. Passing true gives the key back untranslated.
  EXPECT_EQ(IncClass::getInterLanguageReturnKey("pirate"), "Raider");
  EXPECT_EQ(IncClass::getInterLanguageReturnKey("pirate", true), "pirate");
  EXPECT_EQ(IncClass::getInterLanguageReturnKey("s1"), "Vega");
  EXPECT_EQ(IncClass::getInterLanguageReturnKey("Pirate\\n"), "Pirate\\n");
  // Wordings are looked up under the prefix wording_, so the bare row pirate is not found. A real
  // line break meets the backslash and n of the stored key.
  EXPECT_EQ(translateWording("A\nB"), "Both");
  EXPECT_EQ(translateWording("pirate"), "pirate");
  EXPECT_EQ(translateWording("Start"), "Démarrer");
  EXPECT_EQ(translateWording("Start", "place"), "Départ");
  // A context without a row gives the English back, not Démarrer, the translation that has no
  // context.
  EXPECT_EQ(translateWording("Start", "action"), "Start");
}

TEST_F(TextsTest, ACountChoosesItsFormByTheLanguageOfTheHeldTranslations) {
  cache("language_config", R"([[1,"",""]])");
  cache("font_en_config", R"([[1,"language_config_info_1","{0} ship||{0} ships"]])");
  cache("font_ru_config", R"([[1,"language_config_info_1","{0} корабль||{0} корабля||{0} кораблей"]])");
  cache("font_fr_config", R"([[1]])");
  Common::languageKey = LanguageKey::ru;
  loadTranslations();
  // The last digit alone doesn't decide in Russian: 21 takes the first form, but 11 the third.
  EXPECT_EQ(Inter(1, 21), "21 корабль");
  EXPECT_EQ(Inter(1, 22), "22 корабля");
  EXPECT_EQ(Inter(1, 11), "11 кораблей");
  Common::languageKey = LanguageKey::fr;  // broken: English stands in, with English forms
  loadTranslations();
  // French counts 0 as singular, so "0 ships" shows that the rules come from the translations
  // loaded, not from the language key.
  EXPECT_EQ(Inter(1, 0), "0 ships");
  EXPECT_EQ(Inter(1, 1), "1 ship");
  takeTips();
  takeFaults();
}

TEST_F(TextsTest, LinesBreakByTheRulesOfTheLanguageOfTheHeldTranslations) {
  using enum platform::TextLanguage;
  cache("font_fr_config", R"([[1]])");
  // Japanese comes again right before the broken French, where a language left over from the last
  // load would show.
  const std::pair<const char*, platform::TextLanguage> cases[] = {
      {"jp", Japanese}, {"cn", Chinese}, {"tc", Chinese},  {"kr", Korean},
      {"ru", Russian},  {"es", Spanish}, {"jp", Japanese}, {"fr", Other},  // broken: English stands in
  };
  for (const auto& [code, language] : cases) {
    Common::languageKey = code;
    loadTranslations();
    EXPECT_EQ(platform::wordingLanguage(), language) << code;
  }
  // The fixture's constructor doesn't set this language, so it is put back by hand.
  platform::setWordingLanguage(Other);
  takeTips();
  takeFaults();
}

TEST_F(TextsTest, HeldRowsFollowTheLanguageOnceItIsLoaded) {
  cache("font_jp_config", R"([[1,"goods_sort_config_name_8","金属"]])");
  const auto metal = goods_sort_config::GetObj(goods_sort_config_lib::Metal);
  // Name() looks its text up at each call, so a row fetched earlier turns Japanese with the load.
  // Saving the choice alone doesn't change it yet.
  EXPECT_EQ(metal->Name(), "Metal");
  saveLanguageChoice(LanguageKey::jp);
  EXPECT_EQ(metal->Name(), "Metal");
  loadTranslations();
  EXPECT_EQ(metal->Name(), "金属");
  EXPECT_EQ(metal->Info(), "");
  EXPECT_EQ(platform::preferences().getString("Laguage"), "jp");
}

TEST_F(TextsTest, TranslationsReadAgainAtEachStartKeepOneCopy) {
  EXPECT_EQ(IncClass::getInterLanguage("goods_sort_config_name_8"), "Metal");
  // The lookup above has already loaded the translations, so a copy left behind by a later start
  // would raise this count.
  const int loaded = DesignTable::copiesInMemory();
  for (int start = 0; start < 8; ++start) {
    loadTranslations();
    EXPECT_EQ(IncClass::getInterLanguage("goods_sort_config_name_8"), "Metal");
  }
  EXPECT_EQ(DesignTable::copiesInMemory(), loaded);
}

TEST_F(TextsTest, MissingOrBrokenTranslationsGiveWayToEnglish) {
  const TemporaryFolder noContent;
  // With an empty assets folder the cached texts are all there is: ru has none, and the es row
  // lacks its text cell.
  platform::device().assetFolder = noContent.path();
  cache("font_en_config", R"([[1,"k","English"]])");
  cache("font_fr_config", R"([[1,"k","French"]])");
  cache("font_es_config", R"([[1,"k"]])");
  for (const auto& [code, tip] : {std::pair{"ru", "config error：font_config"}, {"es", "值：k"}}) {
    // French is loaded first so that a failed load can't pass by keeping the language held before.
    Common::languageKey = LanguageKey::fr;
    loadTranslations();
    Common::languageKey = code;
    loadTranslations();
    EXPECT_EQ(IncClass::getInterLanguage("k"), "English");
    EXPECT_THAT(takeTips(), ElementsAre(EndsWith(tip)));
  }
}

TEST_F(TextsTest, TheTipAboutBrokenTranslationsMayItselfAskForOne) {
  cache("font_fr_config", "[[1]]");
  Common::languageKey = LanguageKey::fr;
  std::vector<std::string> titles;
  // Takes the place of the fixture's handler. It runs during the failed load and asks for a
  // wording itself; the single title below shows that this doesn't start the load and its tip over
  // again.
  setConfigErrorTip([&](const std::string&) { titles.push_back(translateWording("Notice")); });
  EXPECT_EQ(Inter(text::NoMetal), "Not enough metal.");
  EXPECT_THAT(titles, ElementsAre("Notice"));
  EXPECT_THAT(takeFaults(), testing::Each(testing::HasSubstr("font_config")));
}

TEST_F(TextsTest, NothingShippedIsBlankInAnyLanguage) {
  for (const char* code : {"en", "cn", "tc", "jp", "kr", "ru", "es", "pt", "fr"}) {
    SCOPED_TRACE(code);
    Common::languageKey = code;
    loadTranslations();
    for (auto row : language_config::GetList()) ASSERT_NE(Inter(row->Id), "") << row->Macro;
    for (auto row : equip_config::GetList()) ASSERT_NE(row->EquipName(), "") << row->Id;
    EXPECT_THAT(Inter(text::ServerOpensIn, "3:00"), testing::HasSubstr("3:00"));
  }
  // A broken table would let English stand in and pass the checks above, but it would leave a tip.
  EXPECT_THAT(takeTips(), IsEmpty());
}

// A captain's pack names the kind of ship he captains beside his Command figure: the two labels must not read alike.
TEST_F(TextsTest, APacksShipLabelIsNoWordOfTheCaptainsFigures) {
  for (const char* code : {"en", "cn", "tc", "jp", "kr", "ru", "es", "pt", "fr"}) {
    SCOPED_TRACE(code);
    Common::languageKey = code;
    loadTranslations();
    EXPECT_NE(translateWording("Commands"), translateWording("Command"));
  }
  // Where a word is a character or two, one character in common reads as the same word, «统领» beside «统率».
  for (const char* code : {"cn", "tc", "jp", "kr"}) {
    SCOPED_TRACE(code);
    Common::languageKey = code;
    loadTranslations();
    // Were both left untranslated, they would come back in English and fail too, as the C of
    // Command stands in Commands.
    const std::string label = translateWording("Commands");
    const std::string figure = translateWording("Command");
    for (std::size_t at = 0; at < figure.size();) {
      // Passes the bytes that continue a letter in UTF-8, each of the form 10xxxxxx: 统 is E7 BB
      // 9F, so next stops three bytes on.
      std::size_t next = at + 1;
      while (next < figure.size() && (static_cast<unsigned char>(figure[next]) & 0xC0) == 0x80) ++next;
      const std::string letter = figure.substr(at, next - at);
      if (letter != "\u2060") {  // the word joiner, which keeps a word whole
        EXPECT_EQ(label.find(letter), std::string::npos) << label << " shares " << letter << " with " << figure;
      }
      at = next;
    }
  }
}

// A Latin or Cyrillic capital made small, so that a term may begin a wording or stand inside one.
std::string withSmallInitial(std::string text) {
  // Plain char may be signed, which would make 0xC3 negative and spoil the comparisons below.
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  if (text.empty()) return text;
  if (byte(0) >= 'A' && byte(0) <= 'Z') {
    text[0] = static_cast<char>(byte(0) + 32);
  } else if (text.size() > 1 && byte(0) == 0xC3 && byte(1) >= 0x80 && byte(1) <= 0x9E) {
    text[1] = static_cast<char>(byte(1) + 32);  // À to Þ
  } else if (text.size() > 1 && byte(0) == 0xD0 && byte(1) >= 0x90 && byte(1) <= 0x9F) {
    text[1] = static_cast<char>(byte(1) + 32);  // А to П
  } else if (text.size() > 1 && byte(0) == 0xD0 && byte(1) >= 0xA0 && byte(1) <= 0xAF) {
    // Small р to я lie under the next lead byte: Р is D0 A0, р is D1 80. Adding 32, as for А to П,
    // would give C0, which can't continue a letter.
    text[0] = static_cast<char>(0xD1);  // Р to Я
    text[1] = static_cast<char>(byte(1) - 32);
  }
  return text;
}

// One thing has one name in every window: a wording that holds a term holds its translation whole, where «Búsqueda»
// stood for «Puntos de búsqueda» and «Potencia» for «Potencia de fuego».
TEST_F(TextsTest, AWordingThatHoldsATermHoldsItsTranslation) {
  const std::tuple<const char*, const char*, std::vector<const char*>> terms[] = {
      {"Firepower",
       "",
       {"Firepower +{0}", "Firepower {0}", "Firepower at most", "Firepower needed", "Firepower of your fleet"}},
      {"Wanted Points", "", {"Wanted points: {0}", "Wanted points {0}, uses left {1}", "Your wanted points"}},
      {"Command", "", {"Ship type: {0}\nCommand: {1}    Control: {2}\nPerception: {3}    Growth: {4}"}},
      {"Expedition",
       "",
       {"Expedition fleet returned", "Your fleet is back from its expedition and waits at the base for orders."}},
      // The raid rooms' column and the arena's and a new room's ship ranks, where Chinese read «品階» beside
      // «戰艦星級».
      {"Ranks", "ship", {"Ship ranks"}},
  };
  for (const char* code : {"cn", "tc", "jp", "kr", "ru", "es", "pt", "fr"}) {
    SCOPED_TRACE(code);
    Common::languageKey = code;
    loadTranslations();
    for (const auto& [term, context, wordings] : terms) {
      // The context goes with the term alone; the wordings are looked up without one.
      const std::string name = translateWording(term, context);
      for (const char* wording : wordings) {
        const std::string shown = translateWording(wording);
        // The term may stand inside a sentence, so its first letter may be small; the rest must
        // match to the byte.
        EXPECT_TRUE(shown.find(name) != std::string::npos || shown.find(withSmallInitial(name)) != std::string::npos)
            << shown << " lacks " << name;
      }
    }
  }
}

// A word must not name another thing: a ship's film is a show of its flight, where Simplified Chinese read «掠袭», a
// raid, and Japanese «一撃離脱», a hit-and-run; a guild's room counts civilization, where Chinese read «空位», free
// seats, and Japanese «空き» above figures like 11000.
TEST_F(TextsTest, AChineseOrJapaneseWordNamesWhatItsWindowShows) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"tc", "Fly-by", "飛行展示"},
      {"cn", "Fly-by", "飞行展示"},
      {"jp", "Fly-by", "飛行展示"},
      {"tc", "Civilization room", "可容文明"},
      {"cn", "Civilization room", "可容文明"},
      {"jp", "Civilization room", "文明枠"},
  };
  for (const auto& [code, english, expected] : cases) {
    SCOPED_TRACE(code);
    Common::languageKey = code;
    loadTranslations();
    EXPECT_EQ(replaceAll(translateWording(english), "\u2060", ""), expected);  // without the word joiners
  }
}

// Chinese has no blanks between its words: the catalogs keep each listed word on one line, where a line ended
// «邀請你加» and the next began «入公會».
TEST_F(TextsTest, AChineseWordOfTheCatalogsStaysOnOneLine) {
  const std::tuple<const char*, float, std::vector<std::string>> cases[] = {
      {"tc", 120, {"{0}邀請你", "加入公會", "{1}。是否", "申請加入？"}},
      {"cn", 160, {"{0}邀请你加入", "公会{1}。是否", "申请加入？"}},
  };
  for (const auto& [code, width, expected] : cases) {
    SCOPED_TRACE(code);
    Common::languageKey = code;
    loadTranslations();
    // No arguments are filled in: {0} and {1} stay in the text and take up width as they are.
    const std::string invite = translateWording("{0} invites you to the guild {1}. Ask to join?");
    const auto shaped = platform::shapeText(std::vector{platform::TextRun{invite}},
                                            {.wrapWidth = width, .language = platform::TextLanguage::Chinese});
    std::vector<std::string> lines;
    for (const auto& line : shaped->lines) {
      // The line's byte range counts the joiners, three bytes each, so they are removed after the
      // cut.
      lines.push_back(replaceAll(invite.substr(line.firstByte, line.endByte - line.firstByte), "\u2060", ""));
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST_F(TextsTest, TheServersListAnswersInTheChosenLanguageAndSurvivesBadReplies) {
  ASSERT_TRUE(readServerTexts(R"([{"key":"a","ch":"简","tw":"繁","en":"","ru":null}, {"key":"a","en":"second"}, {}])"));
  // One bad entry rejects the whole reply, and the list held before stays.
  for (const char* body : {"", "null", "<html>", "{}", R"([{"key":"a"}, 1])"}) EXPECT_FALSE(readServerTexts(body));
  // The list has its own names for languages: cn and ch read "ch", tc reads "tw". A blank, a null,
  // a missing field or an unknown code gives the key. The second entry for the same key is not
  // used, though it has an English text.
  const std::pair<const char*, const char*> cases[] = {{"cn", "简"}, {"ch", "简"}, {"tc", "繁"}, {"en", "a"},
                                                       {"ru", "a"},  {"fr", "a"},  {"xx", "a"}};
  for (const auto& [code, shown] : cases) {
    Common::languageKey = code;
    EXPECT_EQ(IncClass::getServerLanguage("a"), shown) << code;
  }
  Common::languageKey = LanguageKey::cn;
  // An empty array is a good reply, so unlike the bad ones it does clear the list.
  ASSERT_TRUE(readServerTexts("[]"));
  EXPECT_EQ(IncClass::getServerLanguage("a"), "a");
}

}  // namespace
}  // namespace pelundo
