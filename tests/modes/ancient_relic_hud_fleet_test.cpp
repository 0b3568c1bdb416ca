#include <gmock/gmock.h>

#include "app/constants/map.h"
#include "app/names/app.h"
#include "map/map_test.h"
#include "modes/feature.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/106_dispatch.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_rig_posi_info.h"
#include "texts/map/orders.h"
#include "ui/input.h"

namespace pelundo {
namespace {

using ::testing::HasSubstr;

constexpr char kHud[] = "AncientRelicSysWin/";
constexpr int64_t kFleet = 40;
constexpr int64_t kHaven = 43;
constexpr int64_t kDebris = 44;
/// The border of Outer Ring (to 5999) and Broken Spires (from 6000), where a moving fleet can stand in neither.
constexpr float kBetweenBlocks = 5999.5F;

/// The relic's HUD over its area, with a safe haven of range 400 at 1000 units west of home (in Broken Spires).
struct RelicHudFleetTest : MapTest {
  RelicHudFleetTest() { registerModes(); }

  /// Opens the HUD and loads the area with the haven, a war debris at `debrisAt`, and the player's fleet at `fleetAt`
  /// when `withFleet`; the server's last word on the fleet puts it at `fleetAt` either way.
  AncientRelicSysWin& enterRelic(Vec2 fleetAt, bool withFleet = true, Vec2 debrisAt = {0, 2000}) {
    Common::mapAreaId = MapAreaId::AncientRelic;
    auto& hud = open<AncientRelicSysWin>();
    const Record haven = object(kHaven, MapItemSort::AncientRelicsSafeSpace, {-1000, 0});
    haven->atk_area = 400;
    Records objects = {haven, object(kDebris, MapItemSort::AncientRelicsWarDebris, debrisAt)};
    if (withFleet) {
      const Record fleet = owned(object(kFleet, MapItemSort::StandArmy, fleetAt));
      fleet->team_info->rig_list = {makeRef(proto_rig_posi_info{.rig_id = 103})};
      objects.push_back(fleet);
    }
    enter(objects);
    Common::ancientRelicTeamVo->x = toInt(kHome.x + fleetAt.x);
    Common::ancientRelicTeamVo->y = toInt(kHome.y + fleetAt.y);
    frames(3);
    takeSentIds();
    return hud;
  }
  void tapGiveUp() {
    tap(concat(kHud, "AnchorTopLeft/exitBt"));
    tap(concat(kHud, "AnchorCenter/exitBox/giveUpBt"));
    wait(0.5);
  }
  std::string text(std::string_view path) const { return textAt(concat(kHud, path)); }
};

// Giving up asks by the distance to the block's haven: from beyond its range the fleet is first sent back (near the
// haven), from within it the event is left, once the player has typed the answer, since that cannot be undone.
// Without the fleet on the map there is nothing to send back, and the button does nothing; leaving from within the
// range still works.
TEST_F(RelicHudFleetTest, GivingUpDependsOnTheDistanceToTheHaven) {
  const struct {
    Vec2 fleetAt;
    bool withFleet;
    const char* asks;
    bool isTyped;
    bool isMoved;
    bool isLeft;
  } cases[] = {{{300, 0}, true, "far from the safe haven", false, true, false},
               {{-900, 0}, true, "Give up the relic?", true, false, true},
               {{300, 0}, false, "", false, false, false},
               {{-900, 0}, false, "Give up the relic?", true, false, true}};
  for (const auto& each : cases) {
    enterRelic(each.fleetAt, each.withFleet);
    tapGiveUp();
    if (*each.asks == '\0') {
      EXPECT_EQ(question(), "") << each.fleetAt.x << " with fleet " << each.withFleet;
      EXPECT_TRUE(isShown(concat(kHud, "AnchorCenter/exitBox")));
    } else if (each.isTyped) {
      EXPECT_EQ(question(), "") << each.fleetAt.x << " with fleet " << each.withFleet;
      EXPECT_THAT(textsIn(WinName::ConfirmYesWin), HasSubstr(each.asks))
          << each.fleetAt.x << " with fleet " << each.withFleet;
      tap("ConfirmYesWin/confirmBt");
      EXPECT_FALSE(takeSent<send_out_ancient_map>()) << "left without the typed answer";
      at<Input>("ConfirmYesWin/inputTxt")->setText("YES");
      tap("ConfirmYesWin/confirmBt");
      wait(0.5);
    } else {
      EXPECT_THAT(question(), HasSubstr(each.asks)) << each.fleetAt.x << " with fleet " << each.withFleet;
      confirm();
    }
    const auto move = takeSent<send_team_move>();
    EXPECT_EQ(static_cast<bool>(move), each.isMoved) << each.fleetAt.x << " with fleet " << each.withFleet;
    if (move) {
      EXPECT_NEAR(move->atk_info->one3, toInt(kHome.x - 1000), 200);
    }
    EXPECT_EQ(static_cast<bool>(takeSent<send_out_ancient_map>()), each.isLeft);
    if (isShown(concat(kHud, "AnchorCenter/exitBox"))) tap(concat(kHud, "AnchorCenter/exitBox/closeBt"));
  }
}

// An attack ordered with no attacks left is refused with its tip, and the HUD's attack button is pointed at.
TEST_F(RelicHudFleetTest, AnAttackWithoutAttacksLeftPointsAtTheAttackButton) {
  Common::ancientRelicVo->num = 0;
  enterRelic({-900, 0});
  push({object(45, MapItemSort::AncientRelicsEnemy, {-600, 300})});
  Node& button = *at(concat(kHud, "AnchorBottom/atkBt"));
  EXPECT_FALSE(button.find("ClickFrame"));
  item(45)->showControlPanel();
  map().mapItemActBox->node().get("attackArmyBt")->click();
  frames(10);
  EXPECT_EQ(tip(), Inter(text::NoRelicAttacksLeft));
  EXPECT_TRUE(button.find("ClickFrame"));
  EXPECT_FALSE(takeSent<send_team_move>());
}

// A fleet collecting from war debris where no block holds its position has no danger to weigh its income: the plate
// shows the debris' plain speed, not what it showed before.
TEST_F(RelicHudFleetTest, DebrisOutsideTheBlocksIsCollectedAtItsPlainSpeed) {
  *Common::ancientRelicVo = {.score = 1250,
                             .mp_max = 100,
                             .safe_space_less_min = 0.01F,
                             .pick_speed = 20,
                             .greater_than = 0.25F,
                             .less_than = 0.2F};
  auto& hud = enterRelic({-4000, 0}, true, {-4000, 0});
  proto_map_info& fleet = *hud.myTeam->dataVo;
  fleet.state = ArmyState::AncientRelicsSafe;
  hud.timer();
  EXPECT_EQ(text("AnchorTopLeft/scoreBt/stateLab"), "- 13/min -");

  hud.myTeam->node().setPosition({kBetweenBlocks, kHome.y});
  frames();
  fleet.state = ArmyState::Stand;
  fleet.pick_id_list = {kDebris};
  hud.timer();
  EXPECT_EQ(hud.nowMyTeamX, kBetweenBlocks);
  EXPECT_EQ(text("AnchorBottom/shipsStateLab"), "Collecting from war debris");
  EXPECT_EQ(text("AnchorTopLeft/scoreBt/stateLab"), "+ 20/min -");
}

}  // namespace
}  // namespace pelundo
