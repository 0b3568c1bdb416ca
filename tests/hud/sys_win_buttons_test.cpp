/*
 * Taps the buttons of the HUD and calls its entry points, then checks which window, scene or
 * request follows. The HUD is the one that HudTest opens, while the windows and scenes it leads to
 * are fakes that open, close and record calls. State is written straight into Common and the
 * player, and reaches the buttons through refreshData(), initData() or the passing of frames, so a
 * test sets it first and looks only afterwards.
 */
#include "app/constants/battle.h"
#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/shop.h"
#include "app/names/app.h"
#include "app/names/base.h"
#include "app/names/campwar.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/map.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/names/social.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "hud_test.h"
#include "protocol/proto_map_info.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using namespace WinName;

// Registers the default fake under each listed name, for windows of which only the opening
// matters.
template <const std::string_view&... names>
void registerFakes() {
  (registerFake<names>(), ...);
}

struct HudButtons : HudTest {
  /// Whether the window opens within a few frames. It is closed again.
  bool takeOpened(std::string_view window) {
    // The window is closed after the look, so that a case cannot pass on what the one before it
    // left open: battleListBt and fortressBt lead to the same window.
    frames(10);
    const bool isOpen = Windows::isOpen(window);
    Windows::close(window);
    return isOpen;
  }
};

TEST_F(HudButtons, EachOpensItsWindowOnceItsFunctionIsOpen) {
  registerFakes<ActiveCenterWin, ActivityWin, BagWin, BattleListWin, BattlePassWin, BattleReportListWin,
                CaptainAssessmentWin, ChatWin, CivilizationMapWin, CivilizationWin, HeroWin, HistoryWin, JoinLeagueWin,
                ManorWin, NearMapWin, OperationWin, PositionListWin, PromotionWin, ShareWin, StoryWin, VipWin,
                WorldCampWin>();
  player().map_area_id = kHomeAreaId;
  // Without a guild, leagueBt leads to JoinLeagueWin. The values are set before refreshData(),
  // which brings the buttons into line with them.
  player().short_guild_info->guild_id = 0;
  hud().refreshData();

  // The number is the function that unlocks the button; such a button is also tapped while locked
  // and must then open nothing. With 0 only the plain tap is tried.
  const std::tuple<const char*, std::string_view, int> cases[] = {
      {"activeCenterBt", ActiveCenterWin, 46},
      {"giftCenterBt", ActivityWin, 0},
      {"bagBt", BagWin, 40},
      {"battleListBt", BattleListWin, 45},
      {"fortressBt", BattleListWin, 121},
      {"battlePassBt", BattlePassWin, 0},
      {"mailBt", BattleReportListWin, 0},
      {"sevenLoginBt", CaptainAssessmentWin, 47},
      {"chatBt", ChatWin, 0},
      {"worldMapBt", CivilizationMapWin, 52},
      {"civilizationBt", CivilizationWin, 0},
      {"heroBt", HeroWin, 43},
      {"historyBt", HistoryWin, 0},
      {"leagueBt", JoinLeagueWin, 39},
      {"myManorBt", ManorWin, 0},
      {"nearMapBt", NearMapWin, 0},
      {"userImg", OperationWin, 0},
      {"coordinateLab", PositionListWin, 0},
      {"shopCenterBt", PromotionWin, 0},
      {"shareBt", ShareWin, 0},
      {"storyBt", StoryWin, 0},
      {"vipBt", VipWin, 0},
      {"worldCampBt", WorldCampWin, 121},
  };
  for (const auto& [name, window, funId] : cases) {
    SCOPED_TRACE(name);
    // Opening the battle list hides its buttons, so they are brought back before each tap.
    hud().showBattleListButtons(true);
    frames();
    if (funId != 0) {
      Common::unlockFun[funId] = false;
      tap(*control(name));
      EXPECT_FALSE(takeOpened(window));
      Common::unlockFun[funId] = true;
    }
    tap(*control(name));
    EXPECT_TRUE(takeOpened(window));
  }
  EXPECT_GT(Common::autoOpenManorPlanetId, 0);
}

