/*
 * Takes the player between the city, the world map and its areas, and to a building or target
 * there. A wish that cannot be met at once waits in Common: autoOpenWin and autoOpenBuildId for
 * the city, the moveTarget and moveMap values for the map. openBuildLvBox stores the first kind
 * and autoOpenWin uses it; the gotoMoveToMap overloads store the second kind before they travel.
 * Changing the area also swaps the HUD, which is chosen from Common::mapAreaId.
 */
#include "app/navigation.h"

#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/hints.h"
#include "app/main.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "app/windows.h"
#include "engine/tween.h"
#include "net/net.h"
#include "protocol/200_main.h"
#include "support/log.h"
#include "tables/active_remind_type_config.h"
#include "tables/map_area_config.h"
#include "texts/app/rules.h"
#include "texts/app/shell.h"
#include "ui/button.h"
#include "ui/scroll_view.h"

namespace pelundo::IncClass {
namespace {

constexpr float kGlideSeconds = 0.9F;
constexpr float kTransferEffectSeconds = 1.2F;

std::string_view hudOfArea(int areaId) {
  switch (areaId) {
    case MapAreaId::AncientRelic: return WinName::AncientRelicSysWin;
    case MapAreaId::BossCross0:
    case MapAreaId::BossCross1: return WinName::BossCrossSysWin;
    default: return WinName::SysWin;
  }
}

/// False while the map is locked, which the player is told.
bool leaveForMap() {
  if (!tipUnlockFun(FunId::isOpenMap)) {
    // The pending window is dropped with the trip, so a later autoOpenWin does not open it.
    Common::autoOpenWin.clear();
    return false;
  }
  if (auto* hud = opened<ISysWin>()) hud->goMap();
  return true;
}

/// The open map, when it shows this area.
IMap* mapShowing(int areaId) { return areaId == Common::mapAreaId ? opened<IMap>() : nullptr; }

/// Brings up the map of an area, which then goes to the pending target.
void travelTo(int areaId) {
  // The caller found no open map for the area, so if the area is already current, only the map has
  // to be brought up.
  if (areaId == Common::mapAreaId) {
    leaveForMap();
  } else {
    jumpMapAreaById(areaId);
  }
}

}  // namespace

bool isRelicEventRunning() {
  const auto event = Common::activeList.find(
      [](const auto& each) { return each->type == active_remind_type_config_lib::active_remind_type17; });
  const int now = Common::userVo->system_time;
  // Both ends are excluded: an event from 100 to 200 runs from 101 to 199. Without such an event
  // the answer is false.
  return event && event->begin_time < now && now < event->end_time;
}

IBuild* findBuild(int buildId) {
  const auto builds = allBuilds();
  const auto found = std::ranges::find(builds, buildId, &IBuild::buildId);
  return found == builds.end() ? nullptr : *found;
}

void openBuildLvBox(int buildId) {
  // Both values must be stored before autoOpenWin runs, since it reads them from Common. CityWin
  // as the window means that nothing beyond the city has to open.
  Common::autoOpenWin = WinName::CityWin;
  Common::autoOpenBuildId = buildId;
  if (Windows::isActive(WinName::CityWin)) return autoOpenWin();
  if (auto* hud = opened<ISysWin>()) hud->goCity();
}

void autoOpenWin() {
  auto* city = opened<ICityWin>();
  if (city && Common::autoOpenBuildId > 0 && checkBuildIsUnlock(Common::autoOpenBuildId)) {
    city->hideBuildButtonList();
    guideToBuild(*findBuild(Common::autoOpenBuildId));
  }
  if (Common::autoOpenWin.empty()) return;

  // A copy keeps the name intact while openWindow runs, whatever happens to Common::autoOpenWin
  // meanwhile.
  const std::string window = Common::autoOpenWin;
  if (window != WinName::CityWin) openWindow(window);
  Common::autoOpenBuildId = 0;
  Common::autoOpenWin.clear();
}

void gotoCityBuildPosition(IBuild& build) { gotoCityPosition(build.node()); }

void gotoCityPosition(const Node& place, float below) {
  const auto* city = opened<ICityWin>();
  if (!city) return;
  const Handle<ScrollView> scroll = city->buildPanel;
  Node& ground = city->movePanel;

  // The scrolled distance passes to the ground, so that one tween of the ground centres the place.
  scroll->momentum = 0;
  // With the ground at -50 and the scroll at -120, the ground goes to -170 and the scroll to 0.
  // The sum is unchanged, so the view does not jump before the tween.
  ground.setPosition(ground.position() + scroll->position());
  scroll->setPosition({0, 0});
  // Momentum stays 0 until the glide ends; otherwise a swipe still running out would shift the
  // view under the tween.
  const Callback<> moveEnd{scroll.ticket(), [scroll] { scroll->momentum = ScrollView::kUsualMomentum; }};
  tween::move(ground, city->glideTarget(place, below), kGlideSeconds, {.ease = Ease::Out, .onDone = moveEnd});
}

void guideToBuild(IBuild& build) {
  gotoCityBuildPosition(build);
  // A building below level 1 has no button group to open yet, so the player is pointed to a
  // button: the unlock button for a negative id, else the build button.
  if (build.lv < 1) return buttonTip((build.id < 0 ? build.unlockBt : build.buildBt)->node());
  if (auto* city = opened<ICityWin>()) city->openBuildButtonGroup(build);
}

void getMapResList() {
  // Asks for the area in Common::mapAreaId, which must therefore be set before the call.
  Net::send(
      send_map_ui_get_city_list{.is_index = checkIsIndexArea(Common::mapAreaId), .map_area_id = Common::mapAreaId});
}

void jumpMapAreaById(int areaId) {
  // Refused before anything is changed, so the player stays in the current area with its HUD.
  if (areaId == MapAreaId::AncientRelic && !isRelicEventRunning()) return tipWin(text::RelicAreaClosed);

  const auto area = map_area_config::GetObj(areaId);
  // Has to come before checkShowSysWin and getMapResList, which both read the area from Common.
  Common::mapAreaId = areaId;
  checkShowSysWin();
  Common::isSafeArea = area->Area_Sort == AreaSort::Safe;
  addTemplate("ItemTransferEff", Main::Instance->node())->destroyAfter(kTransferEffectSeconds);
  Main::Instance->setScale();

  if (auto* map = opened<IMap>()) {
    // The old area's objects and gates are cleared before the new list is requested, so that the
    // two areas do not mix.
    map->clearArea();
    Common::allMapItemVos.clear();
    Common::nowAreaGateVos.clear();
    getMapResList();
    Common::areaName = area->Name();
    closeAllWin();
  } else if (leaveForMap()) {
    closeAllWin();
  }
}

void checkShowSysWin() {
  const std::string_view hud = hudOfArea(Common::mapAreaId);
  // SysWin is only shown or hidden here, while a special HUD that does not fit the area is closed.
  // Going from the relic area to BossCross1 keeps SysWin hidden, closes AncientRelicSysWin and
  // opens BossCrossSysWin.
  Windows::setActive(WinName::SysWin, hud == WinName::SysWin);
  for (const auto special : {WinName::AncientRelicSysWin, WinName::BossCrossSysWin}) {
    if (special != hud) Windows::close(special);
  }
  if (Windows::isOpen(hud)) {
    Windows::setActive(hud, true);
  } else if (hud != WinName::SysWin) {
    openWindow(hud);
  }
}

void gotoMoveToMap(int areaId, int mapSortId, std::int64_t mapId) {
  if (IMap* map = mapShowing(areaId)) {
    map->moveToTarget(mapId, mapSortId, true);
    return;
  }
  // Stored before travelTo, which may bring up the map at once; a target stored afterwards could
  // come too late.
  Common::moveTargetSortId = mapSortId;
  Common::moveTargetId = mapId;
  travelTo(areaId);
}

// The type of the third argument picks the overload: an int means coordinates, so a map id must be
// passed as std::int64_t to reach the other one.
void gotoMoveToMap(int areaId, int mapX, int mapY) {
  if (IMap* map = mapShowing(areaId)) return map->moveToXY(static_cast<float>(mapX), static_cast<float>(mapY));
  Common::moveMapX = mapX;
  Common::moveMapY = mapY;
  travelTo(areaId);
}

// Only sends the question; the position is not known when this returns.
void findTaskMapRes(int taskId) { Net::send(send_get_goods_x_y{.task_id = taskId}); }

bool gotoTask(int taskSortId, int toolId, int taskId) {
  // True means that the task was handed to the routes, not that they led anywhere. Without that
  // service the player gets a tip and the caller gets false.
  if (auto* routes = service<ITaskRoutes>()) {
    routes->gotoTask(taskSortId, toolId, taskId);
    return true;
  }
  logWarning("Nothing leads yet to tasks of kind {}", taskSortId);
  tipTextWin(text::WindowNotAvailable);
  return false;
}

}  // namespace pelundo::IncClass
