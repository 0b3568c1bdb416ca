#include "modes/boss/boss_cross_sys_win.h"

#include "modes/boss/boss_win.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "app/game_clock.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/names/modes.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "harness/client_test.h"
#include "modes/feature.h"
#include "protocol/128_map_info.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_boss_member_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "texts/modes/boss.h"
#include "ui/label.h"

namespace pelundo {
namespace {

using ::testing::HasSubstr;

constexpr std::int64_t kMember = 100205;

struct BossHudTest : ClientTest {
  BossHudTest() : ClientTest({registerModes}) {
    Common::mapAreaId = 10001;
    Common::userVo->short_guild_info->guild_id = 31;
  }

  BossCrossSysWin& openHud(int endsIn = 3600) {
    const int now = Common::userVo->system_time;
    Common::activeList = {
        makeRef(proto_active_remind_type_info{.type = 2, .begin_time = now - 600, .end_time = now + endsIn})};
    auto& hud = open<BossCrossSysWin>();
    takeSentIds();
    return hud;
  }

  /// The beacon box with the player and one member, and a cool-down of `coolSeconds`.
  void showMembers(int coolSeconds) {
    tap("BossCrossSysWin/AnchorBottomRight/beaconBt");
    takeSentIds();
    receive(recv_get_boss_guild_info{
        .user_list = {makeRef(proto_boss_member_info{.user_id = Common::userId}),
                      makeRef(proto_boss_member_info{.user_id = kMember, .x = 2000, .y = 8600})},
        .delivery_last_time = coolSeconds,
        .need_help_money = 50});
  }

  /// A member's row, the player's own first.
  Node& row(int n) const { return BossCrossSysWin::Instance->memberItemList[n]->node(); }
  bool offers(int n, const char* button) const { return row(n).get(button)->active(); }

