// Rules, go-tos, hints and red points.

#include "app/navigation.h"

#include <limits>

#include "app/constants/goods.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/fleet.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/names/base.h"
#include "app/names/hud.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/data.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/window.h"
#include "config/table.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "protocol/proto_planet_info.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/button_tip_config.h"
#include "tables/world_camp_config.h"
#include "texts/app/rules.h"
#include "texts/results/general.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

using namespace IncClass;
using Common::userVo;

constexpr int kHour = 3600;

// The truce checks read shared state, so these helpers overwrite it outright: the camp list ends
// up with exactly one truce, and the clock with one moment of the day.
struct Rules : HelperTest {
  static void setTruce(int camp, int beginHour, int endHour) {
    Common::worldCampInfoVo->truce_list = {makeRef(proto_world_camp_truce_info{beginHour, endHour, camp})};
  }
  // Taking 12 hours off kServerTime has to give midnight, so the helper relies on kServerTime
  // being noon on the game clock; setTimeOfDay(5 * kHour) lands 7 hours before it. The raw seconds
  // and the converted date are set together, so that code reading either one sees the same time.
  static void setTimeOfDay(int seconds) {
    userVo->system_time = kServerTime - 12 * kHour + seconds;
    Common::systemTime = LiunxTimeToDateTime(userVo->system_time);
  }
};

TEST_F(Rules, TrucesRunByTheGameClockAlsoPastMidnight) {
  struct Case {
    int begin, end, now, left, untilNext;
  };
  // At 5:00 a truce from 4 to 16 has 16 - 5 = 11 hours left and begins again in 4 + 24 - 5 = 23.
  // One from 20 to 8 wraps: at 23:00 it has 8 + 24 - 23 = 9 hours left, at 3:00 it has 5, which is
  // 18000 seconds. At the very second of its beginning both values are 0, and at its end nothing
  // is left.
  const Case cases[] = {
      {4, 16, 4 * kHour - 60, 0, 60},
      {4, 16, 4 * kHour, 0, 0},
      {4, 16, 5 * kHour, 11 * kHour, 23 * kHour},
      {4, 16, 16 * kHour, 0, 12 * kHour},
      {20, 8, 23 * kHour, 9 * kHour, 21 * kHour},
      {20, 8, 3 * kHour, 18000, 17 * kHour},
      {20, 8, 8 * kHour, 0, 12 * kHour},
  };
  userVo->world_camp_id = 1;
  for (const Case& each : cases) {
    setTruce(2, each.begin, each.end);
    setTimeOfDay(each.now);
    EXPECT_EQ(checkIsReadyBattle(2, false), each.left) << each.now;
    EXPECT_EQ(checkIsOverBattle(2, false), each.untilNext) << each.now;
  }
  // The truce of camp 2 from the last case, 20 to 8, is running at 3:00. The zeros therefore come
  // from asking about camp 3, which has no truce, and then from the player having no camp, not
  // from the hour.
  setTimeOfDay(3 * kHour);
  EXPECT_EQ(checkIsReadyBattle(3, true) + checkIsOverBattle(3, true), 0);
  userVo->world_camp_id = 0;
  EXPECT_EQ(checkIsReadyBattle(2, true), 0);
  EXPECT_EQ(takeModalTip(), "");
}

