// The helpers that turn values and records into texts.

#include <functional>
#include <span>
#include <vector>

#include "app/amounts.h"
#include "app/attributes.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/effects.h"
#include "app/map_location.h"
#include "app/map_names.h"
#include "app/names.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/task_title.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/translation.h"
#include "config/language.h"
#include "harness/fake_features.h"
#include "harness/written_figures.h"
#include "protocol/200_main.h"
#include "protocol/proto_equip_info.h"
#include "protocol/proto_magic_base_info.h"
#include "protocol/proto_user_info.h"
#include "tables/battle_type_config.h"
#include "tables/equip_config.h"
#include "tables/task_config.h"
#include "texts/app/units.h"
#include "texts/campwar/event_win.h"
#include "texts/dispatch/fleet_list.h"
#include "texts/guild/fort.h"
#include "texts/guild/join_league_win.h"
#include "texts/hud/goods.h"
#include "texts/modes/chess.h"
#include "texts/shop/promotion.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

using namespace IncClass;
using Wording = HelperTest;

/// The texts, each as it is shown, one after another between bars, as a case's expected text writes them.
template <class... Texts>
std::string barred(const Texts&... texts) {
  std::string all;
  bool first = true;
  ((all += first ? "" : "|", all += std::string_view(texts), first = false), ...);
  return all;
}

/// What `show` gives in `language`.
struct InLanguage {
  const char* language;
  std::string (*show)();
  const char* text;
};

void expectInEachLanguage(std::span<const InLanguage> cases) {
  for (const InLanguage& each : cases) {
    Common::languageKey = each.language;
    loadTranslations();
    // As the player reads it: the word joiners that keep a word of Chinese on one line show nothing.
    EXPECT_EQ(replaceAll(each.show(), "\u2060", ""), each.text) << each.language;
  }
  Common::languageKey = LanguageKey::en;
  loadTranslations();
}

/// What one wording shows, in each of the languages listed with its text.
struct Said {
  const char* language;
  const char* text;
};

void expectEachLanguageSays(std::string (*show)(), std::span<const Said> said) {
  std::vector<InLanguage> cases;
  for (const Said& each : said) cases.push_back({each.language, show, each.text});
  expectInEachLanguage(cases);
}

TEST_F(Wording, Durations) {
  struct Case {
    std::string (*format)(std::int64_t);
    int value;
    const char* text;
  };
  const Case cases[] = {
      {secondToTime, 3725, "01:02:05"},
      {secondToTime, 90000, "25:00:00"},
      {secondToTime, -5, "00:00:00"},
      {secondToTime99, 359999, "99:59:59"},
      {secondToTime99, 360000, "99+:00:00"},
      {secondToDayTime, 86399, "23:59:59"},
      {secondToDayTime, 90061, "1d 01:01:01"},
      {secondToTime2, 3725, "62:05"},
      {secondToTime2, 90000, "1500:00"},
      {secondToTime3, 90001, "1500m1s"},
      {secondToTime3, -3, "0s"},
      {secondToOneTime, 3600, "1h"},
      {secondToOneTime, 3599, "59m"},
      {secondToOneTime, 0, ""},
      {minuteToTime, 1500, "25 h 0 min"},
      {minuteToTime, 30, "0 h 30 min"},
      {minuteToTime, 60, "1 h 0 min"},
      {secondToTimeInof, 59, "1 min ago"},
      {secondToTimeInof, 3600, "1 h ago"},
      {secondToTimeInof, 86400, "1 d ago"},
      {secondToTimeHourMinute, 150, "2 min"},
      {convertLongToDateTimeStr, 0, "1970-1-1 08:00:00"},
  };
  for (const Case& each : cases) EXPECT_EQ(each.format(each.value), each.text);
  EXPECT_EQ(secondToTimeHourMinute(std::chrono::seconds(150)), "3 min");
}

