/*
 * Stands in for the windows and services of other features, so that a test can see what the code
 * under test asked of them. Where order and arguments matter, a fake adds a line to the record
 * shared by all fakes; where the latest value or a count is enough, it sets a public field. Tests
 * read the record through HelperTest, which empties it, and may also set some fields to decide
 * what a fake answers.
 */
#pragma once

// Fakes of the contracts that the shell and the shared helpers call.

#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/quests.h"
#include "app/contracts/shared.h"
#include "app/contracts/shop.h"
#include "app/goods.h"
#include "app/state/screen.h"
#include "harness/client_test.h"
#include "harness/fake_window.h"

namespace pelundo {

/// A client test that starts with no calls noted.
struct HelperTest : ClientTest {
  using Calls = FakeWindow::Calls;

  // The record is static and outlives a test, so leftovers are dropped here. This runs before
  // SetUp, so calls made during boot and login are still noted.
  HelperTest() { takeCalls(); }

  // Includes the calls of FakeUi windows, since the record belongs to a base that both kinds
  // share.
  static Calls takeCalls() { return FakeWindow::takeCalls(); }
  /// The floating tip, which is then removed.
  std::string takeTip();
  std::string takeModalTip();

  /// "sort x count" for each goods that waits for its notice. The queue is emptied.
  static Calls takeQueued() {
    // One entry for each queued goods, in queue order and without merging: sort 5 with 3 pieces
    // gives "5x3".
    Calls queued;
    for (const auto& goods : std::exchange(Main::Instance->getGoodsMovieList, {})) {
      queued.push_back(concat(goods->goodsSortId, "x", goods->num));
    }
    return queued;
  }

 private:
  std::string takeText(std::string_view windowName, std::string_view label) {
    WindowBase* window = Windows::find(windowName);
    if (!window) return "";
    // Copied before the window is destroyed, because the label goes with it.
    const std::string text = textAt(concat(windowName, "/", label));
    window->node().destroy();
    return text;
  }
};

// Shared areas of the shipped table.
inline constexpr int kStartArea = 1;
// Equal to ClientTest::kHomeAreaId, so a logged-in player starts in this area.
inline constexpr int kFightArea = 2;
inline constexpr int kCampArea = 3;
inline constexpr int kDangerArea = 9;
inline constexpr int kExileArea = 10;
inline constexpr int kSafeArea = 12;

struct HudFake final : FakeWindow, ISysWin, IServerClock, IChatLine {
  using FakeWindow::FakeWindow;
  void initData() override { ++starts; }
  // Keeps only the latest call's pair, city first.
  void showTravelButtons(bool city, bool map) override { travelButtons = {city, map}; }
  void showActiveCenterRedPoint(bool isShown) override { hasEventPoint = isShown; }
  void showSystemButton() override { ++buttonLayouts; }
  void showServerTime(const std::string& text) override { clock = text; }
  void showChatLine(const std::string& text) override { chat = text; }
  void startDestroyTimer() override {}
  void showBagRedPoint(bool isShown) override { hasBagRedPoint = isShown; }
  // Notes the call by name only; the record passed in is ignored.
  void pushBattleWarning(Ref<recv_battle_open>) override { note("pushBattleWarning"); }
  void goCity() override { note("goCity"); }
  void goMap() override { note("goMap"); }

