/*
 * Follows the shipyard's list from the server's reply to what its rows, tabs and red points show.
 * Records built by the helpers are fed in as recv_get_user_rig_list, and frames must then pass
 * before rigItemVos is complete, since the rows are made one a frame. The red points also depend
 * on the player's metal and civilisation rank, which openWith sets ahead of the reply. Later
 * pushes, a second opening and a changed captain check that rows already made are brought up to
 * date.
 */
#include "fleet/strengthen/strengthen_win.h"
#include "app/constants/goods.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "fleet/fleet_codes.h"
#include "harness/client_test.h"
#include "protocol/115_ships.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "texts/fleet/cards.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// A goods id the tests put no stock of in the player's hands, so asking for 2 of it is a shortage.
constexpr int kMaterial = 3;

// `rigRank` is the ship rank from which the piece is unlocked, and `metal` the price of its next
// level. A nonzero `skillId` makes it skill equipment, whose cap is 2 x the ship's rank instead of
// 5 x.
Ref<proto_goods_info> equipment(int lv, int rigRank = 1, int skillId = 0, int metal = 0) {
  return makeRef(proto_goods_info{.goods_id = 1,
                                  .goods_sort_id = GoodsSort::Equip,
                                  .skill_id = skillId,
                                  .lv = lv,
                                  .rig_rank = rigRank,
                                  .up_game_money = metal});
}

// The ships share one rig_id, so user_rig_id is what tells them apart when a push has to find its
// row.
Ref<proto_rig_info> ship(std::int64_t id, int type, int power, int rank = 3, List<Ref<proto_goods_info>> equip = {}) {
  return makeRef(proto_rig_info{.rig_id = 103,
                                .rig_type_id = type,
                                .base_info = makeRef(proto_rig_base_info{.equip_list = std::move(equip)}),
                                .power = power,
                                .rig_rank = rank,
                                .user_rig_id = id});
}

struct StrengthenWinTest : ClientTest {
  StrengthenWinTest() : ClientTest({registerFleet}) {}

  // Takes the list request off the sent messages, so a later check for a second request can't be
  // met by this first one. Twelve frames are enough for the nine rows of the largest test here.
  StrengthenWin& openWith(List<Ref<proto_rig_info>> ships, int cap = 60) {
    StrengthenWin& win = open<StrengthenWin>();
    EXPECT_TRUE(takeSent<send_get_user_rig_list>());
    Common::userVo->metal = 5000;
    Common::userVo->civilization_max_rank = 4;
    receive(recv_get_user_rig_list{.rig_list = std::move(ships), .max_rig_num = cap, .max_equip_lv = 45});
    frames(12);
    return win;
  }

  // Asks activeInTree, so the row has to be under the open tab as well; a point on a row hidden by
  // its tab reads as false.
  bool rowShows(const StrengthenWin& win, int index, std::string_view child) {
    return win.rigItemVos[index]->get(child)->activeInTree();
  }
};

TEST_F(StrengthenWinTest, ShipsAreListedByTypeThenPowerOneAFrameUnderTheirTabs) {
  StrengthenWin& win = open<StrengthenWin>();
  receive(recv_get_user_rig_list{.rig_list = {ship(1, 2, 900), ship(2, 1, 50), ship(3, 1, 80), ship(4, 1, 80)},
                                 .max_rig_num = 4});
  // Until the list is sorted the count is that of the records, and the rows come one a frame.
  EXPECT_EQ(textAt("StrengthenWin/AnchorTopLeft/rigMaxNum"), "Ships 4/4");
  EXPECT_LT(win.rigItemVos.size(), 4);
  frames(8);
  ASSERT_EQ(win.rigItemVos.size(), 4);
  List<std::int64_t> order;
  for (const auto& row : win.rigItemVos) order.push_back(row->_id);
  // Type goes before power, so ship 1 comes last in spite of its 900. Ships 3 and 4 tie at 80 and
  // keep the order in which they were sent.
  EXPECT_EQ(order, (List<std::int64_t>{3, 4, 2, 1}));
  EXPECT_EQ(win.rigItemVos[0]->node().name(), "ItemRigStrengthenList1");
  // Only rows under the open tab bear a number; the type 2 row has the bare name until its tab is
  // chosen.
  EXPECT_EQ(win.rigItemVos[3]->node().name(), "ItemRigStrengthenList");
  EXPECT_FALSE(win.rigItemVos[3]->node().active());
  EXPECT_EQ(textAt("StrengthenWin/AnchorTopLeft/rigSortBt1/rigNum"), "3");
  EXPECT_EQ(textAt("StrengthenWin/AnchorTopLeft/rigSortBt2/rigNum"), "1");
  // The yard is full at 4 of 4, which is when more berths are offered.
  EXPECT_TRUE(isShown("StrengthenWin/AnchorTopLeft/buildUpBt"));

  tap("StrengthenWin/AnchorTopLeft/rigSortBt2");
  EXPECT_TRUE(win.rigItemVos[3]->node().active());
  EXPECT_FALSE(win.rigItemVos[0]->node().active());
  tap("StrengthenWin/AnchorTopLeft/rigSortBt5");
  EXPECT_TRUE(isShown("StrengthenWin/AnchorCenter/noRigTips"));
}

