// The boxes of the shipyard's ship: equipment slots, the module and skill boxes, and promotion.

#include "app/constants/goods.h"
#include "app/contracts/hud.h"
#include "app/names/app.h"
#include "app/names/fleet.h"
#include "app/prefs_name.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "fleet/feature.h"
#include "fleet/strengthen/strengthen_win.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "platform/preferences.h"
#include "protocol/115_ships.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_magic_info.h"
#include "protocol/proto_rig_num_info.h"
#include "protocol/proto_user_info.h"
#include "texts/fleet/strengthen.h"
#include "texts/results/base.h"
#include "ui/button.h"

namespace pelundo {
namespace {

// No test puts this material in the bag, so a piece that needs any of it cannot be paid for.
constexpr int kAlloy = 1;
constexpr int kCannon = 1101;  // family 1101, level 1
constexpr int kArmour = 4101;
constexpr int kHangar = 6101;
constexpr int kSkill = 10101;
constexpr std::string_view kBox = "StrengthenWin/AnchorCenter/strengthenBox/";

// The defaults give a module open from rank 1 that costs 500 metal and one alloy. Tests fill it by
// position, so the order of the fields matters: {kCannon, 4, 1, 1, 0, 0} is a level-4 cannon in
// position 1 that costs nothing.
struct Piece {
  int goodsId;
  int lv;
  int position;
  int rigRank = 1;
  int metal = 500;
  int material = 1;
};

// A family has one row per level, counted on from its first id, so a cannon at level 15 becomes
// 1101 + 15 - 1 = 1115. Attack is ten times the level. No next-level values are filled in, which
// leaves the window to find the next level by itself.
Ref<proto_goods_info> piece(const Piece& each) {
  // Compares the family's first id, which is what Piece holds, before the level is added to it.
  const bool isSkill = each.goodsId == kSkill;
  return makeRef(proto_goods_info{
      .goods_id = each.goodsId + each.lv - 1,
      .goods_sort_id = GoodsSort::Equip,
      .equip_type_id = each.goodsId == kArmour   ? 2
                       : each.goodsId == kHangar ? 4
                                                 : 1,
      .skill_id = isSkill ? 3 : 0,
      .lv = each.lv,
      .now_equip_info = makeRef(proto_equip_info{.lv = each.lv, .atk = 10.0F * each.lv}),
      .rig_rank = each.rigRank,
      .position = each.position,
      .up_mat_info = makeRef(proto_up_mat_info{.goods_id = kAlloy, .need_num = each.material}),
      .up_game_money = each.metal,
  });
}

// The rank also sets the rig_id, so rank 2 gives 1102, while user_rig_id stays 77 for every ship;
// that is what lets a second record stand for the same ship. Promotion costs 1000 credits and two
// of material 5 unless a test changes the record.
Ref<proto_rig_info> shipWith(int rank, List<Ref<proto_goods_info>> equipment) {
  return makeRef(
      proto_rig_info{.rig_id = 1100 + rank,
                     .rig_sort_id = 11,
                     .rig_type_id = 1,
                     .base_info = makeRef(proto_rig_base_info{.equip_list = std::move(equipment)}),
                     .power = 900,
                     .mat_list = {makeRef(proto_drop_goods_info{.goods_id = 5, .goods_sort_id = 3, .num = 2})},
                     .rig_rank = rank,
                     .user_rig_id = 77,
                     .up_game_money = 1000});
}

// The resource window is a fake, registered so that tests can ask whether it was opened.
struct StrengthenBoxesTest : ClientTest {
  StrengthenBoxesTest() : ClientTest({registerFleet, registerFake<WinName::GetResTipsWin>}) {}

  // Opens the window, delivers a list of one ship and taps it. It sets the player's metal, credits
  // and ranks itself, so a test that needs other values must set them after this call or they are
  // overwritten.
  StrengthenWin& openShip(Ref<proto_rig_info> record) {
    StrengthenWin& win = open<StrengthenWin>();
    Common::userVo->metal = 5000;
    Common::userVo->game_money = 50000;
    Common::userVo->civilization_max_rank = 6;
    Common::userVo->my_area_id = 2;
    receive(recv_get_user_rig_list{.rig_list = {record}, .max_rig_num = 60, .max_equip_lv = 45});
    frames(4);
    tap("StrengthenWin/AnchorTopRight/rigListBox/rigGridBox/rigStrengthenList/ItemRigStrengthenList1");
    // Drops what was sent while opening, so that later checks see only what the test's own taps
    // send.
    takeSentIds();
    return win;
  }

