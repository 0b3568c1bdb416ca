/*
 * Opens real sample windows and recording fakes on the main scene and checks how they load, start,
 * stack, zoom, answer the escape key and close. Layouts are registered once for the suite and
 * window classes once per test; a test then requests windows, steps frames or waits, and compares
 * the calls, faults and tips gathered since they were last taken. Tests on the server task queue,
 * on incoming messages and on filling a grid follow the same pattern. State travels through the
 * statics of Common, the Instance of a window class and the children of Main::Instance, so the
 * order of requests, frames and checks inside a test matters.
 */
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/fleet.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/dialogs.h"
#include "app/names/hud.h"
#include "app/names/war.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "engine/camera.h"
#include "engine/main_loop.h"
#include "engine/panel.h"
#include "engine/stage.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/127_bag.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "tables/help_win_config.h"
#include "tables/map_area_config.h"
#include "texts/app/shell.h"
#include "texts/results/general.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The layout of the same name supplies the "numLab" label that this fills, so 5 with "m" reads
// "5m".
class ItemSampleRow final : public BaseItem {
 public:
  void initData(int number, const std::string& unit) { setText("numLab", concat(number, unit)); }
};

/// Loads in the background, and may be open twice.
class SampleWin final : public Window<SampleWin> {
 public:
  // Copies the id as it stands at the start, which shows whether the opener's callback had already
  // run by then.
  void started() override { idAtStart = id; }

  int id = 0;
  // Starts at -1, so that a window that never started differs from one started with the default id
  // of 0.
  int idAtStart = -1;
};

// Has a registered class but no layout of its name among the suite's templates, so opening it ends
// in a fault.
class NoTemplateWin final : public Window<NoTemplateWin> {};

/// Shows boxes of its own: one closes through the shared helper, one by itself, and one cannot be closed.
class BoxesWin final : public Window<BoxesWin> {
 public:
  // The two clickable boxes take different ways out on purpose, since the escape key has to work
  // with both. Hiding the wait box's button is what makes that box impossible to close.
  void created() override {
    onClick("listBox/closeBt", [this] { IncClass::closeMiniWin(get("listBox/closeBt")); });
    onClick("detailBox/closeBt", [this] {
      setActive("detailBox", false);
      ++detailCloses;
    });
    get("waitBox/closeBt")->setActive(false);
  }

  int detailCloses = 0;
};

/// Finds its widgets with the map camera at size 1.
class ZoomedWin final : public Window<ZoomedWin> {
 public:
  // Set in the constructor because the flag must be known before created() runs, where the size is
  // read.
  ZoomedWin() { isCreatedAtMapSizeOne = true; }
  void created() override {
    sizeWhileCreated = Common::mapSize;
    if (isBroken) fail("broken window");
  }
  // Makes the base class's remembered zoom readable for the test.
  float zoomAtCreation() const { return preMapSize; }

  // Both are static because they are used when no object is at hand: the size is still readable if
  // creation fails, and isBroken must be set before the window exists.
  static inline float sizeWhileCreated = 0;
  static inline bool isBroken = false;
};

struct ZoomingBattle final : FakeWindow, IBattle {
  using FakeWindow::FakeWindow;
  void initData() override {}
  void mapChange() override { note("mapChange", Common::mapSize); }
  void showResNums(int, int, int) override {}
};

/// A scene's view with a box of its own, as the battle's settings.
class SceneBoxes final : public View {
  void onCreate() override {
    onClick("settingBox/closeBt", [this] { IncClass::closeMiniWin(get("settingBox/closeBt")); });
  }
};

struct Help : FakeWindow, IHelpWin {
  using FakeWindow::FakeWindow;
  void initData(const std::string&) override {}
  // Only this overload keeps the window's name, so `about` stays empty if help is asked for
  // through the other one.
  void initData(const std::string& winName, const std::string&) override { about = winName; }
  std::string about;
};

