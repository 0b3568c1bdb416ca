/*
 * Checks the window of hints for growing stronger: what it clears on the way out and when it
 * points at the shipyard.
 */
#include "fleet/stronger/stronger_win.h"

#include "app/names/fleet.h"
#include "app/names/quests.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

struct StrongerWinTest : ClientTest {
  // gotoBt6 leads to CoreDeviceWin, so a fake is registered for it to open.
  StrongerWinTest() : ClientTest({registerFleet, registerFake<WinName::CoreDeviceWin>}) {}
};

TEST_F(StrongerWinTest, EveryWayOutForgetsTheBattleType) {
  for (const char* way : {"StrongerWin/closeBt", "StrongerWin/gotoBt6"}) {
    SCOPED_TRACE(way);
    Common::battleTypeClient = 7;
    open<StrongerWin>();
    tap(way);
    // Lets the closing finish before the window is asked whether it is open.
    frames(20);
    EXPECT_FALSE(Windows::isOpen(WinName::StrongerWin));
    EXPECT_EQ(Common::battleTypeClient, 0);
  }
  EXPECT_TRUE(Windows::isOpen(WinName::CoreDeviceWin));
}

TEST_F(StrongerWinTest, OnlyAHomeInTheNewcomersAreaPointsAtTheShipyard) {
  // Area 1 is the newcomers' area (sort 0); area 2 is of sort 2.
  for (const auto& [area, isHinted] : {std::pair{1, true}, {2, false}}) {
    SCOPED_TRACE(area);
    Common::userVo->my_area_id = area;
    // The window is opened afresh for each area, after my_area_id is set, because the hint is
    // checked straight after opening.
    open<StrongerWin>();
    EXPECT_EQ(isShown("StrongerWin/gotoBt1/ClickFrame"), isHinted);
    tap("StrongerWin/closeBt");
    frames(20);
  }
}

}  // namespace
}  // namespace pelundo
