#include "fleet/stronger/stronger_win.h"

#include "app/names/fleet.h"
#include "app/names/quests.h"
#include "app/state/battle.h"
#include "app/windows.h"
#include "fleet/feature.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"

namespace pelundo {
namespace {

struct StrongerWinTest : ClientTest {
  StrongerWinTest() : ClientTest({registerFleet, registerFake<WinName::CoreDeviceWin>}) {}
};

TEST_F(StrongerWinTest, EveryWayOutForgetsTheBattleType) {
  for (const char* way : {"StrongerWin/closeBt", "StrongerWin/gotoBt6"}) {
    SCOPED_TRACE(way);
    Common::battleTypeClient = 7;
    open<StrongerWin>();
    tap(way);
    frames(20);
    EXPECT_FALSE(Windows::isOpen(WinName::StrongerWin));
    EXPECT_EQ(Common::battleTypeClient, 0);
  }
  EXPECT_TRUE(Windows::isOpen(WinName::CoreDeviceWin));
}

}  // namespace
}  // namespace pelundo
