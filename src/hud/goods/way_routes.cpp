/*
 * Turns a way code into a window to open. Each public function picks a Route from its own table or
 * the shared one, and follow checks the lock, sets the tab and opens the window as the route's
 * Opening says. The target and the tab are passed on through globals in Common, so they must be
 * written before the window opens. A target that needs the map or the base stays in
 * Common::autoOpenWin while the HUD changes the scene.
 */
#include "hud/goods/way_routes.h"

#include "app/base_ui.h"
#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/contracts/shop.h"
#include "app/names/base.h"
#include "app/names/campwar.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/galaxy.h"
#include "app/names/guild.h"
#include "app/names/hud.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/navigation.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/unlock.h"
#include "app/window_rules.h"
#include "app/windows.h"
#include "engine/panel.h"
#include "hud/goods/ways.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

using namespace WayType;
using namespace WinName;

enum class Opening {
  AsTarget,   ///< In place of the open windows, and in the scene that it needs.
  InPlace,    ///< In place of the open windows, in any scene.
  OverOthers  ///< The open windows stay.
};

/// Where some ways lead.
struct Route {
  // Every code in this list leads to the same window; prepare gets the actual code and can still
  // tell them apart.
  List<int> types;
  std::string_view window;
  // 0 means that no function has to be unlocked.
  int funId = 0;
  /// Tells the window which tab to open on.
  void (*prepare)(int wayType) = nullptr;
  Opening opening = Opening::AsTarget;
  // Read by followResourceTipWay only, as followDetailsWay asks for the lock tip on every route.
  bool alwaysTellsLock = false;
};

// Makes a plain function that writes one fixed value to one global, so that it fits
// Route::prepare. The way code is ignored.
template <int& tab, int value>
void choose(int) {
  tab = value;
}

// The raid codes 1 to 4 serve directly as the index, so renumbering them would change which raid
// is chosen.
void chooseRaid(int wayType) { Common::raidIndex = wayType; }
// Relies on the four nearby codes being consecutive: NearbyRaiders, 29, gives tab 1 and
// NearbyFourthTab, 32, gives tab 4.
void chooseNearbyTab(int wayType) { Common::autoOpenNearMapWinSort = wayType - NearbyRaiders + 1; }
void chooseExploration(int wayType) { Common::autoOpenExplorationType = wayType == TreasureHunt ? 1 : 0; }
// Members of a guild get 1, players without one get 0.
void chooseGuildShop(int) { Common::autoOpenleagueWinType = Common::userVo->short_guild_info->guild_id > 0 ? 1 : 0; }

constexpr auto chooseSupplyBoxes = choose<Common::autoOpenActivityType, 3>;
constexpr auto choosePowerGifts = choose<Common::autoOpenActivityType, 2>;
constexpr auto chooseTopUp = choose<Common::shopType, 0>;
constexpr auto choosePayerPacks = choose<Common::shopType, 2>;

// Needs two settings: the box within the tab, and the same activity tab as for the ordinary supply
// boxes.
void chooseSecondSupplyBox(int wayType) {
  Common::autoOpenBoxWinType = 1;
  chooseSupplyBoxes(wayType);
}

// Searched after the caller's own table. The positional entries follow the field order of Route:
// codes, window, function, prepare, opening.
const std::vector<Route> kSharedRoutes = {
    {{GiftPacks}, PromotionWin, 0, choose<Common::shopType, 1>},
    {{ArenaShop}, ArenaWin, FunId::isOpenArena, choose<Common::autoOpenArenaType, 1>},
    {{Expeditions}, MarchWin, FunId::isOpenMarch},
    {{SupplyBoxes}, ActivityWin, 0, chooseSupplyBoxes, Opening::InPlace},
    {{BlackMarket}, SpecialShopWin},
    {{GuildShop}, LeagueWin, 0, chooseGuildShop},
    {{BreakingDown}, StrengthenWin},
    {{TimedEvents}, ActiveCenterWin, FunId::isOpenActivtyCenter},
    {{VipRewards}, VipWin},
    {{Tasks, DailyTasks}, TaskWin},
    {{InteriorTasks, InteriorRewards}, InteriorWin},
    {.types = {Shipyard}, .window = RigFactoryWin, .funId = FunId::isOpenRigFactory, .alwaysTellsLock = true},
    {{BattlePass}, BattlePassWin},
    {{CaptainTrials}, CaptainAssessmentWin, FunId::isOpenWeekSign},
    {{StoryMissions}, StoryWin},
};

// No entry for MapDrop, which ItemGoodsWin::gotoGet handles before it comes here.
const std::vector<Route> kDetailsRoutes = {
    {{FrigateRaids, DestroyerRaids, CruiserRaids, BattleshipRaids}, RaidWin, FunId::isOpenRaid, chooseRaid},
    {{GemShop}, AutoShopWin},
    {{PayerPacks}, PromotionWin, 0, choosePayerPacks},
    {{FirstPayment, TopUp}, PromotionWin, 0, chooseTopUp},
    {{Activities}, ActivityWin},
    {{Trading}, TradingWin},
    {{BuyResources}, BuyResWin},
    {{ArenaBattles}, ArenaWin, FunId::isOpenArena},
    {{GuildActivity}, LeagueWin},
    {{NearbyRaiders, NearbyDeposits, NearbyThirdTab, NearbyFourthTab}, NearMapWin, 0, chooseNearbyTab},
    {{StarExploration, TreasureHunt},
     StarExplorationWin,
     FunId::isOpenStarExplore,
     chooseExploration,
     Opening::InPlace},
    {{EventRewards}, ActiveCenterWin, FunId::isOpenActivtyCenter},
    {{SecondSupplyBox}, ActivityWin, 0, chooseSecondSupplyBox, Opening::InPlace},
    {{PowerGift}, ActivityWin, 0, choosePowerGifts, Opening::InPlace},
    {{CampShop}, WorldCampWin, FunId::isOpenWorldCamp, choose<Common::autoOpenWorldCampType, 1>},
    {{TeamRaids, TeamRaidRewards}, RaidTeamWin, FunId::isOpenRaidTeam},
    {{TeamRaidShop}, RaidTeamWin, FunId::isOpenRaidTeam, choose<Common::autoOpenRaidTeamWinType, 1>},
    {{Bag}, BagWin},
};

