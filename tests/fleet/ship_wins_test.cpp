/*
 * Checks what the ship window draws from a ship's record, then the windows it leads to, the
 * wording of skills and the offer made after a new ship. The fixture holds one record that a test
 * fills before show() hands it to the window; later changes arrive as server replies. Results are
 * read back by node path as sprite names, texts and visibility, after a wait that lets the windows
 * settle.
 */
#include <limits>

#include "app/constants/goods.h"
#include "app/contracts/fleet.h"
#include "app/goods.h"
#include "app/names/fleet.h"
#include "app/openers.h"
#include "app/skill_info.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/200_main.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "tables/skill_config.h"
#include "texts/app/attributes.h"
#include "texts/fleet/cards.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

const std::string kShip = "ShipInfoWin/AnchorLeft/shipBox/";
const std::string kSide = "ShipInfoWin/AnchorRight/";

// Takes the factory's place under its window name, so that a test can set heroId and see it
// cleared without opening the real factory.
struct FakeFactory : FakeWindow, IRigFactoryWin {
  using FakeWindow::FakeWindow;
  void refreshRigInfo() override {}
};

struct ShipWinsTest : ClientTest {
  ShipWinsTest() : ClientTest({registerFleet}) {}

  // Fill the record before calling this, as the checks that follow read what was drawn from it.
  void show() {
    IncClass::showShipInfoWin(ship, false);
    wait(0.5);
  }

  // Adds a piece to the ship and returns the same object that the list holds. The next level
  // always has attack 12, which is the figure the tests look for in the equipment box. Every piece
  // gets type 1, even armour, so a piece's group on screen has to come from its goods id. A
  // needRank above the ship's rank of 2 makes the piece locked.
  Ref<proto_goods_info> fit(int equipId, int level, int needRank = 0) {
    auto values = makeRef(proto_equip_info{.lv = level, .atk = 10});
    values->next_equip_info = makeRef(proto_equip_info{.lv = level + 1, .atk = 12});
    ship->base_info->equip_list.push_back(makeRef(proto_goods_info{.goods_id = equipId,
                                                                   .goods_sort_id = GoodsSort::Equip,
                                                                   .equip_type_id = 1,
                                                                   .lv = level,
                                                                   .now_equip_info = values,
                                                                   .rig_rank = needRank}));
    return ship->base_info->equip_list.back();
  }

  std::string spriteAt(const std::string& path) const { return at<Sprite>(path)->spriteName(); }

  // The base record must exist from the start, since fit() appends to its list.
  Ref<proto_rig_info> ship = makeRef(
      proto_rig_info{.rig_id = 1102, .rig_sort_id = 11, .base_info = makeRef<proto_rig_base_info>(), .rig_rank = 2});
};

TEST_F(ShipWinsTest, EquipmentFillsItsGroupsWithLockedPiecesLast) {
  // Needs rank 3 on a rank-2 ship, so it is locked; added first, it must still end up behind the
  // hangar piece in slot 1_2.
  fit(1301, 1, 3);
  fit(6201, 10);
  for (const int armour : {4101, 4201, 4301}) fit(armour, 1);
  show();
  EXPECT_EQ(spriteAt(kShip + "equipList/equip1_1/iconImg"), "equip_hangar_2");
  EXPECT_EQ(spriteAt(kShip + "equipList/equip2_2/iconImg"), "equip_armor_2");
  EXPECT_TRUE(isShown(kShip + "equipList/equip1_1/tipsMax"));
  // A locked piece shows its type picture in place of its icon.
  EXPECT_FALSE(isShown(kShip + "equipList/equip1_2/iconImg"));
  EXPECT_TRUE(isShown(kShip + "equipList/equip1_2/typeImg"));
  EXPECT_FALSE(isShown(kShip + "equipList/equip3_1"));

  tap(kShip + "equipList/equip1_1/equipBt");
  EXPECT_THAT(textsIn(kSide + "equipBox"), testing::HasSubstr("12.0"));
  tap(kShip + "equipList/equip1_2/equipBt");
  // The locked piece has the same next-level values, yet the box must not show them.
  EXPECT_THAT(textsIn(kSide + "equipBox"), testing::Not(testing::HasSubstr("12.0")));
  EXPECT_FALSE(isShown(kShip + "equipList/equip1_1/chooseImg"));
}

