/*
 * Leads the player from a task to the place where it can be done. gotoTask runs a first stage
 * picked by the task's sort, which acts at once or notes a destination in Common: a window, a
 * building, and ids, tabs and hint flags for them. On Then::Dispatch, dispatch reads the pending
 * window and building and either calls IncClass::autoOpenWin or first switches to the base or the
 * map; Then::Stop ends the route there. The notes outlive the call, so a building id of an earlier
 * route can still steer dispatch unless the new route replaces or clears it.
 */
#include "quests/tasks/task_routes.h"

#include <initializer_list>
#include <string_view>

#include "app/contracts/base.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/fleet.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/map.h"
#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/hints.h"
#include "app/names/app.h"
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
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/window.h"
#include "base/build.h"
#include "base/windows/speed_up_wins.h"
#include "hud/sys_win.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "quests/tasks/task_win.h"
#include "tables/build_posi_config.h"
#include "tables/rig_config.h"
#include "tables/story_config.h"
#include "tables/task_sort_config.h"
#include "tables/task_type_config.h"
#include "texts/quests/task_win.h"
#include "ui/button.h"

namespace pelundo {
namespace {

namespace Sort = task_sort_config_lib;

/// After the first stage: go on to the last step, or stop where the first stage ended.
enum class Then { Dispatch, Stop };

// The base's buildings that tasks lead to.
constexpr int kScienceBuilding = 3;
constexpr int kRigFactoryBuilding = 4;
constexpr int kEmployBuilding = 5;
constexpr int kStrengthenBuilding = 6;

/// The skill page of the strengthen window.
constexpr int kSkillUpPage = 99;
/// The prize tab of the activity window.
constexpr int kPrizeActivity = 3;

// Tabs of the list of what is near.
constexpr int kNearPirates = 1;
constexpr int kNearMines = 2;
constexpr int kNearStars = 3;
constexpr int kNearBases = 4;
constexpr int kNearEvents = 5;

// Kinds of battle (battle_type_config) that tasks of sort 19 count.
enum BattleKind {
  kPirateBattle = 1,
  kCityBattle = 2,
  kNearBattle = 3,
  kRaidBattle = 4,
  kMarchBattle = 6,
  kAutoArenaBattle = 7,
  kChallengeBattle = 8,
  kStoryBattle = 9,
  kCenterBattle1 = 10,
  kCenterBattle2 = 11,
  kCenterBattle3 = 12,
  kCenterBattle4 = 14,
  kLeagueBattle = 16,
  kArenaBattle = 18,
  kEventBattle1 = 19,
  kEventBattle2 = 20,
  kWormholeBattle = 21,
};

// Goods sorts of sort 37.
constexpr int kGameMoney = 4;
constexpr int kMetal = 8;
constexpr int kParticle = 9;
constexpr int kShipGoods = 11;

// Tools of sort 30.
constexpr int kHeroItems = 4;
constexpr int kRepairItems = 7;

/// Windows that the last step opens wherever the player is.
constexpr std::string_view kOpenAnywhere[] = {
    WinName::FormationWin, WinName::LeagueBaseWin, WinName::HeroWin,         WinName::TaskWin,
    WinName::BagWin,       WinName::ActivityWin,   WinName::ActiveCenterWin, WinName::RepairWin,
};

bool isOneOf(int value, std::initializer_list<int> values) { return std::ranges::find(values, value) != values.end(); }

// Differs from Windows::isOpen: a window can be open without being active, a case that
// raiseBuilding tests for.
bool isShowing(std::string_view window) { return Windows::isActive(window); }

/// The gate of a function: a closed one has told the player why.
bool gate(int funId) { return IncClass::tipUnlockFun(funId, UnlockTip::AsTable); }

void target(std::string_view window) { Common::autoOpenWin = window; }

// A building id of 1 or more can make dispatch go to the base first, so a window that belongs to
// no building clears the id that an earlier route may have left.
void targetWithoutBuilding(std::string_view window) {
  target(window);
  Common::autoOpenBuildId = 0;
}

/// The HUD, when it is the ordinary one.
SysWin* hud() { return dynamic_cast<SysWin*>(Windows::find(WinName::SysWin)); }

void goCity() {
  if (auto* hud = opened<ISysWin>()) hud->goCity();
}

void goMap() {
  if (auto* hud = opened<ISysWin>()) hud->goMap();
}

/// A building of this kind that is being raised, or null.
Build* buildingUnderWay(int buildId) {
  for (IBuild* build : allBuilds()) {
    // A mission id above 0 marks a building with work under way; pointAtFreeTowerPlace reads
    // towers the same way.
    if (build->buildId == buildId && build->missionId > 0) return dynamic_cast<Build*>(build);
  }
  return nullptr;
}

// Work already under way leads to its speed-up window and ends the route. Otherwise the building
// is noted: for building 3, dispatch finds CityWin pending with id 3 and calls goCity, or
// autoOpenWin if the city is already showing.
Then raiseBuilding(int buildId) {
  if (Build* build = buildingUnderWay(buildId)) {
    if (Windows::isOpen(WinName::CityWin) && !isShowing(WinName::CityWin)) goCity();
    BuildingSpeedUpWin::open(*build);
    return Then::Stop;
  }
  target(WinName::CityWin);
  Common::autoOpenBuildId = buildId;
  Common::isTipBuildUpButton = true;
  return Then::Dispatch;
}

int nearTabOf(int sortId) {
  switch (sortId) {
    case Sort::Task_SortPirate:
    case Sort::Task_Sort_KillPirate: return kNearPirates;
    case Sort::Task_SortMining:
    case Sort::Task_SortCollectGoods: return kNearMines;
    case Sort::Task_SortKill_MainStar_NPC:
    case Sort::Task_SortKill_Satellite_NPC: return kNearStars;
    // Of the sorts that toMapTarget gets, attacks on cities, expeditions and probes end up here.
    default: return kNearBases;
  }
}

/// Tasks on the map: with no object named, the list of what is near; else the object itself.
Then toMapTarget(int sortId, int toolId, int taskId) {
  // With the list open already, no tab or object is set, and dispatch goes on with what was
  // pending.
  if (Windows::isOpen(WinName::NearMapWin)) return Then::Dispatch;
  if (toolId < 1) {
    if (!isShowing(WinName::Map)) goMap();
    // The route points at the button and notes the tab instead of setting the list as its target
    // window. The HUD may be missing or of another kind, hence the test.
    if (SysWin* bar = hud(); bar && bar->nearMapBt) IncClass::buttonTip(*bar->nearMapBt);
    Common::autoOpenNearMapWinSort = nearTabOf(sortId);
    return Then::Dispatch;
  }
  // These sorts are searched by the task's id, not by toolId, and the search is the whole of their
  // route.
  if (isOneOf(sortId, {Sort::Task_SortMining, Sort::Task_SortPirate, Sort::Task_SortCollectGoods})) {
    IncClass::findTaskMapRes(taskId);
    return Then::Stop;
  }
  if (!Common::mapDataVo) return Then::Dispatch;
  // Looks through the loaded map alone. If no object there has this resource id, the view does not
  // move and dispatch still runs.
  const auto object = Common::mapDataVo->map_list.find([&](const auto& each) { return each->res_id == toolId; });
  if (object) IncClass::gotoMoveToMap(Common::mapAreaId, object->sort_id, object->id);
  return Then::Dispatch;
}

Then playStoryTalk(int taskId) {
  const auto row = story_config::findFirst([&](const story_config& each) { return each.Task_Id == taskId; });
  if (!row) return Then::Dispatch;
  // Both values must stand before the window opens: TalkWin::started does nothing at step 0 and
  // otherwise sends the step and the sort in its first request.
  Common::talkStep = 1;
  Common::talkStepSortId = row->SortId;
  openWindow(WinName::TalkWin);
  return Then::Stop;
}

/// The first free place for a tower, or the queue when one is being built.
void pointAtFreeTowerPlace() {
  auto* city = opened<ICityWin>();
  if (!city || !city->movePanel) return;
  // A tower being built rules out pointing at a place, so this check covers the whole list before
  // the search starts.
  for (IBuild* tower : allFortressBuilds()) {
    if (tower->missionId > 0) return openWindow(WinName::BuildListWin);
  }
  for (const auto& row : build_posi_config::GetList()) {
    // Places are found by node name, so the row with Id 3 belongs to the node fortress3.
    const Handle<Node> place = city->movePanel->find(concat("fortress", row->Id));
    const Handle<IBuild> build = place ? place->component<IBuild>() : nullptr;
    // An id of 0 marks a place as free. Rows without a node, a building component or a button are
    // passed over.
    if (!build || !build->buildBt || build->id != 0) continue;
    IncClass::gotoCityBuildPosition(*build);
    IncClass::buttonTip(build->buildBt->node());
    return;
  }
}

// An open science window leaves the notes alone, and a locked building ends the route. Otherwise
// the building, the science and the hint flag are noted together for dispatch to act on.
Then raiseScience(int toolId) {
  if (Windows::isOpen(WinName::ScienceCivilizedWin)) return Then::Dispatch;
  if (!IncClass::checkBuildIsUnlock(kScienceBuilding)) return Then::Stop;
  Common::autoOpenBuildId = kScienceBuilding;
  Common::autoOpenScienceId = toolId;
  Common::isTipScienceButton = true;
  return Then::Dispatch;
}

void repairShips() {
  if (Windows::isOpen(WinName::RepairWin)) return;
  const SysWin* bar = hud();
  // Without the ordinary HUD the hint is null, so one test below covers both a missing HUD and a
  // missing hint.
  const Handle<Node> hint = bar ? bar->repairTipBt : nullptr;
  if (hint && hint->activeInTree()) return IncClass::buttonTip(*hint);
  IncClass::tipWin(Inter(text::NoShipToRepair));
}

Then march() {
  if (!gate(FunId::isOpenMarch)) return Then::Stop;
  target(WinName::MarchWin);
  return Then::Dispatch;
}

Then raid() {
  // Tested before the gate, so a raid window that is already open skips the unlock check.
  if (Windows::isOpen(WinName::RaidWin)) return Then::Dispatch;
  if (!gate(FunId::isOpenRaid)) return Then::Stop;
  targetWithoutBuilding(WinName::RaidWin);
  return Then::Dispatch;
}

Then arena(int funId, int arenaType) {
  if (!gate(funId)) return Then::Stop;
  // Both arenas share ArenaWin, and this number tells them apart: callers pass 1 with isOpenArena
  // and 2 with isOpenRealTimeArena. It is set before dispatch can open the window.
  Common::battleArenaType = arenaType;
  target(WinName::ArenaWin);
  return Then::Dispatch;
}

Then gatedTarget(int funId, std::string_view window) {
  if (!gate(funId)) return Then::Stop;
  target(window);
  return Then::Dispatch;
}

Then toBattleKind(int kind, int taskId) {
  // The kind is the task's toolId. Kinds without a case add no target and leave dispatch with what
  // was pending.
  switch (kind) {
    case kPirateBattle:
    case kEventBattle1:
    case kEventBattle2: IncClass::findTaskMapRes(taskId); return Then::Dispatch;
    case kCityBattle:
      // A closed map does not end the route, while an open one does, as going there is all that
      // this kind needs.
      if (!isFunOpen(FunId::isOpenMap)) return Then::Dispatch;
      goMap();
      return Then::Stop;
    case kNearBattle:
      target(WinName::NearMapWin);
      Common::autoOpenNearMapWinSort = kNearBases;
      return Then::Dispatch;
    case kRaidBattle: return raid();
    case kMarchBattle: return march();
    case kAutoArenaBattle: return arena(FunId::isOpenArena, 1);
    case kChallengeBattle:
      if (!gate(FunId::isOpenChallenge)) return Then::Stop;
      targetWithoutBuilding(WinName::ChallengeWin);
      return Then::Dispatch;
    case kStoryBattle: target(WinName::StoryWin); return Then::Dispatch;
    case kCenterBattle1:
    case kCenterBattle2:
    case kCenterBattle3:
    case kCenterBattle4: target(WinName::ActiveCenterWin); return Then::Dispatch;
    case kLeagueBattle: target(WinName::LeagueWin); return Then::Dispatch;
    case kArenaBattle: return arena(FunId::isOpenRealTimeArena, 2);
    case kWormholeBattle: return gatedTarget(FunId::isOpenWormholeBattle, WinName::WormholeBattleWin);
    default: return Then::Dispatch;
  }
}

void showShipWays(int toolId) {
  // A task may name no ship; ids below 1 are then looked up as 0.
  const int rigId = toolId < 1 ? 0 : toolId;
  if (auto* ways = openWindow<IGetResTipsWin>()) {
    ways->initData(kShipGoods, true, rig_config::GetObj(rigId)->Id);
    return;
  }
  // Reached when the call above gave no window back. The callback fills the window in instead, and
  // takes rigId by value because it may run after this function has ended.
  openWindow<IGetResTipsWin>(
      [rigId](IGetResTipsWin& ways) { ways.initData(kShipGoods, true, rig_config::GetObj(rigId)->Id); });
}

void useItems(int toolId) {
  if (toolId == kHeroItems) return openWindow(WinName::HeroWin);
  if (toolId == kRepairItems) return openWindow(WinName::RepairWin);
  openWindow(WinName::BagWin);
}

// The argument is the task's toolId, read as a sort of goods. Sorts other than these three bring
// up no message.
void tipMissingGoods(int goodsSort) {
  if (goodsSort == kGameMoney) IncClass::tipNotEnoughGameMoney(false);
  if (goodsSort == kMetal) IncClass::tipNotEnoughMetal(false);
  if (goodsSort == kParticle) IncClass::tipNotEnoughParticle(false);
}

// A guild id of 0 stands for no guild.
bool hasGuild() { return Common::userVo->short_guild_info->guild_id != 0; }

/// Tasks that count tasks of another type.
Then toTaskType(int typeId) {
  namespace Type = task_type_config_lib;
  switch (typeId) {
    case Type::Success:
    case Type::Active:
      // gotoTask leaves the task window open for these types, so an open one just changes its tab;
      // if there is none, it becomes the target.
      if (TaskWin::Instance) {
        (*TaskWin::Instance).chooseTaskType(typeId);
        return Then::Stop;
      }
      target(WinName::TaskWin);
      return Then::Dispatch;
    // gotoTask has closed the task window for this type. Clearing the target keeps dispatch from
    // opening a window noted earlier.
    case Type::Main: Common::autoOpenWin.clear(); return Then::Dispatch;
    case Type::Inside:
    case Type::Guild_Inside: return gatedTarget(FunId::isOpenInterior, WinName::InteriorWin);
    case Type::Guild_Task:
      if (hasGuild()) {
        openWindow(WinName::LeagueCompetitionWin);
      } else {
        IncClass::confirmWin(Inter(text::JoinGuildFirst), Callback<>{[] { openWindow(WinName::LeagueWin); }});
      }
      return Then::Stop;
    case Type::CoC_Task: return gatedTarget(FunId::isOpenLeague, WinName::LeagueWin);
    case Type::Legendary: return gatedTarget(FunId::isOpenWeekSign, WinName::CaptainAssessmentWin);
    case Type::Force:
      target(WinName::NearMapWin);
      Common::autoOpenNearMapWinSort = kNearEvents;
      return Then::Dispatch;
    default: return Then::Dispatch;
  }
}

Then prize() {
  if (!Windows::isOpen(WinName::BoxWin)) {
    // Set before openWindow, so that the activity window can find its tab as it opens.
    Common::autoOpenActivityType = kPrizeActivity;
    openWindow(WinName::ActivityWin);
    // The window is open by now; a leftover building id could make dispatch lead the player away
    // to the base.
    Common::autoOpenBuildId = 0;
  }
  return Then::Dispatch;
}

Then makeShip(int rigId) {
  if (!Windows::isOpen(WinName::RigFactoryWin)) {
    // Building, ship and hint go together: the building steers dispatch, and the others wait in
    // Common. With the factory open, none of them changes.
    Common::autoOpenBuildId = kRigFactoryBuilding;
    Common::autoOpenRigId = rigId;
    Common::isTipRigFactoryButton = true;
  }
  return Then::Dispatch;
}

/// A window that the base's buildings do not hold, unless it is open already.
Then openUnlessOpen(std::string_view window) {
  if (!Windows::isOpen(window)) targetWithoutBuilding(window);
  return Then::Dispatch;
}

Then explore() {
  // The gate covers the function itself; dispatch later checks that the map is showing or may be
  // opened, since this window opens from there.
  if (!gate(FunId::isOpenStarExplore)) return Then::Stop;
  return openUnlessOpen(WinName::StarExplorationWin);
}

/// The strengthen window, at the page that the task's sort names.
Then strengthen(int sortId, int toolId) {
  if (!Windows::isOpen(WinName::StrengthenWin)) {
    Common::autoOpenBuildId = kStrengthenBuilding;
    Common::isTipStrengthenButton = true;
  }
  // Set even when the window is already open, unlike the building and the hint.
  // Task_SortStrengthen matches none of the three and names no page.
  if (sortId == Sort::Task_SortUpRigRank) Common::autoOpenUpRigTypeId = toolId;
  if (sortId == Sort::Task_SortEquip_Skill) Common::autoOpenSkillUpRigType = kSkillUpPage;
  if (sortId == Sort::Task_SortHaveEquipLv) Common::autoOpenEquipTypeId = toolId;
  return Then::Dispatch;
}

Then placeTower() {
  target(WinName::CityWin);
  // Does its work if the city window is there already; if not, it returns at once and the noted
  // CityWin is left to dispatch.
  pointAtFreeTowerPlace();
  return Then::Dispatch;
}

Then hireCaptain() {
  if (!Windows::isOpen(WinName::EmployHeroWin)) {
    Common::autoOpenBuildId = kEmployBuilding;
    Common::isTipEmployButton = true;
  }
  return Then::Dispatch;
}

Then storyChapter(int sortId) {
  if (!Windows::isOpen(WinName::StoryWin)) {
    targetWithoutBuilding(WinName::StoryWin);
    // The two chapter sorts differ in mode: Task_SortChapter2 asks for a hint on the hard button,
    // Task_SortChapter switches the hard mode off.
    if (sortId == Sort::Task_SortChapter2) Common::isTipStoryHardButton = true;
    if (sortId == Sort::Task_SortChapter) Common::battleStoryIsHard = false;
  }
  return Then::Dispatch;
}

Then activeCenter() {
  if (!gate(FunId::isOpenActivtyCenter)) return Then::Stop;
  openWindow(WinName::ActiveCenterWin);
  return Then::Dispatch;
}

Then renameCommander() {
  if (!Windows::isOpen(WinName::CreateRoleWin)) {
    // The is_update_name flag picks the window: set, it leads to the plain name change, otherwise
    // to the role creation window.
    openWindow(Common::userVo->is_update_name ? WinName::ChangeUserNameWin : WinName::CreateRoleWin);
    Common::autoOpenBuildId = 0;
  }
  return Then::Dispatch;
}

Then coreDevice(int coreId) {
  target(WinName::CoreDeviceWin);
  Common::autoOpenCoreId = coreId;
  return Then::Dispatch;
}

/// The first stage of a task's route, by the task's sort.
Then firstStage(int sortId, int toolId, int taskId) {
  // The meaning of toolId changes with the sort: a building for Task_SortBuildUp, a ship for
  // Task_SortMakeRig, a kind of battle for Task_Sort_BattleTypeNum, a task type for
  // Task_SortFinish_Task_Type. A new case has to read it as its own sort does.
  switch (sortId) {
    case Sort::Task_SortBuildUp: return raiseBuilding(toolId);
    case Sort::Task_SortMining:
    case Sort::Task_SortPirate:
    case Sort::Task_SortAtkCity:
    case Sort::Task_SortExpedition:
    case Sort::Task_SortProbe:
    case Sort::Task_SortCollectGoods:
    case Sort::Task_SortKill_MainStar_NPC:
    case Sort::Task_SortKill_Satellite_NPC:
    case Sort::Task_Sort_KillPirate: return toMapTarget(sortId, toolId, taskId);
    case Sort::Task_SortDefCity: return playStoryTalk(taskId);
    case Sort::Task_SortPrize: return prize();
    case Sort::Task_SortMakeRig: return makeShip(toolId);
    case Sort::Task_SortUseItem: return openUnlessOpen(WinName::BagWin);
    case Sort::Task_SortDiscover:
    case Sort::Task_SortDiscover_Times: return explore();
    case Sort::Task_SortStrengthen:
    case Sort::Task_SortUpRigRank:
    case Sort::Task_SortHaveEquipLv:
    case Sort::Task_SortEquip_Skill: return strengthen(sortId, toolId);
    case Sort::Task_SortSpaceTowerNum: return placeTower();
    case Sort::Task_SortSpaceDebris:
      if (!isShowing(WinName::CityWin)) goCity();
      return Then::Dispatch;
    case Sort::Task_SortUpScience:
    case Sort::Task_SortUpScience_Lv: return raiseScience(toolId);
    case Sort::Task_SortRepair: repairShips(); return Then::Dispatch;
    case Sort::Task_Sort_TrainNum:
    case Sort::Task_Sort_Train: return march();
    case Sort::Task_Sort_BattleTypeNum: return toBattleKind(toolId, taskId);
    case Sort::Task_SortAtkFb:
    case Sort::Task_SortAtkTypeFb: return raid();
    case Sort::Task_SortHero: return hireCaptain();
    case Sort::Task_SortChapter:
    case Sort::Task_SortChapter2: return storyChapter(sortId);
    case Sort::Task_Sort_TaskSortNum:
      // The event sorts are taken as one unbroken run of numbers, both ends included, so the order
      // of these constants matters. Other sorts go to dispatch without a search.
      if (toolId >= Sort::Event_Sort_Kiyomizu && toolId <= Sort::Event_Sort_StarGateTower) {
        IncClass::findTaskMapRes(taskId);
      }
      return Then::Dispatch;
    case Sort::Task_SortHaveRig: showShipWays(toolId); return Then::Dispatch;
    case Sort::Task_SortUseItemSort: useItems(toolId); return Then::Stop;
    case Sort::Task_Sort_EscapeFleetNum:
    case Sort::Task_Sort_BaseBattle: return activeCenter();
    case Sort::Task_SortGoods_Sort: tipMissingGoods(toolId); return Then::Stop;
    case Sort::Task_SortFinish_Task_Type: return toTaskType(toolId);
    case Sort::Task_SortCargo: return gatedTarget(FunId::isOpenTrading, WinName::TradingWin);
    case Sort::Task_Sort_ArenaNum: return arena(FunId::isOpenRealTimeArena, 2);
    case Sort::Task_SortDonate:
    case Sort::Task_SortDonate_Times: return gatedTarget(FunId::isOpenLeague, WinName::LeagueWin);
    case Sort::Task_SortUpdate_Name: return renameCommander();
    case Sort::Task_SortBuyRes: return gatedTarget(FunId::isOpenBuyRes, WinName::BuyResWin);
    case Sort::Task_SortCaravan_Supply: target(WinName::AutoShopWin); return Then::Dispatch;
    case Sort::Task_Sort_PowerNum: target(WinName::StrongerWin); return Then::Dispatch;
    case Sort::Task_Sort_AutoArenaNum: return arena(FunId::isOpenArena, 1);
    case Sort::Task_Sort_RecruitNum: target(WinName::EmployHeroWin); return Then::Dispatch;
    case Sort::Task_Sort_CoreDeviceReform: return coreDevice(toolId);
    default: return Then::Dispatch;
  }
}

/// Opens what is pending here, or first takes the player to the scene that it needs.
void dispatch() {
  // A view of the shared string, so it must not be read once autoOpenWin has been changed or
  // cleared.
  const std::string_view pending = Common::autoOpenWin;
  // Comes before the building test, so a noted building does not pull these windows to the base.
  if (std::ranges::find(kOpenAnywhere, pending) != std::end(kOpenAnywhere)) return IncClass::autoOpenWin();
  if (pending == WinName::StarExplorationWin) {
    if (isShowing(WinName::Map)) return IncClass::autoOpenWin();
    // The target stays pending while the player is taken to the map.
    if (isFunOpen(FunId::isOpenMap)) return goMap();
    // Without the map the window cannot be reached from here, so the target is dropped and does
    // not linger for a later dispatch.
    Common::autoOpenWin.clear();
    return;
  }
  if (Common::autoOpenBuildId >= 1) {
    // The window and building notes stay in place during the switch to the base; with the city
    // already showing they are used at once.
    if (!isShowing(WinName::CityWin)) return goCity();
    return IncClass::autoOpenWin();
  }
  if (!pending.empty()) IncClass::autoOpenWin();
}

}  // namespace

void TaskRoutes::gotoTask(int taskSortId, int toolId, int taskId) {
  // For tasks that count tasks of another type, toTaskType may just change the tab of the open
  // task window, so it stays. The Main type is the exception and closes it.
  const bool staysInTaskWin = taskSortId == Sort::Task_SortFinish_Task_Type && toolId != task_type_config_lib::Main;
  if (TaskWin::Instance && !staysInTaskWin) (*TaskWin::Instance).closeWin();
  // Runs after the close above, so toTaskType meets the task window in the state that
  // staysInTaskWin chose.
  if (firstStage(taskSortId, toolId, taskId) == Then::Dispatch) dispatch();
}

}  // namespace pelundo
