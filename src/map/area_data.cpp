/*
 * Keeps Common::mapDataVo in step with the game server. getMapInfo puts a whole area in its place,
 * refreshMapInfo merges single records into it, and deleteMapItem takes objects out of it and off
 * the map. The cache is updated before the shown map and the music, which follow from it. Records
 * with a negative id belong to the task list, the others to the object list.
 */
#include "map/area_data.h"

#include "app/contracts/modes.h"
#include "app/contracts/social.h"
#include "app/feature_pushes.h"
#include "app/main.h"
#include "app/sound.h"
#include "app/state/world.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "protocol/200_main.h"
#include "protocol/present.h"

namespace pelundo {
namespace {

using Common::mapDataVo;
using Records = List<Ref<proto_map_info>>;

constexpr float kAreaTipDelay = 2;

// Marks the records as updated and points Common::myCityVo at the player's city if it is among the
// objects. Without it the former record stays.
void takeAsNew(const Records& objects, const Records& tasks) {
  for (const auto& object : objects) object->is_update = true;
  for (const auto& task : tasks) task->is_update = true;
  if (const auto city = objects.find([](const auto& object) { return isMyCity(*object); })) Common::myCityVo = city;
}

Records inShownArea(const Records& records) {
  return records.filter([](const auto& record) { return record->map_area_id == Common::mapAreaId; });
}

void offerToWindows(const Records& objects, const Records& tasks) {
  if (auto* nearby = opened<INearMapWin>()) {
    for (const auto& object : objects) nearby->refreshData(object);
    for (const auto& task : tasks) nearby->refreshData(task);
  }
  if (auto* info = opened<IUserInfoWin>(); info && info->dataVo) {
    const auto newer = objects.find([&](const auto& object) {
      return object->id == info->dataVo->id && isSameSort(object->sort_id, info->dataVo->sort_id);
    });
    if (newer) info->refreshData(newer);
  }
}

// Replaces whole records instead of copying fields, and the new one goes to the end: A, B, C with
// a changed B becomes A, C, B. When a push names an object twice, the later record wins.
void merge(Records& cached, const Records& changed) {
  for (const auto& record : changed) {
    const int older = cached.findIndex(
        [&](const auto& each) { return each->id == record->id && isSameSort(each->sort_id, record->sort_id); });
    if (older >= 0) cached.removeAt(older);
    cached.push_back(record);
  }
}

}  // namespace

void getMapInfo(Ref<recv_map_ui_get_city_list> area) {
  // The area is kept for the map and its windows: the objects that its lists hold absent are left out.
  area->map_list = present(area->map_list);
  area->task_map_list = present(area->task_map_list);
  takeAsNew(area->map_list, area->task_map_list);
  // A size of zero or less leaves the former one in force.
  if (area->width > 0) Common::MapWidth = static_cast<float>(area->width);
  if (area->height > 0) Common::MapHeight = static_cast<float>(area->height);
  // Must be set before playAreaMusic below, which reads the cache without a null check.
  mapDataVo = area;

  const bool isShownArea = area->map_area_id == Common::mapAreaId;
  if (isShownArea) {
    offerToWindows(inShownArea(area->map_list), inShownArea(area->task_map_list));
  } else {
    Main::Instance->after(kAreaTipDelay, playEnterMapMovie);
  }
  if (Map* map = shown<Map>()) {
    map->stopLoading();
    map->getMapResList(*area);
    map->isChangeArea = !isShownArea;
    playAreaMusic();
  }
  Windows::refresh(WinName::BossCrossSysWin);
  checkShowChooseWorldCampWin();
}

void refreshMapInfo(const recv_ref_map_data_list& push) {
  const Records objects = present(push.map_list);
  const Records tasks = present(push.task_map_list);
  // Comes before the early return, so the player's city is taken over even when there is no
  // fitting cache to merge into.
  takeAsNew(objects, tasks);
  if (!mapDataVo || mapDataVo->map_list.empty() || mapDataVo->map_area_id != Common::mapAreaId) return;
  // A negative camp id leaves both camps as they are, while 0 is taken over.
  if (push.map_area_id == mapDataVo->map_area_id && push.world_camp_id >= 0) {
    mapDataVo->world_camp_id = push.world_camp_id;
    mapDataVo->t_world_camp_id = push.t_world_camp_id;
  }

  // The area of the single record decides here, not that of the push, so records from elsewhere
  // stay out of the cache.
  const recv_map_ui_get_city_list changed{.map_list = inShownArea(objects), .task_map_list = inShownArea(tasks)};
  merge(mapDataVo->map_list, changed.map_list);
  merge(mapDataVo->task_map_list, changed.task_map_list);
  offerToWindows(changed.map_list, changed.task_map_list);
  if (Map* map = shown<Map>()) {
    // A run that is going carries on beside the new one.
    map->isLoadingRes = false;
    map->getMapResList(changed);
    playAreaMusic();
  }
  checkShowChooseWorldCampWin();
}

void deleteMapItem(const recv_ref_hide& push) {
  if (!mapDataVo) return;
  for (const auto& gone : present(push.hide_list)) {
    if (auto* nearby = opened<INearMapWin>()) nearby->deleteMapItem(gone->id, gone->sort_id);
    if (const Handle<MapItem> item = Map::selectMapItem(gone->id, gone->sort_id)) item->destroyItem();
    // uncache compares the sort exactly, and a fleet may be cached under either of its two sorts,
    // so both are removed. Tasks and other objects go by the sort that was sent.
    if (gone->id >= 0 && isFleet(gone->sort_id)) {
      uncache(gone->id, MapItemSort::ArmyTeam);
      uncache(gone->id, MapItemSort::StandArmy);
    } else {
      uncache(gone->id, gone->sort_id);
    }
  }
}

bool isCached(const Ref<proto_map_info>& record) {
  const auto holds = [&](const Records& list) { return std::ranges::find(list.items(), record) != list.items().end(); };
  return mapDataVo && (holds(mapDataVo->task_map_list) || holds(mapDataVo->map_list));
}

// Searches the object list alone, so a task's record is not found; null also comes back while
// there is no cache.
Ref<proto_map_info> findCached(std::int64_t id, int sortId) {
  if (!mapDataVo) return nullptr;
  return mapDataVo->map_list.find(
      [&](const auto& each) { return each->id == id && isSameSort(each->sort_id, sortId); });
}

void uncache(std::int64_t id, int sortId) {
  if (!mapDataVo) return;
  // The sign of the id picks the list, and the other one is left untouched.
  Records& records = id < 0 ? mapDataVo->task_map_list : mapDataVo->map_list;
  records.removeIf([&](const auto& record) { return record->id == id && record->sort_id == sortId; });
}

void playAreaMusic() { SoundAction::PlayMusic(mapDataVo->t_world_camp_id < 1 ? "bigmap" : "battle"); }

}  // namespace pelundo