struct WindowsTest : HelperTest {
  // Some figures here carry tests: the stack around the grid is 360 wide while the grid says 400,
  // and the detail box stands before the list but on layer 2.
  static void SetUpTestSuite() {
    templates::add(R"(<Layouts>
      <Dialog name="SampleWin" title="Sample" help="helpBt">
        <Stack name="listBox" size="360 220"><Stack name="gridBox" size="fill"><Grid name="list" size="400 200" cell="100 40"/></Stack></Stack>
      </Dialog>
      <Stack name="ItemSampleRow" size="100 40"><Label name="numLab"/></Stack>
      <Dialog name="ZoomedWin" title="Zoomed"/>
      <Dialog name="BoxesWin" title="Boxes">
        <Popup name="detailBox" title="Detail" layer="2"/>
        <Popup name="listBox" title="List"/>
        <Popup name="waitBox" title="Wait"/>
      </Dialog>
      <Panel name="SceneView" size="1334 750"><Popup name="settingBox" title="Settings"/></Panel>
    </Layouts>)",
                   "windows_test");
  }
  // Runs before each test, so each starts with these classes registered; a test that needs further
  // fakes registers them itself.
  WindowsTest() {
    registerWindows<SampleWin, NoTemplateWin, BoxesWin, ZoomedWin>();
    registerFake<WinName::BagWin, FakeUi>();
    registerFake<WinName::TalkWin, FakeUi>();
  }

  // Counts direct children of the main node by name. Unlike Instance, which points to one object,
  // this reveals duplicates.
  static int objectsOf(std::string_view name) {
    return Main::Instance->node().children().filter([&](auto& child) { return child->name() == name; }).size();
  }
};

TEST_F(WindowsTest, AnImmediateWindowExistsAtOnceButStartsLaterAndFadesIn) {
  // Drops what the fixture's setup recorded, so the checks below see this window's calls alone.
  takeCalls();
  Common::mapSize = 2;
  openWindow(WinName::TalkWin);
  const WindowBase& talk = Windows::get(WinName::TalkWin);
  EXPECT_THAT(takeCalls(), testing::IsEmpty());
  EXPECT_EQ(talk.node().alpha(), 0);
  // Nine frames land about halfway through the fade, hence the tolerance of 0.1 around 0.5.
  frames(9);
  EXPECT_THAT(takeCalls(), ElementsAre("TalkWin.refreshData"));
  EXPECT_NEAR(talk.node().alpha(), 0.5, 0.1);
  EXPECT_EQ(talk.node().scale(), Vec2(2));
  EXPECT_EQ(Main::Instance->mainCamera->size, 2);
}

TEST_F(WindowsTest, APlainWindowOverAZoomedMapHasItsSizeFromItsFirstFrame) {
  registerFake<WinName::WaitWin>();
  Common::mapSize = 3;
  // No frame is stepped before the check, so the scale must be set during the opening itself.
  IncClass::showWaitWin();
  EXPECT_EQ(at("WaitWin")->scale(), Vec2(3));
}

// A window that finds its widgets at map size 1 applies that size to the scene on screen, and afterwards the zoom it
// found, also when its creation fails.
TEST_F(WindowsTest, AWindowMadeAtMapSizeOneGivesTheSceneItsZoomBack) {
  openFake<ZoomingMapFake>(WinName::Map);
  takeCalls();
  Common::mapSize = 2.5F;
  const auto& zoomed = open<ZoomedWin>();
  EXPECT_EQ(ZoomedWin::sizeWhileCreated, 1);
  EXPECT_EQ(zoomed.zoomAtCreation(), 2.5F);
  EXPECT_EQ(Common::mapSize, 2.5F);
  EXPECT_THAT(takeCalls(), ElementsAre("Map.mapChange 1", "Map.mapChange 2.5"));

  // Over a battle, the battle's view takes the sizes.
  Windows::close("ZoomedWin");
  // Lets the closed window go before the battle opens and the same window is asked for again.
  frames(20);
  openFake<ZoomingBattle>(WinName::Battle);
  ZoomedWin::isBroken = true;
  openWindow("ZoomedWin");
  frames(4);
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("broken window")));
  EXPECT_EQ(Common::mapSize, 2.5F);
  EXPECT_THAT(takeCalls(), ElementsAre("Battle.mapChange 1", "Battle.mapChange 2.5"));
  // The flag is static and would outlive this test, breaking each later ZoomedWin.
  ZoomedWin::isBroken = false;
}

