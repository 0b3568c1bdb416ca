#include "harness/client_test.h"
#include "modes/feature.h"
#include "modes/wormhole/wormhole_battle_win.h"
#include "protocol/182_wormhole.h"
#include "protocol/proto_build_posi_info.h"
#include "protocol/proto_user_build_convey_info.h"
#include "protocol/proto_user_convey_info.h"

namespace pelundo {
namespace {

struct WormholeTest : ClientTest {
  WormholeTest() : ClientTest({registerModes}) {}

  void findTarget() {
    receive(recv_get_convey_battle_info{.now_num = 1, .max_num = 5, .need_game_money = 1});
    receive(recv_edit_convey_team{});
    receive(recv_collect_convey_info{.user_info = makeRef<proto_user_convey_info>()});
    takeSentMessages();
  }
};

// The attack goes out by itself a minute after the target is shown, with the angle at creation; back at the entry
// view, that minute no longer runs.
TEST_F(WormholeTest, OnlyTheTargetViewAttacksByItself) {
  open<WormholeBattleWin>();
  findTarget();
  wait(61);
  const auto attack = takeSent<send_open_convey_battle>();
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->angle_num, 90);

  findTarget();
  wait(30);
  tap("WormholeBattleWin/AnchorTopLeft/closeBt");
  wait(40);
  EXPECT_FALSE(takeSent<send_open_convey_battle>());
}

// The target's buildings and their places that the lists hold absent are left out: the one tower there stands.
TEST_F(WormholeTest, ATargetLeavesOutTheBuildingsAndPlacesItHoldsAbsent) {
  open<WormholeBattleWin>();
  receive(recv_get_convey_battle_info{.now_num = 1, .max_num = 5, .need_game_money = 1});
  const auto tower = makeRef(proto_user_build_convey_info{
      .build_id = 33, .posi_list = {nullptr, makeRef(proto_build_posi_info{.id = 1, .x = 10, .y = 20})}});
  receive(recv_collect_convey_info{.user_info = makeRef(proto_user_convey_info{.build_list = {nullptr, tower}})});
  EXPECT_EQ(at("WormholeBattleWin/AnchorCenter/cityBox/buildPanel/movePanel/fortressBox")->childCount(), 1);
}

}  // namespace
}  // namespace pelundo
