// Which of the area's records get a widget, and when.

#include "app/contracts/login.h"
#include "app/contracts/modes.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "engine/stage.h"
#include "map/area_data.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

// The same name is used to start the run in getMapResList and to stop it in stopLoading.
constexpr std::string_view kLoaderTask = "loader";
constexpr std::string_view kReleaseTimer = "releaseLoader";
constexpr float kReleaseSeconds = 2;
constexpr float kAutoOpenSeconds = 1;

// Loading ends at 3000 and culling begins past 3500, so an object loaded at 2900 stays until the
// view is more than 3500 away. With equal radii, a small move back and forth would destroy and
// build it again.
constexpr float kLoadRadius = 3000;
constexpr float kCullRadius = 3500;
constexpr float kCullStep = 500;
constexpr int kFramesPerCull = 28;
/// An object this near to one of a task lies under it.
constexpr float kTaskCover = 100;

bool isHeavenlyOrGate(int sortId) {
  return isAnyOf(sortId, {MapItemSort::Planet, MapItemSort::StarGate, MapItemSort::SmallPlanet, MapItemSort::Sun});
}

bool isNeverCulled(const proto_map_info& record) {
  return isAnyOf(record.sort_id, {MapItemSort::ArmyTeam, MapItemSort::Fortress}) || isHeavenlyOrGate(record.sort_id) ||
         isMine(record);
}

bool loadsAtAnyDistance(const proto_map_info& record) {
  return isNeverCulled(record) ||
         isAnyOf(record.sort_id, {MapItemSort::AncientRelicsSafeSpace, MapItemSort::AncientRelicsTransition});
}

// Overrides distance, task cover and arrival alike. The guild floor matters: a player whose guild
// id is 0 would otherwise match records whose guild id is 0 too.
bool isNeverSkipped(const proto_map_info& record) {
  if (record.id == Common::moveTargetId && record.sort_id == Common::moveTargetSortId) return true;
  return myGuildId() >= kFirstPlayerGuildId && guildOf(record) == myGuildId();
}

bool liesUnderATask(const proto_map_info& record, const List<Ref<proto_map_info>>& tasks) {
  return !isMine(record) && !isHeavenlyOrGate(record.sort_id) &&
         tasks.any([&](const auto& task) { return glm::distance(placeOf(*task), placeOf(record)) < kTaskCover; });
}

bool hasArrived(const proto_map_info& record) {
  return record.team_info && record.team_info->tid >= 1 && record.team_info->end_time < serverTime();
}

void noteGate(const Ref<proto_map_info>& gate) {
  auto& gates = Common::nowAreaGateVos;
  const int known = gates.findIndex([&](const auto& each) { return each->id == gate->id; });
  if (known < 0) return gates.push_back(gate);
  gates[known] = gate;
}

bool isTargetPending() {
  return Common::moveTargetId != 0 || Common::moveTargetSortId != 0 || (Common::moveMapX != 0 && Common::moveMapY != 0);
}

// The exchange comes first in the condition, so the first-location flag is spent even when a
// pending target keeps the view where it is.
void handToHud(IAreaHud* hud, MapItem& fleet) {
  if (!hud) return;
  hud->myTeam = fleet;
  if (std::exchange(hud->isFirstLocation, false) && !isTargetPending()) hud->gotoMyTeamLocation();
}

}  // namespace

void Map::getMapResList(const recv_map_ui_get_city_list& area) {
  // The release keeps a run that never ended from blocking the loader for good.
  if (isLoadingRes) {
    if (!isTimerPending(kReleaseTimer)) after(kReleaseTimer, kReleaseSeconds, [this] { isLoadingRes = false; });
    return;
  }
  Records records = area.map_list;
  records.append(area.task_map_list);
  isLoadingRes = true;
  launch(kLoaderTask, loadRecords(std::move(records), area.task_map_list));
}

// A stopped run never reaches finishLoading, so the flag has to be cleared here or getMapResList
// would turn the next call away.
void Map::stopLoading() {
  stopTask(kLoaderTask);
  isLoadingRes = false;
}

// Waits a frame only after a record that went through place: 40 records of which 5 do so cost 5
// frames. The lists are taken by value because the coroutine lives on after getMapResList returns.
Task Map::loadRecords(Records records, Records tasks) {
  for (const Ref<proto_map_info>& record : records.items()) {
    bool tookAFrame = false;
    guard("loading a map object", [&] { tookAFrame = load(record, tasks); });
    if (tookAFrame) co_await nextFrame();
  }
  finishLoading();
}

