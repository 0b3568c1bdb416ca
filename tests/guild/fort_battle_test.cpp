#include "app/colors.h"
#include "app/common.h"
#include "app/rows.h"
#include "engine/draw_order.h"
#include "engine/stage.h"
#include "guild/feature.h"
#include "guild/fort/base_battle_win.h"
#include "guild/fort/fort_zoom.h"
#include "guild/fort/item_league_battle_list.h"
#include "guild/fort/league_base_win.h"
#include "guild/fort/member_box_win.h"
#include "harness/client_test.h"
#include "login/login_records.h"
#include "protocol/175_guild_fort.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_guild_atk_info.h"
#include "protocol/proto_guild_rank_info.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_rig_num_info.h"
#include "protocol/proto_user_ask_info.h"
#include "protocol/proto_user_atk_info.h"
#include "texts/app/shell.h"
#include "texts/guild/fort.h"
#include "texts/map/windows.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr std::int64_t kOwnGuild = 100501;
constexpr std::int64_t kRival = 100777;

Ref<proto_short_guild_info> guild(std::int64_t id) {
  return makeRef(proto_short_guild_info{.is_no_key = true, .guild_id = id, .stored_guild_name = concat("G", id)});
}

/// A commander in a position's battle array, by his name and power.
Ref<proto_user_atk_info> attacker(const std::string& name, int power) {
  return makeRef(proto_user_atk_info{
      .short_user_name = makeRef(proto_short_user_name{.is_no_key = true, .stored_user_name = name}), .power = power});
}

struct FortBattleTest : ClientTest {
  FortBattleTest() : ClientTest({registerGuild}) {}

  void SetUp() override {
    ClientTest::SetUp();
    Common::userVo->short_guild_info->guild_id = kOwnGuild;
  }

  int now() const { return Common::userVo->system_time; }

  Ref<proto_battle_fort_info> fort(int id, std::int64_t holder, List<int> fronts = {}) const {
    return makeRef(proto_battle_fort_info{.id = id, .list_front_id = fronts, .short_guild_info = guild(holder)});
  }

  recv_get_guild_battle_fort_list runningGuildList(List<Ref<proto_battle_fort_info>> forts) const {
    return {.battle_fort_list = forts, .begin_time = now() - 10, .end_time = now() + 600, .max_num = 5};
  }

  LeagueBaseWin& openLeagueBase() {
    auto& window = open<LeagueBaseWin>();
    takeSent<send_get_guild_battle_fort_list>();
    return window;
  }

  FortPosition& position(FortMap& window, int id) {
    return *window.itemList.find([&](auto& row) { return row->id == id; });
  }
};

// A position stays in its state after a battle only while an enter countdown runs; once that countdown is past, it is
// idle and may be attacked, however long ago the countdown ended.
TEST_F(FortBattleTest, AGuildPositionIsIdleOnceNoCountdownIsLeft) {
  struct Case {
    int enterFromNow;
    int state;
  };
  for (const Case& each :
       {Case{0, FortPosition::kIdle}, Case{-30, FortPosition::kIdle}, Case{20, FortPosition::kDeclared}}) {
    SCOPED_TRACE(each.enterFromNow);
    auto& window = openLeagueBase();
    auto declared = fort(3, kRival);
    declared->open_last_time = now() + 12;
    receive(runningGuildList({declared}));
    ASSERT_EQ(position(window, 3).state, FortPosition::kDeclared);

    auto after = fort(3, kRival);
    after->enter_last_time = each.enterFromNow == 0 ? 0 : now() + each.enterFromNow;
    receive(recv_ref_guild_battle_fort_info{.battle_fort_info = after});
    EXPECT_EQ(position(window, 3).state, each.state);
    window.closeWin();
    wait(0.5);
  }
}

