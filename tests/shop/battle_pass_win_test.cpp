/*
 * Drives the battle pass window through server messages and taps, then checks the window's own
 * state, its texts, the sounds played and the requests sent. passAt makes the pass reply, and load
 * opens the window and hands it the list of offers before that pass, with frames run in between.
 * The tests then add exp through refreshData, refuse a claim, or reload the pass with a second
 * reply. Tests that look for a request first take away what loading had sent.
 */
#include <gtest/gtest.h>

#include "app/rows.h"
#include "app/state/player.h"
#include "engine/sound.h"
#include "harness/client_test.h"
#include "protocol/185_battle_pass.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_pay_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_war_order_goods_info.h"
#include "protocol/proto_war_order_info.h"
#include "protocol/proto_war_order_task_info.h"
#include "shop/battle_pass/battle_pass_win.h"
#include "shop/feature.h"

namespace pelundo {
namespace {

constexpr char kTaskList[] = "BattlePassWin/AnchorCenter/taskBox/taskListBox/taskListGridBox/taskList";
constexpr char kList[] = "BattlePassWin/AnchorCenter/passRewardBox/rewardListBox/rewardListGridBox/rewardList";

// One goods entry is made for each level from 1 to levels, while lv, nowExp and maxExp go in
// unchecked, so a test can start with a bar of 0 or with more exp than the bar holds.
recv_get_war_order_base_info passAt(int lv, int nowExp, int maxExp, int levels = 20) {
  recv_get_war_order_base_info pass{.war_order_id = 1, .lv = lv, .now_exp = nowExp, .max_exp = maxExp};
  for (int level = 1; level <= levels; ++level) {
    pass.war_order_goods_list.push_back(makeRef(proto_war_order_goods_info{
        .need_lv = level, .goods_list = {makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 1})}}));
  }
  return pass;
}

struct BattlePassWinTest : ClientTest {
  BattlePassWinTest() : ClientTest({registerShop}) {}

  // The war_order_id of 1 in the offer matches the one that passAt sets. The ten frames at the end
  // give the reward rows time to be built before a test reads them.
  BattlePassWin& load(const recv_get_war_order_base_info& pass) {
    auto& window = open<BattlePassWin>();
    frames(2);
    receive(recv_get_war_order_list{.war_order_list = {makeRef(proto_war_order_info{.war_order_id = 1, .state = 1})}});
    frames(2);
    receive(pass);
    frames(10);
    return window;
  }
  /// The level that each row was last drawn for.
  List<int> drawnFor(BattlePassWin& window) const {
    List<int> levels;
    for (const auto& row : window.allRewardItemVos) levels.push_back(row->nowLv);
    return levels;
  }
};

TEST_F(BattlePassWinTest, ExpBeyondSeveralLevelsRaisesEachAndDrawsTheRowsForTheLast) {
  struct Case {
    int maxExp;
    int gain;
    int lv;
    int nowExp;
  };
  // A gain of 250 on bars of 100 fills two and leaves 50, so level 1 becomes 3. Exactly 100 fills
  // the bar and leaves 0 at level 2, and 99 stays one short of it.
  for (const Case& each : {Case{100, 250, 3, 50}, Case{200, 500, 3, 100}, Case{100, 100, 2, 0}, Case{100, 99, 1, 99}}) {
    SCOPED_TRACE(each.gain);
    auto& window = load(passAt(1, 0, each.maxExp));
    window.refreshData(each.gain);
    EXPECT_EQ(window.nowPassVo->lv, each.lv);
    EXPECT_EQ(window.nowPassVo->now_exp, each.nowExp);
    EXPECT_FALSE(drawnFor(window).any([&](int lv) { return lv != each.lv; })) << "rows drawn for the new level";
    Windows::close(WinName::BattlePassWin);
    wait(1);
  }
}

// However many bars a gain fills, the level rises in one step with one sound, up to the top level: a bar of 1 and a
// gain of two billion end at once, and so does a pass that comes with more exp than its bar holds.
TEST_F(BattlePassWinTest, AHugeGainRisesInOneStepToTheTop) {
  struct Case {
    int maxExp;
    int nowExp;
    int gain;
    int lv;
    int leftExp;
  };
  // 20 + 250 = 270 fills two bars of 100 and leaves 70. The other two stop at level 100, though
  // the pass lists just 20 levels, and keep the remainder of the bar: 2,000,000,005 on bars of 10
  // leaves 5.
  for (const Case& each :
       {Case{100, 20, 250, 3, 70}, Case{1, 0, 2'000'000'000, 100, 0}, Case{10, 2'000'000'005, 0, 100, 5}}) {
    SCOPED_TRACE(each.gain);
    // Sounds add up from case to case, so the difference is what counts. It is taken before load
    // because the last case gains 0 and its rise comes from the exp already in the pass.
    const auto before = std::ranges::count(sound::played(), "Lv_up");
    auto& window = load(passAt(1, each.nowExp, each.maxExp));
    window.refreshData(each.gain);
    EXPECT_EQ(std::ranges::count(sound::played(), "Lv_up") - before, 1);
    EXPECT_EQ(window.nowPassVo->lv, each.lv);
    EXPECT_EQ(window.nowPassVo->now_exp, each.leftExp);
    Windows::close(WinName::BattlePassWin);
    wait(1);
  }
}

TEST_F(BattlePassWinTest, LevelsThatNeedNoExpAreOnlyDrawn) {
  // With a bar of 0 there is nothing to divide the exp by, so the gain of 50 changes neither the
  // level nor the text.
  auto& window = load(passAt(4, 0, 0));
  window.refreshData(50);
  EXPECT_EQ(window.nowPassVo->lv, 4);
  EXPECT_EQ(textAt("BattlePassWin/AnchorCenter/passRewardBox/expNumLab"), "0/0");
}