TEST_F(HudButtons, TheBattleListTakesThePlaceOfItsButtons) {
  registerFakes<BattleListWin>();
  player().short_guild_info->guild_id = 0;
  tap(*control("gatherBt"));
  EXPECT_EQ(takeTip(), "Join a guild first.");
  EXPECT_TRUE(control("gatherBt")->active());

  player().short_guild_info->guild_id = 5;
  tap(*control("gatherBt"));
  frames(10);
  // The refresh must not bring the buttons back while the list stands in their place.
  hud().refreshData();
  EXPECT_EQ(Common::autoOpenBattleListType, 1);
  for (const auto name : {"battleListBt", "gatherBt", "fortressBt"}) EXPECT_FALSE(control(name)->active()) << name;

  Common::mapAreaId = kExileArea;
  // Asking for the buttons does not show them all: in this area fortressBt stays hidden.
  hud().showBattleListButtons(true);
  EXPECT_TRUE(control("gatherBt")->active());
  EXPECT_FALSE(control("fortressBt")->active());
}

TEST_F(HudButtons, TheShieldCountsDownAndOnlyThenOffersAnother) {
  registerFakes<UseShieldWin>();
  Common::myCityVo = makeRef(proto_map_info{.city_info = makeRef<proto_map_city_info>()});
  // shield_time is a point on the game clock. At 3 s ahead the shield is up for the first tap,
  // which gives only a tip, and it has run out after the 4.5 s waited below.
  Common::myCityVo->city_info->shield_time = player().system_time + 3;
  hud().initData();
  frames(2);
  EXPECT_EQ(control("shieldBt")->get<Sprite>()->spriteName(), "Bt_Shield_1");
  tap(*control("shieldBt"));
  EXPECT_EQ(takeTip(), "Your shield is still up.");

  wait(4.5);
  EXPECT_FALSE(control("shieldBt")->get("timeLab")->active());
  tap(*control("shieldBt"));
  EXPECT_TRUE(takeOpened(UseShieldWin));
}

// A city that the map sends without its details has no shield up, and one sent with them later shows its shield.
TEST_F(HudButtons, ACityWithoutItsDetailsHasNoShieldUp) {
  registerFakes<UseShieldWin>();
  Common::myCityVo = makeRef(proto_map_info{});
  hud().initData();
  wait(1.5);
  EXPECT_EQ(control("shieldBt")->get<Sprite>()->spriteName(), "Bt_Shield_0");
  EXPECT_FALSE(control("shieldBt")->get("timeLab")->active());
  tap(*control("shieldBt"));
  EXPECT_TRUE(takeOpened(UseShieldWin));

  // No initData() follows: the details are added to the city already in place, and the running HUD
  // has to notice them by itself.
  Common::myCityVo->city_info = makeRef(proto_map_city_info{.shield_time = player().system_time + 90});
  wait(1);
  EXPECT_EQ(control("shieldBt")->get<Sprite>()->spriteName(), "Bt_Shield_1");
  EXPECT_EQ(control("shieldBt")->get<Label>("timeLab")->text(), "00:01:30");
}

TEST_F(HudButtons, TheBaseShrinksOnTheWayToTheMap) {
  auto& city = openFake<CityFake>(CityWin);
  openFake(CityModule);
  registerFakes<LoadingWin>();
  // Another area and a target are left over from before. The way from the base must clear both, or
  // the map would open there and not at home.
  Common::mapAreaId = kDangerArea;
  Common::moveTargetId = 7;
  frames();

  tap(*control("mapBt"));
  // The first look falls within the move, with the base at about half its size; the second, 0.7 s
  // after the tap, comes once it is over and the map is set to load.
  wait(0.3);
  EXPECT_TRUE(city.isGoMaping);
  EXPECT_NEAR(city.newScaleSize, 0.5, 0.1);
  EXPECT_EQ(Common::mapAreaId, kHomeAreaId);
  EXPECT_EQ(Common::moveTargetId, 0);

  wait(0.4);
  EXPECT_FALSE(city.isGoMaping);
  EXPECT_FALSE(Windows::isOpen(CityModule));
  EXPECT_EQ(Common::ReadyLoadScene, "Map");
}

TEST_F(HudButtons, OnTheMapGoMapCentresAndTheBaseButtonLeaves) {
  openFake<MapFake>(Map);
  registerFakes<LoadingWin>();
  Common::moveTargetId = 7;
  // The player is on the map already, so goMap() only moves the view to the city. No scene loads,
  // and the target is kept.
  hud().goMap();
  EXPECT_EQ(takeCalls(), Calls{"Map.moveToCity"});
  EXPECT_EQ(Common::moveTargetId, 7);

  frames();
  tap(*control("cityBt"));
  EXPECT_FALSE(Windows::isOpen(Map));
  EXPECT_EQ(Common::ReadyLoadScene, "City");
}

