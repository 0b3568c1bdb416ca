/*
 * Feeds battle and plunder reports to an open report window and checks what its rows, marks,
 * reward list and counters then show. Each test builds its messages from small player and goods
 * helpers, hands them over with `receive`, and reads the result back through node paths or row
 * objects. Two helpers condense the outcome: one turns the side list into strings, the other
 * returns the last counters that reached a fake battle window. The guild id and battle type live
 * in the global `Common`, so a test that depends on them sets them before its report arrives.
 */
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/battle.h"
#include "app/contracts/social.h"
#include "app/goods.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/113_battle_report.h"
#include "protocol/proto_user_info.h"
#include "social/feature.h"
#include "social/report/battle_report_win.h"
#include "social/report/report_rows.h"
#include "ui/label.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

const std::string kSides = "BattleReportWin/gvgReportPanel/gvgReportListBox/gvgReportGridBox/gvgReportList";
const std::string kPlunder = "BattleReportWin/resourceBox/resourceGridBox/resourceList";

// Takes the battle window's place and records what the report window tells it through `IBattle`.
// Each call overwrites `counters`, so only the latest game money, particle and metal remain, in
// that order; an empty vector means that no call came.
struct CountingBattle : FakeWindow, IBattle {
  using FakeWindow::FakeWindow;
  void initData() override {}
  void mapChange() override {}
  void showResNums(int gameMoney, int particle, int metal) override { counters = {gameMoney, particle, metal}; }

  std::vector<int> counters;
};

struct BattleReportTest : ClientTest {
  BattleReportTest() : ClientTest({registerSocial}) {}

  void SetUp() override {
    ClientTest::SetUp();
    Common::openBattleType = 1;
    open<BattleReportWin>();
  }

  static Ref<proto_goods_info> goods(int sort, int num) {
    return makeRef(proto_goods_info{.goods_sort_id = sort, .num = num});
  }

  static Ref<proto_user_report_info> player(std::int64_t id, const char* name, int side, int guildId = 0) {
    auto entry = makeRef(proto_user_report_info{.user_camps = side, .user_id = id});
    // Both stored names get the same text, so a row reads alike whichever of them it takes.
    entry->short_user_name->stored_user_name = entry->short_user_name->stored_user_nickname = name;
    entry->short_guild_info->guild_id = guildId;
    return entry;
  }

  /// Each line's name, marked when it counts as the player's own.
  std::vector<std::string> sidesOf(proto_report_info report) {
    receive(recv_get_battle_report{.report_info = makeRef(std::move(report))});
    std::vector<std::string> lines;
    for (const auto& line : rowsOf<ItemGvgReportList>(at(kSides))) {
      // The label's text still holds its colour tags, so an expected line looks like
      // "[2CFF72]Me[-] own".
      lines.push_back(line->get<Label>("leagueName")->text() + (line->isOwn ? " own" : ""));
    }
    return lines;
  }

  /// The battle's resource counters once the player's own part of a report has come and its gains have settled.
  std::vector<int> countersAfter(Ref<proto_user_report_info> own) {
    auto& battle = openFake<CountingBattle>(WinName::Battle);
    receive(recv_get_battle_report{.user_report_info = std::move(own)});
    // Whatever was shown while the message was handled is dropped, so the result comes only from
    // calls made during the wait.
    battle.counters.clear();
    wait(0.2);
    return battle.counters;
  }

  std::size_t rewardCount() {
    return at("BattleReportWin/pvpReportPanel/rewardGoodsListBox/rewardGoodsListGridBox/rewardGoodsList")->childCount();
  }
};

// The foe's guild id is 0, just like the player's. Comparing ids alone would match 0 with 0 and
// mark the foe as own.
TEST_F(BattleReportTest, HavingNoGuildMakesNoAllies) {
  Common::userVo->short_guild_info->guild_id = 0;
  EXPECT_THAT(sidesOf({.win_camps = 2, .user_list = {player(5, "Foe", 2), player(kUserId, "Me", 1)}}),
              testing::ElementsAre("[2CFF72]Me[-] own", "[FF2525]Foe[-]"));
}

// A name that holds colour tags reads as typed, in the colour of its side: an enemy cannot make itself look friendly.
TEST_F(BattleReportTest, ANameWithColourTagsKeepsTheColourOfItsSide) {
  Common::userVo->short_guild_info->guild_id = 0;
  const auto lines = sidesOf({.user_list = {player(5, "[2CFF72]Vex[-]", 2), player(kUserId, "Me", 1)}});
  ASSERT_EQ(lines.size(), 2U);
  // The player's own line comes first although the foe was sent first, so the foe is at index 1.
  // That line has no " own" suffix, which would add plain text after the coloured run and upset
  // the check of its end.
  const MarkedText foe = parseMarkup(lines[1]);
  EXPECT_EQ(foe.plain, "[2CFF72]Vex[-]");
  ASSERT_EQ(foe.runs.size(), 1U);
  EXPECT_EQ(foe.runs[0].style.rgb, 0xFF2525U);
  EXPECT_EQ(foe.runs[0].end, foe.plain.size());
}

// Colour and ownership are separate here: the mate of guild 9 is marked own, yet has the same red
// as the foe of guild 8. The mate was sent last and is still listed before the player.
TEST_F(BattleReportTest, InARaidGuildMatesComeFirstUnderTheirOwnNames) {
  Common::userVo->short_guild_info->guild_id = 9;
  EXPECT_THAT(sidesOf({.battle_type = BattleType::Server_Raid,
                       .user_list = {player(5, "Foe", 2, 8), player(kUserId, "Me", 1, 9), player(6, "Mate", 1, 9)}}),
              testing::ElementsAre("[FF2525]Mate[-] own", "[2CFF72]Me[-] own", "[FF2525]Foe[-]"));
}

