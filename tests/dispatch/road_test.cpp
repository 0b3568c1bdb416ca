/*
 * Tests the window that picks a route across the galaxy's star map, area by area. openPicker()
 * gives the two ends, receive(areaList()) brings the areas that may be entered, and taps on their
 * markers extend the route kept in areaIdVos until it reaches the target; confirming hands it to
 * the dispatch window or the trading window. No tap counts before the list has come, so that reply
 * has to precede choose(). The zoom in Common::mapSize is shared with the map, and the picker has
 * to put it back on closing. A second fixture opens the dispatch window first and lets it supply
 * the ends.
 */
#include "texts/dispatch/road.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/map.h"
#include "app/names/app.h"
#include "app/names/dispatch.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/windows.h"
#include "dispatch/feature.h"
#include "dispatch/road/choose_road_win.h"
#include "dispatch/stars/item_stellar.h"
#include "dispatch/war/war_win.h"
#include "engine/main_loop.h"
#include "engine/picture.h"
#include "engine/picture_page.h"
#include "engine/tween.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "harness/fake_window.h"
#include "harness/fleet_records.h"
#include "protocol/106_dispatch.h"
#include "protocol/120_star_map.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "tables/planet_line_config.h"
#include "texts/app/shell.h"
#include "texts/login/login.h"
#include "ui/button.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

using Route = List<int>;

// The tables' galaxy: Orion Reach (2) has lanes to 1, 3, 4, 7 and 12; Tallow Market (3) to Veil of Glass (8), which
// has lanes to Cinder Belt (7), The Hollows (9) and Banner Fields (11). Areas 3 and 4 are the homes of camps 1 and 2.
constexpr int kOrion = 2;
// The home of the player's own camp, as kOwnCamp is 1, and so open while a guild of that camp
// holds it. kLiberty is another camp's home and closed to the player.
constexpr int kTallow = 3;
constexpr int kLiberty = 4;
constexpr int kCinder = 7;
constexpr int kVeil = 8;
// areaList() leaves this area out, and a route that starts here is refused.
constexpr int kExile = 10;
// Has a lane to kOrion, so when it fails to join a route from there, the lane is not the reason.
constexpr int kQuiet = 12;
constexpr int kOwnCamp = 1;

struct TradingFake final : FakeWindow, ITradingWin {
  using FakeWindow::FakeWindow;
};

struct RoadTest : ClientTest {
  // The star map hangs under a node of its own, apart from the window with the buttons, which is
  // why the tests check that both are gone after closing.
  static constexpr char kPanel[] = "ChooseRoadStellarWin/AnchorCenter/stellarBox/serverBox/movePanel";
  static constexpr char kMarkers[] = "ChooseRoadStellarWin/AnchorCenter/stellarBox/serverBox/movePanel/serverListBox";
  static constexpr char kConfirm[] = "ChooseRoadWin/AnchorBottomRight/confirmBt";

  RoadTest() : ClientTest({registerDispatch}) {}

  void SetUp() override {
    ClientTest::SetUp();
    Common::userVo->world_camp_id = kOwnCamp;
    // The zoom is global, so it is set anew whatever an earlier test left behind.
    Common::mapSize = kFarOut;
  }
  /// A zoom at which the whole galaxy shows, so that every area can be tapped.
  static constexpr float kFarOut = 3;

  // Hands the two ends over through the callback. With 0 for both, the picker takes them from the
  // open dispatch window, as the second fixture relies on.
  void openPicker(int from, int to) {
    openWindow<ChooseRoadWin>([=](ChooseRoadWin& picker) {
      picker.fromAreaId = from;
      picker.toAreaId = to;
    });
    wait(0.5);
  }