// After a battle the position keeps its state while it is shut, and is idle and open the second its countdown ends.
TEST_F(FortBattleTest, AGuildPositionOpensAgainWhenItsCountdownEnds) {
  auto& window = openLeagueBase();
  auto fighting = fort(3, kRival);
  fighting->battle_id = 55;
  receive(runningGuildList({fighting}));
  ASSERT_EQ(position(window, 3).state, FortPosition::kFighting);

  auto won = fort(3, kOwnGuild);
  won->enter_last_time = now() + 3;
  receive(recv_ref_guild_battle_fort_info{.battle_fort_info = won});
  EXPECT_EQ(position(window, 3).state, FortPosition::kFighting);
  wait(2.5);
  EXPECT_FALSE(position(window, 3).get<Button>()->enabled());
  wait(1);
  EXPECT_EQ(position(window, 3).state, FortPosition::kIdle);
  EXPECT_TRUE(position(window, 3).get<Button>()->enabled());
}

// The enter countdown runs to an absolute time: an attack declared for 5 s on a position that is shut for 8 s opens
// it 8 s on, not 13.
TEST_F(FortBattleTest, BothCountdownsRunAtOnce) {
  auto& window = openLeagueBase();
  auto shut = fort(6, kRival);
  shut->open_last_time = now() + 5;
  shut->enter_last_time = now() + 8;
  receive(runningGuildList({shut}));
  const Handle<Button> button = position(window, 6).get<Button>();
  wait(7.5);
  EXPECT_FALSE(button->enabled());
  wait(1);
  EXPECT_TRUE(button->enabled());
  EXPECT_FALSE(isShown("LeagueBaseWin/AnchorCenter/positionBox/position6/battleTime"));
}

// However many lists come before the begin, one ask is pending: a second reply does not start a second chain.
// Positions and ranks that the lists and pushes hold absent are left out; the rest still show.
TEST_F(FortBattleTest, ListsLeaveOutWhatTheyHoldAbsent) {
  auto& base = openLeagueBase();
  auto list = runningGuildList({nullptr, fort(1, kOwnGuild)});
  list.user_rank_list = {nullptr};
  receive(list);
  EXPECT_EQ(position(base, 1).holderId(), kOwnGuild);

  auto& map = open<BaseBattleWin>();
  takeSentIds();
  auto own = makeRef(proto_guild_rank_info{.short_guild_info = guild(kOwnGuild), .rank = 2});
  receive(recv_get_battle_fort_list{.battle_fort_list = {nullptr, fort(8, kOwnGuild)},
                                    .begin_time = now() - 5,
                                    .end_time = now() + 600,
                                    .guild_rank_list = {nullptr, own},
                                    .user_rank_list = {nullptr}});
  EXPECT_EQ(position(map, 8).holderId(), kOwnGuild);
  EXPECT_EQ(textAt("BaseBattleWin/AnchorBottomRight/leagueRankBt/numLab"), "#2");
  EXPECT_EQ(textAt("BaseBattleWin/AnchorBottomRight/userRankBt/numLab"), "-");
  receive(recv_battle_fort_lib_ref_battle_fort_info{
      .guild_rank_list = {nullptr},
      .user_rank_list = {nullptr, makeRef(proto_guild_rank_info{.user_id = Common::userId, .rank = 3})}});
  EXPECT_EQ(textAt("BaseBattleWin/AnchorBottomRight/userRankBt/numLab"), "#3");
}

TEST_F(FortBattleTest, ListsBeforeTheBeginAskAgainOnce) {
  open<BaseBattleWin>();
  takeSentIds();
  const recv_get_battle_fort_list early{.begin_time = now() + 60, .end_time = now() + 660, .max_num = 5};
  receive(early);
  wait(3);
  receive(early);
  wait(5.5);
  EXPECT_FALSE(takeSent<send_get_battle_fort_list>());
  wait(3);
  EXPECT_TRUE(takeSent<send_get_battle_fort_list>());
  EXPECT_FALSE(takeSent<send_get_battle_fort_list>());
}