TEST_F(WindowsTest, ABackgroundLoadIsSetUpBeforeItsStartAndLetsOthersPass) {
  // The callback is kept until the load is done and runs before started(), so idAtStart becomes 7
  // and not 0.
  openWindow<SampleWin>([](SampleWin& window) { window.id = 7; });
  EXPECT_FALSE(SampleWin::Instance);
  // Using the empty handle during the load raises a Failure that can be caught, rather than
  // reaching through null.
  EXPECT_THROW(SampleWin::Instance->refreshData(), Failure);
  openWindow(WinName::BagWin);
  EXPECT_TRUE(Windows::isOpen(WinName::BagWin));
  frames(4);
  EXPECT_EQ(SampleWin::Instance->idAtStart, 7);
}

TEST_F(WindowsTest, ARequestForTheWindowStillLoadingGivesOneObject) {
  openWindow<SampleWin>();
  // A first request for a background window returns null, while this second one returns the object
  // though no frame has passed. The frames after it show that the load under way adds no second
  // object.
  EXPECT_NE(openWindow<SampleWin>(), nullptr);
  frames(4);
  EXPECT_EQ(objectsOf("SampleWin"), 1);
}

TEST_F(WindowsTest, AMissingTemplateOrClassLeavesLaterLoadsInTheBackground) {
  openWindow<NoTemplateWin>();
  frames(4);
  EXPECT_FALSE(takeFaults().empty());
  openWindow("NoSuchWin");
  EXPECT_EQ(tip(), Inter(text::WindowNotAvailable));
  // Null means that the window is loading in the background, so the failed load before it has not
  // changed how later ones run.
  EXPECT_EQ(openWindow<SampleWin>(), nullptr);

  // A scene's view is open under its name, but has no class that could make a second one.
  openFake(WinName::Battle);
  openWindow(WinName::Battle);
  frames(4);
  EXPECT_EQ(objectsOf(WinName::Battle), 1);
}

TEST_F(WindowsTest, OnlyTheLastOpenedAndTheGuardedWindowsIgnoreASecondRequest) {
  // A handle of its own is needed, since Instance moves on to the newer window below.
  const Handle<SampleWin> older = open<SampleWin>();
  open("SampleWin");
  EXPECT_EQ(objectsOf("SampleWin"), 1);

  // Makes the bag the last opened window, so the next request for SampleWin gives a second object.
  // The bag itself stays single even when SampleWin was opened in between.
  open(WinName::BagWin);
  const SampleWin& newer = open<SampleWin>();
  open(WinName::BagWin);
  EXPECT_EQ(objectsOf("SampleWin"), 2);
  EXPECT_EQ(objectsOf(WinName::BagWin), 1);

  // The older window's end must leave Instance alone, as it already points to the newer one.
  older->node().destroy();
  EXPECT_EQ(SampleWin::Instance.get(), &newer);
}

TEST_F(WindowsTest, AnOpenStrengthenWindowStartsOverInsteadOfOpeningAgain) {
  struct Strengthen : FakeWindow, IStrengthenWin {
    using FakeWindow::FakeWindow;
    void initData() override { ++restarts; }
    int restarts = 0;
  };
  registerFake<WinName::StrengthenWin, Strengthen>();
  const auto& window = openFake<Strengthen>(WinName::StrengthenWin);
  // Asking again calls initData() on the existing object; the count of one after both openings
  // shows that the first did not call it.
  open(WinName::StrengthenWin);
  EXPECT_EQ(window.restarts, 1);
  EXPECT_EQ(objectsOf(WinName::StrengthenWin), 1);
}