// Ships that the list or a push holds absent are neither counted nor listed, and a ship's own lists leave out theirs.
TEST_F(StrengthenWinTest, ListsLeaveOutWhatTheyHoldAbsent) {
  // Puts an absent entry ahead of a real piece and another in the material list, so both have to
  // be skipped while the row is judged.
  auto fitted = ship(2, 1, 20, 3, {nullptr, equipment(4)});
  fitted->mat_list = {nullptr};
  StrengthenWin& win = openWith({nullptr, ship(1, 1, 10), fitted}, 9);
  ASSERT_EQ(win.rigItemVos.size(), 2);
  EXPECT_EQ(textAt("StrengthenWin/AnchorTopLeft/rigMaxNum"), "Ships 2/9");
  EXPECT_EQ(textAt("StrengthenWin/AnchorTopLeft/rigSortBt1/rigNum"), "2");
  // The absent entry comes first and must not stop the push from reaching ship 1. That ship stays
  // in the second row, as 15 is still below the 20 of ship 2.
  receive(recv_ref_rig_info{.rig_list = {nullptr, ship(1, 1, 15)}});
  EXPECT_EQ(win.rigItemVos[1]->dataVo->power, 15);
}

TEST_F(StrengthenWinTest, BelowTheCapNoMoreBerthsAreOffered) {
  openWith({ship(1, 1, 10), ship(2, 1, 20)}, 3);
  EXPECT_EQ(textAt("StrengthenWin/AnchorTopLeft/rigMaxNum"), "Ships 2/3");
  EXPECT_FALSE(isShown("StrengthenWin/AnchorTopLeft/buildUpBt"));
}

TEST_F(StrengthenWinTest, OpenedAgainItSortsAgainAndAsksNothing) {
  StrengthenWin& win = openWith({ship(1, 1, 10)});
  tap("StrengthenWin/AnchorTopLeft/rigSortBt3");
  EXPECT_TRUE(isShown("StrengthenWin/AnchorCenter/noRigTips"));
  // The window is still open, so this runs its opening again on the records it holds: no request
  // goes out, and the empty tab 3 stays chosen.
  openWindow(WinName::StrengthenWin);
  EXPECT_FALSE(takeSent<send_get_user_rig_list>());
  EXPECT_TRUE(isShown("StrengthenWin/AnchorCenter/noRigTips"));

  // A goal left unserved has to be dropped on closing, or it would act on the next opening.
  Common::autoOpenSkillUpRigType = 2;
  win.closeWin();
  EXPECT_EQ(Common::autoOpenSkillUpRigType, 0);
}