TEST_F(ShipWinsTest, ValuesAndSkillsOfARecordWithoutSkillEquipment) {
  ship->base_info->hit = 5;
  ship->army_base_info = makeRef<proto_army_base_info>();
  // 0.126 is written as +13%, while 0.004 rounds to zero percent and its label is hidden.
  for (const float share : {0.126F, 0.004F}) ship->special_list.push_back(makeRef(proto_rig_special_info{773, share}));
  for (const int id : {2001, 2002, 2003})
    ship->passive_skill_list.push_back(makeRef(proto_baptize_info{.skill_id = id}));
  show();
  EXPECT_EQ(textAt(kSide + "infoBox/attrBox/hitRatePro/hitRateNum"), Inter(text::SureHit));
  EXPECT_EQ(textAt(kSide + "infoBox/spAttrBox/specialNum1"), "+13%");
  EXPECT_FALSE(isShown(kSide + "infoBox/spAttrBox/specialNum2"));
  // With three skills the second button takes the last one, 2003, and not 2002.
  EXPECT_EQ(spriteAt(kShip + "skillEffBt2/skillImg"), "skill_2003");
  EXPECT_FALSE(isShown(kShip + "uavInfoBt"));

  // No piece here carries a skill, and the button still shows skill 10 and opens its window.
  EXPECT_EQ(spriteAt(kShip + "skillBt/iconImg"), "skill_10");
  tap(kShip + "skillBt/equipBt");
  EXPECT_EQ(textAt("SpecialSkillWin/skillNameLab"), skill_config::GetObj(10)->Name());
}

// The skills and modules that the record holds absent are left out and the rest keep their buttons and slots; the whole
// record that comes absent leaves the ship shown as it was, and the next that comes is shown.
TEST_F(ShipWinsTest, WhatTheRecordHoldsAbsentIsLeftOut) {
  // An id of 0 stands for an absent entry.
  const auto skills = [](std::initializer_list<int> ids) {
    List<Ref<proto_baptize_info>> list;
    for (const int id : ids) list.push_back(id > 0 ? makeRef(proto_baptize_info{.skill_id = id}) : nullptr);
    return list;
  };
  // Puts both skill buttons and the first slot into one string, with a dash for whatever is
  // hidden, so a single comparison covers all three.
  const auto shown = [this] {
    std::string seen;
    for (const char* button : {"skillEffBt1", "skillEffBt2"}) {
      seen += isShown(kShip + button) ? spriteAt(kShip + button + "/skillImg") + " " : "- ";
    }
    return seen + (isShown(kShip + "equipList/equip1_1") ? spriteAt(kShip + "equipList/equip1_1/iconImg") : "-");
  };
  ship->passive_skill_list = skills({0, 2001, 0, 2003});
  ship->base_info->equip_list.push_back(nullptr);
  fit(6201, 10);
  IncClass::showShipInfoWin(ship, true);
  wait(0.5);
  // The first entry is absent, so the first button stays empty, and the last of the others is on the second.
  EXPECT_EQ(shown(), "- skill_2003 equip_hangar_2");

  receive(recv_get_all_rig_info{});
  frames(2);
  EXPECT_EQ(shown(), "- skill_2003 equip_hangar_2");

  // A new record for the same rig_id, with one skill and no equipment: the second button and the
  // slot must be emptied, not left from the record before.
  ship = makeRef(proto_rig_info{.rig_id = 1102, .rig_sort_id = 11, .base_info = makeRef<proto_rig_base_info>()});
  ship->passive_skill_list = skills({2002});
  receive(recv_get_all_rig_info{.rig_info = ship});
  frames(2);
  EXPECT_EQ(shown(), "skill_2002 - -");
}