// Focus regained: the map asks once for the list and the fire power, and neither the lists nor the power replies that
// follow start a second chain of asks.
TEST_F(FortBattleTest, ARefreshStartsNoSecondPollChain) {
  auto& window = open<BaseBattleWin>();
  takeSentIds();
  const recv_get_battle_fort_list early{.begin_time = now() + 60, .end_time = now() + 660, .max_num = 5};
  const recv_get_battle_fort_power power{.use_power = 0, .max_power = 120000, .now_num = 0, .max_num = 3};
  receive(early);
  receive(power);
  wait(2);
  window.refreshData();
  const auto list = takeSent<send_get_battle_fort_list>();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->is_index);
  EXPECT_TRUE(takeSent<send_get_battle_fort_power>());
  EXPECT_EQ(takeSentIds(), std::vector<MessageId>{});
  receive(early);
  receive(power);
  // The power poll that the first reply armed is the only one; the list is asked again 8 s after the last list.
  wait(3.5);
  EXPECT_EQ(takeSentIds(), std::vector<MessageId>{send_get_battle_fort_power::kId});
  wait(4);
  EXPECT_EQ(takeSentIds(), std::vector<MessageId>{});
  wait(1);
  EXPECT_EQ(takeSentIds(), std::vector<MessageId>{send_get_battle_fort_list::kId});
}

// A holder of another server is named with it; the player's guild in green, any other in red. Fronts named both ways
// between two positions draw one line.
TEST_F(FortBattleTest, HoldersAreNamedWithTheirServerInTheirSidesColour) {
  Common::allServerVos = {makeRef(ServerVo{.name = "Cygnus", .service_id = 1003})};
  auto& window = open<BaseBattleWin>();
  takeSentIds();
  auto own = fort(6, kOwnGuild, {8});
  own->server_id = 1009;
  auto far = fort(8, kRival, {6});
  far->server_id = 1003;
  for (const auto& each : {own, far}) each->short_guild_info->server_language = "en";
  receive(recv_get_battle_fort_list{
      .battle_fort_list = {own, far}, .begin_time = now() - 5, .end_time = now() + 600, .max_num = 5});
  const auto name = [&](int id) { return position(window, id).get<Label>("leagueNameLab"); };
  EXPECT_EQ(name(8)->text(), "[Cygnus]G100777");
  EXPECT_EQ(name(8)->color, ColorType::RedColor);
  EXPECT_EQ(name(6)->text(), "G100501");
  EXPECT_EQ(name(6)->color, ColorType::GreenColor);
  EXPECT_EQ(window.lineList.size(), 1);
  EXPECT_EQ(window.lineList[0]->node().name(), "6_8");
}

TEST_F(FortBattleTest, TheFrontRuleOpensPositionsNextToOwnOnes) {
  auto& window = open<BaseBattleWin>();
  takeSentIds();
  receive(recv_get_battle_fort_list{
      .battle_fort_list = {fort(1, 2, {6, 8}), fort(2, 2, {8}), fort(6, kOwnGuild), fort(8, kRival), fort(7, 3, {6})},
      .begin_time = now() - 5,
      .end_time = now() + 600,
      .max_num = 5});
  EXPECT_TRUE(position(window, 1).get<Button>()->enabled());
  EXPECT_FALSE(position(window, 2).get<Button>()->enabled());
  EXPECT_TRUE(position(window, 8).get<Button>()->enabled());
  EXPECT_EQ(at<Sprite>("BaseBattleWin/AnchorCenter/positionBox/movePanel/lineBox/1_6")->spriteName(), "Route_1");
  EXPECT_EQ(at<Sprite>("BaseBattleWin/AnchorCenter/positionBox/movePanel/lineBox/1_8")->spriteName(), "Route_0");
  // Position 7 names 6, and 6 names nothing back: one line each way at most.
  EXPECT_TRUE(at("BaseBattleWin/AnchorCenter/positionBox/movePanel/lineBox/7_6"));
  EXPECT_FALSE(Main::Instance->find("BaseBattleWin/AnchorCenter/positionBox/movePanel/lineBox/6_7"));
}

TEST_F(FortBattleTest, TheGuildsMoneyIsWhatItsPositionsAreWorth) {
  openLeagueBase();
  auto first = fort(2, kOwnGuild);
  first->game_money = 100;
  auto second = fort(5, kOwnGuild);
  second->game_money = 250;
  auto other = fort(7, kRival);
  other->game_money = 900;
  receive(runningGuildList({first, second, other}));
  EXPECT_EQ(textAt("LeagueBaseWin/AnchorBottomRight/leagueMoney"), "350");
}