TEST_F(WindowsTest, TheDispatchWindowRefusesAMarchWithoutARoute) {
  registerFake<WinName::WarWin>();
  Common::battleAreaId = 3;
  editRow(map_area_config::GetObj(3)).Area_Sort = AreaSort::Exile;
  Common::battleTypeClient = BattleType::Stand;
  Common::battleMapSortId = MapItemSort::City;
  Common::battleTargetPower = 5;
  // The callback fails the test if it runs, so the refusal must come before any window is set up.
  openWindow(WinName::WarWin, [](WindowBase&) { FAIL(); });
  frames(4);
  EXPECT_EQ(tip(), Inter(text::NoRouteToArea));
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
  // The next opener, who sets only the type, inherits no target.
  EXPECT_EQ(Common::battleMapSortId, 0);
  EXPECT_EQ(Common::battleTargetPower, 0);

  // Only the type is set again, and the window opens with the cleared target.
  Common::battleTypeClient = BattleType::Raid;
  EXPECT_NO_THROW(open(WinName::WarWin));
}

TEST_F(WindowsTest, AClosedWindowVanishesAtOnceAndCountsAsOpenForAFifthOfASecond) {
  SampleWin& window = open<SampleWin>();
  tap("SampleWin/closeBt");
  EXPECT_EQ(window.node().alpha(), 0);
  EXPECT_EQ(window.getDepth(), 99999);
  // The two waits enclose the limit of 0.2 s: at 0.15 s the window still counts as open, at 0.21 s
  // it is gone.
  wait(0.15);
  EXPECT_TRUE(SampleWin::Instance);
  wait(0.06);
  EXPECT_FALSE(SampleWin::Instance);
  EXPECT_NO_THROW(open<SampleWin>());
}

// A player who taps the button again while its window fades out gets a new window, where the request was taken for
// the closing one and nothing opened.
TEST_F(WindowsTest, AWindowAskedForAgainWhileItFadesOutOpensAnew) {
  const Handle<SampleWin> closing = &open<SampleWin>();
  pressKey(platform::Key::Escape);
  ASSERT_TRUE(closing);
  ASSERT_TRUE(closing->isClosing());

  const SampleWin& reopened = open<SampleWin>();
  EXPECT_FALSE(closing);
  EXPECT_EQ(objectsOf("SampleWin"), 1);
  EXPECT_FALSE(reopened.isClosing());
  EXPECT_EQ(reopened.node().alpha(), 1);
  EXPECT_EQ(Common::NowWin, "SampleWin");
  // Waits far beyond the fifth of a second that closing takes, so an end left over from the old
  // window would show by taking the new one along.
  wait(1);
  EXPECT_TRUE(Windows::isActive("SampleWin"));
}

TEST_F(WindowsTest, ATipJustAfterEscapeIsNotLostWithTheClosingOne) {
  IncClass::tipWin("first");
  frames();
  pressKey(platform::Key::Escape);
  IncClass::tipWin("second");
  wait(1);
  EXPECT_EQ(takeModalTip(), "second");
}

TEST_F(WindowsTest, TheFirstOpeningOutsideTheTutorialShowsTheHelpOrHidesItsButton) {
  registerFake<WinName::HelpWin, Help>();
  // Marks the help window's own help as seen, so that opening it does not ask for help in turn.
  platform::preferences().setInt("HelpWin_HelpWin", 1);
  // Passing true for hasSeenHelp leaves the stored mark as the last opening left it, and false
  // removes it. The calls therefore build on one another: the opening at step 5 removes the mark
  // and sets none, which is why the next one, at step 0, shows the help.
  const auto openAfresh = [&](int tutorialStep, bool hasSeenHelp) {
    for (const auto& window : rowsOf<WindowBase>(*Main::Instance)) window->node().destroy();
    Common::userVo->new_step = tutorialStep;
    if (!hasSeenHelp) platform::preferences().remove("HelpWin_SampleWin");
    open<SampleWin>();
  };
  openAfresh(0, false);
  EXPECT_FALSE(isShown("SampleWin/helpBt"));
  openAfresh(0, true);
  EXPECT_TRUE(isShown("SampleWin/helpBt"));

  auto& row = editRow(help_win_config::GetList()[0]);
  row.Win_Name = "SampleWin";
  row.Box_Name = "";
  openAfresh(5, false);
  EXPECT_FALSE(opened<IHelpWin>());
  openAfresh(0, true);
  ASSERT_TRUE(opened<IHelpWin>());
  EXPECT_EQ(Windows::as<Help>(WinName::HelpWin)->about, "SampleWin");
  EXPECT_FALSE(opened<IHelpWin>()->isNoCheck);
}