TEST_F(Wording, UnitsAndLevelsComeInEachLanguagesOwnOrder) {
  const auto days = [] { return barred(secondToDayTime(172798), secondToTimeInof(3 * 86400)); };
  const auto seconds = [] { return barred(secondToTime3(65), secondToOneTime(59)); };
  const InLanguage cases[] = {
      {"en", [] { return barred(showLevel(12), showCount(3), showPerSecond("12.5")); }, "Lv.12|x3|12.5/s"},
      {"en", [] { return barred(secondToDayTime(90061), showPerMinute("40")); }, "1d 01:01:01|40/min"},
      {"cn", [] { return barred(showLevel(12), secondToDayTime(90061)); }, "12级|1天 01:01:01"},
      // A count-down writes its days, hours, minutes and seconds as the language writes them elsewhere, as a row's
      // age does, each figure kept to its unit.
      {"es", days, "1\u00A0d 23:59:58|hace 3\u00A0d"},
      {"fr", days, "1\u00A0j 23:59:58|il y a 3\u00A0j"},
      {"pt", [] { return barred(secondToDayTime(172800), secondToTimeInof(3 * 86400)); },
       "2\u00A0d 00:00:00|há 3\u00A0d"},
      {"pt", [] { return barred(secondToOneTime(7200), secondToOneTime(300), secondToTimeHourMinute(300)); },
       "2\u00A0h|5\u00A0min|5\u00A0min"},
      {"es", seconds, "1\u00A0min 5\u00A0s|59\u00A0s"},
      {"fr", seconds, "1\u00A0min 5\u00A0s|59\u00A0s"},
      {"pt", seconds, "1\u00A0min 5\u00A0s|59\u00A0s"},
      {"cn", [] { return barred(secondToTime3(65), showPerSecond("12.5")); }, "1分5秒|12.5/秒"},
      {"ru", [] { return barred(showLevel(12), secondToOneTime(3600)); }, "Ур.\u00A012|1\u00A0ч"},
      {"ru", [] { return barred(secondToTime3(65), showPerMinute("40")); }, "1\u00A0мин 5\u00A0с|40/мин"},
  };
  expectInEachLanguage(cases);
}

// Every text that the client makes of a figure and a unit, in the nine languages: where a language sets them apart it
// does so by a no-break space, which no line breaks at; where it writes them together no space stands between; and
// English keeps the short forms of its count-downs.
TEST_F(Wording, EachLanguageSetsAFigureAndItsUnitAsItWritesThem) {
  const auto all = [] {
    return barred(secondToDayTime(90061), secondToTime3(65), secondToOneTime(7200), secondToOneTime(300),
                  secondToOneTime(59), minuteToTime(90), secondToTimeHourMinute(300), secondToTimeInof(3 * 86400),
                  secondToTimeInof(7200), Inter(text::SecondsSpaced, showDecimal(1.5F, 1)),
                  showPerSecond(showDecimal(12.5F, 1)), showPercent(6.0F, 1));
  };
  const Said said[] = {
      {"en", "1d 01:01:01|1m5s|2h|5m|59s|1 h 30 min|5 min|3 d ago|2 h ago|1.5 s|12.5/s|6.0%"},
      {"cn", "1天 01:01:01|1分5秒|2小时|5分钟|59秒|1小时30分|5分钟|3天前|2小时前|1.5秒|12.5/秒|6.0%"},
      {"tc", "1天 01:01:01|1分5秒|2小時|5分|59秒|1小時30分|5分鐘|3天前|2小時前|1.5秒|12.5/秒|6.0%"},
      {"jp", "1日 01:01:01|1分5秒|2時間|5分|59秒|1時間30分|5分|3日前|2時間前|1.5秒|12.5/秒|6.0%"},
      {"kr", "1일 01:01:01|1분 5초|2시간|5분|59초|1시간 30분|5분|3일 전|2시간 전|1.5초|12.5/초|6.0%"},
      {"ru",
       "1\u00A0д 01:01:01|1\u00A0мин 5\u00A0с|2\u00A0ч|5\u00A0мин|59\u00A0с|1\u00A0ч 30\u00A0мин"
       "|5\u00A0мин|3\u00A0д назад|2\u00A0ч назад|1,5\u00A0с|12,5/с|6,0%"},
      {"es",
       "1\u00A0d 01:01:01|1\u00A0min 5\u00A0s|2\u00A0h|5\u00A0min|59\u00A0s|1\u00A0h 30\u00A0min"
       "|5\u00A0min|hace 3\u00A0d|hace 2\u00A0h|1,5\u00A0s|12,5/s|6,0%"},
      {"pt",
       "1\u00A0d 01:01:01|1\u00A0min 5\u00A0s|2\u00A0h|5\u00A0min|59\u00A0s|1\u00A0h 30\u00A0min"
       "|5\u00A0min|há 3\u00A0d|há 2\u00A0h|1,5\u00A0s|12,5/s|6,0%"},
      {"fr",
       "1\u00A0j 01:01:01|1\u00A0min 5\u00A0s|2\u00A0h|5\u00A0min|59\u00A0s|1\u00A0h 30\u00A0min"
       "|5\u00A0min|il y a 3\u00A0j|il y a 2\u00A0h|1,5\u00A0s|12,5/s|6,0\u202F%"},
  };
  expectEachLanguageSays(all, said);
}

