#pragma once

// The cache of the shown area, Common::mapDataVo, and the messages that keep it up to date.

#include <cstdint>

#include "support/ref.h"

namespace pelundo {

struct proto_map_info;
struct recv_map_ui_get_city_list;
struct recv_ref_hide;
struct recv_ref_map_data_list;

/// A whole area, which takes the place of the cache.
void getMapInfo(Ref<recv_map_ui_get_city_list> area);
/// New and changed objects.
void refreshMapInfo(const recv_ref_map_data_list& push);
void deleteMapItem(const recv_ref_hide& push);

/// This very record is in the cache, and has not been removed or replaced.
bool isCached(const Ref<proto_map_info>& record);
/// The record of an object that is no task's; a fleet is found by either of its sorts.
Ref<proto_map_info> findCached(std::int64_t id, int sortId);
/// Removes the records with this id and exactly this sort.
void uncache(std::int64_t id, int sortId);

/// The music of the cached area: martial while a camp attacks it.
void playAreaMusic();

}  // namespace pelundo