bool Map::load(const Ref<proto_map_info>& record, const Records& tasks) {
  // A push may have removed or replaced the record since the run began.
  if (record->map_area_id != Common::mapAreaId || isSkipped(*record, tasks) || !isCached(record)) return false;
  // Noted before the widget checks below, so the gate list gets the new record even when the
  // widget stays as it is.
  if (record->sort_id == MapItemSort::StarGate) noteGate(record);

  const Handle<MapItem> item = selectMapItem(record->id, record->sort_id);
  if (item && !record->is_update) return false;
  // Fleets and a city on a mission go through place again although they have a widget. Other
  // widgets are refreshed where they stand and cost no frame.
  const bool isRelocating = record->sort_id == MapItemSort::City && record->mission_id > 0;
  if (item && !isFleet(record->sort_id) && !isRelocating) {
    item->refreshInPlace(record);
    return false;
  }
  place(item, record);
  return true;
}

// Besides far records, one more kind is left out: covered ones if there are tasks and the id is
// not negative, otherwise fleets past their end time. A task record with an id of 0 or more is
// measured against itself too, at distance 0; a negative id avoids that.
bool Map::isSkipped(const proto_map_info& record, const Records& tasks) const {
  const bool isFar = glm::distance(placeOf(record), viewCentre()) > kLoadRadius && !loadsAtAnyDistance(record);
  const bool mayBeCovered = !tasks.empty() && record.id >= 0;
  return (isFar || (mayBeCovered ? liesUnderATask(record, tasks) : hasArrived(record))) && !isNeverSkipped(record);
}

void Map::place(Handle<MapItem> item, const Ref<proto_map_info>& record) {
  if (!item) {
    item = addRow<MapItem>(rigLayer);
    Common::allMapItemVos.push_back(item);
  }
  item->place(record);
  if (!item) return;

  // A widget may name its target by id before that target has a widget. isSameSort lets it match a
  // fleet that has changed between moving and standing since.
  const auto follower = Common::allMapItemVos.find([&](const Handle<MapItem>& each) {
    return each && each->tMapId == item->id && isSameSort(each->tSortId, item->sortId);
  });
  if (follower) follower->target = item;
  if (isMine(*record)) noteMyObject(item);
}

void Map::noteMyObject(MapItem& item) {
  if (isFleet(item.sortId)) {
    handToHud(opened<IAncientRelicSysWin>(), item);
    handToHud(opened<IBossCrossSysWin>(), item);
  } else if (item.sortId == MapItemSort::City && Common::mapAreaId == Common::userVo->my_area_id) {
    myCity = item;
    // The exchange lets the view jump to the city once. finishLoading clears the same flag when a
    // target or a spot claims the view.
    if (std::exchange(isFirstLoadyMyCity, false)) gotoMyCityLocation();
  }
}

void Map::finishLoading() {
  // The pending target is read and zeroed in one step, so it moves the view once and the next run
  // finds none. An id that is not cached is dropped, and the spot gets its turn.
  const int64_t targetId = std::exchange(Common::moveTargetId, 0);
  const int targetSortId = std::exchange(Common::moveTargetSortId, 0);
  const Vec2 spot(std::exchange(Common::moveMapX, 0), std::exchange(Common::moveMapY, 0));
  // A push's short run may end before the area's long one has given the target a widget.
  if (const auto target = targetId > 0 ? findCached(targetId, targetSortId) : nullptr) {
    isFirstLoadyMyCity = false;
    moveToTarget(targetId, target->sort_id, true);
  } else if (spot.x > 0 || spot.y > 0) {
    isFirstLoadyMyCity = false;
    moveToXY(spot.x, spot.y);
  }

  if (auto* loading = shown<ILoadingWin>()) loading->readyCloseWin();
  isFirstLoad = false;
  if (auto* hud = opened<IBossCrossSysWin>(); hud && isBossArea(Common::mapAreaId)) hud->addMiniIcon();
  after(kAutoOpenSeconds, IncClass::autoOpenWin);
  isLoadingRes = false;
}

void Map::cull() {
  if (isFirstLoad || stage().frameCount() % kFramesPerCull != 0) return;
  const Vec2 centre = viewCentre();
  if (glm::distance(centre, lastCulledAt_) <= kCullStep) return;

  const auto far = Common::allMapItemVos.filter([&](const Handle<MapItem>& item) {
    return item && glm::distance(item->position(), centre) > kCullRadius && !item->isWalk &&
           !isNeverCulled(*item->dataVo);
  });
  for (MapItem& item : far) item.destroyItem();
  // A run that is going turns this one away. The place is then not noted, so that the next pass tries again.
  if (!isLoadingRes) lastCulledAt_ = centre;
  // Has to follow the check above: this call sets isLoadingRes itself, and a later check would
  // take the new run for one that was already going.
  if (Common::mapDataVo) getMapResList(*Common::mapDataVo);
}

}  // namespace pelundo