  /// Every area of the galaxy but the exiles' and `unlisted`; the camps' homes held by guilds of their own camps.
  static recv_get_planet_area_list areaList(std::initializer_list<int> unlisted = {}) {
    recv_get_planet_area_list reply;
    for (const auto row : map_area_config::GetList()) {
      // Only areas of level 0 are listed, in keeping with Common::civilizationLv, which is 0 but
      // for the one test that raises it.
      if (row->Civilization_Lv != 0 || row->Area_Sort == AreaSort::Active || row->Id == kExile) continue;
      if (std::ranges::find(unlisted, row->Id) != unlisted.end()) continue;
      const auto area = makeRef(proto_area_info{.area_id = row->Id});
      // A camp's home needs a planet whose guild belongs to that camp. Without planet_info the
      // home counts as unheld and stays closed, even to its own camp.
      if (row->World_Camp_Id > 0) {
        area->planet_info = makeRef(proto_planet_info{.id = row->Id * 100 + 1});
        area->planet_info->short_guild_info->world_camp_id = row->World_Camp_Id;
      }
      for (const auto lane : planet_line_config::GetList()) {
        // A lane is stored once with two ends, so it is added for an area at either end. The lane
        // between areas 2 and 3 thus appears in the star lists of both.
        if (lane->FromAreaId == row->Id || lane->ToAreaId == row->Id) {
          area->star_list.push_back(makeRef(proto_planet_info{.id = lane->Id}));
        }
      }
      reply.area_list.push_back(area);
    }
    return reply;
  }

  // Only taps, in the order given. An area that may not join is passed over, and checking the
  // route is left to the caller.
  void choose(const Route& areaIds) {
    for (const int id : areaIds) tap(marker(id));
  }
  static std::string marker(int areaId) { return concat(kMarkers, "/stellar_", areaId); }
  // The confirm button is on only once the route has reached its target, so it tells whether the
  // route is complete.
  bool isComplete() const { return at<Button>(kConfirm)->enabled(); }
  // Looks at the direct children of the panel, where the route's lines and rings lie, and matches
  // part of a name because the names of the lines go on after the prefix.
  int countOnPanel(std::string_view namePart) const {
    int count = 0;
    for (const auto& child : at(kPanel)->children()) count += child->name().find(namePart) != std::string::npos;
    return count;
  }
  // Joins what was said as a tip and in the tip window, then closes both windows, so that the next
  // call returns only what was said after this one.
  std::string told() {
    std::string all = tip() + textsIn(WinName::TipWin);
    Windows::close(WinName::TipWin);
    Windows::close(WinName::WordTipWin);
    wait(0.3);
    return all;
  }
};

TEST_F(RoadTest, AnAreaJoinsTheRouteOnlyByALaneFromItsEndAndUnderTheRulesOfTheList) {
  struct Case {
    const char* what;
    // The areas in before are tapped first and then tapped alone. route is what must stand
    // afterwards, and told is the text that must appear, with 0 for silence.
    Route before;
    int tapped;
    std::initializer_list<int> unlisted;
    Route route;
    int told;
  };
  // In the last case the target, 7, is tapped twice. The first tap completes the route, so the
  // second is answered with RouteComplete, while on an unfinished route an area already in it is
  // passed over in silence.
  const Case cases[] = {
      {"next to the start", {}, kTallow, {}, {kOrion, kTallow}, 0},
      {"next to the end", {kTallow}, kVeil, {}, {kOrion, kTallow, kVeil}, 0},
      {"two lanes away", {}, kVeil, {}, {kOrion}, 0},
      {"the start", {kTallow}, kOrion, {}, {kOrion, kTallow}, 0},
      {"already on the route", {kTallow, kVeil}, kTallow, {}, {kOrion, kTallow, kVeil}, 0},
      {"not listed", {}, kQuiet, {kQuiet}, {kOrion}, text::NothingHeardYet},
      {"another camp's home", {}, kLiberty, {}, {kOrion}, text::AreaOfOtherCampClosed},
      {"complete, even on an area of the route", {kCinder}, kCinder, {}, {kOrion, kCinder}, text::RouteComplete},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    openPicker(kOrion, kCinder);
    receive(areaList(each.unlisted));
    choose(each.before);
    // Throws away what the first taps said, so that only the last tap's answer is compared.
    told();
    choose({each.tapped});
    EXPECT_EQ(ChooseRoadWin::Instance->areaIdVos, each.route);
    const std::string wasTold = told();
    if (each.told == 0) {
      EXPECT_EQ(wasTold, "");
    } else {
      EXPECT_THAT(wasTold, testing::HasSubstr(Inter(each.told)));
    }
    // The route lives in the window, so each case gets a new one.
    Windows::close(WinName::ChooseRoadWin);
    wait(0.5);
  }
}

