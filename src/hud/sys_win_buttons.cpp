// What the HUD's buttons do, and the travel between the base and the map.

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/shop.h"
#include "app/fun_id.h"
#include "app/names/base.h"
#include "app/names/campwar.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/names/map.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/names/social.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/sound.h"
#include "app/state/login.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "hud/rows/item_main_task.h"
#include "hud/rows/push_stack.h"
#include "hud/sys_win.h"
#include "hud/sys_win_rules.h"
#include "protocol/200_main.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "tables/planet_config.h"
#include "texts/hud/hud.h"
#include "texts/login/account.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

// One name for the journey's timer, so that starting, restarting and ending it all refer to the
// same one.
constexpr std::string_view kJourneyTimer = "goMapMovieTimer";
constexpr float kJourneyTickSeconds = 0.02F;
// With a base scale of 1.0 it takes 29 ticks to reach 0.13, the first value not above 0.15. The
// next tick opens the map, about 0.6 seconds after the start.
constexpr float kShrinkPerTick = 0.03F;
constexpr float kSmallestBaseScale = 0.15F;

// The kinds of list, handed to the battle list window through `Common::autoOpenBattleListType`.
constexpr int kFleetList = 0;
constexpr int kGatheringList = 1;
constexpr int kFortressList = 2;

// Kinds of building that the free-build button never points at.
constexpr int kUnsuggestedUpgradeSort = 20;
// Both ends are included: empty slots of sorts 21, 22 and 23 are passed over.
constexpr int kFirstUnsuggestedSlotSort = 21;
constexpr int kLastUnsuggestedSlotSort = 23;

void openBattleList(int kind) {
  // Set before the window opens, so that it can already read the kind while it is being built.
  Common::autoOpenBattleListType = kind;
  openWindow(WinName::BattleListWin, [](WindowBase&) { SysWin::Instance->showBattleListButtons(false); });
}

void openGatherings() {
  // Guild id 0 means no guild: the player gets a notice and the list stays closed.
  if (Common::userVo->short_guild_info->guild_id == 0) return IncClass::tipTextWin(text::NeedsGuild);
  openBattleList(kGatheringList);
}

void openShields() {
  if (!Common::myCityVo) return;
  // One second left still counts as a running shield; the window opens only once the remainder is
  // below 1.
  if (shieldSecondsLeft() >= 1) return IncClass::tipTextWin(text::ShieldStillUp);
  openWindow(WinName::UseShieldWin);
}

void openRealNameCheck() {
  // Ages from 1 up to just below the adult age get the notice about limits. An age of 0, or an
  // adult one, opens the check, which may then be closed.
  if (Common::userAge >= 1 && Common::userAge < kAdultAge) return IncClass::tipWin(text::MinorLimits);
  openWindow<ICheckIdWin>([](ICheckIdWin& check) { check.isAllowClose = true; });
}

void openOwnPlanet() {
  const int areaId = Common::userVo->map_area_id;
  if (areaId < 1) return;
  const auto planet = planet_config::findFirst(
      [&](const auto& row) { return row.Map_Area_Id == areaId && row.Map_Sort_Id == MapItemSort::Planet; });
  // If the area has no planet row, the preselection is left untouched and the window still opens.
  if (planet) Common::autoOpenManorPlanetId = planet->Id;
  openWindow(WinName::ManorWin);
}

/// What the control of one name does: it opens a window or runs an action, once its function (if any) is open.
struct Route {
  // Equals the node's name in the layout. An `action` takes precedence over a `window`, and a
  // `funId` of 0 means that nothing has to be unlocked.
  std::string_view control;
  std::string_view window = {};
  void (*action)() = nullptr;
  int funId = 0;
};

