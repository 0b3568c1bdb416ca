// The fan of buttons over the chosen building, and where each of them leads.

#include "app/button_fan.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/shop.h"
#include "app/contracts/social.h"
#include "app/dialogs.h"
#include "app/fun_id.h"
#include "app/goods.h"
#include "app/hints.h"
#include "app/names/base.h"
#include "app/names/dispatch.h"
#include "app/names/fleet.h"
#include "app/names/modes.h"
#include "app/names/quests.h"
#include "app/names/shop.h"
#include "app/navigation.h"
#include "app/sound.h"
#include "app/state/base.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/unlock.h"
#include "base/build.h"
#include "base/city_win.h"
#include "base/windows/build_info_win.h"
#include "base/windows/speed_up_wins.h"
#include "protocol/103_buildings.h"
#include "protocol/200_main.h"
#include "texts/base/base.h"

namespace pelundo {
namespace {

/// A control that opens a window.
struct Route {
  // The name of the button's node. openWin looks the route up by it, and buttonsOf hands it to
  // showGroup, so it must match the node's name exactly.
  std::string_view control;
  std::string_view window;
  // Rows for no kind of building leave it 0 and are reached by name through openWin.
  int buildSortId = 0;  ///< The kind of building that offers it.
  // 0 stands for a route that is open from the start.
  int funId = 0;        ///< The function that has to be unlocked.
  // Points at the flag itself, not at a copy, so showHints reads its value of that moment. Null
  // means that the button has no hint.
  const bool* isHinted = nullptr;
};

// clang-format off
constexpr Route kRoutes[] = {
    {"interiorBt",       WinName::InteriorWin,          BuildSort::Core, FunId::isOpenInterior},
    {"buyResBt",         WinName::BuyResWin,            BuildSort::Core, FunId::isOpenBuyRes},
    {"storyBt",          WinName::StoryWin,             BuildSort::Story},
    {"formationBt",      WinName::FormationWin,         BuildSort::Story, FunId::isOpenFormation},
    {"scienceBt",        WinName::ScienceCivilizedWin,  BuildSort::Science, 0, &Common::isTipScienceButton},
    {"battleScienceBt",  WinName::BattleScienceWin,     BuildSort::Science, FunId::isOpenBattleScience},
    {"makeShipBt",       WinName::RigFactoryWin,        BuildSort::RigFactroy, 0, &Common::isTipRigFactoryButton},
    {"coreBt",           WinName::CoreDeviceWin,        BuildSort::RigFactroy},
    {"specialMakeBt",    WinName::SpecialMakeWin,       BuildSort::RigFactroy},
    {"employBt",         WinName::EmployHeroWin,        BuildSort::Employ, 0, &Common::isTipEmployButton},
    {"challengeBt",      WinName::ChallengeWin,         BuildSort::Employ, FunId::isOpenChallenge},
    {"strengthenBt",     WinName::StrengthenWin,        BuildSort::Dock, 0, &Common::isTipStrengthenButton},
    {"tradingBt",        WinName::TradingWin,           BuildSort::Trading, 0, &Common::isTipTradeButton},
    {"armyBt",           WinName::DefensSettingWin,     BuildSort::CityDef},
    {"towerBt",          WinName::SpaceTowerUpgradeWin, BuildSort::CityDef},
    {"moduleBt",         WinName::ModuleWin,            BuildSort::CityDef, FunId::isOpenModule},
    {"specialShopBt",    WinName::SpecialShopWin},
    {"autoShopBt",       WinName::AutoShopWin},
    {"etherBoxBt",       WinName::EtherGiftWin},
    {"wormholeBattleBt", WinName::WormholeBattleWin},
    {"marchBt",          WinName::MarchWin,             BuildSort::March, FunId::isOpenMarch},
    {"raidBt",           WinName::RaidWin,              BuildSort::Raid, FunId::isOpenRaid},
    {"arenaBt",          WinName::ArenaWin,             BuildSort::Arena, FunId::isOpenArena},
};
// clang-format on

constexpr char kFanTask[] = "fan";
/// A building's fan hangs almost level beneath it: its ends, six buttons wide, reach the neighbours at its sides,
/// whose names stand as low as its own, and pass beneath them where an arc would rise onto them.
constexpr float kBuildingFanDrop = 108;
constexpr float kBuildingFanRise = 0.06F;
// The shop's drop and rise apply when nowBuild is empty, as spreadButtons decides.
constexpr float kShopFanDrop = 150;
constexpr float kShopFanRise = 0.6F;
/// A step of the fan a little wider than its buttons (100 px, which hold "Investigación").
constexpr float kFanSpacing = 104;
/// Ships of this type are made in the special production.
constexpr int kFlagshipType = 5;

// A route with funId 0 passes without a call to tipUnlockFun, which may do more than answer: see
// the flag in openBuildButtonGroup.
bool isUnlocked(const Route& route) { return route.funId == 0 || IncClass::tipUnlockFun(route.funId); }

// The next level is known by its price: a cost of 0 money but 30 time still counts as one, and 0
// for both means that there is none.
bool hasNextLevel(const Build& build) { return build.needGameMoney != 0 || build.needTime != 0; }

// Gives names alone; their order does not matter, since showGroup merely tests whether a name is
// among them. The buttons for raising, hurrying and cancelling are left to showJobButtons. A Core
// with both its functions unlocked gives operationBt, overviewBt, interiorBt and buyResBt.
List<std::string_view> buttonsOf(const Build& build) {
  List<std::string_view> buttons{"operationBt"};
  if (build.buildSortId == BuildSort::Core) buttons.push_back("overviewBt");
  if (build.isTower() && !build.isUpgrading()) buttons.push_back("destroyBt");
  for (const Route& route : kRoutes) {
    // The kind is compared first, so that tipUnlockFun is not asked about functions of other
    // buildings.
    if (route.buildSortId == build.buildSortId && isUnlocked(route)) buttons.push_back(route.control);
  }
  return buttons;
}

bool isFlagshipWanted() {
  return Common::autoOpenRigId > 0 &&
         IncClass::getGoodsVo(GoodsSort::Rig, clampToInt(Common::autoOpenRigId))->rigTypeId == kFlagshipType;
}

// Works from Common::nowBuild, because openWin has emptied the member nowBuild by the time it
// calls this. An ordinary building has one window that takes isShowUp, while a tower has a
// separate window for each case.
void openBuildingWin(bool isShowUp) {
  const Handle<Build> build = Common::nowBuild;
  if (!build) return;
  if (!build->isTower()) return openWindow<BuildInfoWin>([isShowUp](auto& window) { window.initData(isShowUp); });
  if (!isShowUp) return openWindow(WinName::SpaceTowerInfoWin);
  Common::autoOpenSpaceTowerBuildId = build->buildId;
  openWindow(WinName::SpaceTowerUpgradeWin);
}

// The player's own city is picked out of the map's list by kind and by user id together. Without
// map data, or without such an entry, nothing opens.
void openOverview() {
  if (!Common::mapDataVo) return;
  const auto city = Common::mapDataVo->map_list.find(
      [](auto& each) { return each->sort_id == MapItemSort::City && each->user_id == Common::userId; });
  if (city) openWindow<IUserInfoWin>([city](auto& window) { window.dataVo = city; });
}

// Changes the local state at once, without waiting for a reply. clearData comes last because the
// request and the search in posi_list still need the slot's id and position.
void removeTower(Build& slot) {
  Net::send(send_remove_build{.id = slot.id, .build_posi_id = slot.position});
  if (const auto kind = Common::buildFortressVos.find([&](auto& each) { return each->id == slot.id; })) {
    kind->posi_list.removeIf([&](auto& place) { return place->id == slot.position; });
  }
  slot.clearData();
}

}  // namespace

void CityWin::bindButtons() {
  for (Node& button : buildButtonGrid->children()) onClick(button, [this, name = button.name()] { openWin(name); });
  onTap(*buildButtonGrid->get("quickBuildBt"), [this] { quickFinish(); });
  onTap(*buildButtonGrid->get("cancelBuildBt"), [this] { askToCancel(); });
  onTap(*buildButtonGrid->get("destroyBt"), [this] { askToRemoveTower(); });

  onClick(*dragLayer, [this] { hideBuildButtonList(); });
  onClick(*movePanel->get("wormholeBattleBt"), [this] { openWin("wormholeBattleBt"); });
  // This entrance on the ground shares its name with a button in the grid: this one opens the
  // second group, that one the shop's window.
  const Handle<Node> kiosk = movePanel->get("specialShopBt");
  onTap(*kiosk, [this, kiosk] { openBuildButtonGroup2(kiosk); });
}

// Empties the member but leaves Common::nowBuild as it was, and openBuildingWin, quickFinish and
// askToRemoveTower rely on that after hiding the list.
void CityWin::hideBuildButtonList() {
  nowBuild = nullptr;
  buildButtonList->setActive(false);
}

void CityWin::openBuildButtonGroup(IBuild& tapped) {
  if (!active() || isChoosingButtons) return;
  Build& build = static_cast<Build&>(tapped);
  playButtonSound();
  Common::autoOpenBuildId = 0;
  // A second tap on the chosen building puts its fan away.
  if (nowBuild.get() == &build) {
    IncClass::gotoCityBuildPosition(build);
    return hideBuildButtonList();
  }

  // A function that is locked may lead to the building that it waits for, and so back to here.
  isChoosingButtons = true;
  List<std::string_view> buttons;
  guard("building buttons", [&] { buttons = buttonsOf(build); });
  isChoosingButtons = false;

  // The glide keeps the fan, which hangs lowest at its middle, above the HUD's rows at the foot.
  const Node& button = *buildButtonGrid->get("operationBt");
  // The second argument is how far the fan reaches below the building. With the grid at y -20 and
  // a button 100 high it is 108 + 20 + 100 = 228.
  IncClass::gotoCityPosition(build.node(), kBuildingFanDrop - buildButtonGrid->position().y + button.size().y);
  // Set before the calls below: showJobButtons reads the member, and spreadButtons chooses the arc
  // by it.
  Common::nowBuild = nowBuild = build;
  showGroup(buttons, build.node());
  // Has to follow showGroup, which switches off each button that is not in its list, these
  // included.
  showJobButtons(build.isUpgrading());
  showHints(build);
}

void CityWin::openBuildButtonGroup2(Node& kiosk) {
  Common::autoOpenBuildId = 0;
  // With no building chosen, spreadButtons takes the shop's arc.
  nowBuild = nullptr;
  List<std::string_view> buttons{"specialShopBt", "autoShopBt"};
  if (isFunOpen(FunId::isOpenRaidTeam)) buttons.push_back("etherBoxBt");
  IncClass::setFalseAllTip();
  IncClass::gotoCityPosition(kiosk);
  showGroup(buttons, kiosk);
  spreadButtons();
}

// A slot with data gets the usual fan. An empty one is left in Common::nowBuild, while the member
// stays empty, and the window for choosing a tower opens.
void CityWin::openFortressWin(Build& slot) {
  if (slot.dataVo) return openBuildButtonGroup(slot);
  playButtonSound();
  IncClass::gotoCityBuildPosition(slot);
  hideBuildButtonList();
  Common::nowBuild = slot;
  openWindow(WinName::SpaceTowerChooseWin);
}

void CityWin::showGroup(const List<std::string_view>& buttons, const Node& owner) {
  for (Node& button : buildButtonGrid->children()) button.setActive(buttons.contains(button.name()));
  // The list hangs from movePanel as the sites do, so the owner's position serves without
  // conversion.
  buildButtonList->setPosition(owner.position());
  buildButtonList->setActive(true);
}

// Needs a chosen building. The level button and the two job buttons exclude each other, and a
// tower's upgrade can be hurried but not cancelled here.
void CityWin::showJobButtons(bool isUpgrading) {
  buildButtonGrid->get("lvUpBt")->setActive(!isUpgrading && hasNextLevel(nowBuild));
  buildButtonGrid->get("quickBuildBt")->setActive(isUpgrading);
  buildButtonGrid->get("cancelBuildBt")->setActive(isUpgrading && !nowBuild->isTower());
  spreadButtons();
}

void CityWin::spreadButtons() {
  // The earlier spread is stopped first, so that two do not move the same buttons.
  stopTask(kFanTask);
  const auto buttons = buildButtonGrid->children();
  launch(kFanTask, nowBuild ? fanOut(buttons, kBuildingFanDrop, kBuildingFanRise, kFanSpacing)
                            : fanOut(buttons, kShopFanDrop, kShopFanRise, kFanSpacing));
}

// Expects the fan to be shown already. The rows with a hint have no funId, so their buttons are in
// the fan whenever the kind matches; a row with both could hint at a hidden button. The flags are
// cleared at the end, so a hint is given once.
void CityWin::showHints(const Build& build) {
  const auto hint = [this](std::string_view button) { IncClass::buttonTip(buildButtonGrid->get(button)); };
  if (Common::isTipBuildUpButton && !build.isUpgrading()) hint("lvUpBt");
  for (const Route& route : kRoutes) {
    if (route.buildSortId != build.buildSortId || !route.isHinted || !*route.isHinted) continue;
    // If the awaited rig is of type 5, the hint moves from makeShipBt to specialMakeBt, which the
    // same building offers.
    hint(route.control == "makeShipBt" && isFlagshipWanted() ? "specialMakeBt" : route.control);
  }
  IncClass::setFalseAllTip();
}

void CityWin::openWin(std::string_view controlName) {
  playButtonSound();
  hideBuildButtonList();
  if (controlName == "operationBt") return openBuildingWin(false);
  if (controlName == "lvUpBt") return openBuildingWin(true);
  if (controlName == "overviewBt") return openOverview();
  const Route* route = std::ranges::find(kRoutes, controlName, &Route::control);
  // A name without a route, such as quickBuildBt, ends the search at the end of the table and
  // opens nothing; that test must precede the use of route.
  if (route != std::end(kRoutes) && isUnlocked(*route)) openWindow(route->window);
}

void CityWin::quickFinish() {
  hideBuildButtonList();
  if (Common::nowBuild) BuildingSpeedUpWin::open(Common::nowBuild);
}

void CityWin::askToCancel() {
  if (!nowBuild) return;
  // The building and its mission are kept from the moment of asking. If the player confirms for
  // one building after opening another's fan, the first one's mission is cancelled and the second
  // one's buttons stay as they are.
  const auto cancel = [this, build = nowBuild, missionId = nowBuild->missionId] {
    Net::send(send_build_cancel_up{.mission_id = missionId});
    if (build == nowBuild) showJobButtons(false);
  };
  IncClass::confirmWin(Inter(text::AskCancelUpgrade), {this, cancel});
}

void CityWin::askToRemoveTower() {
  hideBuildButtonList();
  const Handle<Build> slot = Common::nowBuild;
  if (!slot || !slot->isTower()) return;
  IncClass::confirmWin(Inter(text::AskRemoveTower), {slot.ticket(), [slot] { removeTower(slot); }});
}

}  // namespace pelundo