  int sentCount(MessageId id) {
    const auto sent = takeSentIds();
    return static_cast<int>(std::count(sent.begin(), sent.end(), id));
  }
};

// Paying off the cool-down frees the transfers at once: the members' rows offer them, and a call for help goes out.
TEST_F(BossHudTest, APaidCoolDownFreesTransfersAtOnce) {
  openHud();
  showMembers(240);
  EXPECT_FALSE(offers(1, "transferBt"));
  tap(*row(0).get("sosBt"));
  EXPECT_EQ(tip(), Inter(text::TransferCooling));
  EXPECT_EQ(sentCount(send_ask_for_help::kId), 0);

  receive(recv_clear_boss_time{});
  EXPECT_TRUE(offers(1, "transferBt"));
  EXPECT_EQ(textAt("BossCrossSysWin/AnchorCenter/beaconBox/leftBox/tipsLab"), Inter(text::TransferReady));
  tap(*row(0).get("sosBt"));
  EXPECT_EQ(sentCount(send_ask_for_help::kId), 1);

  // The answer to the call starts a new cool-down, though clearing it has a price: transfers wait again.
  receive(recv_ask_for_help{.is_help = true, .delivery_last_time = 240});
  EXPECT_FALSE(offers(1, "transferBt"));
  EXPECT_TRUE(offers(0, "waitTips"));
}

// A member update that the push holds absent is passed over; the one after it still redraws its member's row.
TEST_F(BossHudTest, AnAbsentMemberUpdateIsPassedOver) {
  openHud();
  showMembers(0);
  EXPECT_FALSE(offers(1, "supportBt"));
  receive(recv_ref_boss_guild_info{
      .user_list = {nullptr, makeRef(proto_boss_member_info{.user_id = kMember, .is_help = true})}});
  EXPECT_TRUE(offers(1, "supportBt"));
  EXPECT_FALSE(offers(1, "transferBt"));
}

// Ending the cool-down asks the question of its own id, at the price that the guild's list gave, and pays on yes.
// Members that the list holds absent are left out.
TEST_F(BossHudTest, MembersThatTheListHoldsAbsentAreLeftOut) {
  openHud();
  tap("BossCrossSysWin/AnchorBottomRight/beaconBt");
  receive(recv_get_boss_guild_info{.user_list = {nullptr, makeRef(proto_boss_member_info{.user_id = kMember})}});
  EXPECT_EQ(BossCrossSysWin::Instance->memberItemList.size(), 1);
}

TEST_F(BossHudTest, EndingTheCoolDownAsksItsPrice) {
  openHud();
  showMembers(240);
  tap("BossCrossSysWin/AnchorCenter/beaconBox/leftBox/coolBt");
  EXPECT_THAT(question(), HasSubstr(Inter(6580, 50)));
  EXPECT_EQ(sentCount(send_clear_boss_time::kId), 0);
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(sentCount(send_clear_boss_time::kId), 1);
}

// A cool-down that runs out by itself frees the transfers too.
TEST_F(BossHudTest, ACoolDownThatRunsOutFreesTransfers) {
  openHud();
  showMembers(2);
  EXPECT_FALSE(offers(1, "transferBt"));
  wait(3.1);
  EXPECT_TRUE(offers(1, "transferBt"));
  tap(*row(0).get("sosBt"));
  EXPECT_EQ(sentCount(send_ask_for_help::kId), 1);
}

// The end of the event asks once whether to go home; the map data that follows does not ask again.
TEST_F(BossHudTest, TheEndOfTheEventAsksOnce) {
  auto& hud = openHud(-1);
  EXPECT_EQ(textAt("BossCrossSysWin/AnchorTopRight/miniMapBox/countdownLab"), "--:--:--");
  EXPECT_FALSE(question().empty());
  tap("ConfirmWin/cancelBt");
  EXPECT_TRUE(question().empty());
  Common::mapDataVo = makeRef(recv_map_ui_get_city_list{});
  hud.refreshData();
  frames(2);
  EXPECT_TRUE(question().empty());
  EXPECT_TRUE(isShown("BossCrossSysWin"));
}

// Map data that comes as soon as the HUD is made, before it has started, draws the area's gates where they are: the
// area is 12,000 units square, so a gate at (1,200, 1,400) lies a tenth of the mini-map's width from its left edge.
TEST_F(BossHudTest, GatesMadeBeforeTheStartLieInPlace) {
  Common::mapDataVo = makeRef(recv_map_ui_get_city_list{
      .map_list = {makeRef(proto_map_info{.id = 77, .sort_id = 35, .map_area_id = 10001, .x = 1200, .y = 1400})}});
  Common::mapAreaId = 10001;
  openWindow(WinName::BossCrossSysWin, [](WindowBase& hud) { hud.refreshData(); });
  frames(3);
  const auto gate = at("BossCrossSysWin/AnchorTopRight/miniMapBox/miniMap/gate77");
  ASSERT_TRUE(gate);
  const Vec2 size = at("BossCrossSysWin/AnchorTopRight/miniMapBox/miniMap")->size();
  ASSERT_GT(size.x, 0);
  EXPECT_FLOAT_EQ(gate->position().x, size.x / 10);
  EXPECT_FLOAT_EQ(gate->position().y, size.y * 1400 / 12000);
}

// The chat's last line shows on the HUD, with the players' words as they typed them.
TEST_F(BossHudTest, TheLastChatLineShows) {
  openHud();
  EXPECT_TRUE(isShown("BossCrossSysWin/AnchorBottomLeft/chatBt/chatHint"));
  showChatLine("[70D5FF][[]Vega <b>][-]rally at the gate");
  EXPECT_EQ(textAt("BossCrossSysWin/AnchorBottomLeft/chatBt/chatTxt"), "[70D5FF][[]Vega <b>][-]rally at the gate");
  EXPECT_FALSE(isShown("BossCrossSysWin/AnchorBottomLeft/chatBt/chatHint"));
}

// The best of a boss's prizes: only those of the top rank, each once, the highest level first, and ten at most.
TEST_F(BossHudTest, ABossShowsItsTenBestPrizesOnce) {
  Common::nowMapVo = makeRef(proto_map_info{.id = 73, .res_id = 503, .sort_id = 18, .map_area_id = 10001});
  open<BossWin>();
  EXPECT_EQ(takeSent<send_map_ui_probe_map_info>()->id, 73);
  recv_map_ui_probe_map_info reply;
  // Fifteen prizes of rank 5, of which three repeat an earlier one, and one of rank 4 above them all.
  for (int n = 1; n <= 15; ++n) {
    const int id = n <= 12 ? 100 + n : 100 + n - 12;
    reply.goods_list.push_back(
        makeRef(proto_goods_info{.goods_id = id, .goods_sort_id = 3, .rank = 5, .lv = n <= 12 ? n : 20 + n}));
  }
  reply.goods_list.push_back(makeRef(proto_goods_info{.goods_id = 114, .goods_sort_id = 3, .rank = 4, .lv = 99}));
  receive(reply);
  const auto shown = at("BossWin/goodsList")->children();
  ASSERT_EQ(shown.size(), 10);
  std::vector<int> ids;
  for (const auto& icon : shown) ids.push_back(icon->component<ItemGoods>()->goodsVo->goodsId);
  // The repeats carry the highest levels, so their goods come first, once each.
  EXPECT_EQ(ids, (std::vector<int>{103, 102, 101, 112, 111, 110, 109, 108, 107, 106}));
}

// An absent first fleet shows no escort, rather than the fleet after it; absent escort ships and prizes are left out.
TEST_F(BossHudTest, ABossLeavesOutWhatItsListsHoldAbsent) {
  Common::nowMapVo = makeRef(proto_map_info{.id = 73, .res_id = 503, .sort_id = 18, .map_area_id = 10001});
  open<BossWin>();
  takeSent<send_map_ui_probe_map_info>();
  const auto fleet = [](List<Ref<proto_rig_info>> ships) {
    return makeRef(proto_index_fort_team_info{.hero_list = std::move(ships)});
  };
  const auto escort = [] { return makeRef(proto_rig_info{.rig_id = 5101}); };
  receive(recv_map_ui_probe_map_info{
      .user_list = {nullptr, fleet({escort()})},
      .goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 101, .goods_sort_id = 3, .rank = 5})}});
  EXPECT_EQ(at("BossWin/bossEnemyList/bossEnemyListGridBox/enemyList")->childCount(), 0);
  EXPECT_EQ(at("BossWin/goodsList")->childCount(), 1);
  receive(recv_map_ui_probe_map_info{.user_list = {fleet({nullptr, escort(), escort()})}});
  EXPECT_EQ(at("BossWin/bossEnemyList/bossEnemyListGridBox/enemyList")->childCount(), 2);
}

}  // namespace
}  // namespace pelundo
