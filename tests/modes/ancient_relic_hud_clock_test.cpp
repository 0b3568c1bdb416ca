#include <gtest/gtest.h>

#include "app/constants/map.h"
#include "app/game_clock.h"
#include "app/names/modes.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "modes/feature.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/200_main.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kHud[] = "AncientRelicSysWin/";

/// The relic's HUD on its own, with the server's clock at kServerTime and the event's numbers set by each test; a tick
/// is one run of its once-a-second work.
struct RelicHudClockTest : ClientTest {
  RelicHudClockTest() : ClientTest({registerModes}) {}

  AncientRelicSysWin& openHud(const recv_get_ancient_info& event) {
    Common::mapAreaId = MapAreaId::AncientRelic;
    *Common::ancientRelicVo = event;
    auto& hud = open<AncientRelicSysWin>();
    takeSentIds();
    return hud;
  }
  static int now() { return Common::userVo->system_time; }
  int beats() { return static_cast<int>(std::ranges::count(takeSentIds(), send_heart_beat::kId)); }
  std::string text(std::string_view path) const { return textAt(concat(kHud, path)); }
};

// Energy counts on from the server's last figure by its speed for each whole second since it was spent, and stops at
// the most; the gauge fills by the same share.
TEST_F(RelicHudClockTest, EnergyGrowsEachSecondToTheMost) {
  const struct {
    int sinceSpent;
    const char* shown;
    float fill;
  } cases[] = {{0, "40", 0.40F}, {1, "40", 0.405F}, {9, "44", 0.445F}, {120, "100", 1.0F}, {-5, "40", 0.40F}};
  auto& hud = openHud({.mp = 40, .mp_max = 100, .mp_speed = 0.5F, .time_num = now() + 600});
  for (const auto& each : cases) {
    Common::ancientRelicVo->mp_use_time = now() - each.sinceSpent;
    hud.timer();
    EXPECT_EQ(text("AnchorBottom/powerBt/numLab"), each.shown) << each.sinceSpent;
    EXPECT_FLOAT_EQ(at<Sprite>(concat(kHud, "AnchorBottom/powerBt"))->fill(), each.fill) << each.sinceSpent;
  }
}

// The attack clock runs down to its last second; from then on each tick beats once, until the server's fresh numbers
// bring a new time, which stops the beats and shows the clock again.
TEST_F(RelicHudClockTest, AnAttackDueBeatsEachSecondUntilANewTime) {
  auto& hud = openHud({.mp_max = 100, .num = 3, .time_num = now() + 84, .active_end_time = now() + 1800});
  EXPECT_EQ(text("AnchorBottom/atkBt/retimeLab"), "01:24");
  EXPECT_EQ(beats(), 0);
  Common::ancientRelicVo->time_num = now() + 1;
  hud.timer();
  EXPECT_TRUE(isShown(concat(kHud, "AnchorBottom/atkBt/retimeLab")));
  EXPECT_EQ(beats(), 0);
  for (const int dueFor : {0, 1, 2}) {
    Common::ancientRelicVo->time_num = now() - dueFor;
    hud.timer();
    EXPECT_FALSE(isShown(concat(kHud, "AnchorBottom/atkBt/retimeLab")));
    EXPECT_EQ(beats(), 1) << dueFor;
  }
  receive(recv_get_ancient_info{.mp_max = 100, .num = 4, .time_num = now() + 90, .active_end_time = now() + 1800});
  EXPECT_EQ(text("AnchorBottom/atkBt/timesNumLab"), "4");
  EXPECT_EQ(text("AnchorBottom/atkBt/retimeLab"), "01:30");
  hud.timer();
  EXPECT_EQ(beats(), 0);
}