TEST_F(WindowsTest, EscapeClosesTheWindowsFromTheTopAndSparesTheHudsAndTheFloatingTip) {
  // Sets the panel's depth by hand after opening, so that the order of closing can be told from
  // the order of opening.
  const auto openAt = [&](std::string_view name, int depth) {
    BaseUI& window = static_cast<BaseUI&>(open(name));
    window.get<Panel>()->depth = depth;
    return Handle<BaseUI>(window);
  };
  registerFake<WinName::SysWin, FakeUi>();
  const auto hud = openAt(WinName::SysWin, 900);
  const auto& relicHud = openFake<FakeUi>(WinName::AncientRelicSysWin);
  IncClass::tipTextWin("A notice");
  const auto talk = openAt(WinName::TalkWin, 300);
  const auto bag = openAt(WinName::BagWin, 200);
  const auto sample = openAt("SampleWin", 200);
  // Talk goes first by its depth of 300. Sample and bag share 200, so the one opened later closes
  // first. The HUD at 900 lies above all three and is still passed over.
  for (const auto& next : {talk, sample, bag}) {
    EXPECT_FALSE(next->isClosing());
    pressKey(platform::Key::Escape);
    EXPECT_TRUE(next->isClosing()) << next->getWinName();
  }
  // One press more than there are windows to close, with only the HUDs and the tip left to take
  // it.
  pressKey(platform::Key::Escape);
  EXPECT_FALSE(hud->isClosing());
  EXPECT_FALSE(relicHud.isClosing());
}

TEST_F(WindowsTest, EscapeClosesTheBoxInFrontBeforeItsWindow) {
  auto& window = open<BoxesWin>();
  // The detail box is drawn above the list, though written before it here.
  window.setActive("listBox", true);
  window.setActive("detailBox", true);
  pressKey(platform::Key::Escape);
  EXPECT_EQ(window.detailCloses, 1);
  EXPECT_TRUE(isShown("BoxesWin/listBox"));
  pressKey(platform::Key::Escape);
  EXPECT_FALSE(isShown("BoxesWin/listBox"));
  EXPECT_FALSE(window.isClosing());

  // A box that offers no way out keeps its window too.
  window.setActive("waitBox", true);
  pressKey(platform::Key::Escape);
  EXPECT_FALSE(window.isClosing());
  window.setActive("waitBox", false);
  pressKey(platform::Key::Escape);
  EXPECT_TRUE(window.isClosing());

  // With no window over it, the key closes a box of the scene.
  const Handle<Node> scene = templates::make("SceneView", stage().root());
  scene->attach<SceneBoxes>();
  scene->get("settingBox")->setActive(true);
  // The window closed above must be gone, or the key would not get through to the scene's box.
  wait(1);
  pressKey(platform::Key::Escape);
  EXPECT_FALSE(scene->get("settingBox")->active());
}

TEST_F(WindowsTest, AndroidsBackButtonOffersTheExitByBuild) {
  registerFake<WinName::ExitGameWin>();
  platform::device().kind = platform::DeviceKind::Android;
  Common::AppKeyId = "Pelundo_Quick_CL";
  Common::PlatCode = 11000;
  pressKey(platform::Key::Escape);
  EXPECT_EQ(question(), "");

  Common::AppKeyId = "Pelundo_Google";
  pressKey(platform::Key::Escape);
  EXPECT_TRUE(Windows::isOpen(WinName::ExitGameWin));

  // With no user and no connection the key brings a question to confirm, in place of the exit
  // window of the case before.
  Common::userId = 0;
  Net::closeSocket();
  pressKey(platform::Key::Escape);
  EXPECT_THAT(question(), HasSubstr(Inter(text::AskExitGame)));
  wait(0.4);
  tap("ConfirmWin/confirmBt");
  EXPECT_TRUE(isQuitting());
}