TEST_F(BattlePassWinTest, ASecondLoadEndsTheFirst) {
  auto& window = open<BattlePassWin>();
  frames(2);
  receive(passAt(1, 0, 100, 100));
  // Three frames are meant to leave the 100 rows of the first pass partly built when the second
  // arrives; rows still coming from the first would push the count past 30.
  frames(3);
  receive(passAt(1, 0, 100, 30));
  frames(20);
  EXPECT_EQ(at(kList)->children().size(), 30U);
  EXPECT_EQ(window.allRewardItemVos.size(), 30);
}

TEST_F(BattlePassWinTest, ARefusedClaimIsToldAndThePassLoadedAgain) {
  load(passAt(5, 0, 100));
  // Clears the requests that loading sent, so the one found below can come only from the refusal.
  takeSentIds();
  receive(recv_receive_war_order_goods{.result = 2042});
  EXPECT_FALSE(tip().empty());
  EXPECT_EQ(takeSent<send_get_war_order_base_info>()->war_order_id, 1);
}

TEST_F(BattlePassWinTest, ARefusedTaskClaimLoadsThePassAgain) {
  load(passAt(5, 0, 100));
  takeSentIds();
  receive(recv_receive_war_order_task_goods{.result = 3601});
  EXPECT_FALSE(tip().empty());
  EXPECT_TRUE(takeSent<send_get_war_order_base_info>());
}

/// The server refuses a task claim whose lights are in flight: its reload has the task claimable and the exp without
/// those lights, and the lights that land after it add nothing.
TEST_F(BattlePassWinTest, ARefusedTaskClaimLeavesTheTaskClaimableAndItsLightsAddNoExp) {
  auto pass = passAt(5, 20, 100);
  pass.open_time = static_cast<int>(Common::userVo->system_time) - 100;
  // Makes a new task on each call, so the reload does not share the object that the tap worked on.
  const auto task = [] {
    return makeRef(proto_task_info{.need_num = 1, .is_finish = true, .task_id = 7, .active_num = 30});
  };
  pass.war_order_task_list = {makeRef(proto_war_order_task_info{.open_week = 1, .task_list = {task()}})};
  auto& window = load(pass);
  tap("BattlePassWin/AnchorCenter/passRewardBox/taskBt");
  frames(2);
  // Finds the row again at each call, because the reload may have replaced the one seen before,
  // and gives null unless there is exactly one row.
  const auto claim = [&] {
    const auto rows = rowsOf<ItemBattlePassWinTaskList>(at(kTaskList));
    return rows.size() == 1 ? rows.front()->get("getBt") : nullptr;
  };
  ASSERT_TRUE(claim() && claim()->active());
  tap(*claim());
  frames(3);
  takeSentIds();
  receive(recv_receive_war_order_task_goods{.result = 3601});
  ASSERT_TRUE(takeSent<send_get_war_order_base_info>());
  pass.war_order_task_list = {makeRef(proto_war_order_task_info{.open_week = 1, .task_list = {task()}})};
  receive(pass);
  frames(10);
  // Gives the lights time to land. Had their 30 been counted, the exp would read 50 and not 20.
  wait(3);
  frames(2);
  EXPECT_EQ(window.nowPassVo->now_exp, 20);
  EXPECT_EQ(textAt("BattlePassWin/AnchorCenter/taskBox/expNumLab"), "20/100");
  ASSERT_TRUE(claim());
  EXPECT_TRUE(claim()->active()) << "the refused task may be claimed again";
}

// The offers, the pass's levels, goods, weeks and tasks, and the paid track's offers leave out what their lists hold
// absent, and the window shows the rest.
TEST_F(BattlePassWinTest, ListsLeaveOutWhatTheyHoldAbsent) {
  open<BattlePassWin>();
  frames(2);
  const auto offer = makeRef(proto_war_order_info{.war_order_id = 1});
  offer->goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 1})};
  receive(recv_get_war_order_list{.war_order_list = {nullptr, offer}});
  EXPECT_EQ(
      at("BattlePassWin/AnchorLeft/openPassBox/choosePassListBox/choosePassListGridBox/choosePassList")->childCount(),
      1);

  auto pass = passAt(3, 0, 100, 5);
  // The absent entry goes in second, so index 0 below is still level 1, and the list holds six
  // entries for five rows.
  pass.war_order_goods_list.insert(1, nullptr);
  pass.war_order_goods_list[0]->goods_list.push_back(nullptr);
  pass.war_order_goods_list[0]->honor_goods_list = {nullptr};
  pass.open_time = static_cast<int>(Common::userVo->system_time) - 100;
  pass.war_order_task_list = {
      nullptr, makeRef(proto_war_order_task_info{
                   .open_week = 1, .task_list = {nullptr, makeRef(proto_task_info{.need_num = 1, .task_id = 7})}})};
  auto& window = load(pass);
  EXPECT_EQ(window.allRewardItemVos.size(), 5);
  EXPECT_TRUE(isShown("BattlePassWin/AnchorCenter/passRewardBox/btBox/allGetBt")) << "the levels loaded to the end";
  tap("BattlePassWin/AnchorCenter/passRewardBox/taskBt");
  frames(2);
  EXPECT_EQ(rowsOf<ItemBattlePassWinTaskList>(at(kTaskList)).size(), 1);

  receive(recv_get_buy_war_order_list{.pay_list = {nullptr, makeRef(proto_pay_info{.pay_game_id = 1})}});
  EXPECT_EQ(textAt("BattlePassWin/AnchorCenter/buyPassBox/leftBox/payNameLab"), "Pouch of Gems");
}

}  // namespace
}  // namespace pelundo