// One planet is changed step by step so that each change lifts the current refusal and uncovers
// the next. The order of the steps matters, since a refusal further up would hide the one being
// tested.
TEST_F(Rules, AnAttackOnAPlanetIsRefusedWithItsReason) {
  const auto planet = makeRef<proto_planet_info>();
  const auto verdict = [&] { return checkIsAllowAttackPlanet(planet, true) ? "allowed" : takeModalTip(); };
  planet->id = 201;
  planet->short_guild_info->server_language = "en";
  userVo->world_camp_id = planet->short_guild_info->world_camp_id = 1;
  EXPECT_EQ(verdict(), Inter(text::PlanetOfOwnCamp, world_camp_config::GetObj(1)->Name()));
  // A battle on the planet lifts the refusal for the player's own camp. What then stands in the
  // way is reach, which is granted by naming the player's camp 1 in the planet's camp list.
  planet->battle_id = 5;
  EXPECT_EQ(verdict(), Inter(text::PlanetOutOfReach));
  planet->world_camp_id_list = {1};
  EXPECT_EQ(verdict(), "allowed");

  planet->id = 301;
  EXPECT_EQ(verdict(), Inter(text::CampAreaPlanet));
  // Without the second argument the same planet is allowed, so for this refusal the flag changes
  // the verdict itself and not just whether a reason is shown.
  EXPECT_TRUE(checkIsAllowAttackPlanet(planet, false));

  planet->id = 201;
  // The planet is back to the state that was allowed above, so only the truce can refuse it: at
  // 12:00, with the end at 16:00, four hours remain.
  setTruce(1, 4, 16);
  setTimeOfDay(12 * kHour);
  EXPECT_EQ(verdict(), Inter(text::TruceTimeLeft, "04:00:00"));
}

// An exile road must begin and end in the exile area, and crossing either way is refused. War
// within the protected area is allowed, but not from there into the fighting area.
TEST_F(Rules, ExileAndSafeAreasAreClosedOff) {
  openFake<TalkFake>(WinName::TalkWin);
  EXPECT_TRUE(checkisAllowChooseRoad(kExileArea, kExileArea) && checkisAllowChooseRoad(kCampArea, kFightArea));
  EXPECT_FALSE(checkisAllowChooseRoad(kExileArea, kFightArea) || checkisAllowChooseRoad(kFightArea, kExileArea));
  EXPECT_TRUE(checkIsAllowWar(kSafeArea, kSafeArea) && checkIsAllowWar(kFightArea, kDangerArea));
  EXPECT_FALSE(checkIsAllowWar(kSafeArea, kFightArea));
  // Five of the checks above are done before the calls are read, two of them on refused roads. The
  // single talk therefore belongs to the refused war, and a refused road opens none.
  EXPECT_EQ(takeCalls(), Calls{"TalkWin.initData 1571"});
  EXPECT_TRUE(checkIsNearArea(kCampArea, kFightArea) && checkIsNearArea(kFightArea, kCampArea));
  EXPECT_FALSE(checkIsNearArea(kStartArea, kCampArea));
}

TEST_F(Rules, ARefusedGuildPowerNamesThePostsThatHaveIt) {
  EXPECT_TRUE(checkLeaguePower(LeaguePost::Head, LeaguePower::AttackCampKnockout, true));
  // The last argument decides whether a refusal is tipped; with false the answer is the same but
  // nothing is shown.
  EXPECT_FALSE(checkLeaguePower(LeaguePost::Head, 21, false));
  EXPECT_EQ(takeTip(), "");
  // The leader's row grants planet recommending in the table, yet no post holds it, and no post is named.
  EXPECT_FALSE(checkLeaguePower(LeaguePost::Head, LeaguePower::Recommend_Planet, true));
  EXPECT_EQ(takeTip(), Inter(text::PostLacksPower, ""));
  EXPECT_FALSE(checkLeaguePower(LeaguePost::Member, LeaguePower::Job_Change, true));
  // The tip is built from the posts that do hold the power, joined by commas with the lower post
  // first.
  EXPECT_EQ(takeTip(), Inter(text::PostLacksPower, "Deputy, Leader"));
}

TEST_F(Rules, OnlyFloatingTipsLeaveTheZoomFree) {
  // The floating tip has to come first: once the modal one is up, zooming is refused whatever else
  // is shown.
  tipTextWin("floating");
  EXPECT_TRUE(checkIsAllowScale());
  tipWin("modal");
  EXPECT_FALSE(checkIsAllowScale());
}