// Names should be unique, since the first match wins. A row is enough to bind a control; several
// names may lead to one window, as `operationBt` and `userImg` do. Actions are plain function
// pointers, so their lambdas cannot capture anything.
constexpr Route kRoutes[] = {
    {.control = "activeCenterBt", .window = WinName::ActiveCenterWin, .funId = FunId::isOpenActivtyCenter},
    {.control = "arenaBt", .window = WinName::ArenaWin},
    {.control = "bagBt", .window = WinName::BagWin, .funId = FunId::isOpenBag},
    {.control = "battleListBt", .action = [] { openBattleList(kFleetList); }, .funId = FunId::isOpenBattleList},
    {.control = "battlePassBt", .window = WinName::BattlePassWin},
    {.control = "buyResBt", .window = WinName::BuyResWin},
    {.control = "chatBt", .window = WinName::ChatWin},
    {.control = "checkIdBt", .action = openRealNameCheck},
    {.control = "civilizationBt", .window = WinName::CivilizationWin},
    {.control = "coordinateLab", .window = WinName::PositionListWin},
    {.control = "formationBt", .window = WinName::FormationWin, .funId = FunId::isOpenFormation},
    {.control = "fortressBt", .action = [] { openBattleList(kFortressList); }, .funId = FunId::isOpenWorldCamp},
    {.control = "gatherBt", .action = openGatherings},
    {.control = "giftCenterBt", .window = WinName::ActivityWin},
    {.control = "gmBt", .window = WinName::GmWin},
    {.control = "heroBt", .window = WinName::HeroWin, .funId = FunId::isOpenHero},
    {.control = "historyBt", .window = WinName::HistoryWin},
    {.control = "joinLeagueBt", .action = IncClass::openLeagueWin, .funId = FunId::isOpenLeague},
    {.control = "leagueBt", .action = IncClass::openLeagueWin, .funId = FunId::isOpenLeague},
    {.control = "mailBt", .window = WinName::BattleReportListWin},
    {.control = "marchBt", .window = WinName::MarchWin},
    {.control = "myManorBt", .action = openOwnPlanet},
    {.control = "nearMapBt", .window = WinName::NearMapWin},
    {.control = "operationBt", .window = WinName::OperationWin},
    {.control = "raidBt", .window = WinName::RaidWin},
    {.control = "repairTipBt", .window = WinName::RepairWin},
    {.control = "rigBt", .window = WinName::StrengthenWin, .funId = FunId::isOpenRig},
    {.control = "serverTransferBt", .window = WinName::ServerCountdownWin},
    {.control = "sevenLoginBt", .window = WinName::CaptainAssessmentWin, .funId = FunId::isOpenWeekSign},
    {.control = "shareBt", .window = WinName::ShareWin},
    {.control = "shieldBt", .action = openShields},
    {.control = "shopCenterBt", .window = WinName::PromotionWin},
    {.control = "storyBt", .window = WinName::StoryWin},
    {.control = "taskBt", .window = WinName::TaskWin},
    {.control = "taskOpenBt", .window = WinName::TaskWin},
    {.control = "teamBt",
     .action = [] { Net::send(send_get_room_id{.is_index = true}); },
     .funId = FunId::isOpenRaidTeam},
    {.control = "tradingBt", .window = WinName::TradingWin},
    {.control = "userImg", .window = WinName::OperationWin},
    {.control = "vipBt", .window = WinName::VipWin},
    {.control = "worldCampBt", .window = WinName::WorldCampWin, .funId = FunId::isOpenWorldCamp},
    {.control = "worldMapBt", .window = WinName::CivilizationMapWin, .funId = FunId::isOpenWorldMap},
};

/// The gauges of the three stores, each of which leads to buying more of what it holds.
constexpr std::pair<std::string_view, int> kStoreGauges[] = {
    {"AnchorTopRight/topResBox/gameMoney", GoodsSort::GameMoney},
    {"AnchorTopRight/topResBox/metal", GoodsSort::Metal},
    {"AnchorTopRight/topResBox/particle", GoodsSort::Particle},
};

// Points into the constant table, so click handlers can hold the result for as long as they live.
// Null means that the name has no route.
const Route* findRoute(std::string_view control) {
  const auto found = std::ranges::find(kRoutes, control, &Route::control);
  return found == std::end(kRoutes) ? nullptr : found;
}

/// Any control of the layout that is named in the table is bound, wherever it lies.
void bindRoutes(SysWin& hud, const Node& parent) {
  // Visits the whole tree, including what lies below a control that was itself bound. Nodes added
  // after this walk are not bound by it.
  for (const Handle<Node>& child : parent.children()) {
    if (const Route* route = findRoute(child->name()))
      hud.onClick(*child, [&hud, route] { hud.openWin(route->control); });
    bindRoutes(hud, *child);
  }
}