TEST_F(RoadTest, AnUnheldCampHomeIsClosedAndNoTapCountsBeforeTheList) {
  openPicker(kOrion, kVeil);
  choose({kTallow});
  EXPECT_EQ(ChooseRoadWin::Instance->areaIdVos, Route{kOrion});
  EXPECT_THAT(told(), testing::HasSubstr(Inter(text::NothingHeardYet)));

  auto reply = areaList();
  // Without its planet record area 3 has no holder, and then even the player's own home is closed.
  reply.area_list.find([](const auto& area) { return area->area_id == kTallow; })->planet_info = nullptr;
  receive(reply);
  choose({kTallow});
  EXPECT_THAT(told(), testing::HasSubstr(Inter(text::AreaOfOtherCampClosed)));
  // A lane's node is named by the ids of its two ends. This one is locked because area 3 is
  // closed, while 2_7 joins two open areas.
  EXPECT_EQ(at<Sprite>(concat(kPanel, "/2_3"))->spriteName(), "LockLineImg");
  EXPECT_EQ(at<Sprite>(concat(kPanel, "/2_7"))->spriteName(), "LineImg");
  // Cinder Belt is listed after Liberty Shoals, and does not open the lane between them.
  EXPECT_EQ(at<Sprite>(concat(kPanel, "/4_7"))->spriteName(), "LockLineImg");
}

TEST_F(RoadTest, TheTargetCompletesTheRouteAndStopsTheBlinkingWhichResetUndoes) {
  openPicker(kOrion, kVeil);
  receive(areaList());
  // A lane counts as blinking while a tween runs on its alpha.
  const auto blinks = [&](std::string_view lane) {
    return tween::isRunning(*at(concat(kPanel, "/", lane)), TweenKind::Alpha);
  };
  // The lanes that leave the route's end blink. That end is still area 2, so 3_8, which begins at
  // area 3, is at rest.
  EXPECT_TRUE(blinks("2_3") && blinks("2_4") && blinks("2_7"));
  EXPECT_FALSE(blinks("3_8"));

  choose({kTallow});
  // With area 3 as the new end its lanes start to blink, the lane just taken goes on, and the
  // unused 2_7 stops.
  EXPECT_TRUE(blinks("2_3") && blinks("3_8"));
  EXPECT_FALSE(blinks("2_7"));
  choose({kVeil});
  EXPECT_TRUE(isComplete());
  EXPECT_FALSE(blinks("3_8") || blinks("8_9"));
  // The route 2, 3, 8 has two lanes and so two lines, and three areas and so three rings, the
  // start's included.
  EXPECT_EQ(countOnPanel("roadLine_"), 2);
  EXPECT_EQ(countOnPanel("ItemChooseRoadWinChooseImg"), 3);

  // Hangs a node named taxTip on the first marker and on that of area 3, to see which of them a
  // reset clears: the first marker keeps its own, and area 3 loses it.
  const Handle<Node> firstMarker = at(kMarkers)->children().front();
  for (const Handle<Node>& each : {firstMarker, at(marker(kTallow))}) {
    addTemplate("ItemChooseRoadWinChooseImg", each)->setName("taxTip");
  }
  tap("ChooseRoadWin/AnchorBottomRight/resetBt");
  wait(0.1);
  EXPECT_FALSE(isComplete());
  EXPECT_EQ(ChooseRoadWin::Instance->areaIdVos, Route{kOrion});
  EXPECT_EQ(countOnPanel("roadLine_"), 0);
  // The ring that is left belongs to the start, which a reset keeps.
  EXPECT_EQ(countOnPanel("ItemChooseRoadWinChooseImg"), 1);
  EXPECT_TRUE(blinks("2_3") && !blinks("3_8"));
  EXPECT_TRUE(firstMarker->find("taxTip"));
  EXPECT_FALSE(at(marker(kTallow))->find("taxTip"));
}