// The chat line of both fort maps invites a tap while no line is shown, as the other HUDs do.
TEST_F(FortBattleTest, TheChatLineInvitesATapWhileItIsEmpty) {
  const auto check = [this](FortMap& map, std::string_view name) {
    const std::string hint = concat(name, "/AnchorBottomLeft/chatBt/chatHint");
    EXPECT_TRUE(isShown(hint)) << name;
    map.showChatLine("[Guild] Vega: all to the keep");
    EXPECT_FALSE(isShown(hint)) << name;
    map.showChatLine("");
    EXPECT_TRUE(isShown(hint)) << name;
  };
  check(openLeagueBase(), "LeagueBaseWin");
  check(open<BaseBattleWin>(), "BaseBattleWin");
}

// A notice in the chat centres the open map on its position, once.
TEST_F(FortBattleTest, ANoticeCentresTheMapOnItsPosition) {
  auto& map = open<BaseBattleWin>();
  takeSentIds();
  receive(recv_get_battle_fort_list{
      .battle_fort_list = {fort(8, kRival)}, .begin_time = now() - 5, .end_time = now() + 600});
  Common::autoOpenBaseBattlePosition = 8;
  map.gotoTip();
  EXPECT_EQ(Common::autoOpenBaseBattlePosition, 0);
  wait(0.7);
  const Vec2 row = position(map, 8).node().position();
  const Vec2 panel = at("BaseBattleWin/AnchorCenter/positionBox/movePanel")->position();
  EXPECT_NEAR(panel.x, -row.x, 0.5F);
  EXPECT_NEAR(panel.y, -row.y, 0.5F);
}

// An attack announces itself on its post for a second: over the post's picture, beneath its number, and beneath the
// window's bar, which the map passes under.
TEST_F(FortBattleTest, AnAttacksTipLiesOnItsPostBeneathItsNumberAndTheBarForASecond) {
  auto& map = open<BaseBattleWin>();
  takeSentIds();
  receive(recv_get_battle_fort_list{
      .battle_fort_list = {fort(8, kOwnGuild)}, .begin_time = now() - 5, .end_time = now() + 600});
  receive(recv_battle_fort_lib_ref_battle_fort_info{.atk_guild_id = kRival, .battle_fort_info = fort(8, kOwnGuild)});
  frames();
  const Node& row = position(map, 8).node();
  const Handle<Node> tip = row.find("ItemBaseBattleWinEnemyTips");
  ASSERT_TRUE(tip);
  std::vector<const Node*> drawn;
  DrawOrder order;
  for (const Placed& placed : order.arrange(stage(), DrawOrder::Purpose::Drawing)) drawn.push_back(placed.node);
  const auto turn = [&](const Node& node) { return std::ranges::find(drawn, &node) - drawn.begin(); };
  const Node& ring = *tip->children().front();
  const Node& number = *row.find("nameLab");
  const Node& title = *at("BaseBattleWin/titleLab");
  ASSERT_LT(turn(number), std::ssize(drawn));
  ASSERT_LT(turn(title), std::ssize(drawn));
  EXPECT_LT(turn(row), turn(ring));
  EXPECT_LT(turn(ring), turn(number));
  EXPECT_LT(turn(ring), turn(title));

  wait(0.9);
  EXPECT_TRUE(row.find("ItemBaseBattleWinEnemyTips"));
  wait(0.2);
  EXPECT_FALSE(row.find("ItemBaseBattleWinEnemyTips"));
}