// A negative id marks a slot with nothing built on it yet. Sort 20 or 24 qualifies, sort 22 does
// not.
bool isSlotToUnlock(const IBuild* build) {
  return build->id < 0 &&
         (build->buildSortId < kFirstUnsuggestedSlotSort || build->buildSortId > kLastUnsuggestedSlotSort);
}

// Ready means built, below the level cap, not already busy with a mission, and with a price of at
// least 1. With a cap of 10, level 9 qualifies and level 10 does not.
bool isReadyToRaise(const IBuild* build) {
  return build->lv >= 1 && build->lv < Common::userVo->civilization_max_build_lv && build->missionId == 0 &&
         build->needGameMoney >= 1 && build->buildSortId != kUnsuggestedUpgradeSort;
}

/// A slot to unlock, else the lowest building that can be raised, else null.
IBuild* suggestBuilding() {
  const List<IBuild*> builds = allBuilds();
  // A free slot wins over any upgrade, however low the existing buildings are.
  if (IBuild* slot = builds.find(isSlotToUnlock)) return slot;
  List<IBuild*> ready = builds.filter(isReadyToRaise);
  // Sorted by level, so of buildings at 4, 2 and 7 the one at 2 is suggested.
  ready.sortBy([](const IBuild* build) { return build->lv; });
  return ready.empty() ? nullptr : ready.front();
}

void doGoMap() {
  // The base's scene is removed before the map is opened, so the two do not stand side by side.
  if (WindowBase* scene = Windows::find(WinName::CityModule)) scene->node().destroy();
  openScene("Map");
  // Ends the journey's state on the base window if that is still open, so the flag does not
  // outlast the journey.
  if (auto* city = opened<ICityWin>()) city->isGoMaping = false;
}

}  // namespace

void SysWin::bindButtons() {
  // Covers the controls named in the table. The lines below bind by hand those that need this
  // object, or whose names, such as `redPoint`, occur in several places of the layout.
  bindRoutes(*this, node());
  onClick(*cityBt, [this] { goCity(); });
  onClick(*mapBt, [this] { goMapFromButton(); });
  onClick(*locationArrowBt, [this] { moveToCity(); });
  onClick("AnchorTopLeft/buildFreeBt/redPoint", [this] { tipFreeBuild(); });
  onClick(*taskOpenBt->get("infoBox"), [this] { mainTaskItem->clickItem(); });
  onClick(*taskOpenBt->get("infoBox/closeBt"), [this] { hideTaskBox(); });
  onClick(*taskClose->get("openBt"), [this] { showTaskBox(); });
  onTap("AnchorBottomRight/moreBt", [this] { openCloseButton(); });
  onTap(buffListBox->node(), [] { openWindow(WinName::BuffWin); });
  onTap("AnchorBottomLeft/pushMoreBt", [this] { pushStack->turn(); });
  for (const auto& [gauge, goodsSortId] : kStoreGauges) {
    // The sort is copied into the handler, so each gauge keeps its own.
    onClick(gauge, [this, sort = goodsSortId] { buyResources(sort); });
  }
}

// The click sounds and the base's buttons fold away before the name is looked up, so this happens
// for unknown names and locked functions too.
void SysWin::openWin(std::string_view controlName) {
  leaveForWindow();
  const Route* route = findRoute(controlName);
  // Stops for a name without a route, or when the function it needs is not open yet.
  if (!route || (route->funId != 0 && !IncClass::tipUnlockFun(route->funId))) return;
  if (route->action) return route->action();
  openWindow(route->window);
}

void SysWin::buyResources(int goodsSortId) {
  leaveForWindow();
  // The base's own way to the purchase opens with the same function.
  if (IncClass::tipUnlockFun(FunId::isOpenBuyRes)) IncClass::openBuyResWin(goodsSortId);
}

void SysWin::leaveForWindow() {
  playButtonSound();
  // On the map there may be no base window, and then only the sound is played.
  if (auto* city = opened<ICityWin>()) city->hideBuildButtonList();
}