// A fortress's state while it is built reads as building work, not as something on the rise; a freighter or a fleet
// sent out is dispatched, where the plain "Send" of a message reads as transmitting («发送», «送信») or teleporting
// («傳送»); and the guild's refusal names its room as the guild list's column does («可容文明», not «文明度»).
TEST_F(Wording, FortressStatesSendingShipsAndTheGuildsRoomReadAsMeant) {
  const auto words = [] {
    return barred(split(Inter(text::FortressStates), '|')[1], translateWording("Send", "dispatch"),
                  translateWording("Send"));
  };
  const InLanguage cases[] = {
      {"en", words, "Rising|Send|Send"},
      {"cn", words, "建造中|派遣|发送"},
      {"tc", words, "建造中|派遣|傳送"},
      {"jp", words, "建設中|派遣|送信"},
      {"kr", words, "건설 중|파견|보내기"},
      {"ru", words, "Строится|Отправить|Отправить"},
      {"es", words, "En construcción|Enviar|Enviar"},
      {"pt", words, "Em construção|Enviar|Enviar"},
      {"fr", words, "En construction|Envoyer|Envoyer"},
      {"cn", [] { return Inter(text::GuildNoRoom, 3); }, "该公会的可容文明不足3。"},
      {"tc", [] { return Inter(text::GuildNoRoom, 3); }, "該公會的可容文明不足3。"},
  };
  expectInEachLanguage(cases);
}

// A fleet at the guild's fort battle is in the state that names the fort as its battle reports do, in the fleet list
// and the list of battles under way, where it named the guild's fortress («ギルド要塞», «Крепость гильдии»), the
// cross-server battle's.
TEST_F(Wording, AFleetAtTheGuildsFortBattleNamesTheFortAsItsReportsDo) {
  const auto words = [] {
    return barred(getTeamState(ArmyState::LeagueBaseBattle),
                  battle_type_config::GetObj(BattleType::Server_LeagueBase)->Name());
  };
  const Said said[] = {
      {"en", "Guild fort|Guild Fort"},
      {"cn", "公会要塞|公会要塞"},
      {"tc", "公會要塞|公會要塞"},
      {"jp", "ギルド砦|ギルド砦"},
      {"kr", "길드 요새|길드 요새"},
      {"ru", "Форт гильдии|Форт гильдии"},
      {"es", "Fuerte del gremio|Fuerte del gremio"},
      {"pt", "Forte da guilda|Forte da guilda"},
      {"fr", "Fort de guilde|Fort de guilde"},
  };
  expectEachLanguageSays(words, said);
}

// The buttons that set out against a camp's task on the map and a mystery room's point read as the verb that every
// other attack button reads, where the Spanish, Portuguese, French and Russian gave the noun («Ataque», «Attaque»,
// «Атака»).
TEST_F(Wording, TheAttackButtonsOfACampTaskAndAMysteryPointReadAsAnAction) {
  const auto words = [] {
    return barred(Inter(text::CampTaskAttack), Inter(text::EventAttack), translateWording("Attack", "action"));
  };
  const Said said[] = {
      {"en", "Attack|Attack|Attack"}, {"cn", "攻击|攻击|攻击"},       {"tc", "攻擊|攻擊|攻擊"},
      {"jp", "攻撃|攻撃|攻撃"},       {"kr", "공격|공격|공격"},       {"ru", "Атаковать|Атаковать|Атаковать"},
      {"es", "Atacar|Atacar|Atacar"}, {"pt", "Atacar|Atacar|Atacar"}, {"fr", "Attaquer|Attaquer|Attaquer"},
  };
  expectEachLanguageSays(words, said);
}

// A place in the fort battle's honour ranks reads as a place in every language, the first as the later ones, where the
// French wrote the first «1e».
TEST_F(Wording, AFortRankReadsAsAPlaceInEveryLanguage) {
  const auto places = [] { return barred(Inter(text::FortOwnRank, 1), Inter(text::FortOwnRank, 2)); };
  const Said said[] = {
      {"en", "#1|#2"},       {"cn", "第1名|第2名"}, {"tc", "第1名|第2名"},
      {"jp", "1位|2位"},     {"kr", "1위|2위"},     {"ru", "1-й|2-й"},
      {"es", "n.º 1|n.º 2"}, {"pt", "1.º|2.º"},     {"fr", "n°\u00A01|n°\u00A02"},
  };
  expectEachLanguageSays(places, said);
}