TEST_F(Rules, ResultsAreTippedAndASkippedQuestionActsAtOnce) {
  EXPECT_TRUE(getBackResult(0));
  EXPECT_FALSE(getBackResult(text::BadRequest));
  receive(recv_update_push{.result = text::PlanetOutOfReach});
  EXPECT_EQ(takeTip(), Inter(text::PlanetOutOfReach));

  int repairs = 0;
  const auto repair = Callback<>::unowned([&] { ++repairs; });
  // A count of 0 asks nothing and runs the callback at once, while 3 opens a question and waits,
  // so one repair has happened here.
  showFinishRepair(0, repair);
  showFinishRepair(3, repair);
  EXPECT_EQ(repairs, 1);
  wait(0.4);
  // Ticking the box before confirming makes the choice stick. The confirmation brings the count to
  // 2, and the next call skips the question and repairs directly, which makes 3.
  tap("ConfirmWin/noTipBt");
  tap("ConfirmWin/confirmBt");
  showFinishRepair(3, repair);
  EXPECT_EQ(repairs, 3);
  EXPECT_EQ(question(), "");
}

// A result with no text of its own, be it wild or below 0, reads as a general refusal rather than as its number.
TEST_F(Rules, AResultWithoutATextOfItsOwnIsAGeneralRefusal) {
  // The two bad numbers take different routes, one by a push and one by a direct call, so both
  // have to end in the same fallback text.
  receive(recv_update_push{.result = std::numeric_limits<int>::max()});
  EXPECT_EQ(takeTip(), "That could not be done. Try again.");
  EXPECT_FALSE(getBackResult(-3));
  EXPECT_EQ(takeTip(), "That could not be done. Try again.");
}

using MapTravel = HelperTest;

TEST_F(MapTravel, ATargetIsReachedAtOnceOrKeptUntilItsMapHasLoaded) {
  openFake<HudFake>(WinName::SysWin);
  // No map window is open yet, so the HUD is asked to go there and the coordinates stay in Common
  // until the map can use them.
  gotoMoveToMap(kHomeAreaId, 300, 400);
  EXPECT_EQ(takeCalls(), Calls{"SysWin.goMap"});
  EXPECT_EQ(Common::moveMapY, 400);

  openFake<MapFake>(WinName::Map);
  // The map is open and already shows this area, so the target is moved to directly and no pending
  // id is left behind. The last argument is a 64-bit id here, where the call above passes a plain
  // coordinate.
  gotoMoveToMap(kHomeAreaId, MapItemSort::NPC, std::int64_t{55});
  EXPECT_EQ(takeCalls(), Calls{"Map.moveToTarget 55 2"});
  EXPECT_EQ(Common::moveTargetId, 0);

  openFake(WinName::BagWin);
  // Another area has to be loaded first. The old one is cleared, the covering window closed and
  // the city list requested, while id 55 stays pending because its target can't be reached before
  // that list arrives.
  gotoMoveToMap(kSafeArea, MapItemSort::NPC, std::int64_t{55});
  EXPECT_EQ(takeCalls(), (Calls{"Map.clearArea", "BagWin.closeWin"}));
  EXPECT_EQ(Common::moveTargetId, 55);
  EXPECT_TRUE(Common::isSafeArea);
  EXPECT_EQ(takeSent<send_map_ui_get_city_list>()->map_area_id, kSafeArea);
  EXPECT_TRUE(isShown("ItemTransferEff"));
  // The transfer effect ends by itself; no reply from the server is received in this test.
  wait(1.3);
  EXPECT_FALSE(isShown("ItemTransferEff"));
}

TEST_F(MapTravel, ALockedMapDropsThePendingWindow) {
  openFake<HudFake>(WinName::SysWin);
  Common::unlockFun[FunId::isOpenMap] = false;
  // The pending window is set before the jump, as a go-to would leave it. If a refused jump kept
  // it, it could open on a later arrival that has nothing to do with it.
  Common::autoOpenWin = WinName::NearMapWin;
  jumpMapAreaById(kCampArea);
  EXPECT_EQ(takeCalls(), Calls{});
  EXPECT_EQ(Common::autoOpenWin, "");
}