// Most of these open over the others, so the window that ran short is still there afterwards.
// Trading and SpecialProduction keep the default and replace the open windows.
const std::vector<Route> kResourceTipRoutes = {
    {{PayerPacks}, PromotionWin, 0, choosePayerPacks, Opening::OverOthers},
    {{FirstPayment, TopUp}, PromotionWin, 0, chooseTopUp, Opening::OverOthers},
    {{Activities}, ActivityWin, 0, nullptr, Opening::OverOthers},
    {{Trading}, TradingWin, FunId::isOpenTrading},
    {{PowerGift}, ActivityWin, 0, choosePowerGifts, Opening::OverOthers},
    {{Bag}, BagWin, 0, nullptr, Opening::OverOthers},
    {.types = {SpecialProduction}, .window = SpecialMakeWin, .funId = FunId::isOpenRigFactory, .alwaysTellsLock = true},
};

/// A way to one of these only uncovers it when it is open.
const List<std::string_view> kReturnedTo = {StrengthenWin, SpecialShopWin, RaidWin, NearMapWin, MarchWin, PromotionWin};
// Targets in neither this list nor the next are opened in whatever scene is active.
const List<std::string_view> kNeedsMap = {NearMapWin, StarExplorationWin};
const List<std::string_view> kNeedsBase = {RaidWin, MarchWin, SpecialShopWin};

/// Closes the features' windows. `next` goes at once: while it is still closing it could not be opened on its new tab.
void makeRoomFor(std::string_view next) {
  IncClass::closeAllWin();
  if (auto* window = Windows::as<BaseUI>(next); window && window->isClosing()) window->node().destroy();
}

/// The window that ran short may lie on a higher layer than the one that is opened over it.
void raiseAboveOthers(WindowBase& opened) {
  // A reference into the panel, so the loop changes the window itself. The depth only ever rises,
  // to equal the highest window that is not closing: 2 against others at 3 and 5 becomes 5.
  int& depth = opened.node().ensure<Panel>()->depth;
  for (const std::string_view name : WindowRules::featureWindows()) {
    if (auto* other = Windows::as<BaseUI>(name); other && !other->isClosing())
      depth = std::max(depth, other->getDepth());
  }
}

/// Opens Common::autoOpenWin, or leaves it pending for the scene that it needs. False when that scene is locked.
bool openPendingTarget() {
  // A copy, because the global may be cleared below while the name is still in use.
  const std::string target = Common::autoOpenWin;
  if (kReturnedTo.contains(target) && Windows::isOpen(target)) {
    // The target is already there, so the request is used up and must not open it again later.
    Common::autoOpenWin.clear();
    return true;
  }

  makeRoomFor(target);
  auto* hud = opened<ISysWin>();
  if (kNeedsMap.contains(target) && !Windows::isActive(Map)) {
    if (!IncClass::tipUnlockFun(FunId::isOpenMap)) {
      // Cleared so that the refused target does not open on a later visit to the map.
      Common::autoOpenWin.clear();
      return false;
    }
    // The name stays in Common::autoOpenWin across the scene change; only the last branch opens it
    // right away.
    if (hud) hud->goMap();
  } else if (kNeedsBase.contains(target) && !Windows::isActive(CityWin)) {
    if (hud) hud->goCity();
  } else {
    IncClass::autoOpenWin();
  }
  return true;
}

// The caller's own table comes first, so an entry there would win over a shared one for the same
// code. A code in neither table gives a default Route with no window and no lock.
Route routeOf(int wayType, const std::vector<Route>& ownRoutes) {
  for (const auto* routes : {&ownRoutes, &kSharedRoutes}) {
    for (const Route& route : *routes) {
      if (route.types.contains(wayType)) return route;
    }
  }
  return {};
}

// The lock is checked before anything is changed, so a barred way leaves the tab globals and the
// windows alone. The early returns also skip closing `from`, which keeps it open when the way
// could not be followed.
void follow(const Route& route, int wayType, int unlockTip, WindowBase& from) {
  if (route.funId > 0 && !IncClass::tipUnlockFun(route.funId, unlockTip)) return;
  if (route.prepare) route.prepare(wayType);

  if (route.opening == Opening::OverOthers) {
    // raiseAboveOthers is handed over as the callback that adjusts the opened window.
    openWindow(route.window, raiseAboveOthers);
  } else if (route.opening == Opening::InPlace) {
    makeRoomFor(route.window);
    if (!openPendingTarget()) return;
    openWindow(route.window);
  } else {
    // An empty name does not overwrite a target that is already pending.
    if (!route.window.empty()) Common::autoOpenWin = route.window;
    if (!openPendingTarget()) return;
  }
  from.closeWin();
}

}  // namespace

void followDetailsWay(int wayType, WindowBase& from) {
  follow(routeOf(wayType, kDetailsRoutes), wayType, UnlockTip::Always, from);
}

void followResourceTipWay(int wayType, WindowBase& from) {
  const Route route = routeOf(wayType, kResourceTipRoutes);
  // Routes without the flag leave it to the unlock table whether a closed function is reported.
  follow(route, wayType, route.alwaysTellsLock ? UnlockTip::Always : UnlockTip::AsTable, from);
}

}  // namespace pelundo
