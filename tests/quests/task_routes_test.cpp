/*
 * Runs IncClass::gotoTask for a table of task sorts, from the base and from the map, with the
 * functions open and then locked, and compares the effect with an expected line of text. Fakes
 * stand in for most target windows, so a route can be seen to open one without that window's own
 * logic running. A case clears the pending fields in Common, enters a place, calls gotoTask and
 * has outcome() fold windows, journeys, requests and Common fields into one string. The tests
 * after the table cover starting states that it does not set up: a task window already open, a
 * window already pending and the map alone locked.
 */
#include <gtest/gtest.h>

#include "app/contracts/galaxy.h"
#include "app/names/base.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/navigation.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/unlock.h"
#include "harness/fake_features.h"
#include "protocol/105_tasks.h"
#include "quests/feature.h"
#include "quests/tasks/task_win.h"

namespace pelundo {
namespace {

// Adds IGetResTipsWin to the plain fake, for callers that reach the window through that interface.
// What initData() notes does not show in outcome(), which keeps only the two SysWin journeys.
struct ResTipsFake final : FakeWindow, IGetResTipsWin {
  using FakeWindow::FakeWindow;
  void initData(int goodsSortId, bool isTip, int goodsId) override { note("initData", goodsSortId, isTip, goodsId); }
  void refresData() override {}
};

/// Windows that a go-to may open.
const std::string_view kTargets[] = {
    WinName::ActiveCenterWin, WinName::ActivityWin,
    WinName::ArenaWin,        WinName::AutoShopWin,
    WinName::BagWin,          WinName::BuyResWin,
    WinName::CoreDeviceWin,   WinName::CreateRoleWin,
    WinName::EmployHeroWin,   WinName::HeroWin,
    WinName::LeagueWin,       WinName::MarchWin,
    WinName::RaidWin,         WinName::StarExplorationWin,
    WinName::StoryWin,        WinName::StrongerWin,
    WinName::TalkWin,         WinName::TradingWin,
    WinName::GetResTipsWin,   WinName::TaskWin,
};

enum class Place { Base, Map };

struct TaskRoutesTest : HelperTest {
  void SetUp() override {
    registerQuests();
    HelperTest::SetUp();
    // The fakes are registered after registerQuests(), so those for StoryWin and TalkWin come
    // later than the real windows of the same names. TaskWin gets no fake, because a test below
    // looks at its real tabs.
    registerFake<WinName::ActiveCenterWin>();
    registerFake<WinName::ActivityWin>();
    registerFake<WinName::ArenaWin>();
    registerFake<WinName::AutoShopWin>();
    registerFake<WinName::BagWin>();
    registerFake<WinName::BuyResWin>();
    registerFake<WinName::CoreDeviceWin>();
    registerFake<WinName::CreateRoleWin>();
    registerFake<WinName::EmployHeroWin>();
    registerFake<WinName::HeroWin>();
    registerFake<WinName::LeagueWin>();
    registerFake<WinName::MarchWin>();
    registerFake<WinName::RaidWin>();
    registerFake<WinName::StarExplorationWin>();
    registerFake<WinName::StoryWin>();
    registerFake<WinName::StrongerWin>();
    registerFake<WinName::TalkWin, TalkFake>();
    registerFake<WinName::TradingWin>();
    registerFake<WinName::GetResTipsWin, ResTipsFake>();
  }

  // Opens the HUD first and then the window of the place. The calls and requests made on the way
  // are thrown away, so that outcome() reports the go-to alone.
  void enter(Place place) {
    openFake<HudFake>(WinName::SysWin);
    if (place == Place::Base) openFake<CityFake>(WinName::CityWin);
    if (place == Place::Map) openFake<MapFake>(WinName::Map);
    frames();
    takeCalls();
    takeSentIds();
  }

  // The flags are changed first and getFunList() is called after, so that it works from the closed
  // list.
  static void lockFunctions() {
    for (Fun& fun : Common::funList) fun.isOpen = false;
    IncClass::getFunList();
  }