// The rank buttons show the player's own place: "-" without an entry in a list, hidden after a push that lacks it,
// and shown again by the next whole list.
TEST_F(FortBattleTest, TheRankButtonsFollowThePlayersEntry) {
  open<BaseBattleWin>();
  takeSentIds();
  const auto entry = [](std::int64_t userId, std::int64_t guildId, int rank) {
    return makeRef(proto_guild_rank_info{.short_guild_info = guild(guildId), .user_id = userId, .rank = rank});
  };
  receive(recv_get_battle_fort_list{.begin_time = now() - 5,
                                    .end_time = now() + 600,
                                    .guild_rank_list = {entry(0, kRival, 1)},
                                    .user_rank_list = {entry(Common::userId, kOwnGuild, 3)}});
  const std::string users = "BaseBattleWin/AnchorBottomRight/userRankBt/numLab";
  const std::string guilds = "BaseBattleWin/AnchorBottomRight/leagueRankBt/numLab";
  EXPECT_EQ(textAt(users), "#3");
  EXPECT_EQ(textAt(guilds), "-");
  receive(recv_battle_fort_lib_ref_battle_fort_info{.guild_rank_list = {entry(0, kOwnGuild, 2)},
                                                    .user_rank_list = {entry(7, kRival, 1)}});
  EXPECT_FALSE(isShown(users));
  EXPECT_TRUE(isShown(guilds));
  EXPECT_EQ(textAt(guilds), "#2");
  receive(recv_get_battle_fort_list{
      .begin_time = now() - 5, .end_time = now() + 600, .user_rank_list = {entry(Common::userId, kOwnGuild, 4)}});
  EXPECT_TRUE(isShown(users)) << "a whole list shows the place again";
  EXPECT_EQ(textAt(users), "#4");
  EXPECT_EQ(textAt(guilds), "-");

  auto& league = openLeagueBase();
  receive(runningGuildList({}));
  receive(recv_ref_guild_battle_fort_info{.user_rank_list = {entry(7, kRival, 1)}});
  EXPECT_FALSE(isShown("LeagueBaseWin/AnchorBottomRight/userRankBt"));
  receive(recv_ref_guild_battle_fort_info{.user_rank_list = {entry(Common::userId, kOwnGuild, 5)}});
  EXPECT_EQ(textAt("LeagueBaseWin/AnchorBottomRight/userRankBt/numLab"), "#5");
  // A rank that the push holds absent is left out, and one of none but absent ranks keeps the place shown.
  receive(recv_ref_guild_battle_fort_info{.user_rank_list = {nullptr, entry(Common::userId, kOwnGuild, 6)}});
  EXPECT_EQ(textAt("LeagueBaseWin/AnchorBottomRight/userRankBt/numLab"), "#6");
  receive(recv_ref_guild_battle_fort_info{.user_rank_list = {nullptr}});
  EXPECT_EQ(textAt("LeagueBaseWin/AnchorBottomRight/userRankBt/numLab"), "#6");
  EXPECT_TRUE(isShown("LeagueBaseWin/AnchorBottomRight/userRankBt"));
  league.closeWin();
}

// A position's defenders and rewards leave out what their lists hold absent, in its box and in the battle arrays.
TEST_F(FortBattleTest, APositionsListsLeaveOutWhatTheyHoldAbsent) {
  auto& map = open<BaseBattleWin>();
  takeSentIds();
  auto held = fort(8, 500);
  held->rig_list = {nullptr, makeRef(proto_rig_num_info{.num = 3, .rig_id = 102, .rig_rank = 2})};
  held->goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 4, .num = 100})};
  receive(recv_get_battle_fort_list{.battle_fort_list = {held}, .begin_time = now() - 5, .end_time = now() + 600});
  map.showEnemyBox(position(map, 8));
  EXPECT_EQ(at("BaseBattleWin/AnchorCenter/infoBox/enemyBox/enemyListBox/enemyGridBox/enemyList")->childCount(), 1);
  EXPECT_EQ(at("BaseBattleWin/AnchorCenter/infoBox/enemyBox/goodsList")->childCount(), 1);
}

// Fortress ids carry the civilisation level; the guild's own map numbers its positions alone.
TEST_F(FortBattleTest, PositionsTakeTheirIdsFromTheirNames) {
  Common::civilizationLv = 2;
  auto& map = open<BaseBattleWin>();
  takeSentIds();
  receive(recv_get_battle_fort_list{
      .battle_fort_list = {fort(2007, kOwnGuild)}, .begin_time = now() - 5, .end_time = now() + 600});
  EXPECT_TRUE(map.itemList.any([](auto& row) { return row->id == 2007; }));
  EXPECT_EQ(textAt("BaseBattleWin/AnchorCenter/positionBox/movePanel/positionBox/position7/nameLab"), "7");
  map.closeWin();
  wait(0.5);
  Common::civilizationLv = 0;
  auto& league = openLeagueBase();
  EXPECT_TRUE(league.itemList.any([](auto& row) { return row->id == 3; }));
}