TEST_F(MapTravel, TheRelicAreaIsOpenDuringItsEventAndHasItsOwnHud) {
  registerFake<WinName::AncientRelicSysWin>();
  openFake<HudFake>(WinName::SysWin);
  openFake<MapFake>(WinName::Map);
  const auto event = makeRef<proto_active_remind_type_info>();
  event->type = 17;
  // The event begins at exactly the current second, which still counts as closed: the start must
  // lie strictly in the past. The refused jump also leaves the player's area unchanged.
  event->begin_time = userVo->system_time;
  event->end_time = userVo->system_time + kHour;
  Common::activeList = {event};
  jumpMapAreaById(MapAreaId::AncientRelic);
  EXPECT_EQ(takeModalTip(), Inter(text::RelicAreaClosed));
  EXPECT_EQ(Common::mapAreaId, kHomeAreaId);

  // The list shares this object, so moving its start back by one second opens the area without
  // filling the list again.
  --event->begin_time;
  jumpMapAreaById(MapAreaId::AncientRelic);
  frames(4);
  EXPECT_TRUE(takeSent<send_map_ui_get_city_list>()->is_index);
  // The ordinary HUD is only made inactive while the relic one is up, so it can be shown again on
  // the way home; the relic HUD is closed outright.
  EXPECT_TRUE(Windows::isActive(WinName::AncientRelicSysWin) && !Windows::isActive(WinName::SysWin));
  jumpMapAreaById(kHomeAreaId);
  EXPECT_TRUE(!Windows::isOpen(WinName::AncientRelicSysWin) && Windows::isActive(WinName::SysWin));
}

/// A base of the core (building 1) and a building 2 that needs it.
struct BaseTravel : HelperTest {
  // The pointers belong to components on the city's nodes, so the lists are valid only as long as
  // that window stands.
  struct Buildings final : IBuilds {
    std::vector<IBuild*> buildings() override { return all; }
    std::vector<IBuild*> fortresses() override { return {}; }
    std::vector<IBuild*> all;
  };

  // The panels must exist before addBuilding hangs nodes on them, and both buildings before the
  // service is handed over. The core stands at (100, 50) and the scale is 2, which gives the place
  // the camera tests expect.
  void openBase() {
    city = &openFake<CityFake>(WinName::CityWin);
    city->buildPanel = city->node().addChild("buildPanel")->attach<ScrollView>();
    city->buildPanel->bounded = false;
    city->movePanel = city->buildPanel->node().addChild("movePanel");
    city->newScaleSize = 2;
    core = &addBuilding(1, {100, 50});
    core->lv = 1;
    second = &addBuilding(2, {-30, 0});
    auto service = std::make_unique<Buildings>();
    service->all = {core, second};
    provide<IBuilds>(std::move(service));
  }

  // The button nodes need these exact names, because the tests look for the click frame by path
  // below them.
  IBuild& addBuilding(int buildId, Vec2 place) {
    Node& node = city->movePanel->addChild("build");
    node.setPosition(place);
    IBuild& build = node.attach<IBuild>();
    build.buildId = buildId;
    build.buildBt = node.addChild("buildBt")->attach<Button>();
    build.unlockBt = node.addChild("unlockBt")->attach<Button>();
    return build;
  }

  CityFake* city = nullptr;
  IBuild* core = nullptr;
  IBuild* second = nullptr;
};

TEST_F(BaseTravel, AGoToFromTheMapIsCompletedOnceTheBaseIsThere) {
  openFake<HudFake>(WinName::SysWin);
  // The base isn't open, so the HUD is sent there and the building id is kept for autoOpenWin to
  // pick up later.
  openBuildLvBox(1);
  EXPECT_EQ(takeCalls(), Calls{"SysWin.goCity"});

  openBase();
  city->buildPanel->setPosition({40, 40});
  autoOpenWin();
  EXPECT_EQ(takeCalls(), Calls{"CityWin.openBuildButtonGroup 1"});
  EXPECT_EQ(Common::autoOpenBuildId, 0);
  // The offset the player had scrolled to, (40, 40), passes to the moving panel, so the travel
  // starts from what was on screen. Momentum is 0 meanwhile, which keeps scrolling from pulling
  // against the movement.
  EXPECT_EQ(city->movePanel->position(), Vec2(40, 40));
  EXPECT_EQ(city->buildPanel->momentum, 0);
  wait(1);
  // The panel moves opposite to the building's place times the scale: -(100 * 2) and -(50 * 2).
  // The scrolled offset has no part in the end position, and momentum is given back on arrival.
  EXPECT_EQ(city->movePanel->worldPosition(), Vec2(-200, -100));
  EXPECT_EQ(city->buildPanel->momentum, 35);
}

