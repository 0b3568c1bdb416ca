/*
 * Checks the window that covers a change of scene, from openScene() until the window hides itself.
 * The real LoadingWin runs against fake HUD, base, map and battle windows, whose counters and
 * flags show what the switch started, kept or closed. Several expectations are frame counts, so a
 * change to the window's pauses or fades moves them. Common carries the scene names, map sizes and
 * positions from one step of a switch to the next.
 */
#include "login/loading_win.h"

#include "app/connection.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/names/app.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "ui/screen_audit.h"

namespace pelundo {
namespace {

// initData() turns the fake active. The battle test opens it inactive and can so see that the
// switch has started it.
struct FakeBattle : FakeWindow, IBattle {
  using FakeWindow::FakeWindow;
  void initData() override { setActive(true); }
  void mapChange() override {}
  void showResNums(int, int, int) override {}
};

// LoadingWin is the only real window registered here. The scenes have empty builders, so a load
// ends without any content of its own.
struct LoadingWinTest : ClientTest {
  LoadingWinTest() {
    registerWindows<LoadingWin>();
    registerFake<WinName::LoginWin>();
    for (const auto scene : {WinName::City, WinName::Map, WinName::Battle}) registerScene(scene, [](Node&) {});
  }

  /// How many frames pass until the window has hidden itself.
  int framesUntilHidden() {
    int count = 0;
    // The limit of 1000 frames lets a window that never hides fail its test instead of hanging it.
    // A window already hidden gives 0.
    for (; count < 1000 && Windows::isActive(WinName::LoadingWin); ++count) frames();
    return count;
  }
};

// Nobody reports the first scene as ready, so after the 40 frames the window waits out its
// patience of about 348 more. In the second switch readyCloseWin() cuts this to about 34. The HUD
// is started once per switch.
TEST_F(LoadingWinTest, ItCoversTheSwitchUntilTheSceneIsReadyOrItsPatienceEnds) {
  const auto& hud = openFake<HudFake>(WinName::SysWin);
  Common::NowLoadScene = "Main";
  openScene(WinName::City);
  frames(40);
  EXPECT_EQ(stage().scenes().currentName(), "City");
  EXPECT_EQ(Common::PreScence, "Main");
  EXPECT_EQ(at("LoadingWin")->alpha(), 1);
  EXPECT_NEAR(framesUntilHidden(), 60 + 288, 2);
  EXPECT_EQ(hud.starts, 1);

  openScene(WinName::City);
  frames(40);
  LoadingWin::Instance->readyCloseWin();
  EXPECT_NEAR(framesUntilHidden(), 13 + 21, 2) << "two routines share the raised step, then it pauses";
  EXPECT_EQ(hud.starts, 2);
}

// On the way to the map the cover is transparent, the base is only made inactive, and mapSize
// takes the 3 from preMapSize. The way back shows the kept base again: the current scene stays
// "Map", mapSize returns to 1, the base starts once and the HUD not at all.
TEST_F(LoadingWinTest, BetweenBaseAndMapTheHudStaysAndTheBaseIsReused) {
  const auto& hud = openFake<HudFake>(WinName::SysWin);
  const auto& city = openFake<CityFake>(WinName::CityWin);
  Common::preMapSize = 3;
  openScene(WinName::Map);
  frames(30);
  EXPECT_EQ(at("LoadingWin")->alpha(), 0);
  EXPECT_FALSE(city.active());
  EXPECT_EQ(Common::mapSize, 3);
  framesUntilHidden();

  openScene(WinName::City);
  EXPECT_EQ(framesUntilHidden(), 34);
  EXPECT_EQ(Common::mapSize, 1);
  EXPECT_EQ(stage().scenes().currentName(), "Map") << "nothing was loaded";
  EXPECT_EQ(std::pair(hud.starts, city.starts), std::pair(0, 1));
  frames();
  EXPECT_EQ(hud.travelButtons, std::pair(false, true));
}

// The map's position 700 must be saved before its window closes, and both have happened when
// openScene() returns. The second switch begins while the cover of the first is still up, so a
// hide left over from the first would uncover it too early.
TEST_F(LoadingWinTest, ABattleRemembersThePlaceOnTheMapAndANewSwitchCancelsItsHide) {
  const auto& hud = openFake<HudFake>(WinName::SysWin);
  openFake<MapFake>(WinName::Map).nowMapX = 700;
  openFake<FakeBattle>(WinName::Battle).setActive(false);
  openScene(WinName::Battle);
  EXPECT_EQ(Common::moveMapX, 700);
  EXPECT_FALSE(Windows::isOpen(WinName::Map) || hud.active());
  frames(40);
  EXPECT_TRUE(Windows::isActive(WinName::Battle) && Windows::isActive(WinName::LoadingWin));

  openScene(Common::PreScence);
  framesUntilHidden();
  EXPECT_EQ(Common::NowLoadScene, "City");
  EXPECT_EQ(hud.starts, 1);
}

// The old main object stays alive while the cover is up, though the instance is already a new one.
// At the end the old handle reads as empty, and the loading window is gone with it.
TEST_F(LoadingWinTest, ReturningToTheLoginReplacesTheMainObject) {
  const Handle<Main> old = Main::Instance;
  openFake<HudFake>(WinName::SysWin);
  returnToLogin();
  frames(20);
  EXPECT_NE(Main::Instance, old);
  EXPECT_TRUE(old && Windows::isActive(WinName::LoadingWin));
  EXPECT_FALSE(Windows::isOpen(WinName::SysWin));
  framesUntilHidden();
  EXPECT_FALSE(old || LoadingWin::Instance);
  EXPECT_TRUE(isShown("LoginWin"));
  EXPECT_EQ(Common::userId, 0);
}

TEST_F(LoadingWinTest, EveryShipsCardFitsAndWithoutShipsTheSwitchGoesOn) {
  const auto classes = rig_sort_config::findAll([](auto& row) { return row.IsAllowMake; });
  // All classes are switched off first and then allowed one at a time, so the card has a single
  // candidate and each gets its turn. The list was collected before, as a later search would find
  // none.
  for (const auto& row : classes) editRow(row).IsAllowMake = false;
  for (const auto& row : classes) {
    editRow(row).IsAllowMake = true;
    openScene(WinName::City);
    frames(2);
    EXPECT_EQ(textAt("LoadingWin/AnchorCenter/rigNameLab"), row->StrName());
    EXPECT_THAT(auditScreen(stage()), testing::IsEmpty()) << row->StrName();
    editRow(row).IsAllowMake = false;
  }
  // No class is allowed any more. The switch must still finish, without a card to show.
  openScene(WinName::City);
  EXPECT_LT(framesUntilHidden(), 400);
}

// The card shows a kind of ship, not a ship of one rank: the value that the table gives beside a bonus is not read.
TEST_F(LoadingWinTest, AShipsBonusReadsWithoutAValue) {
  const auto classes = rig_sort_config::findAll([](auto& row) { return row.IsAllowMake; });
  for (const auto& row : classes) editRow(row).IsAllowMake = row == classes.front();
  const auto ship =
      rig_config::findFirst([&](auto& row) { return row.RigSortId == classes.front()->Id && row.Rank == 1; });
  // Entries are parted by "|", and an id from its value by a comma. The first has a value, 0.025,
  // yet the card reads "x%"; the second has only its id.
  editRow(ship).SkillInfo = "2001,0.025|2002";
  openScene(WinName::City);
  frames(2);
  EXPECT_EQ(textAt("LoadingWin/AnchorCenter/specialSkillBox/specialSkill1/infoLab"), "Raises attack by x%.");
  // An entry without its value still names the skill.
  EXPECT_EQ(textAt("LoadingWin/AnchorCenter/specialSkillBox/specialSkill2/nameLab"), "Damage Control");
}

}  // namespace
}  // namespace pelundo