TEST_F(FortBattleTest, TheZoomKeepsToItsRange) {
  EXPECT_FLOAT_EQ(FortZoom::wheeled(0.9F, 1), 1.0F);
  EXPECT_FLOAT_EQ(FortZoom::wheeled(0.35F, -1), 0.3F);
  EXPECT_FLOAT_EQ(FortZoom::wheeled(0.5F, 1), 0.6F);
  FortZoom zoom;
  zoom.release(0.1F);
  // The first frame of a pinch notes the fingers; the next follows the cube of their spread.
  EXPECT_FLOAT_EQ(zoom.pinched(0.1F, {0, 0}, {100, 0}), 0.1F);
  EXPECT_FLOAT_EQ(zoom.pinched(0.1F, {0, 0}, {200, 0}), 0.8F);
}

TEST_F(FortBattleTest, PlayersOfOneGuildShareARowInOrderOfFirstAppearance) {
  auto& box = open<MemberBoxWin>();
  const auto player = [](std::int64_t guildId, const char* name) {
    auto user = makeRef<proto_user_ask_info>();
    user->short_guild_info = guild(guildId);
    user->short_user_name = makeRef(proto_short_user_name{.is_no_key = true, .stored_user_name = name});
    return user;
  };
  box.initData(List<Ref<proto_user_ask_info>>{player(7, "a1"), player(0, "n1"), player(7, "a2"), player(9, "b1"),
                                              player(7, "a3"), player(9, "b2")});
  frames(2);
  const auto rows = at("MemberBoxWin/leagueArrayListBox/leagueArrayGridBox/leagueArrayList")->children();
  ASSERT_EQ(rows.size(), 3);
  const auto members = [&](int index) {
    return rows[index]->get("memberArrayListBox/memberArrayGridBox/memberArrayList")->children().size();
  };
  EXPECT_EQ(members(0), 3);
  EXPECT_EQ(members(1), 1);
  EXPECT_EQ(members(2), 2);
  EXPECT_EQ(rows[1]->get<Label>("leagueName")->text(), Inter(text::NoGuild));
  EXPECT_FALSE(rows[1]->get("leagueImg")->active());
}

// Guilds, players and members that the lists hold absent have no row; lists of none but absent ones say so. A
// position's figures are said to be those of the fleets sent there, the map's being whole powers.
TEST_F(FortBattleTest, TheBattleArraysLeaveOutWhatTheyHoldAbsent) {
  auto& box = open<MemberBoxWin>();
  const std::string list = "MemberBoxWin/leagueArrayListBox/leagueArrayGridBox/leagueArrayList";
  auto attackers = makeRef(proto_guild_atk_info{.short_guild_info = guild(kRival)});
  attackers->user_list = {nullptr, makeRef(proto_user_atk_info{.power = 500})};
  box.initData(List<Ref<proto_guild_atk_info>>{nullptr, attackers});
  frames(2);
  ASSERT_EQ(at(list)->childCount(), 1);
  EXPECT_EQ(at(list)->children()[0]->get("memberArrayListBox/memberArrayGridBox/memberArrayList")->childCount(), 1);
  EXPECT_FALSE(isShown("MemberBoxWin/noLeagueTip"));
  EXPECT_TRUE(isShown("MemberBoxWin/fleetPowerTip"));
  box.initData(List<Ref<proto_guild_atk_info>>{nullptr});
  EXPECT_TRUE(isShown("MemberBoxWin/noLeagueTip"));

  auto player = makeRef<proto_user_ask_info>();
  player->short_guild_info = guild(7);
  box.initData(List<Ref<proto_user_ask_info>>{nullptr, player});
  frames(2);
  EXPECT_EQ(at(list)->childCount(), 1);
  EXPECT_FALSE(isShown("MemberBoxWin/noLeagueTip"));
  EXPECT_FALSE(isShown("MemberBoxWin/fleetPowerTip"));
}