TEST_F(BaseTravel, ABuildingThatIsNotThereYetLeadsToWhatItNeeds) {
  openBase();
  openBuildLvBox(2);
  // Building 2 needs the core at level 2 and it is at 1, so the player is told why and the core's
  // buttons are opened instead.
  EXPECT_EQ(takeTip(), Inter(text::NeedsBuildingLevel, "Command Core", 2));
  EXPECT_EQ(takeCalls(), Calls{"CityWin.openBuildButtonGroup 1"});

  // With the id at -1 the go-to points at the unlock button, and the build button gets no frame.
  second->id = -1;
  openBuildLvBox(2);
  EXPECT_TRUE(second->find("unlockBt/ClickFrame"));
  EXPECT_FALSE(second->find("buildBt/ClickFrame"));
}

using Hints = HelperTest;

TEST_F(Hints, TheFramePassesATapOnAndGoesByItselfOrForTheTutorial) {
  int taps = 0;
  Node& target = Main::Instance->movieLayer->addChild("target");
  target.setSize({40.9F, 20.2F});
  target.setOnClick(Callback<>::unowned([&] { ++taps; }));
  // The second call must not stack another frame, hence the single child below.
  buttonTip(target);
  buttonTip(target);
  wait(1.1);
  ASSERT_EQ(target.childCount(), 1);
  // The frame adds 30 to each side length and drops the fraction: 40.9 becomes 70 and 20.2 becomes
  // 50.
  EXPECT_EQ(target.get("ClickFrame/clickFrame")->size(), Vec2(70, 50));
  tap(target.get("ClickFrame/clickFrame"));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(target.childCount(), 0);

  buttonTip(target);
  // Left untapped, the frame has removed itself by this time.
  wait(8.9);
  EXPECT_EQ(target.childCount(), 0);

  // It comes most of the way at once, and shows as it lands: half a second in, it is little over one and a half
  // times its size, and a quarter seen.
  buttonTip(target);
  wait(0.5);
  EXPECT_NEAR(target.get("ClickFrame")->scale().x, 1.6F, 0.1F);
  EXPECT_NEAR(target.get("ClickFrame/clickFrame")->alpha(), 0.25F, 0.03F);
  wait(8.5);

  // Flying in, the frame covers the screen: a tap on another control reaches that control alone.
  int otherTaps = 0;
  Node& other = Main::Instance->movieLayer->addChild("other");
  other.setSize({40, 20});
  other.setPosition({300, 0});
  other.setOnClick(Callback<>::unowned([&] { ++otherTaps; }));
  buttonTip(target);
  wait(0.2);
  tap(other);
  EXPECT_EQ(otherTaps, 1);
  EXPECT_EQ(taps, 1);
  wait(1);
  other.destroy();

  // A tutorial step both removes the frame that is already there and keeps a new one from being
  // made, so neither call leaves a child.
  buttonTip(target);
  openFake<GuideFake>(WinName::NewGuideWin).showsStep = true;
  frames();
  buttonTip(target);
  EXPECT_EQ(target.childCount(), 0);
}

TEST_F(Hints, RedPointsFollowTheirCountsAndTheBagItsGifts) {
  auto& hud = openFake<HudFake>(WinName::SysWin);
  const auto point = hud.node().addChild("mailBt")->addChild("redPoint");
  const auto repairBt = hud.node().addChild("repairBt");
  repairBt->addChild("redPoint");
  // The shipped rows follow the real HUD; a loaded table takes others in their place.
  button_tip_config::GetList();
  // A row may list several places split by a bar, and the one in a closed window is passed over.
  // For the mail button the count switches the red point below it; for the repair button it
  // switches the button itself.
  button_tip_config::table().GetList(
      {.isRef = true,
       .tempjson = R"([[1,0,"","",0,"ClosedWin/a|SysWin/mailBt",0],[2,0,"","",0,"SysWin/repairBt",0]])"});

  for (const int count : {0, 3}) {
    // Id 999 has no row in the table and must be ignored. The gift's sub-sort changes along with
    // the count, so one pass covers everything off and the next everything on.
    Common::redTipList = {{.Id = 1, .Num = count}, {.Id = 2, .Num = count}, {.Id = 999, .Num = 1}};
    const int sort = count > 0 ? ItemSort::GiftRandom : ItemSort::GiftLimit;
    Data::userBagGoodsVos = {makeRef(proto_goods_info{.goods_sort_id = GoodsSort::Item, .sort_id = sort})};
    refreshRedPoint();
    EXPECT_EQ(point->active(), count > 0);
    EXPECT_EQ(repairBt->active(), count > 0);
    EXPECT_EQ(hud.hasBagRedPoint, count > 0);
  }
  // The table is shared, so the replaced rows are dropped before another test reads it.
  button_tip_config::table().unload();
}