// An end time of 0 or less ends nothing; one that has come stops the clock at that tick and takes the player home,
// after the energy and the attack of the same tick, so the last beat still goes out.
TEST_F(RelicHudClockTest, TheEventsEndTakesThePlayerHome) {
  Common::userVo->my_area_id = kHomeAreaId;
  auto& hud = openHud({.mp = 10, .mp_max = 100, .mp_speed = 1, .time_num = now() + 60, .active_end_time = 0});
  for (const int never : {0, -1}) {
    Common::ancientRelicVo->active_end_time = never;
    hud.timer();
    EXPECT_EQ(Common::mapAreaId, MapAreaId::AncientRelic) << never;
  }
  Common::ancientRelicVo->active_end_time = now() + 61;
  hud.timer();
  EXPECT_EQ(text("AnchorTopRight/countdownLab"), "00:01:01");

  Common::ancientRelicVo->active_end_time = now();
  Common::ancientRelicVo->time_num = now() - 1;
  Common::ancientRelicVo->mp_use_time = now() - 5;
  hud.timer();
  EXPECT_EQ(beats(), 1);
  EXPECT_EQ(text("AnchorBottom/powerBt/numLab"), "15");
  EXPECT_EQ(Common::mapAreaId, kHomeAreaId);
  EXPECT_FALSE(hud.isTimerPending("timer"));
}

// The hired fleet's plate lights while a fleet is hired; the repair button's mark shows while a repair runs on; a
// fleet that fights has the repair and block map windows closed at the next tick.
TEST_F(RelicHudClockTest, HiredFleetRepairsAndFightsAtEachTick) {
  auto& hud = openHud({.mp_max = 100, .time_num = now() + 600, .active_end_time = now() + 1800});
  const struct {
    int rank;
    const char* state;
    const char* plate;
  } ranks[] = {{0, "-", "StateBg_2"}, {-1, "-", "StateBg_2"}, {2, "Hired", "StateBg_1"}};
  for (const auto& each : ranks) {
    Common::ancientRelicVo->team_rank = each.rank;
    hud.timer();
    EXPECT_EQ(text("AnchorTopLeft/shipsBt/stateLab"), each.state) << each.rank;
    EXPECT_EQ(at<Sprite>(concat(kHud, "AnchorTopLeft/shipsBt"))->spriteName(), each.plate) << each.rank;
  }

  for (const int endsIn : {0, 1}) {
    Common::ancientRelicTeamVo->repair_list = {makeRef(proto_rig_repair_info{.end_time = now() + endsIn})};
    hud.timer();
    EXPECT_EQ(isShown(concat(kHud, "AnchorBottomRight/functionList/repairBt/redPoint")), endsIn > 0) << endsIn;
  }

  openFake(WinName::AncientRelicRepairWin);
  openFake(WinName::AncientRelicMapWin);
  hud.timer();
  EXPECT_TRUE(Windows::isOpen(WinName::AncientRelicMapWin));
  Common::ancientRelicTeamVo->battle_id = 77;
  hud.timer();
  frames(20);
  EXPECT_FALSE(Windows::isOpen(WinName::AncientRelicRepairWin));
  EXPECT_FALSE(Windows::isOpen(WinName::AncientRelicMapWin));
}

// The chat's last line shows on the HUD, with the players' words as they typed them; until one comes, the hint does.
TEST_F(RelicHudClockTest, TheLastChatLineShows) {
  openHud({.mp_max = 100, .time_num = now() + 600});
  EXPECT_TRUE(isShown(concat(kHud, "AnchorBottomLeft/chatBt/chatHint")));
  showChatLine("[00FF6C][[]Vega <b>][-]hold the platform");
  EXPECT_EQ(text("AnchorBottomLeft/chatBt/chatTxt"), "[00FF6C][[]Vega <b>][-]hold the platform");
  EXPECT_FALSE(isShown(concat(kHud, "AnchorBottomLeft/chatBt/chatHint")));
  showChatLine("");
  EXPECT_TRUE(isShown(concat(kHud, "AnchorBottomLeft/chatBt/chatHint")));
}

}  // namespace
}  // namespace pelundo