// The ring on a chosen area goes round its planet: its hole, at rest between pulses, is wider than the area's picture,
// so that it never lies over the planet's rim.
TEST_F(RoadTest, TheRingOnAChosenAreaGoesRoundItsPlanet) {
  openPicker(kOrion, kVeil);
  receive(areaList());
  choose({kTallow});
  const Handle<Node> area = at(marker(kTallow));
  Handle<Sprite> ring;
  for (const auto& child : at(kPanel)->children()) {
    // Rings lie on the panel and not in the markers, and the start has one too, so the ring of
    // area 3 is told by its position.
    if (child->name() == "ItemChooseRoadWinChooseImg" && child->position() == area->position()) {
      ring = child->componentsBelow<Sprite>().front();
    }
  }
  ASSERT_TRUE(ring);
  // The picture is a cut-out of a larger page, so every pixel is looked up from the corner of that
  // cut.
  const Picture& picture = *ring->picture();
  const platform::Image& pixels = picture.page->pixels();
  const platform::PixelRect& cut = picture.area;
  // The hole's radius in pixels, found by walking right from the middle until a pixel is at least
  // half opaque. The walk ends at the picture's edge if there is no such pixel.
  int hole = 0;
  while (hole < cut.width / 2 && pixels.at(cut.x + cut.width / 2 + hole, cut.y + cut.height / 2).a < 128) ++hole;
  // Dividing by the node's scale takes out the pulse of the moment and leaves the width at scale
  // 1.
  const float ringWidth = ring->node().screenBox().width() / ring->node().scale().x;
  // Turns picture pixels into screen units: a radius of 40 in a picture 100 wide makes a hole of
  // 0.8 of the ring's width.
  const float holeWidth = ringWidth * static_cast<float>(2 * hole) / static_cast<float>(cut.width);
  EXPECT_GT(holeWidth, area->screenBox().width());
}

TEST_F(RoadTest, AnAbsentRecordInTheAreaListLeavesTheRestOfItInForce) {
  openPicker(kOrion, kCinder);
  auto reply = areaList();
  reply.area_list.insert(0, nullptr);
  // The absent record now comes first, so the search has to test each area before it reads its id.
  const auto quiet = reply.area_list.find([](const auto& area) { return area && area->area_id == kQuiet; });
  // The absent star stands before the real lanes of area 12, and the lane 2_12 must still open.
  quiet->star_list.insert(0, nullptr);
  receive(reply);
  EXPECT_EQ(at<Sprite>(concat(kPanel, "/2_12"))->spriteName(), "LineImg");
  choose({kCinder});
  EXPECT_EQ(ChooseRoadWin::Instance->areaIdVos, (Route{kOrion, kCinder}));
}

TEST_F(RoadTest, AnExileRouteIsRefusedAtOnce) {
  openPicker(kExile, kOrion);
  EXPECT_EQ(tip(), Inter(text::NoRouteToArea));
  EXPECT_FALSE(Windows::isOpen(WinName::ChooseRoadWin));
  EXPECT_FALSE(Main::Instance->find(WinName::ChooseRoadStellarWin));
  // Nothing at all was sent, so the refusal comes before any request.
  EXPECT_TRUE(takeSentIds().empty());
}

TEST_F(RoadTest, AGalaxyWithoutAStarMapSaysSo) {
  Common::civilizationLv = 2;
  openPicker(kOrion, kCinder);
  EXPECT_TRUE(isShown("ChooseRoadWin/noStarsBox"));
  EXPECT_FALSE(at<Button>("ChooseRoadWin/AnchorBottomRight/resetBt")->enabled());
  EXPECT_FALSE(Main::Instance->find(WinName::ChooseRoadStellarWin));
  receive(areaList());
  // Without a star map the route stays empty and lacks even its start, whatever the list brings.
  EXPECT_TRUE(ChooseRoadWin::Instance->areaIdVos.empty());
  // The level is global and would reach the tests that follow. A failed EXPECT does not end the
  // test, so this line still runs.
  Common::civilizationLv = 0;
}

TEST_F(RoadTest, ARouteWithoutTheDispatchWindowGoesToTheTradingWindowAndNothingIsSent) {
  registerFake<WinName::TradingWin, TradingFake>();
  auto& trading = openFake<TradingFake>(WinName::TradingWin);
  openPicker(kOrion, kCinder);
  receive(areaList());
  choose({kCinder});
  // Empties what was sent so far, so that the last check concerns the confirming tap alone.
  takeSentIds();
  tap(kConfirm);
  // The trading window gets the route with its start, unlike the dispatch window below, whose
  // route begins after it.
  EXPECT_EQ(trading.roadList, (Route{kOrion, kCinder}));
  EXPECT_TRUE(takeSentIds().empty());
}