// Each power reply arms one poll 5 s later at most, so extra replies start no second chain.
TEST_F(FortBattleTest, TheFirePowerIsPolledEveryFiveSeconds) {
  open<BaseBattleWin>();
  takeSentIds();
  const recv_get_battle_fort_power power{.use_power = 30000, .max_power = 120000, .now_num = 1, .max_num = 3};
  receive(power);
  wait(2);
  receive(power);
  EXPECT_EQ(textAt("BaseBattleWin/AnchorBottomRight/powerNum"), Inter(text::FortFirePowerLeft, "90,000/120,000"));
  wait(3.2);
  EXPECT_TRUE(takeSent<send_get_battle_fort_power>());
  EXPECT_FALSE(takeSent<send_get_battle_fort_power>());
  wait(5);
  EXPECT_FALSE(takeSent<send_get_battle_fort_power>());
}

// The fire power left, a position's power and funds, the holder's power and a guildmate's in the battle arrays are
// written with the thousands apart, as the guild's other figures are, where «Firepower 90000/120000» and the
// holder's 38761 stood raw.
TEST_F(FortBattleTest, TheFortsFiguresKeepTheirThousandsApart) {
  auto& map = open<BaseBattleWin>();
  takeSentIds();
  receive(recv_get_battle_fort_power{.use_power = 30000, .max_power = 120000, .now_num = 1, .max_num = 3});
  EXPECT_EQ(textAt("BaseBattleWin/AnchorBottomRight/powerNum"), Inter(text::FortFirePowerLeft, "90,000/120,000"));

  auto held = fort(8, kRival);
  held->power = 52000;
  held->game_money = 12500;
  auto fighting = fort(4, kRival);
  fighting->battle_id = 77;
  fighting->power = 38761;
  receive(recv_get_battle_fort_list{
      .battle_fort_list = {held, fighting}, .begin_time = now() - 5, .end_time = now() + 600});
  map.showEnemyBox(position(map, 8));
  EXPECT_EQ(textAt("BaseBattleWin/AnchorCenter/infoBox/firePowerLab"), "52,000");
  EXPECT_EQ(textAt("BaseBattleWin/AnchorCenter/infoBox/leagueMoneyNum"), "12,500");

  map.nowBaseItem = map.itemList.find([](auto& row) { return row->id == 4; });
  auto mates = makeRef(proto_guild_atk_info{.short_guild_info = guild(kOwnGuild)});
  mates->user_list.push_back(attacker("Nova", 24540));
  receive(recv_battle_fort_lib_get_user_list{.guild_list = {mates}});
  frames(2);
  const std::string list = "MemberBoxWin/leagueArrayListBox/leagueArrayGridBox/leagueArrayList";
  EXPECT_EQ(textAt(list + "/pirateItem/powerNumLab"), "38,761");
  const auto rows = at(list)->children();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(
      rows[1]->get<Label>("memberArrayListBox/memberArrayGridBox/memberArrayList/ItemMemberArrayList/powerLab")->text(),
      "24,540");
}

TEST_F(FortBattleTest, NoPurchaseLeftIsToldWithoutAsking) {
  open<BaseBattleWin>();
  takeSentIds();
  tap("BaseBattleWin/AnchorBottomRight/buyPowerBt");
  EXPECT_EQ(tip(), Inter(text::FortNoPurchasesLeft));
  EXPECT_FALSE(takeSent<send_buy_battle_fort_power>());
}