  int starts = 0;
  int buttonLayouts = 0;
  std::pair<bool, bool> travelButtons;
  bool hasBagRedPoint = false;
  bool hasEventPoint = false;
  std::string clock;
  std::string chat;
};

/// A map that notes each zoom that is applied to it, and nothing else.
struct ZoomingMapFake final : FakeWindow, IMap {
  using FakeWindow::FakeWindow;
  // The size is read at the moment of the call, so each entry keeps its own zoom even when mapSize
  // changes later.
  void mapChange() override { note("mapChange", Common::mapSize); }
  void moveToCity() override {}
  void moveToXY(float, float) override {}
  void clearArea() override {}
  bool moveToTarget(int64_t, int, bool) override { return true; }
};

// The counterpart of ZoomingMapFake: moves are noted and zooms ignored.
struct MapFake final : FakeWindow, IMap {
  using FakeWindow::FakeWindow;
  void mapChange() override {}
  void moveToCity() override { note("moveToCity"); }
  void moveToXY(float x, float y) override { note("moveToXY", x, y); }
  void clearArea() override { note("clearArea"); }
  // Reports success for every target. Id 7 with sort 3 is noted as "moveToTarget 7 3" after the
  // window's name; the flag is left out.
  bool moveToTarget(int64_t id, int sortId, bool) override {
    note("moveToTarget", id, sortId);
    return true;
  }
};

struct CityFake final : FakeWindow, ICityWin {
  using FakeWindow::FakeWindow;
  void initData() override {
    ++starts;
    setActive(true);
  }
  void hideBuildButtonList() override { ++buttonHides; }
  void openBuildButtonGroup(IBuild& build) override { note("openBuildButtonGroup", build.buildId); }
  // Answers with whatever the test has put into `ground`, which is empty at first.
  std::vector<InPlay> inPlayOnGround() const override { return ground; }
  // Worked out from the place's position and the scale alone: position (10, -4) at scale 2 gives
  // (-20, 8).
  Vec2 glideTarget(const Node& place, float) const override { return -place.position() * newScaleSize; }

  int starts = 0;
  int buttonHides = 0;
  std::vector<InPlay> ground;
};

// Both overloads note the same call name, so text id 12 and the line "12" leave identical entries.
struct TalkFake final : FakeWindow, ITalkWin {
  using FakeWindow::FakeWindow;
  void initData(int textId) override { note("initData", textId); }
  void initData(const std::string& line) override { note("initData", line); }
};

struct GuideFake final : FakeWindow, INewGuideWin {
  using FakeWindow::FakeWindow;
  // Answers what the test has set; asking for the next step does not change it.
  bool isGuiding() const override { return showsStep; }
  void sendGetNextSetp() override { note("sendGetNextSetp"); }
  void battleEnded() override { note("battleEnded"); }

  bool showsStep = false;
};

struct NewHeroFake final : FakeWindow, INewHeroWin {
  using FakeWindow::FakeWindow;
  // Needs a hero, as its id is read for the note.
  void initData(Ref<Goods> hero) override { note("initData", hero->goodsId); }
};

struct VipUpgradeFake final : FakeWindow, IVipUpgradeWin {
  using FakeWindow::FakeWindow;
  void initData(int oldLv, int newLv) override { note("initData", oldLv, newLv); }
};

struct BattleWarningFake final : FakeWindow, IBattleWarningWin {
  using FakeWindow::FakeWindow;
  void initData(Ref<recv_battle_open>) override { note("initData"); }
};

struct WaitFake final : FakeWindow, IWaitWin {
  using FakeWindow::FakeWindow;
  void sendConnect() override { ++attempts; }
  // Stays set until the test clears it, however many attempts follow.
  void cancelReConnect() override { isCancelled = true; }

  int attempts = 0;
  bool isCancelled = false;
};

// Not a window, so it has no name to note calls under and keeps counts and the last value instead.
struct SdkFake final : ISdkClass {
  std::string getCountry() override { return ""; }
  void onEnterGame() override {}
  void onRoleUpLv() override { ++levelReports; }
  void pay() override { ++payments; }
  void setPrice(const std::string& productIds) override { pricesAsked = productIds; }
  void startPushClient(Node&) override {}

  // Call it before the code under test asks for the service. The cast relies on the service being
  // the fake provided one line earlier, and the reference is good only while that fake stays
  // provided.
  static SdkFake& provided() {
    provide<ISdkClass>(std::make_unique<SdkFake>());
    return static_cast<SdkFake&>(*service<ISdkClass>());
  }

  int levelReports = 0;
  int payments = 0;
  std::string pricesAsked;
};

}  // namespace pelundo