TEST_F(RoadTest, OverTheMapThePickerTakesTheZoomTheMapWasLeftAtAndGivesTheOpenOneBack) {
  registerFake<WinName::Map, ZoomingMapFake>();
  openFake<ZoomingMapFake>(WinName::Map);
  // Two different zooms: the one the map was left at, which the picker must take on opening, and
  // the one in force, which must return on closing.
  Common::preMapSize = 1.5F;
  Common::mapSize = 3;
  FakeWindow::takeCalls();
  openPicker(kOrion, kCinder);
  EXPECT_EQ(FakeWindow::takeCalls(), FakeWindow::Calls{"Map.mapChange 1.5"});
  EXPECT_FLOAT_EQ(Common::mapSize, 1.5F);
  Windows::close(WinName::ChooseRoadWin);
  wait(0.5);
  EXPECT_FLOAT_EQ(Common::mapSize, 3);
}

TEST_F(RoadTest, TheWheelZoomsWithinItsLimitsAPinchALittleCloserAndCloseGivesTheOldZoomBack) {
  Common::mapSize = 2.5F;
  openPicker(kOrion, kCinder);
  const Vec2 middle{667, 375};
  const auto settle = [&] { wait(1); };
  // Scrolling by 20 either way is enough to run into a limit: kMostZoom when zooming out and 1
  // when zooming in. Smaller numbers are closer.
  loop().send(platform::WheelEvent{middle, {0, -20}});
  settle();
  EXPECT_FLOAT_EQ(Common::mapSize, ChooseRoadWin::kMostZoom);
  loop().send(platform::WheelEvent{middle, {0, 20}});
  settle();
  EXPECT_FLOAT_EQ(Common::mapSize, 1);
  EXPECT_FLOAT_EQ(at(marker(kOrion))->scale().x, 1);

  using platform::Pointer;
  using platform::PointerPhase;
  // The fingers start 100 apart and spread to 400, which calls for far more than the limit allows.
  // While they are down the zoom may go past 1 as far as 0.8, and it returns to 1 once they lift.
  loop().send(platform::PointerEvent{PointerPhase::Down, Pointer::Touch0, middle - Vec2(50, 0)});
  loop().send(platform::PointerEvent{PointerPhase::Down, Pointer::Touch1, middle + Vec2(50, 0)});
  frames();
  loop().send(platform::PointerEvent{PointerPhase::Move, Pointer::Touch0, middle - Vec2(200, 0)});
  loop().send(platform::PointerEvent{PointerPhase::Move, Pointer::Touch1, middle + Vec2(200, 0)});
  frames(2);
  EXPECT_FLOAT_EQ(Common::mapSize, 0.8F);
  loop().send(platform::PointerEvent{PointerPhase::Up, Pointer::Touch1, middle + Vec2(200, 0)});
  loop().send(platform::PointerEvent{PointerPhase::Up, Pointer::Touch0, middle - Vec2(200, 0)});
  frames(2);
  EXPECT_FLOAT_EQ(Common::mapSize, 1);

  Windows::close(WinName::ChooseRoadWin);
  wait(0.5);
  // The zoom from before the picker opened, not the 1 at which it was closed.
  EXPECT_FLOAT_EQ(Common::mapSize, 2.5F);
  EXPECT_FALSE(Main::Instance->find(WinName::ChooseRoadStellarWin));
}

// Starts each test with the dispatch window open on a target in kCinder and one captain to send.
// Requests sent on the way are dropped, so the tests see only their own.
struct RoadFromWarWinTest : RoadTest {
  void SetUp() override {
    RoadTest::SetUp();
    Common::battleTypeClient = BattleType::Sigle;
    Common::battleMapSortId = MapItemSort::NPC;
    Common::battleMapId = 70;
    Common::battleAreaId = kCinder;
    open<WarWin>();
    receive(recv_team_hero_list{.hero_list = {makeCaptain({.heroId = 1, .shipId = 11})}, .max_num = 10});
    tap("WarWin/autoBt");
    wait(1);
    takeSentIds();
  }
};

