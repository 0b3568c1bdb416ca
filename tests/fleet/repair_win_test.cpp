/*
 * Drives the repair dock through server replies and taps, and checks its rows, countdowns,
 * payments and requests. openWith opens the window, takes the list request that opening sends,
 * sets the player's means and delivers the list; tests then read rows or send further replies.
 * Starting a repair and paying for a finish both change the player's stock before any reply, so
 * several tests check stock and requests together.
 */
#include "fleet/repair/repair_win.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "platform/preferences.h"
#include "protocol/116_repair.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "texts/dispatch/war.h"
#include "texts/fleet/repair.h"
#include "texts/results/base.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kRow[] = "RepairWin/repairListBox/repairGridBox/repairList/";

// The full hull is fixed at 1000, so now_hp / 1000 is the fill expected of the hull bar: 400 gives
// 0.4.
Ref<proto_rig_info> ship(std::int64_t id, int nowHp, proto_rig_repair_info repair) {
  return makeRef(proto_rig_info{.rig_id = 1102,
                                .rig_sort_id = 11,
                                .base_info = makeRef(proto_rig_base_info{.max_hp = 1000}),
                                .rig_rank = 2,
                                .now_hp = nowHp,
                                .user_rig_id = id,
                                .repair_info = makeRef(repair)});
}

struct RepairWinTest : ClientTest {
  RepairWinTest() : ClientTest({registerFleet}) {}

  RepairWin& openWith(List<Ref<proto_rig_info>> ships, int bays = 2) {
    RepairWin& dock = open<RepairWin>();
    // Taking this request here matters beyond the check itself: a later takeSent of the same type
    // then finds only a new request for the list.
    EXPECT_TRUE(takeSent<send_get_repair_rig_list>());
    // These must be in place before the reply, because the rows are built from it and compare
    // their time with free_repair_time.
    Common::userVo->free_repair_time = 60;
    Common::userVo->metal = 5000;
    Common::userVo->money = 100;
    receive(
        recv_get_repair_rig_list{.max_num = bays, .rig_list = ships, .now_times = 1, .max_times = 5, .last_time = 90});
    return dock;
  }

  // The row is looked up on every call, so it stays right after a reply adds or removes rows. The
  // index starts at 0, while node names start at ItemRepairList1.
  ItemRepairList& row(int index = 0) { return *rowsOf<ItemRepairList>(*at(kRow))[index]; }
  float hull(int index = 0) { return row(index).get<Sprite>("rigHpPro")->fill(); }
};

TEST_F(RepairWinTest, AShipInRepairGainsItsHullSecondBySecondUntilItsTimeIsFree) {
  // 600 s for the whole damage of 600 points, 300 s left: drawn at 700, and one point more each second.
  openWith({ship(7, 400, {.rig_need_time = 600, .need_num = 4, .rig_time = 300, .is_repair = true})});
  EXPECT_NEAR(hull(), 0.701, 1e-4);  // the first tick comes at once
  // The first tick has already moved the hull, but the label still shows the full 300 s.
  EXPECT_EQ(textAt(concat(kRow, "ItemRepairList1/rigTime")), "00:05:00");
  wait(1);
  EXPECT_NEAR(hull(), 0.702, 1e-4);
  EXPECT_EQ(textAt(concat(kRow, "ItemRepairList1/finishBt/costItemNum")), "4");

  wait(240);  // below the free time of 60 s the kits it needs drop to none
  // One tick at once and 241 more over the 1 + 240 seconds waited make 242, and 300 - 242 = 58.
  EXPECT_EQ(row()._rigTime, 58);
  EXPECT_EQ(row()._needRepairItemNum, 0);
  EXPECT_TRUE(isShown(concat(kRow, "ItemRepairList1/finishBt/freeNum")));
  EXPECT_FALSE(isShown(concat(kRow, "ItemRepairList1/finishBt/costItemNum")));
}

TEST_F(RepairWinTest, ARecordWithoutARepairTimeKeepsItsHull) {
  // The repair speed is damage divided by rig_need_time, so zero needs its own case: the speed
  // stays 0 and the hull stays at 400 of 1000 even though is_repair is set.
  openWith({ship(7, 400, {.rig_need_time = 0, .rig_time = 0, .is_repair = true})});
  EXPECT_EQ(row()._repairSpeed, 0);
  EXPECT_EQ(row()._nowHp, 400);
  EXPECT_NEAR(hull(), 0.4, 1e-6);
}

// Ships that the list holds absent are left out; the next list adds the ship it brings beside those there.
TEST_F(RepairWinTest, TheDockLeavesOutTheShipsThatItsListHoldsAbsent) {
  openWith({nullptr, ship(7, 400, {.rig_need_time = 600, .rig_time = 300, .is_repair = true}), nullptr});
  ASSERT_EQ(rowsOf<ItemRepairList>(*at(kRow)).size(), 1U);
  EXPECT_EQ(row()._id, 7);
  // One ship in repair out of two bays; the absent entries must not count as busy.
  EXPECT_EQ(textAt("RepairWin/repairNumBox/repairNum"), "1/2");

  receive(recv_get_repair_rig_list{.max_num = 2, .rig_list = {ship(8, 500, {.rig_need_time = 500, .rig_time = 500})}});
  ASSERT_EQ(rowsOf<ItemRepairList>(*at(kRow)).size(), 2U);
  EXPECT_EQ(row(1)._id, 8);
}