void SysWin::showTaskBox() {
  // Part of the method itself, so calls from other code are heard as well as taps.
  playButtonSound();
  taskOpenBt->setActive(true);
  taskClose->setActive(false);
}

// Folds the box to its small form; exactly one of the two forms is visible after either method.
void SysWin::hideTaskBox() {
  taskOpenBt->setActive(false);
  taskClose->setActive(true);
}

void SysWin::openCloseButton() { functionSecondList->setActive(!functionSecondList->active()); }

void SysWin::tipFreeBuild() {
  // Away from the base nothing is suggested yet. The request is left as a flag in `Common` and the
  // player is sent to the base.
  if (!Windows::isActive(WinName::CityWin)) {
    Common::isTipMinLvBuildButton = true;
    goCity();
  } else if (const IBuild* build = suggestBuilding()) {
    // `IncClass::autoOpenWin` takes no arguments and works from these fields, so all three must be
    // set before the call.
    Common::autoOpenWin = WinName::CityWin;
    Common::autoOpenBuildId = build->buildId;
    Common::isTipBuildUpButton = true;
    IncClass::autoOpenWin();
  } else if (IncClass::getBuildingMissionNum() > 0) {
    // Nothing can be suggested, but construction is under way, so the list of jobs is shown. The
    // notice about the level cap is left for when there are no jobs either.
    openWindow(WinName::BuildListWin);
  } else {
    IncClass::tipTextWin(Inter(text::BuildLevelCap, Common::userVo->civilization_max_build_lv));
  }
}

void SysWin::goCity() {
  playButtonSound();
  if (Windows::isOpen(WinName::Map)) {
    // The map is pointed back at the player's own area before it closes, so a visit to a foreign
    // area does not carry over into the base.
    IncClass::jumpMapAreaById(Common::userVo->my_area_id);
    Windows::close(WinName::Map);
  }
  // If the base is already showing, the button only makes its sound.
  if (!Windows::isActive(WinName::CityWin)) openScene("City");
}

void SysWin::goMapFromButton() {
  playButtonSound();
  // `goMap` leaves a pending target in place for callers that set one. This button means the
  // player's own city, so all four fields are cleared first.
  Common::moveMapX = 0;
  Common::moveMapY = 0;
  Common::moveTargetId = 0;
  Common::moveTargetSortId = 0;
  // Only when leaving the base: a player already on the map keeps the area being viewed.
  if (!Windows::isActive(WinName::Map) && Windows::isActive(WinName::CityModule)) {
    Common::mapAreaId = Common::userVo->my_area_id;
  }
  goMap();
}

void SysWin::goMap() {
  // With the map already showing there is no journey to make, and the view moves to the player's
  // city instead.
  if (Windows::isActive(WinName::Map)) return moveToCity();
  // A second press during the journey restarts the timer instead of adding another one, which
  // would shrink the base twice as fast.
  cancelTimer(kJourneyTimer);
  every(kJourneyTimer, 0, kJourneyTickSeconds, [this] { goMapMovieTimer(); });
  if (auto* city = opened<ICityWin>()) city->isGoMaping = true;
}

// Null until `created` has attached the row, so callers must be ready for no task.
Ref<proto_task_info> SysWin::mainTask() const { return mainTaskItem ? mainTaskItem->dataVo : nullptr; }

void SysWin::goMapMovieTimer() {
  auto* city = opened<ICityWin>();
  // Without a base window the timer keeps running and waits for one, so the map does not open yet.
  if (!city) return;
  // While the scale is above the limit each tick takes one step and leaves; the map opens on the
  // first tick that finds it at or below.
  if (city->newScaleSize > kSmallestBaseScale) {
    // Set again in case the base opened after the journey began: it would otherwise undo the shrinking.
    city->isGoMaping = true;
    city->newScaleSize -= kShrinkPerTick;
    return;
  }
  // Stopped before the change of scene, or a further tick could open the map a second time.
  cancelTimer(kJourneyTimer);
  doGoMap();
}

void SysWin::moveToCity() {
  playButtonSound();
  // Does nothing beyond the click when the map is not open.
  if (auto* map = opened<IMap>()) map->moveToCity();
}

}  // namespace pelundo