// The help on a captain's growth names the three figures that it raises as the captain's card names them, where the
// English said "insight" for the figure that the card calls "Perception".
TEST_F(Wording, TheGrowthHelpNamesTheFiguresAsTheCaptainsCardDoes) {
  for (const char* language : {"en", "es", "fr", "pt", "cn", "tc", "jp", "kr"}) {
    Common::languageKey = language;
    loadTranslations();
    const auto lower = [](std::string text) {
      for (char& each : text) each = static_cast<char>(std::tolower(static_cast<unsigned char>(each)));
      return text;
    };
    const std::string help = lower(Inter(text::CaptainGrowthHelp));
    // The card's lines hold "Name: {n}" pairs; the ship type comes first and the growth itself last.
    const std::string card = Inter(text::CaptainStats, "|", "|", "|", "|", "|");
    std::vector<std::string> names;
    // French sets its colon apart by a no-break space.
    for (const std::string& part : split(replaceAll(card, "\n", "|"), '|')) {
      std::string name = part;
      for (const char* mark : {"\uFF1A", ":", "\u00A0", "\u202F"}) name = replaceAll(name, mark, "");
      name = trimmed(name);
      if (!name.empty()) names.push_back(lower(name));
    }
    ASSERT_EQ(names.size(), 5U) << language << ": " << card;
    for (int each = 1; each <= 3; ++each)
      EXPECT_NE(help.find(names[each]), std::string::npos) << language << ": " << names[each];
  }
  Common::languageKey = LanguageKey::en;
  loadTranslations();
}

TEST_F(Wording, TheGameClockIsTheSameInEveryZone) {
  const SteppedClock farWest(kServerTime, -7 * 3600);
  EXPECT_EQ(LiunxTimeToDateTime(kServerTime).hour, 12);
  EXPECT_EQ(DateTimeToLinuxTime(LiunxTimeToDateTime(kServerTime)), kServerTime);
}