  // Gives the fields that outcome() reports the value at which it says nothing. For
  // battleStoryIsHard that is true, since outcome() writes "normal" when it is false.
  // talkStepSortId is left as it is, because it is read only when talkStep is set. A field newly
  // reported in outcome() needs its reset here too, or one row would leak into the next.
  static void forgetPending() {
    Common::autoOpenWin.clear();
    Common::autoOpenBuildId = 0;
    Common::autoOpenNearMapWinSort = 0;
    Common::autoOpenRigId = 0;
    Common::autoOpenUpRigTypeId = Common::autoOpenEquipTypeId = Common::autoOpenSkillUpRigType = 0;
    Common::autoOpenCoreId = Common::autoOpenActivityType = Common::battleArenaType = 0;
    Common::talkStep = 0;
    Common::battleStoryIsHard = true;
    Common::isTipBuildUpButton = Common::isTipStrengthenButton = Common::isTipRigFactoryButton = false;
    Common::isTipScienceButton = Common::isTipEmployButton = Common::isTipStoryHardButton = false;
  }

  /// What a go-to did: the windows opened, the HUD's journeys, the requests, and what it left in Common.
  std::string outcome() {
    // Windows may open or close over the next few frames, so these pass before anything is looked
    // at.
    frames(3);
    List<std::string> parts;
    // Windows are written in the order of kTargets and not in the order of opening. One that is
    // missing from that list goes unnoticed, so a new route needs its window added there.
    for (const auto name : kTargets) {
      if (Windows::isOpen(name)) parts.push_back(concat("opens ", name));
    }
    // The calls are taken out and not just read, so a second outcome() would not report them
    // again. "SysWin." is seven characters long, which leaves "goCity" or "goMap".
    for (const auto& call : takeCalls()) {
      if (call == "SysWin.goCity" || call == "SysWin.goMap") parts.push_back(call.substr(7));
    }
    // Other requests are dropped without a word, so a matching row does not prove that nothing
    // else was sent.
    for (const MessageId id : takeSentIds()) {
      if (id == 20092) parts.push_back("sends 20092");
    }
    // Either field alone is enough to write the pair: "CityWin/8" has both, "/4" a building
    // without a window, and "StarExplorationWin/0" a window without a building.
    if (!Common::autoOpenWin.empty() || Common::autoOpenBuildId != 0) {
      parts.push_back(concat("pending ", Common::autoOpenWin, "/", Common::autoOpenBuildId));
    }
    // Parts are added in the order of the calls below, and the texts in kTable follow that order.
    // Moving a call breaks the rows that hold both parts.
    const auto note = [&](bool isSet, std::string text) {
      if (isSet) parts.push_back(std::move(text));
    };
    note(Common::autoOpenNearMapWinSort != 0, concat("near ", Common::autoOpenNearMapWinSort));
    note(Common::autoOpenRigId != 0, concat("rig ", Common::autoOpenRigId));
    note(Common::autoOpenUpRigTypeId != 0, concat("rigType ", Common::autoOpenUpRigTypeId));
    note(Common::autoOpenEquipTypeId != 0, concat("equip ", Common::autoOpenEquipTypeId));
    note(Common::autoOpenSkillUpRigType != 0, concat("skill ", Common::autoOpenSkillUpRigType));
    note(Common::autoOpenCoreId != 0, concat("core ", Common::autoOpenCoreId));
    note(Common::autoOpenActivityType != 0, concat("activity ", Common::autoOpenActivityType));
    note(Common::battleArenaType != 0, concat("arena ", Common::battleArenaType));
    note(Common::talkStep != 0, concat("talk ", Common::talkStep, "/", Common::talkStepSortId));
    note(!Common::battleStoryIsHard, "normal");
    note(Common::isTipBuildUpButton, "hintBuild");
    note(Common::isTipStrengthenButton, "hintStrengthen");
    note(Common::isTipRigFactoryButton, "hintFactory");
    note(Common::isTipScienceButton, "hintScience");
    note(Common::isTipEmployButton, "hintEmploy");
    note(Common::isTipStoryHardButton, "hintElite");
    std::string joined;
    // The separator goes in only once there is text before it, so a go-to that did nothing yields
    // an empty string, equal to kNothing.
    for (const auto& part : parts) joined += joined.empty() ? part : concat("; ", part);
    return joined;
  }
};

// One call of gotoTask with its expected outcome in four situations. Rows may stop after onMap and
// then take "=" for both locked columns. An empty locked column is not the same thing: it says
// that the locks must stop the route altogether.
struct Row {
  int sort;
  int tool;
  int task;
  std::string inBase;
  std::string onMap;
  /// With every function locked; "=" when the locks change nothing.
  std::string lockedInBase = "=";
  std::string lockedOnMap = "=";
};

// Must stay above kTable, which copies it during static initialization; within one file that runs
// in the order of definition.
const std::string kNothing;

// The task of sort 5 that has a story talk.
constexpr int kTalkTask = 1006;

// The texts must match outcome() to the letter. Place matters in two ways: sort 9 opens its window
// at once on the map, but from the base it first goes to the map and leaves the window pending,
// while sort 10 needs the base, so from the map its text gains "goCity" in front.
const std::vector<Row> kTable = {
    {0, 0, 0, kNothing, kNothing},
    {1, 8, 0, "hintBuild", "goCity; pending CityWin/8; hintBuild"},
    {2, 0, 0, "goMap; near 2", "near 2"},
    {3, 5, 1004, "sends 20092", "sends 20092"},
    {4, 0, 0, "goMap; near 4", "near 4"},
    {5, 0, kTalkTask, "opens TalkWin; talk 1/1", "opens TalkWin; talk 1/1"},
    {6, 0, 0, "opens ActivityWin; activity 3", "opens ActivityWin; activity 3"},
    {7, 101, 0, "pending /4; rig 101; hintFactory", "goCity; pending /4; rig 101; hintFactory"},
    {8, 0, 0, "opens BagWin", "opens BagWin"},
    {9, 0, 0, "goMap; pending StarExplorationWin/0", "opens StarExplorationWin", kNothing, kNothing},
    {10, 2, 0, "pending /6; hintStrengthen", "goCity; pending /6; hintStrengthen"},
    {11, 3, 0, "pending /6; rigType 3; hintStrengthen", "goCity; pending /6; rigType 3; hintStrengthen"},
    {12, 0, 0, kNothing, kNothing},
    {13, 0, 0, kNothing, "goCity"},
    {14, 1, 0, kNothing, kNothing},
    {15, 0, 0, "goMap; near 4", "near 4"},
    {16, 0, 0, kNothing, kNothing},
    {17, 0, 0, "goMap; near 4", "near 4"},
    {18, 0, 0, "opens MarchWin", "opens MarchWin", kNothing, kNothing},
    {19, 9, 0, "opens StoryWin", "opens StoryWin"},
    {20, 0, 0, "opens RaidWin", "opens RaidWin", kNothing, kNothing},
    {21, 0, 0, "pending /5; hintEmploy", "goCity; pending /5; hintEmploy"},
    {22, 0, 0, kNothing, kNothing},
    {23, 201, 0, "opens StoryWin; normal", "opens StoryWin; normal"},
    {24, 0, 0, kNothing, kNothing},
    {25, 201, 0, "opens StoryWin; hintElite", "opens StoryWin; hintElite"},
    {26, 100, 1004, "sends 20092", "sends 20092"},
    {27, 0, 0, kNothing, kNothing},
    {28, 101, 0, "opens GetResTipsWin", "opens GetResTipsWin"},
    {29, 2, 0, "pending /6; equip 2; hintStrengthen", "goCity; pending /6; equip 2; hintStrengthen"},
    {30, 4, 0, "opens HeroWin", "opens HeroWin"},
    {31, 1, 0, kNothing, kNothing},
    {32, 0, 0, "opens ActiveCenterWin", "opens ActiveCenterWin", kNothing, kNothing},
    {33, 0, 0, kNothing, kNothing},
    {34, 0, 0, kNothing, kNothing},
    {35, 0, 0, kNothing, kNothing},
    {36, 0, 0, kNothing, kNothing},
    {37, 6, 0, kNothing, kNothing},
    {38, 2, 0, "opens TaskWin", "opens TaskWin"},
    {39, 0, 0, "opens TradingWin", "opens TradingWin", kNothing, kNothing},
    {40, 0, 0, "opens ArenaWin; arena 2", "opens ArenaWin; arena 2", kNothing, kNothing},
    {41, 0, 0, "opens LeagueWin", "opens LeagueWin", kNothing, kNothing},
    {42, 0, 0, "pending /6; skill 99; hintStrengthen", "goCity; pending /6; skill 99; hintStrengthen"},
    {43, 0, 0, "opens CreateRoleWin", "opens CreateRoleWin"},
    {44, 0, 0, "opens BuyResWin", "opens BuyResWin", kNothing, kNothing},
    {45, 0, 0, "goMap; near 2", "near 2"},
    {46, 0, 0, "goMap; near 3", "near 3"},
    {47, 0, 0, "goMap; near 3", "near 3"},
    {48, 0, 0, "opens MarchWin", "opens MarchWin", kNothing, kNothing},
    {49, 0, 0, "opens AutoShopWin", "opens AutoShopWin"},
    {50, 0, 0, "goMap; pending StarExplorationWin/0", "opens StarExplorationWin", kNothing, kNothing},
    {51, 0, 0, "opens LeagueWin", "opens LeagueWin", kNothing, kNothing},
    {52, 0, 0, "opens RaidWin", "opens RaidWin", kNothing, kNothing},
    {53, 0, 0, "opens StrongerWin", "opens StrongerWin"},
    {54, 0, 0, "opens ArenaWin; arena 1", "opens ArenaWin; arena 1", kNothing, kNothing},
    {55, 0, 0, "goMap; near 1", "near 1"},
    {56, 0, 0, "opens EmployHeroWin", "opens EmployHeroWin"},
    {57, 0, 0, kNothing, kNothing},
    {58, 0, 0, kNothing, kNothing},
    {59, 0, 0, kNothing, kNothing},
    {60, 3, 0, "opens CoreDeviceWin; core 3", "opens CoreDeviceWin; core 3"},
    {61, 0, 0, "opens ActiveCenterWin", "opens ActiveCenterWin", kNothing, kNothing},
    {62, 0, 0, kNothing, kNothing},
    {100, 0, 0, kNothing, kNothing},
};

TEST_F(TaskRoutesTest, EverySortLeadsWhereTheTableSays) {
  for (const bool isLocked : {false, true}) {
    for (const Place place : {Place::Base, Place::Map}) {
      for (const Row& row : kTable) {
        forgetPending();
        enter(place);
        // Locking comes after enter(), so the place is entered with the functions as they were and
        // only the go-to meets the locks.
        if (isLocked) lockFunctions();
        IncClass::gotoTask(row.sort, row.tool, row.task);
        const std::string& open = place == Place::Base ? row.inBase : row.onMap;
        const std::string& locked = place == Place::Base ? row.lockedInBase : row.lockedOnMap;
        // Under the locks sort 18 has an empty text, so nothing may happen, while sort 8 has "="
        // and is held to its open text, "opens BagWin".
        EXPECT_EQ(outcome(), isLocked && locked != "=" ? locked : open)
            << "sort " << row.sort << (place == Place::Base ? " in the base" : " on the map")
            << (isLocked ? ", locked" : "");
        // A new login parts the rows. outcome() sees which windows are open but not when they
        // opened, so a window left from one row would be counted in the next.
        logIn();
      }
    }
  }
}

TEST_F(TaskRoutesTest, TheTaskWindowStaysOpenOnlyForItsOwnTabs) {
  enter(Place::Base);
  open<TaskWin>();
  takeSentIds();
  // The window is already open here, unlike in the table's row for sort 38, where the go-to has to
  // open it. Tool 2 comes back as the task type requested and as the daily tab shown.
  IncClass::gotoTask(38, 2, 0);
  frames(3);
  EXPECT_TRUE(Windows::isOpen(WinName::TaskWin));
  EXPECT_EQ(takeSent<send_task_list>()->task_type_id, 2);
  EXPECT_TRUE(isShown("TaskWin/AnchorTop/dailyTaskBox"));

  // Tool 3 closes it, and opens nothing in its place.
  forgetPending();
  IncClass::gotoTask(38, 3, 0);
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::TaskWin));
  // TaskWin is one of kTargets, so the empty text also confirms that it did not open again.
  EXPECT_EQ(outcome(), "");
}

TEST_F(TaskRoutesTest, AnUnknownSortCarriesOutOnlyWhatWasPending) {
  enter(Place::Base);
  forgetPending();
  // Set after forgetPending(), which would clear it. The table's row for sort 62 has nothing
  // pending and expects nothing, while here the same call opens the bag. The field must be emptied
  // as well, or "pending BagWin/0" would follow in the text.
  Common::autoOpenWin = WinName::BagWin;
  IncClass::gotoTask(62, 0, 0);
  EXPECT_EQ(outcome(), "opens BagWin");
}

TEST_F(TaskRoutesTest, AnExplorationWithTheMapLockedLeavesNothingPending) {
  enter(Place::Base);
  forgetPending();
  // Closes the map alone and leaves the other functions as they are. The table's locked runs close
  // them all at once, so they cannot tell which lock stopped sort 9. From the base it would
  // otherwise give "goMap; pending StarExplorationWin/0", and neither half may remain.
  for (Fun& fun : Common::funList) fun.isOpen = fun.funId == FunId::isOpenMap ? false : fun.isOpen;
  IncClass::getFunList();
  IncClass::gotoTask(9, 0, 0);
  EXPECT_EQ(outcome(), "");
}

}  // namespace
}  // namespace pelundo