TEST_F(HudButtons, TheFreeBuildButtonPrefersSlotsThenTheLowestBuilding) {
  // Stands in for the service that lists the buildings. It holds bare pointers to components on
  // nodes under movePanel, which have to outlive their use.
  struct Buildings final : IBuilds {
    std::vector<IBuild*> buildings() override { return all; }
    std::vector<IBuild*> fortresses() override { return {}; }
    std::vector<IBuild*> all;
  };
  provide<IBuilds>(std::make_unique<Buildings>());
  registerFakes<BuildListWin>();
  auto& city = openFake<CityFake>(CityWin);
  city.buildPanel = city.node().addChild("buildPanel")->attach<ScrollView>();
  city.movePanel = city.buildPanel->node().addChild("movePanel");
  const auto add = [&](int buildId, int64_t id, int sortId, int lv) -> IBuild& {
    IBuild& build = city.movePanel->addChild("build")->attach<IBuild>();
    std::tie(build.buildId, build.id, build.buildSortId, build.lv) = std::tuple(buildId, id, sortId, lv);
    build.needGameMoney = 100;
    build.buildBt = build.unlockBt = build.node().addChild("buildBt")->attach<Button>();
    static_cast<Buildings*>(service<IBuilds>())->all.push_back(&build);
    return build;
  };
  // Earlier calls are dropped first, so the result holds only what this suggestion caused,
  // including what comes during the two seconds after it.
  const auto suggestion = [&] {
    takeCalls();
    hud().tipFreeBuild();
    wait(2);
    return takeCalls();
  };
  player().civilization_max_build_lv = 10;

  // None of these three can be suggested: the first has reached the limit of 10, and those of
  // sorts 22 and 20 are passed over, the former although its id is -1. Only the tip about the
  // limit remains.
  add(1, 1, 1, 10);
  add(2, -1, 22, 0);
  add(3, 3, 20, 1);
  suggestion();
  EXPECT_EQ(takeTip(), "Your civilization allows buildings up to level 10.");

  // This one is below the limit but busy with a mission, so the list of builds opens instead of a
  // single building.
  add(4, 4, 4, 2).missionId = 9;
  suggestion();
  EXPECT_TRUE(takeOpened(BuildListWin));

  // Levels 6, 3 and 3 are free to build. The lowest wins and, between equals, the one added first,
  // so 6 is suggested; building 4 has level 2 but is still busy.
  add(5, 5, 5, 6);
  add(6, 6, 6, 3);
  add(7, 7, 7, 3);
  EXPECT_EQ(suggestion(), Calls{"CityWin.openBuildButtonGroup 6"});

  add(8, -1, 8, 1);
  EXPECT_EQ(suggestion(), Calls{"CityWin.openBuildButtonGroup 8"});
}

TEST_F(HudButtons, AnArrivalReturnsToTheModeOfTheLastFight) {
  // Has to be both a window and an IChessWin, as the HUD hands it the team's id through that
  // interface.
  struct Chess final : FakeWindow, IChessWin {
    using FakeWindow::FakeWindow;
  };
  registerFakes<ArenaWin, StoryWin>();
  registerFake<ChessWin, Chess>();
  // initData() must set the battle type back to 0, or the next arrival would open the same mode
  // again.
  const auto arriveFrom = [&](int battleType) {
    Common::battleTypeClient = battleType;
    hud().initData();
    EXPECT_EQ(Common::battleTypeClient, 0);
  };

  arriveFrom(BattleType::Arena);
  EXPECT_TRUE(takeOpened(ArenaWin));
  // With new_step at 3, a return from a story fight must not open the story window.
  player().new_step = 3;
  arriveFrom(BattleType::Story);
  EXPECT_FALSE(takeOpened(StoryWin));

  arriveFrom(BattleType::Chess);
  EXPECT_EQ(countSent<send_get_room_id>(), 1);
  // With no team known the HUD asks the server for the room; with 44 it passes the id to the
  // window and sends nothing. The first count has used up the earlier request, so the second sees
  // only the new arrival.
  Common::raidTeamToolId = 44;
  arriveFrom(BattleType::Chess);
  EXPECT_EQ(countSent<send_get_room_id>(), 0);
  EXPECT_EQ(opened<IChessWin>()->fbToolId, 44);
}

TEST_F(HudButtons, AnAttackOnTheBaseIsOfferedExceptOnTheWayBackFromABattle) {
  player().battle_id = 77;
  // The flag holds for one arrival. The first initData() uses it up and stays silent, and the
  // second, with the same battle_id, asks the question.
  Common::isBackFromBattle = true;
  hud().initData();
  EXPECT_EQ(question(), "");
  hud().initData();
  frames(2);
  EXPECT_TRUE(contains(question(), "Your base is under attack"));
}

}  // namespace
}  // namespace pelundo
