#include <string>

#include "harness/client_test.h"
#include "modes/expedition/march_win.h"
#include "modes/feature.h"
#include "protocol/135_expedition.h"
#include "protocol/proto_expedition_info.h"
#include "protocol/proto_rig_info.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

struct MarchTest : ClientTest {
  MarchTest() : ClientTest({registerModes}) {}

  static Ref<proto_expedition_info> town(int position, bool isPass, bool isReceive, int ships) {
    auto record =
        makeRef(proto_expedition_info{.lv = 10, .position = position, .is_pass = isPass, .is_receive = isReceive});
    for (int n = 0; n < ships; ++n) record->rig_list.push_back(makeRef(proto_rig_info{.rig_id = 5101, .power = n + 1}));
    return record;
  }
  std::string slot(int n) const { return concat("MarchWin/AnchorCenter/enemyBox/itemMarchWinEnemyList", n); }
};

// Slots beyond a town's ships are hidden, and a seventh ship takes the fifth slot; a town that the server never
// described shows locked, even when the town before it is done.
TEST_F(MarchTest, EnemySlotsFollowTheTownAndAnUndescribedTownIsLocked) {
  open<MarchWin>();
  receive(recv_get_expedition_info{.user_list = {town(1, false, false, 7), town(2, false, false, 2)}, .total_num = 6});
  tap("MarchWin/AnchorCenter/cutBox/townPanel/townBox1/townBt");
  EXPECT_TRUE(isShown(slot(5)));
  EXPECT_EQ(textAt(slot(5) + "/battlePoint"), "7");
  tap("MarchWin/AnchorCenter/enemyBox/closeBt");
  // Town 2 is not allowed yet; its raiders cannot be seen.
  receive(recv_get_expedition_info{.user_list = {town(1, true, true, 7), town(2, false, false, 2)}, .total_num = 6});
  tap("MarchWin/AnchorCenter/cutBox/townPanel/townBox2/townBt");
  EXPECT_TRUE(isShown(slot(2)));
  EXPECT_FALSE(isShown(slot(3)));
  EXPECT_FALSE(isShown(slot(5)));

  receive(recv_get_expedition_info{.user_list = {town(11, true, true, 3)}, .total_num = 6});
  EXPECT_TRUE(isShown("MarchWin/AnchorCenter/cutBox/townPanel/townBox12/lockImg"));
  EXPECT_FALSE(at<Button>("MarchWin/AnchorCenter/cutBox/townPanel/townBox12/townBt")->enabled());
}

// Towns that the list holds absent are left out, and the town that came shows.
TEST_F(MarchTest, TownsThatTheListHoldsAbsentAreLeftOut) {
  open<MarchWin>();
  receive(recv_get_expedition_info{.user_list = {nullptr, town(1, true, true, 2)}, .total_num = 6});
  EXPECT_FALSE(isShown("MarchWin/AnchorCenter/cutBox/townPanel/townBox1/lockImg"));
}

// An enemy ship keeps the slot of its place in the list when a ship before it is absent, and a town whose ships are
// all absent opens no enemy box; a full list afterwards fills every slot from the first.
TEST_F(MarchTest, AnEnemyShipAfterAnAbsentOneKeepsItsSlot) {
  open<MarchWin>();
  auto gapped = town(1, false, false, 0);
  gapped->rig_list = {nullptr, makeRef(proto_rig_info{.rig_id = 5101, .power = 2})};
  auto empty = town(2, false, false, 0);
  empty->rig_list = {nullptr};
  receive(recv_get_expedition_info{.user_list = {gapped, empty}, .total_num = 6});
  tap("MarchWin/AnchorCenter/cutBox/townPanel/townBox1/townBt");
  EXPECT_FALSE(isShown(slot(1)));
  EXPECT_TRUE(isShown(slot(2)));
  EXPECT_EQ(textAt(slot(2) + "/battlePoint"), "2");
  tap("MarchWin/AnchorCenter/enemyBox/closeBt");

  receive(recv_get_expedition_info{.user_list = {town(1, true, true, 2), empty}, .total_num = 6});
  tap("MarchWin/AnchorCenter/cutBox/townPanel/townBox2/townBt");
  EXPECT_FALSE(isShown("MarchWin/AnchorCenter/enemyBox"));
  receive(recv_get_expedition_info{.user_list = {town(1, false, false, 2)}, .total_num = 6});
  tap("MarchWin/AnchorCenter/cutBox/townPanel/townBox1/townBt");
  EXPECT_EQ(textAt(slot(1) + "/battlePoint"), "1");
  EXPECT_EQ(textAt(slot(2) + "/battlePoint"), "2");
  EXPECT_FALSE(isShown(slot(3)));
}

// Three towns done and the fourth open: four towns may be played, lines 1 to 6 show, and the chain moves 1530 to the
// left of its start.
TEST_F(MarchTest, TheChainShowsHowFarThePlayerHasCome) {
  open<MarchWin>();
  const Vec2 start = at<ScrollView>("MarchWin/AnchorCenter/cutBox/townPanel")->position();
  List<Ref<proto_expedition_info>> towns;
  for (int n = 1; n <= 12; ++n) towns.push_back(town(n, n <= 3, n <= 3, 2));
  receive(recv_get_expedition_info{.user_list = towns, .total_num = 6});
  const auto panel = [](std::string_view path) { return concat("MarchWin/AnchorCenter/cutBox/townPanel/", path); };
  EXPECT_TRUE(at<Button>(panel("townBox4/townBt"))->enabled());
  EXPECT_TRUE(isShown(panel("townBox5/lockImg")));
  for (int line = 1; line <= 6; ++line) EXPECT_TRUE(isShown(panel(concat("lineBox/line", line)))) << line;
  EXPECT_FALSE(isShown(panel("lineBox/line7")));
  EXPECT_FLOAT_EQ(at<ScrollView>(panel("").substr(0, panel("").size() - 1))->position().x, start.x - 1530);
  EXPECT_EQ(textAt("MarchWin/AnchorCenter/townNumTip"), "Beat 3 more towns for the great reward.");
}

}  // namespace
}  // namespace pelundo