// A special value that is no number counts as none, and the skills after it are still shown.
TEST_F(ShipWinsTest, ASpecialValueThatIsNoNumberCountsAsNone) {
  for (const float share : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 0.126F})
    ship->special_list.push_back(makeRef(proto_rig_special_info{773, share}));
  ship->passive_skill_list.push_back(makeRef(proto_baptize_info{.skill_id = 2001}));
  show();
  // Infinity reads as +0% in the first label and the second value, not a number, hides its label;
  // the third keeps its own label instead of moving up.
  EXPECT_EQ(textAt(kSide + "infoBox/spAttrBox/specialNum1"), "+0%");
  EXPECT_FALSE(isShown(kSide + "infoBox/spAttrBox/specialNum2"));
  EXPECT_EQ(textAt(kSide + "infoBox/spAttrBox/specialNum3"), "+13%");
  EXPECT_EQ(spriteAt(kShip + "skillEffBt1/skillImg"), "skill_2001");
}

TEST_F(ShipWinsTest, TheCoreButtonLeadsToTheShipsCore) {
  registerFake<WinName::CoreDeviceWin>();
  ship->magic_info = makeRef(proto_magic_info{.magic_id = 4});
  show();
  tap(kShip + "coreBt");
  wait(0.5);
  EXPECT_EQ(Common::autoOpenCoreId, 4);
  EXPECT_TRUE(Windows::isOpen(WinName::CoreDeviceWin));
  EXPECT_FALSE(Windows::isOpen(WinName::ShipInfoWin));
}

TEST_F(ShipWinsTest, OnlyBonusSkillsNameAValue) {
  EXPECT_EQ(describeSkill(proto_baptize_info{.skill_id = 2001, .num = 0.125F}), "Raises attack by 12.5%.");
  // The value is cut to a whole number, not rounded: 7.9 gives 7.
  EXPECT_THAT(describeSkill(proto_baptize_info{.skill_id = 2223, .num = 7.9F}), testing::HasSubstr(" 7 "));
  for (const auto skill : skill_config::GetList()) {
    // Integer division picks ids 2100 to 2199. The check below wants exactly one of the two to
    // hold: a row either has a placeholder or belongs to the skills shown unfilled.
    const bool isShownUnfilled = skill->Id < 2000 || skill->Id / 100 == 21;
    EXPECT_NE(contains(skill->Info(), "{0}"), isShownUnfilled) << skill->Id;
  }
}

TEST_F(ShipWinsTest, ANewShipOffersItsCaptainOnlyOutsideTheTutorial) {
  registerFake<WinName::HeroWin>();
  auto& factory = openFake<FakeFactory>(WinName::RigFactoryWin);
  factory.heroId = 31;
  const auto presentAndTap = [this](double seconds) {
    IncClass::showNewItemWin("Dart", "ship_dart_big", 1);
    wait(seconds);
    tap("NewItemWin/clickPanel/clickBox");
    wait(0.5);
    EXPECT_FALSE(Windows::isOpen(WinName::NewItemWin));
  };
  // Any step other than 0 used here means the tutorial is running, and then no question may
  // appear.
  Common::userVo->new_step = 5;
  presentAndTap(0.5);
  EXPECT_EQ(question(), "");

  Common::userVo->new_step = 0;
  presentAndTap(2.1);
  EXPECT_THAT(question(), testing::HasSubstr(Inter(text::AskBoardNewShip)));
  // The factory's captain is cleared before the question is answered, so the 31 expected after
  // confirming must have been kept elsewhere.
  EXPECT_EQ(factory.heroId, 0);
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(Common::chooseHeroId, 31);
}

}  // namespace
}  // namespace pelundo