TEST_F(RepairWinTest, AStartIsRefusedWithoutAFreeBayAndPaysItsMetalAtOnce) {
  // Ship 7 fills the only bay, so the start of ship 8 is refused by the window itself, with a tip
  // and no request.
  openWith({ship(7, 400, {.rig_need_time = 600, .rig_time = 300, .is_repair = true}),
            ship(8, 500, {.rig_need_time = 500, .rig_time = 500, .need_metal = 500})},
           1);
  tap(*row(1).get("repairBt"));
  EXPECT_EQ(tip(), Inter(text::RepairBaysBusy));
  EXPECT_FALSE(takeSent<send_repair_rig>());

  // Only the number of bays changes for ship 8, which is still row 1. The start now goes out and
  // 5000 - 500 = 4500 metal is left before any reply.
  receive(recv_get_repair_rig_list{
      .max_num = 2, .rig_list = {ship(8, 500, {.rig_need_time = 500, .rig_time = 500, .need_metal = 500})}});
  tap(*row(1).get("repairBt"));
  EXPECT_EQ(takeSent<send_repair_rig>()->user_rig_id, 8);
  EXPECT_EQ(Common::userVo->metal, 4500);
}

TEST_F(RepairWinTest, ARefusedFinishKeepsItsRowAndARefusedPaidOneAsksForTheListAgain) {
  openWith({ship(7, 400, {.rig_need_time = 600, .need_num = 4, .rig_time = 300, .is_repair = true})});
  tap(concat(kRow, "ItemRepairList1/finishBt"));
  EXPECT_FALSE(takeSent<send_over_repair_rig>()->is_money);
  // The plain finish had not removed its row, so a refusal needs only the tip and no new list.
  receive(recv_over_repair_rig{.result = text::NoQuickFinishesLeft, .user_rig_id = 7, .now_times = 5, .max_times = 5});
  EXPECT_EQ(tip(), Inter(text::NoQuickFinishesLeft));
  EXPECT_EQ(rowsOf<ItemRepairList>(*at(kRow)).size(), 1);
  EXPECT_FALSE(takeSent<send_get_repair_rig_list>());

  receive(recv_over_repair_rig{.user_rig_id = 7, .need_money = 30, .now_times = 1, .max_times = 5});
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::AskGemsForRepair, 30)));
  at("ConfirmWin/confirmBt")->click();
  frames(2);
  // Confirming takes 100 - 30 = 70 gems and removes the row at once. That is why a refusal after
  // it must ask for the list again: the window no longer has the row to fall back on.
  EXPECT_TRUE(takeSent<send_over_repair_rig>()->is_money);
  EXPECT_EQ(Common::userVo->money, 70);
  EXPECT_TRUE(rowsOf<ItemRepairList>(*at(kRow)).empty());

  receive(recv_over_repair_rig{.result = text::NoQuickFinishesLeft, .user_rig_id = 7});
  EXPECT_TRUE(takeSent<send_get_repair_rig_list>());
}

TEST_F(RepairWinTest, APaidFinishGoesStraightToPayingOnceTheQuestionIsSwitchedOff) {
  openWith({ship(7, 400, {.rig_need_time = 600, .rig_time = 300, .is_repair = true})});
  // The switch is stored per player, so it is written through ofPlayer, and before the replies
  // that consult it. It skips only the question, not the check that the gems suffice.
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::IsNoTipQuickRepairUseMoney), 1);
  receive(recv_over_repair_rig{.user_rig_id = 7, .need_money = 300});
  EXPECT_EQ(question(), "");
  EXPECT_FALSE(takeSent<send_over_repair_rig>());  // 100 gems buy no finish of 300
  receive(recv_over_repair_rig{.user_rig_id = 7, .need_money = 40});
  EXPECT_TRUE(takeSent<send_over_repair_rig>()->is_money);
}

TEST_F(RepairWinTest, QuickFinishesUsedUpCountDownToTheirRenewal) {
  open<RepairWin>();
  // Drops the request sent on opening, so that the one found after the wait can only come from the
  // countdown running out.
  takeSentIds();
  // now_times lies above max_times here, so "used up" must mean at least the maximum, not exactly
  // equal to it.
  receive(recv_get_repair_rig_list{.max_num = 2, .now_times = 6, .max_times = 5, .last_time = 2});
  EXPECT_EQ(textAt("RepairWin/timesLab"), Inter(text::QuickFinishesRenewIn, "00:00:02"));
  EXPECT_TRUE(isShown("RepairWin/noTips"));
  wait(2.5);
  EXPECT_TRUE(takeSent<send_get_repair_rig_list>());
}

TEST_F(RepairWinTest, AnEmptyDockPointsATaskThatNeedsRepairedShipsToAFightNearby) {
  // Set before the list arrives, since the empty list is what raises the question.
  Common::taskNeedRepairRigNum = 2;
  open<RepairWin>();
  receive(recv_get_repair_rig_list{.max_num = 2});
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::NoShipNeedsRepair)));
}

}  // namespace
}  // namespace pelundo
