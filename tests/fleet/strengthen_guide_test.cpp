// The goals that tasks leave for the shipyard, and the ship that each one points at.

#include "app/constants/goods.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "fleet/strengthen/strengthen_win.h"
#include "harness/client_test.h"
#include "protocol/115_ships.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "texts/fleet/strengthen.h"

namespace pelundo {
namespace {

/// A destroyer; `isReady` leaves nothing in the way of its promotion, else a weapon is below its cap.
Ref<proto_rig_info> destroyer(std::int64_t id, int rank, bool isReady, int equipSumLv = 0) {
  // An empty list makes a ship ready, as no piece is left to hold it back. The piece added
  // otherwise is at level 1, below the 5 x rank that a promotion asks for, for example 10 at rank
  // 2.
  List<Ref<proto_goods_info>> equipment;
  if (!isReady) {
    equipment.push_back(makeRef(proto_goods_info{.goods_id = 1101,
                                                 .goods_sort_id = GoodsSort::Equip,
                                                 .equip_type_id = 1,
                                                 .lv = 1,
                                                 .rig_rank = 1,
                                                 .position = 1}));
  }
  // Power grows with the id, so later ids are listed first and a pick can't be right merely by
  // being the top row. equip_sum_lv is set apart from the equipment list and serves only to break
  // ties.
  return makeRef(proto_rig_info{.rig_id = 500 + rank,
                                .rig_sort_id = 5,
                                .rig_type_id = 2,
                                .base_info = makeRef(proto_rig_base_info{.equip_list = std::move(equipment)}),
                                .power = 100 + static_cast<int>(id),
                                .equip_sum_lv = equipSumLv,
                                .rig_rank = rank,
                                .user_rig_id = id});
}

struct StrengthenGuideTest : ClientTest {
  StrengthenGuideTest() : ClientTest({registerFleet}) {}

  // Returns the user_rig_id that the window points at, or 0 for none. The goal, type 2 to rank 4,
  // is set before the window opens, and the civilisation rank of 9 keeps that limit away from
  // ships of rank 2 to 5.
  std::int64_t pickedFor(List<Ref<proto_rig_info>> ships) {
    Common::autoOpenUpRigTypeId = 2;
    Common::autoOpenUpRigRank = 4;
    StrengthenWin& win = open<StrengthenWin>();
    Common::userVo->civilization_max_rank = 9;
    receive(recv_get_user_rig_list{.rig_list = std::move(ships), .max_rig_num = 60, .max_equip_lv = 45});
    frames(8);
    return win._tipRigItemId;
  }
};

TEST_F(StrengthenGuideTest, APromotionGoalPointsAtTheHighestReadyShipBelowTheTargetRank) {
  // Ship 3 is already at rank 4 and drops out; of the two left, rank 3 beats rank 2.
  EXPECT_EQ(pickedFor({destroyer(1, 2, true), destroyer(2, 3, true), destroyer(3, 4, true)}), 2);
  // The goal is used up once it is served, so the next opening doesn't point again.
  EXPECT_EQ(Common::autoOpenUpRigTypeId, 0);
}

TEST_F(StrengthenGuideTest, WithoutAReadyShipTheHighestRankThenTheMostRaisedModulesWin) {
  // Rank is compared first: ship 3 loses with 90 module levels because it is only rank 2. Between
  // the two of rank 3, 30 beats 10.
  EXPECT_EQ(pickedFor({destroyer(1, 3, false, 10), destroyer(2, 3, false, 30), destroyer(3, 2, false, 90)}), 2);
}

TEST_F(StrengthenGuideTest, ShipsAtTheTargetRankOrAboveGetNoPointer) {
  EXPECT_EQ(pickedFor({destroyer(1, 4, true), destroyer(2, 5, false)}), 0);
  // With no ship picked, the tab of the goal's type gets no click frame either.
  EXPECT_FALSE(at("StrengthenWin/AnchorTopLeft/rigSortBt2")->find("ClickFrame"));
}

TEST_F(StrengthenGuideTest, AnEquipmentGoalThatNoShipCanServeSaysSo) {
  // The only ship carries a piece of equip_type_id 1, so a goal for type 3 finds nothing. The
  // window is opened directly here, because pickedFor would set a promotion goal as well.
  Common::autoOpenEquipTypeId = 3;
  open<StrengthenWin>();
  receive(recv_get_user_rig_list{.rig_list = {destroyer(1, 2, false)}, .max_rig_num = 60, .max_equip_lv = 45});
  frames(8);
  EXPECT_EQ(tip(), Inter(text::NoShipForEquipment));
}

}  // namespace
}  // namespace pelundo