// A row that a list has not made is no fault to log; a place that the open window lacks is.
TEST_F(Hints, ARedPointOfAMissingRowIsQuietAndOfAMissingPlaceIsLogged) {
  auto& hud = openFake<HudFake>(WinName::SysWin);
  // The list is there but empty, so ItemTab counts as a row not made yet; in the second entry the
  // list itself is absent.
  hud.node().addChild("tabList");
  button_tip_config::GetList();
  button_tip_config::table().GetList(
      {.isRef = true,
       .tempjson =
           R"([[1,0,"","Tab",0,"SysWin/tabList/ItemTab|ClosedWin/a",0],[2,0,"","Gone",0,"SysWin/noList/ItemTab",0]])"});
  Common::redTipList = {{.Id = 1, .Num = 2}, {.Id = 2, .Num = 2}};
  const LogCapture log;
  refreshRedPoint();
  // The whole log is compared, which also proves that the first row, with its unmade tab and its
  // closed window, wrote nothing.
  EXPECT_EQ(log.text(), "There is no place for the red point 2 Gone at SysWin/noList/ItemTab\n");
  button_tip_config::table().unload();
}

TEST_F(Hints, TheResourceBarShortensStocksAndIsEmptyWithoutACapacity) {
  templates::add(R"(<Stack name="BarTest" size="700 60"><ResourceBar name="topResBox"/></Stack>)", "bar_test.xml");
  Node& box = addTemplate("BarTest", *Main::Instance);
  userVo->game_money = userVo->metal = userVo->money = 12345;
  // Metal fills half its bar, 12345 / 24690. No capacity is set for the game money, and its bar
  // has to read 0 instead of dividing by it.
  userVo->metal_max = 24690;
  refreshRes(box);
  EXPECT_EQ(textAt("BarTest/topResBox/metal/numLab"), "12.3K");
  EXPECT_EQ(textAt("BarTest/topResBox/money/numLab"), "12,345");
  EXPECT_EQ(box.get<Sprite>("topResBox/metal/barImg")->fill(), 0.5F);
  EXPECT_EQ(box.get<Sprite>("topResBox/gameMoney/barImg")->fill(), 0);
  box.get("topResBox/money/getBt")->click();
  EXPECT_EQ(Common::shopType, 1);
}

// This window is refreshed through its own interface, so the fake notes that call; the plain fakes
// note refreshData.
struct FactoryFake final : FakeWindow, IRigFactoryWin {
  using FakeWindow::FakeWindow;
  void refreshRigInfo() override { note("refreshRigInfo"); }
};

TEST_F(Hints, AChangedStockRedrawsTheWindowsThatPriceThingsInItAndNoOthers) {
  // With no window open the refresh must simply do nothing.
  refreshStockWindows();
  EXPECT_THAT(takeCalls(), testing::IsEmpty());

  openFake(WinName::StrengthenWin);
  openFake<FactoryFake>(WinName::RigFactoryWin);
  openFake(WinName::BuildInfoWin);
  // The bag is open as the counterexample: it must not appear among the calls below, which are
  // compared in order and in full.
  openFake(WinName::BagWin);
  refreshStockWindows();
  EXPECT_THAT(takeCalls(), testing::ElementsAre("StrengthenWin.refreshData", "RigFactoryWin.refreshRigInfo",
                                                "BuildInfoWin.refreshData"));
}

}  // namespace
}  // namespace pelundo
