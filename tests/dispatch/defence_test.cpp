/*
 * Checks the garrison window and the row that lists enemy ships. The window asks for the garrison
 * when it opens and when it is refreshed, and the answer fills five cards by place and adds up the
 * captains' power. The row takes either a number of ships of one kind or a single ship at a
 * position, and each form shows different parts.
 */
#include "app/constants/goods.h"
#include "app/goods.h"
#include "app/rows.h"
#include "dispatch/defence/defens_setting_win.h"
#include "dispatch/feature.h"
#include "dispatch/item_enemy_list.h"
#include "harness/fake_features.h"
#include "protocol/168_defence.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_rig_num_info.h"
#include "protocol/proto_rig_posi_info.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Needs an entry in the ship table, since the row test reads the design's picture and sort through
// it.
constexpr int kShip = 1103;

struct DefenceTest : ClientTest {
  DefenceTest() : ClientTest({registerDispatch}) {}

  // Only the power varies; the ship is at full health, 100 of 100.
  static Ref<proto_hero_info> captain(int power) {
    return makeRef(proto_hero_info{
        .hero_pic = "captain_2",
        .user_rig_info = makeRef(proto_rig_info{.rig_id = kShip,
                                                .base_info = makeRef(proto_rig_base_info{.max_hp = 100}),
                                                .power = power,
                                                .now_hp = 100})});
  }

  std::string shownCards() const {
    std::string shown;
    // The cards are numbered from 1 in their node names. Each gives one character, so "x-x--"
    // means that the first and third places are filled.
    for (int place = 1; place <= 5; ++place) {
      shown += isShown(concat("DefensSettingWin/itemArenaChangeRigList", place, "/heroRig")) ? "x" : "-";
    }
    return shown;
  }
};

TEST_F(DefenceTest, TheGarrisonFillsItsCardsInOrderAndAddsUpItsPower) {
  open<DefensSettingWin>();
  ASSERT_TRUE(takeSent<send_get_city_def>());
  receive(recv_get_city_def{});
  EXPECT_EQ(shownCards(), "-----");
  EXPECT_EQ(textAt("DefensSettingWin/allBattlePoint"), "0");

  // The sum 1,200 + 800 + 2,000,000,000 is shown in full with separators; it still lies below
  // 2,147,483,647, the limit of a signed 32-bit number.
  receive(recv_get_city_def{.hero_list = {captain(1200), captain(800), captain(2000000000)}});
  EXPECT_EQ(shownCards(), "xxx--");
  EXPECT_EQ(textAt("DefensSettingWin/allBattlePoint"), "2,000,002,000");

  // A place that the list holds absent keeps its card cleared, and the captains after it keep theirs.
  at<DefensSettingWin>("DefensSettingWin")->refreshData();
  // The third entry must land on the third card, so cards follow the place in the list and not a
  // count of captains present. The absent one adds nothing: 1,200 + 800.
  receive(recv_get_city_def{.hero_list = {captain(1200), nullptr, captain(800)}});
  EXPECT_EQ(shownCards(), "x-x--");
  EXPECT_EQ(textAt("DefensSettingWin/allBattlePoint"), "2,000");

  // A refresh clears the cards until the server answers.
  at<DefensSettingWin>("DefensSettingWin")->refreshData();
  EXPECT_EQ(shownCards(), "-----");
  EXPECT_TRUE(takeSent<send_get_city_def>());
}

TEST_F(DefenceTest, AnEnemyRowShowsAShipKindOrASingleShip) {
  // The expected picture and name are read from the tables, so the test holds when their contents
  // change.
  const auto design = rig_config::GetObj(kShip);
  const auto row = addRow<ItemEnemyList>(*Main::Instance,
                                         makeRef(proto_rig_num_info{.num = 4, .rig_id = kShip, .rig_rank = 3}), true);
  EXPECT_EQ(row->get<Sprite>("heroShipImg")->spriteName(), design->RigPic);
  EXPECT_EQ(textAt("ItemEnemyList/num"), "4");
  EXPECT_EQ(textAt("ItemEnemyList/rigName"), rig_sort_config::GetObj(design->RigSortId)->StrName());
  EXPECT_TRUE(isShown("ItemEnemyList/rigName"));
  EXPECT_TRUE(isShown("ItemEnemyList/shipRankImg"));

  // The same row is filled again, so the name and rank shown a moment ago must be hidden, not
  // merely left unset. The number stays, even for one ship.
  row->initData(makeRef(proto_rig_num_info{.num = 1, .rig_id = kShip, .rig_rank = 1}), false);
  EXPECT_FALSE(isShown("ItemEnemyList/rigName"));
  EXPECT_FALSE(isShown("ItemEnemyList/shipRankImg"));
  EXPECT_TRUE(isShown("ItemEnemyList/num"));

  // Both rows have the same node name; the first must go, or the paths below could find it instead
  // of the new one.
  row->node().destroy();
  const auto single = addRow<ItemEnemyList>(*Main::Instance, makeRef(proto_rig_posi_info{.rig_id = kShip}));
  // A single ship takes the name of the ship itself, where the row for a kind took the name of its
  // sort.
  const Ref<Goods> ship = IncClass::getGoodsVo(GoodsSort::Rig, kShip);
  EXPECT_EQ(single->get<Sprite>("heroShipImg")->spriteName(), ship->rigPic);
  EXPECT_EQ(textAt("ItemEnemyList/rigName"), ship->name);
  EXPECT_FALSE(isShown("ItemEnemyList/num"));
  EXPECT_FALSE(isShown("ItemEnemyList/shipRankImg"));
}

}  // namespace
}  // namespace pelundo