TEST_F(WindowsTest, CloseAllSparesTheHudTheStoryAndTheBase) {
  const auto& city = openFake<CityFake>(WinName::CityWin);
  openFake<HudFake>(WinName::SysWin);
  openFake<FakeUi>(WinName::TalkWin);
  openFake<FakeUi>(WinName::BagWin);
  frames();
  // Opening windows may already have hidden the buttons, so only the difference made by closing
  // all is checked.
  const int hidesBefore = city.buttonHides;
  IncClass::closeAllWin();
  wait(0.3);
  EXPECT_FALSE(Windows::isOpen(WinName::BagWin));
  EXPECT_TRUE(Windows::isOpen(WinName::SysWin) && Windows::isOpen(WinName::TalkWin));
  EXPECT_EQ(city.buttonHides, hidesBefore + 1);
}

TEST_F(WindowsTest, FramesRunOnePerStepInOrderAndAFailureLosesOnlyItsOwn) {
  std::vector<int> seen;
  const auto task = Main::GUITask::unowned([&](const ServerData& frame) {
    seen.push_back(frame.HeadData);
    // Queued while the first task runs, this one joins the end: 4 comes after 2 and 3, in the
    // fourth frame.
    if (frame.HeadData == 1)
      Main::Instance->AddServerTask(Main::GUITask::unowned([&](auto&) { seen.push_back(4); }), {});
    // Fails after its number is noted, so 2 is seen, and tasks 3 and 4 must still run.
    if (frame.HeadData == 2) fail("broken handler");
  });
  for (const MessageId id : {1, 2, 3}) Main::Instance->AddServerTask(task, {id});
  frames(2);
  EXPECT_THAT(seen, ElementsAre(1, 2));
  frames(2);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("broken handler")));
}

TEST_F(WindowsTest, ARefusalThatNobodyHandlesIsToldUnlessItsWindowIsClosed) {
  // With the bag window closed the refusal stays silent; the same message with it open gives the
  // tip.
  receive(recv_use_goods{.result = text::LoggedInElsewhere});
  EXPECT_EQ(tip(), "");
  openFake<FakeUi>(WinName::BagWin);
  receive(recv_use_goods{.result = text::LoggedInElsewhere});
  EXPECT_EQ(tip(), Inter(text::LoggedInElsewhere));
}

TEST_F(WindowsTest, APushThatDoesNotDecodeIsDropped) {
  const auto before = Common::worldCampInfoVo;
  // A body of a single byte cannot be decoded, and the stored state must remain the same object as
  // before.
  receiveFrame({recv_get_world_camp_state::kId, {1}});
  EXPECT_EQ(Common::worldCampInfoVo, before);
}

TEST_F(WindowsTest, RowsAreMadeFromTheirTemplateAndAGridKeepsAtLeastOneColumn) {
  const auto list = open<SampleWin>().get<Grid>("listBox/gridBox/list");
  fillRows<ItemSampleRow>(list, List<int>{1, 2, 3}, std::string("h"));
  // Fills the same list with fewer rows than before, so the third row of the first filling must
  // not remain.
  const auto rows = fillRows<ItemSampleRow>(list, List<int>{5, 6}, std::string("m"));
  EXPECT_EQ(rows, rowsOf<ItemSampleRow>(list));
  EXPECT_EQ(textsIn("SampleWin/listBox/gridBox/list"), "5m\n6m");

  // The list's view is 360 wide, which leaves 340 for the cells.
  const struct {
    // The 340 is shared out evenly: 340 / 120 gives 2 whole columns of 170. A width of 5000 would
    // give none, so one column takes the full 340. Zero must not break the division and ends at
    // two columns here.
    int cellWidth, perLine;
    float spread;
  } cases[] = {{120, 2, 170}, {0, 2, 170}, {5000, 1, 340}};
  for (const auto& each : cases) {
    IncClass::autoGrid(list, each.cellWidth);
    EXPECT_EQ(list->perLine(), each.perLine) << each.cellWidth;
    EXPECT_FLOAT_EQ(list->cellWidth(), each.spread) << each.cellWidth;
  }
}

}  // namespace
}  // namespace pelundo