TEST_F(RoadFromWarWinTest, TheHeldRouteIsReplayedLaneByLane) {
  // The server no longer lists Tallow Market: Veil of Glass is then two lanes from the end, and only Cinder Belt joins.
  WarWin::Instance->roadList = {kTallow, kVeil, kCinder};
  // The zeros leave the ends to the dispatch window, which gives kOrion as the start and the
  // battle's area, kCinder, as the target.
  openPicker(0, 0);
  EXPECT_EQ(ChooseRoadWin::Instance->fromAreaId, kOrion);
  EXPECT_EQ(ChooseRoadWin::Instance->toAreaId, kCinder);
  // The held route is replayed only now that the list is here. Area 7 has a lane from area 2 as
  // well, so the shorter route is still complete.
  receive(areaList({kTallow}));
  EXPECT_EQ(ChooseRoadWin::Instance->areaIdVos, (Route{kOrion, kCinder}));
  EXPECT_TRUE(isComplete());
}

TEST_F(RoadFromWarWinTest, TheConfirmedRouteIsPricedAgainWithoutItsStart) {
  openPicker(0, 0);
  receive(areaList());
  choose({kTallow, kVeil, kCinder});
  takeSentIds();
  tap(kConfirm);
  const auto priced = takeSent<send_team_get_battle_res>();
  ASSERT_TRUE(priced);
  // The picker holds 2, 3, 8, 7, and the request gets 3, 8, 7. The dispatch window keeps the same
  // shortened route, which is why the route held in the test above begins after its start too.
  EXPECT_EQ(priced->team_atk->to_map_area_id_list, (Route{kTallow, kVeil, kCinder}));
  EXPECT_EQ(WarWin::Instance->roadList, (Route{kTallow, kVeil, kCinder}));
  wait(0.5);
  EXPECT_FALSE(Windows::isOpen(WinName::ChooseRoadWin));
  EXPECT_FALSE(Main::Instance->find(WinName::ChooseRoadStellarWin));
}

TEST_F(RoadFromWarWinTest, WhenTheDispatchWindowsAllCloseThePickerGoesToo) {
  // As a battle begins: the picker would otherwise stay over it, and give it its zoom when closed at last.
  openPicker(0, 0);
  // Works the zoom before the windows close, so that the last check covers a picker that has been
  // zoomed.
  loop().send(platform::WheelEvent{{667, 375}, {0, -20}});
  wait(1);
  IncClass::closeAllWin();
  wait(0.5);
  EXPECT_FALSE(Windows::isOpen(WinName::ChooseRoadWin));
  EXPECT_FALSE(Main::Instance->find(WinName::ChooseRoadStellarWin));
  EXPECT_FLOAT_EQ(Common::mapSize, kFarOut);
}

TEST_F(RoadFromWarWinTest, AParkedTeamsRouteStartsInItsOwnAreaAndTravelsWithItsId) {
  tap("WarWin/switchTeamBt");
  receive(recv_get_team_list{.team_list = {makeRef(proto_team_info{
                                 .team_id = 41, .mission_type = MissionType::Battle_Stand, .map_area_id = kVeil})}});
  tap("WarWin/mapTeamBox/listBox/gridBox/teamList/ItemWarWinTeamList1/chooseBt");
  receive(recv_team_get_battle_res{.need_particle = 10});
  tap("WarWin/AnchorTopRight/infoBox/ItemWarWinInfoBox_1/roadBt");
  wait(0.5);
  // The area of the parked team, 8, takes the place of kOrion as the start.
  EXPECT_EQ(ChooseRoadWin::Instance->fromAreaId, kVeil);
  receive(areaList());
  choose({kCinder});
  takeSentIds();
  tap(kConfirm);
  const auto priced = takeSent<send_team_get_battle_res>();
  ASSERT_TRUE(priced);
  EXPECT_EQ(priced->team_atk->team_id, 41);
  // One lane leads from 8 to 7, so once the start is left out a single area remains.
  EXPECT_EQ(priced->team_atk->to_map_area_id_list, Route{kCinder});
}

}  // namespace
}  // namespace pelundo