  std::string slot(std::string_view name) { return concat(kBox, "AnchorLeft/shipBox/equipList/", name); }
};

// The cores that the list holds absent are left out, and the first core in no ship is chosen among the rest.
TEST_F(StrengthenBoxesTest, TheCoreChoiceLeavesOutTheCoresThatItsListHoldsAbsent) {
  openShip(shipWith(1, {}));
  const std::string choice = concat(kBox, "AnchorCenter/coreBox/coreChooseBox/");
  // The type list holds 1 to match the ship from shipWith; a core counts as aboard when its record
  // has a rig_info.
  const auto core = [](int id, bool isAboard) {
    auto record = makeRef(proto_magic_info{.magic_id = id, .rig_type_id_list = {1}});
    if (isAboard) record->rig_info = makeRef<proto_rig_num_info>();
    return record;
  };
  // Two of the four entries are absent. Core 1 is aboard a ship, so the choice falls on core 2.
  receive(recv_get_rig_magic_list{.magic_list = {nullptr, core(1, true), nullptr, core(2, false)}});
  EXPECT_EQ(at(choice + "coreChooseListBox/coreChooseGridBox/coreChooseList")->childCount(), 2);
  EXPECT_EQ(textAt(choice + "nameLab"), "Granite Core");
  // A new list replaces the old one: one entry is left, not three.
  receive(recv_get_rig_magic_list{.magic_list = {core(3, false)}});
  EXPECT_EQ(at(choice + "coreChooseListBox/coreChooseGridBox/coreChooseList")->childCount(), 1);
  EXPECT_EQ(textAt(choice + "nameLab"), "Hawkeye Core");
  // A core whose costs, lines and slots the lists hold absent is still shown.
  auto holed = core(4, false);
  holed->up_goods_list = {nullptr};
  holed->baptize_list = {nullptr};
  holed->magic_baptize_list = {nullptr};
  receive(recv_get_rig_magic_list{.magic_list = {holed}});
  EXPECT_EQ(textAt(choice + "nameLab"), "Zephyr Core");
}

TEST_F(StrengthenBoxesTest, SlotsFollowTheTypeWeaponsAndHangarsShareAGroupAndLockedPiecesComeLast) {
  // Given out of order on purpose. In the first group the open cannon at position 1 and the hangar
  // at 2 come before the locked cannon at 4; armour has its own group, and the skill piece goes to
  // the skill button instead of a slot.
  StrengthenWin& win = openShip(shipWith(2, {piece({kCannon, 3, 4, 3}), piece({kCannon, 4, 1}), piece({kHangar, 2, 2}),
                                             piece({kArmour, 5, 3}), piece({kSkill, 1, 0})}));
  // The locked cannon (rank 3) comes after the hangar, and it is what the next rank but one opens.
  EXPECT_EQ(textAt(concat(kBox, "AnchorRight/infoBox/rigName")), win.nowRigItem->_rigName);
  const auto slotAt = [&](std::string_view name) { return at(slot(name))->component<ItemEquipStrengthenList>(); };
  EXPECT_EQ(slotAt("equip1_1")->_position, 1);
  EXPECT_EQ(slotAt("equip1_2")->_position, 2);
  EXPECT_EQ(slotAt("equip1_3")->_position, 4);
  EXPECT_TRUE(slotAt("equip1_3")->_isLock);
  EXPECT_EQ(slotAt("equip2_1")->_position, 3);
  EXPECT_FALSE(isShown(slot("equip2_2")));
  EXPECT_TRUE(isShown(concat(kBox, "AnchorLeft/shipBox/skillBt")));
  // Only the cannon that needs rank 3 is listed here, as the other pieces are already open to a
  // rank-2 ship.
  EXPECT_EQ(win.nowRigItem->_equipListNext.size(), 1);
  EXPECT_EQ(win.nowRigItem->_equipListNext[0]->position, 4);
}

/// The notice under the module box, and whether it may be raised.
TEST_F(StrengthenBoxesTest, TheModuleBoxSaysWhyItCannotBeRaised) {
  struct Case {
    const char* what;
    int shipRank;
    Piece module;
    std::string notice;
  };
  // Levels are capped by the ship's rank: 15 at rank 3 and 45 at rank 9, where 45 is also the
  // family's last level, so the notice changes from rank to fully raised. A module with neither
  // metal nor material to pay counts as fully raised even at level 4. The rank in the opening
  // notice is written one lower than in the record, so 4 reads as 3.
  const List<Case> cases = {
      {"at the cap of a rank-3 ship", 3, {kCannon, 15, 1}, Inter(text::ShipRankTooLow, 3)},
      {"at the cap of a rank-9 ship", 9, {kCannon, 45, 1}, Inter(text::EquipFullyRaised)},
      {"nothing to pay: nothing to gain", 3, {kCannon, 4, 1, 1, 0, 0}, Inter(text::EquipFullyRaised)},
      {"opens at rank 4 on a rank-2 ship", 2, {kCannon, 1, 1, 4}, Inter(text::EquipOpensAtRank, 3)},
      {"can be raised", 3, {kCannon, 7, 1}, ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    openShip(shipWith(each.shipRank, {piece(each.module)}));
    tap(concat(slot("equip1_1"), "/equipBt"));
    const std::string box = concat(kBox, "AnchorRight/equipBox/");
    // The notice and the button exclude each other: a module that can be raised shows the button
    // alone.
    EXPECT_EQ(isShown(concat(box, "equipTip")), !each.notice.empty());
    if (!each.notice.empty()) {
      EXPECT_EQ(textAt(concat(box, "equipTip")), each.notice);
    }
    EXPECT_EQ(isShown(concat(box, "strengthenBt")), each.notice.empty());
    Windows::close(WinName::StrengthenWin);
    // Gives the window time to go before the next case opens it again.
    frames(20);
  }
}

TEST_F(StrengthenBoxesTest, ModulesBelowTheShipyardsTopAndAtItSayDifferentThings) {
  StrengthenWin& win = openShip(shipWith(9, {piece({kCannon, 30, 1})}));
  // Set after the ship is open but before the tap that shows the box. Level 30 is below the 45 a
  // rank-9 ship allows, so the shipyard's top is the only limit left.
  win.maxStrengthenLv = 30;
  tap(concat(slot("equip1_1"), "/equipBt"));
  EXPECT_EQ(textAt(concat(kBox, "AnchorRight/equipBox/equipTip")), Inter(text::EquipAtShipyardTop));
}

TEST_F(StrengthenBoxesTest, AModulesNextLevelIsLookedUpFromTheLevelTheShipReports) {
  // Named by its family's top row, but at level 7: level 8 is still to come.
  auto cannon = piece({kCannon, 7, 1, 1, 800, 0});
  // Row 1145 is the level-45 row. Were the next level looked up from the row, nothing would be
  // left to raise and the red point would be missing.
  cannon->goods_id = kCannon + 44;
  openShip(shipWith(3, {cannon}));
  EXPECT_TRUE(isShown(concat(slot("equip1_1"), "/redPoint")));
  // At the family's last level nothing is left, whatever row names it.
  EXPECT_FALSE(hasNextEquipLevel(kCannon, 45));
  EXPECT_TRUE(hasNextEquipLevel(kCannon + 44, 7));
}

TEST_F(StrengthenBoxesTest, AModuleIsRaisedOnlyWithTheMetalAndTheMaterial) {
  openShip(shipWith(3, {piece({kCannon, 7, 1, 1, 800, 500})}));
  tap(concat(slot("equip1_1"), "/equipBt"));
  const std::string box = concat(kBox, "AnchorRight/equipBox/");

  // Short of both: the metal comes first.
  Common::userVo->metal = 100;
  // With 100 metal against a price of 800 the resource window opens and nothing is sent.
  tap(concat(box, "strengthenBt"));
  EXPECT_FALSE(takeSent<send_up_user_rig_equip>());
  EXPECT_TRUE(Windows::isOpen(WinName::GetResTipsWin));
  Windows::close(WinName::GetResTipsWin);

  // Now the metal suffices and only the 500 alloy are missing, which gives a tip instead of the
  // resource window.
  Common::userVo->metal = 5000;
  tap(concat(box, "strengthenBt"));
  EXPECT_FALSE(takeSent<send_up_user_rig_equip>());
  EXPECT_EQ(tip(), Inter(text::MaterialShort));
}

TEST_F(StrengthenBoxesTest, TheQuickUpgradeAsksUntilTheAnswerIsKept) {
  openShip(shipWith(3, {piece({kCannon, 7, 1, 1, 800, 0})}));
  tap(concat(slot("equip1_1"), "/equipBt"));
  const std::string quick = concat(kBox, "AnchorRight/equipBox/quickStrengthenBt");
  tap(quick);
  EXPECT_FALSE(takeSent<send_up_user_rig_equip>());
  EXPECT_NE(question().find(Inter(text::AskQuickUpgrade)), std::string::npos);

  // Writes the kept answer straight into the preferences, under the key of the current player,
  // instead of ticking it in the question.
  platform::preferences().setInt(PrefsName::ofPlayer(PrefsName::IsNoTipAutoStrengthen), 1);
  // The question is closed without confirming, so the request checked below can only come from the
  // second tap.
  Windows::close(WinName::ConfirmWin);
  frames(20);
  tap(quick);
  const auto sent = takeSent<send_up_user_rig_equip>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->user_rig_id, 77);
  EXPECT_EQ(sent->posi, 1);
  // This flag marks the request as the quick upgrade.
  EXPECT_TRUE(sent->is_auto);
}

TEST_F(StrengthenBoxesTest, PromotionWantsTheMaterialsTheModulesAndTheCredits) {
  struct Case {
    const char* what;
    int materialNum;
    int moduleLv;
    int credits;
    bool isOffered;  // the button shows and takes taps
    bool isSent;
  };
  // The bag holds 5 of the material, so 9 is too many and 2 is enough; a rank-2 ship needs its
  // module at level 10, so 9 is behind. Missing credits do not take the button away: the tap is
  // accepted, but it opens the resource window and sends nothing.
  const List<Case> cases = {
      {"a material short", 9, 10, 50000, false, false},
      {"a module behind", 2, 9, 50000, false, false},
      {"too few credits", 2, 10, 10, true, false},
      {"everything there", 2, 10, 50000, true, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    auto record = shipWith(2, {piece({kCannon, each.moduleLv, 1})});
    record->mat_list[0]->num = each.materialNum;
    // Replaces the whole bag, so nothing carries over from the case before.
    Data::userBagGoodsVos = {makeRef(proto_goods_info{.goods_id = 5, .goods_sort_id = GoodsSort::Material, .num = 5})};
    openShip(record);
    // Must follow openShip, which sets the credits to 50000.
    Common::userVo->game_money = each.credits;
    tap(concat(kBox, "AnchorLeft/shipBox/upgradeBt"));
    wait(1.2);  // while the pointer at a missing material flies in, it lies over the box
    const std::string button = concat(kBox, "AnchorRight/upgradeBox/upgradeBt");
    // The button is asked whether it is enabled only when it is shown.
    EXPECT_EQ(isShown(button) && at<Button>(button)->enabled(), each.isOffered);
    if (each.isOffered) tap(button);
    EXPECT_EQ(static_cast<bool>(takeSent<send_up_rig_rank>()), each.isSent);
    // 1000 is the price set in shipWith, so only the case with 10 credits opens the window.
    EXPECT_EQ(Windows::isOpen(WinName::GetResTipsWin), each.credits < 1000);
    Windows::close(WinName::GetResTipsWin);
    if (each.moduleLv < 10) {
      EXPECT_EQ(textAt(concat(kBox, "AnchorRight/upgradeBox/tipsLab")), Inter(text::EquipBehindRank));
    }
    if (each.isSent) {
      // Even an answer without any content closes the promotion box.
      receive(recv_up_rig_rank{});
      EXPECT_FALSE(isShown(concat(kBox, "AnchorRight/upgradeBox")));
    }
    Windows::close(WinName::StrengthenWin);
    frames(20);
  }
}

TEST_F(StrengthenBoxesTest, AtTheCivilisationsRankTheBoxSaysSoAndOffersNoPromotion) {
  openShip(shipWith(4, {piece({kCannon, 20, 1})}));
  // Lowered to the ship's own rank, after openShip has set it to 6. The notice again writes rank 4
  // as 3.
  Common::userVo->civilization_max_rank = 4;
  tap(concat(kBox, "AnchorLeft/shipBox/upgradeBt"));
  EXPECT_EQ(textAt(concat(kBox, "AnchorRight/upgradeBox/tipsLab")), Inter(text::CivilizationRankCap, 3));
  EXPECT_FALSE(isShown(concat(kBox, "AnchorRight/upgradeBox/upgradeBt")));
}

TEST_F(StrengthenBoxesTest, APushRedrawsTheOpenShipButDoesNotReopenAClosedBox) {
  openShip(shipWith(3, {piece({kCannon, 7, 1})}));
  auto raised = shipWith(3, {piece({kCannon, 8, 1})});
  // The pushed record has the same user_rig_id, 77, so it is taken for the open ship and its slot
  // goes from level 7 to 8.
  receive(recv_ref_rig_info{.rig_list = {raised}});
  EXPECT_EQ(at(slot("equip1_1"))->component<ItemEquipStrengthenList>()->_allLv, 8);

  tap(concat(kBox, "AnchorTopLeft/closeBt"));
  // After closing, a push for the same ship may update its data but must not bring the box back.
  receive(recv_ref_rig_info{.rig_list = {shipWith(3, {piece({kCannon, 9, 1})})}});
  EXPECT_FALSE(isShown("StrengthenWin/AnchorCenter/strengthenBox"));
}

}  // namespace
}  // namespace pelundo
