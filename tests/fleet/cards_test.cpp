/*
 * Fills captain cards and rig icons from hand-built records and checks which parts show, which
 * sprite is drawn and when a press opens the ship window. The fixture builds the record and adds
 * the card as a row under Main; tests change the record, pass it to initData again and read the
 * card back by part name.
 */
#include "texts/fleet/cards.h"
#include "app/contracts/fleet.h"
#include "app/names.h"
#include "app/rows.h"
#include "fleet/cards/item_rig_hero.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "harness/fleet_records.h"
#include "protocol/200_main.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct CardTest : ClientTest {
  CardTest() : ClientTest({registerFleet}) {}

  static Ref<proto_hero_info> captain() {
    return makeCaptain({.shipId = 7, .rigId = 1103, .maxHp = 400, .nowHp = 100, .power = 900});
  }

  static Handle<ItemRigHero> newCard() { return addRow<ItemRigHero>(*Main::Instance); }

  // Names come back in the order of this array, so expected strings must follow it: "warTip
  // noRigTip", not the reverse. The find test comes first because deleteAllOhterState may have
  // removed a part.
  static std::string overlaysOf(const ItemRigHero& card) {
    List<std::string> shown;
    for (const char* name : {"killTip", "warTip", "noRigTip", "repairTip", "lockTip", "chooseRigTip"}) {
      if (card.find(name) && card.get(name)->active()) shown.push_back(name);
    }
    return join(shown, " ");
  }
};

TEST_F(CardTest, OverlaysFollowTheRecord) {
  const auto card = newCard();
  const auto record = captain();
  // The record is changed between calls, so each call fills the same card again before reading it.
  // This also proves that overlays from the previous fill go away.
  const auto overlays = [&] { return card->initData(record), overlaysOf(card); };
  EXPECT_EQ(overlays(), "");
  EXPECT_FLOAT_EQ(card->heroShipHp->fill(), 0.25F);

  record->user_rig_info->is_kill = true;
  EXPECT_EQ(overlays(), "killTip");
  // is_kill is still true here, so repair must win over killTip.
  record->user_rig_info->repair_info->is_repair = true;
  EXPECT_EQ(overlays(), "repairTip");

  record->user_rig_info = nullptr;
  record->team_state = 3;
  EXPECT_EQ(overlays(), "warTip noRigTip");
  EXPECT_EQ(textAt("ItemRigHero/warTip/stateLab"), Inter(text::CaptainBusy));
  EXPECT_FALSE(card->battlePoint->active());
  EXPECT_EQ(card->heroShipHp->fill(), 0);
  record->state = 6;
  card->initData(record);
  EXPECT_EQ(textAt("ItemRigHero/warTip/stateLab"), IncClass::getTeamState(3));
}

TEST_F(CardTest, ACardFilledWhileHiddenKeepsItsLookAndSkipsDeletedParts) {
  const auto box = Main::Instance->node().addChild("box");
  box->setActive(false);
  const auto ship = captain()->user_rig_info;
  ship->rig_planet_info->team_state = 2;
  const auto card = addRow<ItemRigHero>(box, ship, false);
  box->setActive(true);
  frames();
  EXPECT_EQ(overlaysOf(card), "warTip");

  card->deleteAllOhterState();
  frames();
  card->clearData();
  card->refreshData();
  card->initData(captain());
  card->setSpy(3);
  EXPECT_EQ(overlaysOf(card), "");
  EXPECT_EQ(card->heroRig->normalSprite(), "ship_bastion");
}

TEST_F(CardTest, ScoutLevelsMaskTheCardAndTheIcon) {
  const auto card = newCard();
  card->initData(captain());
  for (const int level : {2, 3}) {
    card->setSpy(level);
    EXPECT_EQ(card->heroRig->normalSprite(), level == 3 ? "ship_bastion" : "Rig_0");
    // The card is masked at level 2 and open at 3, while the icon below already shows everything
    // at 2.
    for (const char* part : {"battlePoint", "shipRankImg", "heroShipHp"})
      EXPECT_EQ(card->get(part)->active(), level == 3);
  }
  for (const int level : {0, 1, 2}) {
    const auto icon = addRow<ItemRigs>(*Main::Instance, captain()->user_rig_info);
    icon->showHideInfo(level);
    EXPECT_EQ(icon->get<Sprite>("rigImg")->spriteName(), level == 0 ? "Rig_0" : "ship_bastion");
    EXPECT_EQ(icon->get("battlePoint")->active(), level == 2);
  }
}

TEST_F(CardTest, OnlyALongPressOnACaptainsCardOpensTheShip) {
  const auto card = newCard();
  // A window once opened is not closed here, so the presses expected to fail must come before the
  // one that succeeds.
  const auto hold = [&](double seconds) {
    card->heroRig->node().press(true);
    wait(seconds);
    card->heroRig->node().press(false);
    wait(1);
    return Windows::isOpen(WinName::ShipInfoWin);
  };
  card->initData(captain()->user_rig_info, false);
  EXPECT_FALSE(hold(0.6));
  card->initData(captain());
  EXPECT_FALSE(hold(0.4));
  EXPECT_TRUE(hold(0.6));
  EXPECT_EQ(takeSent<send_get_all_rig_info>()->user_rig_id, 7);
}

}  // namespace
}  // namespace pelundo