/// The rank-up point and the strengthening point, as the equipment and the player's stocks give them.
TEST_F(StrengthenWinTest, ThePointsFollowTheEquipmentAndTheStocks) {
  struct Case {
    const char* what;
    int rank;
    List<Ref<proto_goods_info>> equip;
    List<Ref<proto_drop_goods_info>> materials;
    bool rankPoint;
    bool strengthenPoint;
  };
  const auto material = [](int num) {
    return makeRef(proto_drop_goods_info{.goods_id = kMaterial, .goods_sort_id = GoodsSort::Material, .num = num});
  };
  // Openwith gives metal 5000 and civilisation rank 4. At rank 3 a piece is done at 5 x 3 = 15, so
  // 15 allows the rank-up while 14 blocks it and can be raised. Skill equipment at rank 4 is done
  // at 2 x 4 = 8. The locked piece needs rank 5 and is passed over on a rank 3 ship. A price of
  // 6000 exceeds the metal, which removes the strengthening point, yet level 14 still blocks the
  // rank-up.
  const List<Case> cases = {
      {"every piece at 5 x rank, no material asked", 3, {equipment(15)}, {}, true, false},
      {"a piece below 5 x rank blocks the rank-up and can be strengthened", 3, {equipment(14)}, {}, false, true},
      {"at the civilisation's rank, pieces at 5 x rank are done", 4, {equipment(20)}, {}, false, false},
      {"a piece still locked neither blocks nor counts", 3, {equipment(0, 5), equipment(15)}, {}, true, false},
      {"a material short blocks the rank-up", 3, {equipment(15)}, {material(2)}, false, false},
      {"skill equipment at twice the rank is done", 4, {equipment(8, 1, 10)}, {}, false, false},
      {"skill equipment below twice the rank", 4, {equipment(7, 1, 10)}, {}, false, true},
      {"too little metal", 3, {equipment(14, 1, 0, 6000)}, {}, false, false},
      {"no equipment at all, at the civilisation's rank", 4, {}, {}, false, true},
  };
  List<Ref<proto_rig_info>> ships;
  for (int index = 0; index < cases.size(); ++index) {
    // Power falls by one with each case, so the sorted rows keep the order of the cases and
    // rigItemVos[index] belongs to cases[index]. All ships are of type 1, the tab open at first.
    ships.push_back(ship(index + 1, 1, 100 - index, cases[index].rank, cases[index].equip));
    ships.back()->mat_list = cases[index].materials;
  }
  StrengthenWin& win = openWith(ships);
  for (int index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(cases[index].what);
    EXPECT_EQ(rowShows(win, index, "rankPoint"), cases[index].rankPoint);
    EXPECT_EQ(rowShows(win, index, "strengthenPoint"), cases[index].strengthenPoint);
  }
  // A tab is marked when a ship under it has a point; tab 2 has no ships.
  EXPECT_TRUE(isShown("StrengthenWin/AnchorTopLeft/rigSortBt1/redPoint"));
  EXPECT_FALSE(isShown("StrengthenWin/AnchorTopLeft/rigSortBt2/redPoint"));
}

TEST_F(StrengthenWinTest, APushDuringTheLoadRefillsMadeRowsAndReplacesTheRecordsStillToLoad) {
  StrengthenWin& win = open<StrengthenWin>();
  Common::userVo->civilization_max_rank = 4;
  receive(recv_get_user_rig_list{.rig_list = {ship(1, 1, 300), ship(2, 1, 200), ship(3, 1, 100)}, .max_rig_num = 9});
  // Makes sure the push arrives in the middle of the load; with all three rows made, the records
  // still to load would go untested.
  ASSERT_LT(win.rigItemVos.size(), 3);
  // Ship 2 is left out and keeps its record. The new powers, 310 and 120, leave the order around
  // its 200 unchanged, so the indexes below still fit.
  receive(recv_ref_rig_info{.rig_list = {ship(1, 1, 310), ship(3, 1, 120)}});
  frames(8);
  ASSERT_EQ(win.rigItemVos.size(), 3);
  EXPECT_EQ(win.rigItemVos[0]->dataVo->power, 310);
  EXPECT_EQ(win.rigItemVos[2]->dataVo->power, 120);
  // Reads the label too, since a row could hold the new record and still show the old figure.
  EXPECT_EQ(
      textAt("StrengthenWin/AnchorTopRight/rigListBox/rigGridBox/rigStrengthenList/ItemRigStrengthenList3/battlePoint"),
      "120");
}

TEST_F(StrengthenWinTest, ACaptainBackInPortNoLongerReadsAsAway) {
  auto record = ship(1, 1, 10);
  record->hero_info = makeRef(proto_hero_info{.hero_pic = "captain_1", .state = 2});
  StrengthenWin& win = openWith({record});
  EXPECT_TRUE(rowShows(win, 0, "stateLab"));
  EXPECT_EQ(win.rigItemVos[0]->get<Label>("stateLab")->text(), Inter(text::CaptainBusy));

  // Changes a copy, so the record first given to the window stays as it was and the row really
  // gets a different one.
  auto home = makeRef(*record);
  home->hero_info = makeRef(proto_hero_info{.hero_pic = "captain_1", .state = HeroState::Free});
  win.rigItemVos[0]->setRecord(home);
  // setRecord is followed by initData, which draws the row afresh. The captain is still aboard, so
  // his picture stays while the away label goes.
  win.rigItemVos[0]->initData(win.maxStrengthenLv);
  EXPECT_FALSE(rowShows(win, 0, "stateLab"));
  EXPECT_TRUE(rowShows(win, 0, "heroImg"));
}

}  // namespace
}  // namespace pelundo