TEST_F(Wording, ShortAmounts) {
  const std::pair<int, const char*> cases[] = {{999, "999"},        {1000, "1.0K"},          {1250, "1.3K"},
                                               {999998, "1000.0K"}, {2147483647, "2147.5M"}, {-5000, "-5000"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(conversionResNum(amount), text);
  Common::languageKey = "cn";
  EXPECT_EQ(conversionResNum(9999), "9999");
  EXPECT_EQ(conversionResNum(12345), "1.2" + Inter(text::TenThousandUnit));
  EXPECT_EQ(conversionResNum(123456789), "1.2" + Inter(text::HundredMillionUnit));
}

// The unit goes by the amount alone: what rounds to a thousand of it stays in it, 999,950 reads "1000.0K" and
// 99,999,999 (which single precision holds as 100,000,000) ten thousand of the ten-thousand unit.
TEST_F(Wording, ShortAmountsAtTheEdgesOfTheirUnitsInEachLanguage) {
  const auto edges = [] {
    return barred(conversionResNum(9'999), conversionResNum(999'949), conversionResNum(999'950),
                  conversionResNum(1'000'000), conversionResNum(99'990'000), conversionResNum(99'999'999),
                  conversionResNum(100'000'000));
  };
  const Said said[] = {
      {"en", "10.0K|999.9K|1000.0K|1.0M|100.0M|100.0M|100.0M"},
      {"tc", "10.0K|999.9K|1000.0K|1.0M|100.0M|100.0M|100.0M"},
      {"fr", "10,0\u00A0k|999,9\u00A0k|1000,0\u00A0k|1,0\u00A0M|100,0\u00A0M|100,0\u00A0M|100,0\u00A0M"},
      {"es", "10,0K|999,9K|1000,0K|1,0M|100,0M|100,0M|100,0M"},
      {"pt", "10,0K|999,9K|1000,0K|1,0M|100,0M|100,0M|100,0M"},
      {"ru",
       "10,0\u00A0тыс.|999,9\u00A0тыс.|1000,0\u00A0тыс.|1,0\u00A0млн|100,0\u00A0млн|100,0\u00A0млн|100,0\u00A0млн"},
      {"cn", "9999|100.0万|100.0万|100.0万|9999.0万|10000.0万|1.0亿"},
      {"jp", "9999|100.0万|100.0万|100.0万|9999.0万|10000.0万|1.0億"},
      {"kr", "9999|100.0만|100.0만|100.0만|9999.0만|10000.0만|1.0억"},
  };
  expectEachLanguageSays(edges, said);
}

// U+202F and U+00A0: the narrow and the ordinary space that does not break.
TEST_F(Wording, NumbersTakeTheMarksOfEachLanguage) {
  const auto shortAmounts = [] { return barred(conversionResNum(186'400), conversionResNum(1'234'567)); };
  const auto fractions = [] { return barred(showPro(1, 8, 1), showDecimal(2.675, 2), showNumber(0.1F * 100)); };
  const auto separators = [] { return barred(showGrouped(1'234'567), showGrouped(-123'456), showGrouped(999)); };
  const auto rate = [] { return barred(showPerSecond(showDecimal(12.46F, 1)), showPercent(6.0F, 1)); };
  const InLanguage cases[] = {
      {"en", shortAmounts, "186.4K|1.2M"},
      {"en", fractions, "12.5%|2.68|10"},
      {"en", separators, "1,234,567|-123,456|999"},
      {"fr", shortAmounts, "186,4\u00A0k|1,2\u00A0M"},
      {"fr", fractions, "12,5\u202F%|2,68|10"},
      {"fr", separators, "1\u202F234\u202F567|-123\u202F456|999"},
      {"fr", rate, "12,5/s|6,0\u202F%"},
      {"es", shortAmounts, "186,4K|1,2M"},
      {"es", fractions, "12,5%|2,68|10"},
      {"es", separators, "1.234.567|-123.456|999"},
      {"pt", shortAmounts, "186,4K|1,2M"},
      {"pt", rate, "12,5/s|6,0%"},
      {"pt", separators, "1.234.567|-123.456|999"},
      {"ru", shortAmounts, "186,4\u00A0тыс.|1,2\u00A0млн"},
      {"ru", rate, "12,5/с|6,0%"},
      {"ru", separators, "1\u00A0234\u00A0567|-123\u00A0456|999"},
      {"tc", shortAmounts, "186.4K|1.2M"},
      {"tc", fractions, "12.5%|2.68|10"},
      {"kr", shortAmounts, "18.6만|123.5만"},
      {"kr", [] { return barred(conversionResNum(123'456'789), showGrouped(1'234'567)); }, "1.2억|1,234,567"},
      {"jp", [] { return barred(conversionResNum(123'456'789), showPro(1, 3, 2)); }, "1.2億|33.33%"},
      {"cn", rate, "12.5/秒|6.0%"},
  };
  expectInEachLanguage(cases);
}

// A whole count of ten thousands keeps its one decimal, "20.0万" beside "20.5万", as every short amount does, and a
// span under an hour still names its hours, "0小时30分". Traditional Chinese counts in thousands, as English does.
TEST_F(Wording, WholeUnitsAndShortSpansKeepTheirForm) {
  const auto amounts = [] {
    return barred(conversionResNum(200'000), conversionResNum(205'000), conversionResNum(310'000'000));
  };
  const auto spans = [] { return barred(minuteToTime(30), minuteToTime(90)); };
  const InLanguage cases[] = {
      {"cn", amounts, "20.0万|20.5万|3.1亿"},  {"cn", spans, "0小时30分|1小时30分"},
      {"jp", amounts, "20.0万|20.5万|3.1億"},  {"jp", spans, "0時間30分|1時間30分"},
      {"kr", amounts, "20.0만|20.5만|3.1억"},  {"kr", spans, "0시간 30분|1시간 30분"},
      {"tc", amounts, "200.0K|205.0K|310.0M"}, {"tc", spans, "0小時30分|1小時30分"},
  };
  expectInEachLanguage(cases);
}

TEST(Percentages, HalvesGoToEvenAndNothingOfNothingIsZero) {
  EXPECT_EQ(showPro(1, 3, 2), "33.33%");
  EXPECT_EQ(showPro(1, 8, 1), "12.5%");
  EXPECT_EQ(showPro(1, 8, 0), "12%");
  EXPECT_EQ(showPro(0, 0, 1), "0%");
}

TEST_F(Wording, SharedPlacesAreSpeltOutOrLeftAlone) {
  EXPECT_EQ(replaceChatLocation("meet <ls>[2,120,34]<le> now"), "meet  now[FFD33C]Orion Reach (120,34)[-]");
  EXPECT_EQ(replaceChatLocation("<ls>[2,120]<le>"), "[FFD33C]Cradle Drift (0,0)[-]");
  for (const char* broken : {"<ls>[2,x,3]<le>", "<le> <ls>[2,1,3]", "<le>", "<ls>", "plain"}) {
    EXPECT_EQ(replaceChatLocation(broken), broken);
  }
  EXPECT_EQ(showMapLocationX(200), 1);
  EXPECT_EQ(showMapLocationX(201), 2);
  EXPECT_EQ(showMapLocationY(-199), 0);
}

TEST_F(Wording, ForeignersGoByTheirNicknames) {
  const auto parameter = [](const char* language) {
    const auto record = makeRef<proto_parameter_info>();
    record->stored_name = "Name";
    record->stored_nickname_info = "Nick";
    record->server_language = language;
    return record;
  };
  const auto group = parameter("");
  group->name_list = {parameter("en"), parameter("ru")};
  EXPECT_EQ(addSystemTip("{0} {1} {2}", {parameter(""), parameter("ru"), group}), "Name Nick Name,Nick");
  EXPECT_EQ(addSystemTip("{0} {1}", {group}), "");
  // What the lists hold absent reads as nothing, in its place.
  group->name_list.insert(0, nullptr);
  EXPECT_EQ(addSystemTip("{0}|{1}|{2}", {nullptr, parameter("ru"), group}), "|Nick|Name,Nick");

  const auto guild = makeRef<proto_short_guild_info>();
  guild->stored_guild_name = "Guild";
  guild->stored_guild_nickname = "GLD";
  for (const auto& [language, name] : {std::pair{"en", "Guild"}, {"ru", "R-GLD"}, {"", "GLD"}}) {
    guild->server_language = language;
    EXPECT_EQ(getGuildName(guild), name);
  }
}

TEST_F(Wording, ListsKeptInOneTextHaveAnEntryForEveryValue) {
  EXPECT_EQ(getTeamState(ArmyState::AncientRelicsSafe), "Sheltered");
  EXPECT_EQ(getTeamState(14), "");
  EXPECT_NE(getVipTitle(15), "");
  EXPECT_EQ(getVipTitle(-1) + getVipTitle(99) + getCivilizationName(4) + getCivilizationName(-1), "");
}

TEST_F(Wording, MapObjectsAreNamedAndMarkedByKindAndSide) {
  const auto object = makeRef<proto_map_info>();
  object->sort_id = MapItemSort::City;
  object->res_id = 101;
  object->map_area_id = kFightArea;
  EXPECT_EQ(getMapResName(object), "");
  object->city_info = makeRef<proto_map_city_info>();
  object->city_info->short_user_name->stored_user_nickname = "Nick";
  EXPECT_EQ(getMapResName(object), "Nick");

  EXPECT_EQ(getMapItemMiniIcon(object), "MapTipIcon1");
  Common::userVo->world_camp_id = object->short_guild_info->world_camp_id = 2;
  object->short_guild_info->server_language = "en";
  EXPECT_EQ(getMapItemMiniIcon(object), "MapTipIcon6");
  object->map_area_id = MapAreaId::AncientRelic;
  EXPECT_EQ(getMapItemMiniIcon(object), "MapTipIcon1");
  object->user_id = kUserId;
  EXPECT_EQ(getMapItemMiniIcon(object), "MapTipIcon11");

  object->sort_id = MapItemSort::Planet;
  object->id = 201;
  object->map_area_id = kFightArea;
  EXPECT_EQ(getMapResName(object), "Orion Reach-Calder");

  const auto mark = Main::Instance->node().addChild("mark")->attach<Sprite>();
  for (object->sort_id = 1; object->sort_id <= MapItemSort::SafeGate; ++object->sort_id) {
    mark->setSprite(getMapItemMiniIcon(object));  // a picture that is missing fails the test
  }
}

TEST_F(Wording, TaskTitlesNameTheirTargetsBySort) {
  const task_config& twoBlanks = *task_config::GetObj(1003);
  const auto title = [&](int sort, int toolId, int needNum) {
    const auto task = makeRef<proto_task_info>();
    task->task_sort_id = sort;
    task->tool_id = toolId;
    task->need_num = needNum;
    return getTaskTitle(task, twoBlanks);
  };
  EXPECT_EQ(title(11, 3, 2), "Build ships: Cruiser x2");
  // A target's count is written in full with the thousands apart, as a goal without a target is.
  EXPECT_EQ(title(11, 3, 2500), "Build ships: Cruiser x2,500");
  EXPECT_EQ(title(12, 5, 2), "Build ships: 5 x2");
  EXPECT_EQ(title(11, 0, 2), "Build ships: any kind x2");
  EXPECT_THAT(title(29, 1, 4), testing::EndsWith("xLv.4"));
  EXPECT_EQ(title(1, 1, 2), "Build ships: Command Core x2");
  for (const std::string& unfilled : {title(1, 1, 1), title(23, 201, 2), title(4, 1, 2), title(99, 1, 2)}) {
    EXPECT_EQ(unfilled, twoBlanks.StrInfo());
  }
}

// A goal and its progress are written in full, with each language's thousands apart, as amounts are elsewhere.
TEST_F(Wording, TaskGoalsWriteTheirFiguresInEachLanguage) {
  const auto powerGoal = [] {
    const auto task = makeRef<proto_task_info>();
    task->task_id = 3001;
    task->task_sort_id = 53;
    task->now_num = 48'600;
    task->need_num = 200'000;
    return getTaskProgressTitle(task);
  };
  const Said said[] = {
      {"en", "Reach 200,000 power\u00A0(48,600/200,000)"},
      {"fr", "Atteindre 200\u202F000 de puissance\u00A0(48\u202F600/200\u202F000)"},
      {"es", "Alcanzar 200.000 de poder\u00A0(48.600/200.000)"},
      {"pt", "Alcançar 200.000 de poder\u00A0(48.600/200.000)"},
      {"ru", "Наберите мощь 200\u00A0000\u00A0(48\u00A0600/200\u00A0000)"},
      {"cn", "战力达到200,000\u00A0(48,600/200,000)"},
      {"tc", "戰力達到200,000\u00A0(48,600/200,000)"},
      {"jp", "戦力200,000に到達する\u00A0(48,600/200,000)"},
      {"kr", "전투력 200,000 달성\u00A0(48,600/200,000)"},
  };
  expectEachLanguageSays(powerGoal, said);
}

TEST_F(Wording, RankColoursAndStars) {
  EXPECT_EQ(rankColor("a", 6) + rankColor("b", 7) + rankColor("c", 1), "[FF9F15]a[-][C4C4C4]b[-][C4C4C4]c[-]");
  EXPECT_EQ(getAttribRankColor("", 1, 4), "[5FC3F8][-]");
  EXPECT_EQ(getAttribRankColor("", 9, 4), "[FFD33C][-]");
  EXPECT_EQ(getAttribRankColor("", 0, 0), "[2CFF72][-]");

  const auto stars = Main::Instance->node().addChild("stars")->attach<Sprite>();
  setStarImg(stars, 1);
  EXPECT_FALSE(stars->active());
  setStarImg(stars, 6);
  EXPECT_EQ(concat(stars->width(), stars->spriteName()), "120Icon_ShipRank_1");
  setStarImg(stars, 7);
  EXPECT_EQ(concat(stars->width(), stars->spriteName()), "24Icon_ShipRank_2");
}

TEST_F(Wording, MailAddresses) {
  EXPECT_TRUE(checkIsEMail("  ann.lee@mail.example.org "));
  for (const std::string bad : {"ann@example.c", "ann@example", "@example.org"}) EXPECT_FALSE(checkIsEMail(bad)) << bad;
  EXPECT_FALSE(checkIsEMail(std::string(1'000'000, 'a')));
}

TEST_F(Wording, ATranslationIsAskedForOnceAndKeptUnderTheWholeText) {
  Node& row = Main::Instance->node().addChild("row");
  Node& buttonNode = row.addChild("transBt");
  buttonNode.attach<Sprite>()->setLooks("Chat_Translate_0", "Chat_Translate_1", "");
  const auto button = buttonNode.attach<Button>();
  const auto label = row.addChild("label")->attach<Label>();
  const std::string source(1200, 'x');
  bool isTrans = false;

  transTxt(2, button, label, source, isTrans);
  EXPECT_EQ(button->normalSprite(), "Chat_Translate_1");
  const auto request = takeSent<send_chat_translate>();
  EXPECT_EQ(request->info, source.substr(0, 1000));
  EXPECT_EQ(request->key, getMd5Hash(source));
  EXPECT_FALSE(button->active());

  cacheTranslation(request->key, "translated");
  transTxt(2, button, label, source, isTrans);
  EXPECT_EQ(label->text(), source);
  transTxt(2, button, label, source, isTrans);
  EXPECT_EQ(label->text(), "translated");
  EXPECT_FALSE(takeSent<send_chat_translate>());
  Common::systemLanguageKey = "other";
  EXPECT_EQ(cachedTranslation(request->key), "");
}

/// "type=value" for each line.
std::string summary(const List<EquipEff>& lines) {
  List<std::string> parts;
  for (const EquipEff& line : lines) parts.push_back(concat(line.eff_type, "=", line.eff_str));
  return join(parts, " ");
}

TEST_F(Wording, EveryAttributeOfAnEquipmentRowHasItsLineInOrder) {
  equip_config row = *equip_config::GetObj(1101);
  row.Atk = 12.34F, row.Hit = 3, row.Dodge = 0.03F, row.Hp = 2, row.AtkRange = 5, row.Continue_Time = 7500;
  row.TargertNum = 6, row.LessDodge = 0.08F, row.SkillNum = 9, row.Scope = 10, row.ArmyNum = 11, row.Less = 0.12F;
  row.LessHit = 0.13F, row.LessRebound = 0.14F, row.CoolTime = 15000, row.InitialCoolTime = 16000;
  row.LessSpeed = 0.17F, row.Atk_Pro = 0.18F, row.Hp_Pro = 0.19F, row.LossCoolTime = 0.2F;
  const std::string tail = "12=12.0% 13=13.0 14=14.0% 15=15.0 s 16=16.0 17=17.0% 18=18.0% 19=19.0% 20=20.0%";
  EXPECT_EQ(summary(getEquipInfo(row)), "1=12.3 4=300.0 3=3.0 2=2 5=5 7=7.5 6=6 8=8.0 10=10 " + tail);

  row.SkillId = 5, row.Atk = 0.25F, row.Hit = 3.5F;
  EXPECT_EQ(summary(getEquipInfo(row)), "1=25.0% 4=Sure hit 3=3.0 5=5 7=7.5 6=6 8=8.0 9=9 10=10 11=11 " + tail);
  row.Lv = 0;
  EXPECT_EQ(summary(getEquipInfo(row)), "0=");
}

TEST_F(Wording, ReportedEquipmentCountsItsPieces) {
  const auto equip = makeRef<proto_equip_info>();
  equip->lv = 1, equip->atk = 10, equip->hit = 0.1F;
  EXPECT_EQ(summary(getEquipInfo(equip, 3)), "1=30.0 4=10.0");

  const auto other = makeRef<proto_equip_info>();
  other->atk = 5, other->hit = 0.3F, other->hp = 100;
  List<Ref<proto_goods_info>> fitted;
  for (const auto& piece : {equip, other, Ref<proto_equip_info>{}}) {
    fitted.push_back(makeRef(proto_goods_info{.now_equip_info = piece}));
  }
  // A piece that the list holds absent adds nothing.
  fitted.insert(0, nullptr);
  EXPECT_EQ(summary(getEquipInfoByEquipList(fitted)), "1=15.0 4=30.0");

  equip->skill_id = 33;
  EXPECT_EQ(getEquipInfo(equip, 3)[0].eff_str, "10");
  equip_config row = *equip_config::GetObj(1101);
  row.SkillId = 33, row.Atk = 10;
  EXPECT_EQ(getEquipInfo(row)[0].eff_str, "1000.0%");
}

// The pieces that many windows share write an amount as the HUD writes the fleet's power, with its thousands apart in
// the marks of the language: the gems of every window's resource bar, a count, a number that rolls to its target,
// and a whole value of an equipment's row.
TEST_F(Wording, EveryWindowsSharedAmountsHaveTheirThousandsApart) {
  constexpr int kAmount = 12'450;
  constexpr int kHitPoints = 2;  // the type of an equipment's line of hit points
  templates::add(R"(<Stack name="FigureBar" size="700 60"><ResourceBar name="topResBox"/></Stack>)", "figure_bar.xml");
  const WrittenFigure places[] = {
      {"the resource bar's gems",
       [] {
         Common::userVo->money = kAmount;
         Node& bar = addTemplate("FigureBar", *Main::Instance);
         refreshRes(bar);
         const std::string shown = bar.get<Label>("topResBox/money/numLab")->text();
         bar.destroy();
         return shown;
       }},
      {"a count", [] { return showCount(kAmount); }, "x"},
      {"a rolled number at its end",
       [] {
         const auto label = Main::Instance->node().addChild("rolled")->attach<Label>();
         label->setActive(false);
         changeNumMovie(*label, 50, kAmount - 50);
         const std::string shown = label->text();
         label->node().destroy();
         return shown;
       }},
      {"an equipment's hit points",
       [] {
         equip_config row = *equip_config::GetObj(1101);
         row.Hp = kAmount;
         for (const EquipEff& line : getEquipInfo(row)) {
           if (line.eff_type == kHitPoints) return line.eff_str;
         }
         return std::string("no line");
       }},
  };
  const std::pair<std::string, std::string> languages[] = {{LanguageKey::en, "12,450"},
                                                           {LanguageKey::fr, "12\u202F450"},
                                                           {LanguageKey::ru, "12\u00A0450"},
                                                           {LanguageKey::es, "12.450"}};
  for (const auto& [language, figure] : languages) {
    Common::languageKey = language;
    expectEachWrites(places, figure, language);
  }
  Common::languageKey = LanguageKey::en;
}

TEST_F(Wording, CoreLinesAndFirePower) {
  const auto core = makeRef<proto_magic_base_info>();
  core->atk = 12.6F, core->hp = 40, core->dodge = 0.05F, core->speed = 2.5F;
  EXPECT_EQ(summary(getCoreAttribInfo(core)), "1=13 3=5.0 0=40 0=2.5");
  EXPECT_EQ(getFirePower(100, 1000, 3, 1, 400), 838 + 436 + 400);
}

}  // namespace
}  // namespace pelundo