// The two players give no rows once a guild line is present. `win_camps` names that guild's own
// side, so it is the draw that keeps the win mark hidden.
TEST_F(BattleReportTest, GuildLinesReplacePlayersAndADrawHasNoMarks) {
  const auto guild = makeRef(proto_guild_report_rig_info{.rig_num = 12, .camps = 1});
  const auto lines = sidesOf(
      {.is_draw = true, .win_camps = 1, .guild_list = {guild}, .user_list = {player(5, "A", 1), player(6, "B", 2)}});
  EXPECT_EQ(lines.size(), 1U);
  EXPECT_EQ(textAt(kSides + "/ItemGvgReportList/rigNum"), "12");
  EXPECT_FALSE(isShown(kSides + "/ItemGvgReportList/winImg") || isShown(kSides + "/ItemGvgReportList/loseImg"));
}

// `is_win` is set together with `is_draw`, so the draw has to prevail. The arena pass expects the
// tip flag to be false, so the story pass after it must set the flag itself.
TEST_F(BattleReportTest, ADrawIsALossThatAsksForAdviceOutsideContests) {
  for (const int type : {BattleType::Arena, BattleType::Story}) {
    Common::battleTypeClient = type;
    receive(
        recv_get_battle_report{.user_report_info = makeRef(proto_user_report_info{.is_win = true, .is_draw = true})});
    EXPECT_TRUE(isShown("BattleReportWin/pvpReportPanel/battleLoseImg"));
    EXPECT_EQ(Common::isTipStronger, type == BattleType::Story);
  }
}

TEST_F(BattleReportTest, GainsHoldTheCountersAndClosingLeavesTheBattleWithTheCups) {
  const auto own = player(kUserId, "Me", 1);
  own->goods_list = {goods(GoodsSort::GameMoney, 5), goods(GoodsSort::GameMoney, 6),  goods(GoodsSort::Metal, 7),
                     goods(GoodsSort::Wanted, 1),    goods(GoodsSort::ArenaScore, 0), goods(GoodsSort::ArenaScore, 20)};
  // The two game money entries add up, 5 + 6 = 11; no particles were gained, so their counter
  // reads 0.
  EXPECT_THAT(countersAfter(own), testing::ElementsAre(11, 0, 7));
  EXPECT_EQ(rewardCount(), 5);

  Windows::close(WinName::BattleReportWin);
  // The second close must not queue the cups again: the list still holds one entry, the arena
  // score of 20.
  Windows::close(WinName::BattleReportWin);
  EXPECT_FALSE(Windows::isOpen(WinName::Battle));
  ASSERT_EQ(Main::Instance->getGoodsMovieList.size(), 1);
  EXPECT_EQ(Main::Instance->getGoodsMovieList.front()->num, 20);
}

// Rank goes by the sum of the goods: 12,400 + 18,600 = 31,000 for "Me", and 10,300 for each of the
// others. Tarek was sent before Pia and stays ahead despite having less game money, so the sort
// has to be stable.
TEST_F(BattleReportTest, ThePlunderRanksPutTheGreatestHaulFirst) {
  const auto haul = [](const char* name, int gameMoney, int metal) {
    auto entry = player(0, name, 1);
    entry->goods_list = {goods(GoodsSort::GameMoney, gameMoney), goods(GoodsSort::Metal, metal)};
    entry->plunder_list = entry->goods_list;
    return entry;
  };
  receive(recv_get_plunder_report{
      .user_list = {haul("Tarek", 4100, 6200), haul("Me", 12400, 18600), haul("Pia", 6200, 4100)}});
  std::vector<std::string> ranks;
  for (const auto& row : rowsOf<ItemBattleReportWinResourceList>(at(kPlunder))) {
    ranks.push_back(concat(row->get<Label>("rankNumLab")->text(), " ", row->get<Label>("userNameLab")->text(), " ",
                           row->get<Label>("gameMoneyNumLab")->text()));
  }
  EXPECT_THAT(ranks, testing::ElementsAre("1 Me 12,400", "2 Tarek 4,100", "3 Pia 6,200"))
      << "equal hauls keep their order";
}

// The lists of a report leave out what they hold absent, and the rest is shown and counted.
TEST_F(BattleReportTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto own = player(kUserId, "Me", 1);
  own->goods_list = {nullptr, goods(GoodsSort::Metal, 7)};
  own->hero_list = {nullptr};
  own->hit_list = {nullptr};
  own->harm_list = {nullptr};
  EXPECT_THAT(countersAfter(own), testing::ElementsAre(0, 0, 7));
  EXPECT_EQ(rewardCount(), 1);

  auto other = player(7, "Pia", 2);
  other->harm_list = {nullptr};
  EXPECT_EQ(sidesOf(proto_report_info{.guild_list = {}, .user_list = {nullptr, other}}).size(), 1);
  // The one damage row belongs to Pia, whose own harm list holds just an absent entry; the absent
  // player adds no row.
  EXPECT_EQ(at("BattleReportWin/damageBox/damageGridBox/damageList")->childCount(), 1);

  other->plunder_list = {nullptr, goods(GoodsSort::Metal, 300)};
  receive(recv_get_plunder_report{.user_list = {nullptr, other}});
  const auto rows = rowsOf<ItemBattleReportWinResourceList>(at(kPlunder));
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0]->get<Label>("metalNumLab")->text(), "300");
}

}  // namespace
}  // namespace pelundo