// On the fortress map the box lists who came, after the holder; a second list or holder while it is open changes
// nothing, and a position in battle offers no join.
TEST_F(FortBattleTest, TheBattleArraysShowTheHolderFirstAndOnce) {
  auto& map = open<BaseBattleWin>();
  takeSentIds();
  auto fighting = fort(4, 2);
  fighting->battle_id = 77;
  receive(recv_get_battle_fort_list{.battle_fort_list = {fighting}, .begin_time = now() - 5, .end_time = now() + 600});
  map.nowBaseItem = map.itemList.find([](auto& row) { return row->id == 4; });
  auto attackers = makeRef(proto_guild_atk_info{.short_guild_info = guild(kRival)});
  attackers->user_list.push_back(attacker("Dorian", 500));
  receive(recv_battle_fort_lib_get_user_list{.guild_list = {attackers}});
  receive(recv_battle_fort_lib_get_user_list{.guild_list = {attackers, attackers}});
  auto& box = *opened<MemberBoxWin>();
  box.initNpcData(2, "Again", 1, 1);
  frames(2);
  const std::string list = "MemberBoxWin/leagueArrayListBox/leagueArrayGridBox/leagueArrayList";
  const auto rows = at(list)->children();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0]->name(), "pirateItem");
  EXPECT_EQ(textAt(list + "/pirateItem/leagueName"), "Void Corsairs");
  EXPECT_EQ(textAt(list + "/pirateItem/powerNumLab"), "0");
  EXPECT_FALSE(isShown("MemberBoxWin/joinBattleBt"));
  // Members of other guilds keep their fire power to themselves.
  EXPECT_EQ(
      rows[1]->get<Label>("memberArrayListBox/memberArrayGridBox/memberArrayList/ItemMemberArrayList/powerLab")->text(),
      Inter(text::NotKnown));
}

TEST_F(FortBattleTest, AReportRowTellsWinsAndShowsTheOtherGuilds) {
  struct Case {
    std::int64_t winner;
    int guilds;
    bool isVideo;
  };
  for (const Case& each : {Case{kOwnGuild, 4, true}, Case{kRival, 5, false}}) {
    auto report = makeRef(proto_report_info{.battle_id = 42,
                                            .battle_type = 16,
                                            .win_guild_id = each.winner,
                                            .time = now() - 3600,
                                            .is_video = each.isVideo});
    for (int index = 0; index < each.guilds; ++index) {
      report->guild_list.push_back(makeRef(proto_guild_report_rig_info{
          .rig_num = 24, .kill_rig_num = 17, .short_guild_info = guild(index == 0 ? kOwnGuild : kRival + index)}));
    }
    const auto row = addRowFrom<ItemLeagueBattleList>("ItemLeagueBattleList", *Main::Instance);
    row->initData(report);
    EXPECT_EQ(row->find("winImg")->active(), each.winner == kOwnGuild);
    EXPECT_EQ(row->find("loseImg")->active(), each.winner != kOwnGuild);
    EXPECT_EQ(row->find("leagueArrow")->active(), each.guilds == 5);
    EXPECT_EQ(row->find("lookBattleBt")->active(), each.isVideo);
    EXPECT_EQ(row->get<Label>("myRigNum")->text(), Inter(text::GuildReportShips, 24));
    EXPECT_EQ(row->get("enemyLeagueListBox/enemyLeagueGridBox/enemyLeagueList")->children().size(), each.guilds - 1);
    row->node().destroy();
  }
}

// A report's age goes on with the game clock while its row is shown: the hour of the listing is two a little later.
TEST_F(FortBattleTest, AReportRowsAgeGoesOnWhileItIsShown) {
  const auto listed = now();
  const auto row = addRowFrom<ItemLeagueBattleList>("ItemLeagueBattleList", *Main::Instance);
  row->initData(makeRef(proto_report_info{.battle_id = 42, .battle_type = 16, .time = listed - 3600}));
  EXPECT_EQ(row->get<Label>("battleTime")->text(), "1 h ago");
  Common::userVo->system_time = listed + 3600;
  wait(1.5);
  EXPECT_EQ(row->get<Label>("battleTime")->text(), "2 h ago");
}

// Guilds and members that the position's list holds absent are left out: the own guild's one member is shown.
TEST_F(FortBattleTest, AMemberListLeavesOutWhatItHoldsAbsent) {
  openLeagueBase();
  const auto member = makeRef(proto_user_atk_info{.num = 2, .power = 900});
  receive(recv_guild_battle_fort_lib_get_user_list{
      .guild_list = {nullptr, makeRef(proto_guild_atk_info{.short_guild_info = guild(kOwnGuild),
                                                           .user_list = {nullptr, member}})}});
  EXPECT_EQ(
      at("LeagueBaseWin/AnchorCenter/enemyBox/memberArrayListBox/memberArrayGridBox/memberArrayList")->childCount(), 1);
}

}  // namespace
}  // namespace pelundo
