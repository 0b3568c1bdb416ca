#pragma once

#include <cstdint>
#include <string>

#include "support/handle.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

class MapItem;
struct proto_map_info;
struct recv_get_ancient_info;
struct recv_get_ancient_team_state;
struct recv_get_world_camp_state;
struct recv_map_ui_get_city_list;
struct recv_ref_proto_agreement_info;

/// The world map: the area in view and what stands in it.
namespace Common {

inline int mapAreaId = 0;
inline std::string areaName;
inline bool isSafeArea = false;
inline float MapWidth = 25000;  ///< In map units.
inline float MapHeight = 14000;

inline Ref<recv_map_ui_get_city_list> mapDataVo;  ///< The area last received; absent before the first.
inline Ref<proto_map_info> myCityVo;
inline Ref<proto_map_info> nowMapVo;  ///< The object whose information window is open.
inline List<Ref<proto_map_info>> nowAreaGateVos;
inline List<Handle<MapItem>> allMapItemVos;  ///< The objects on screen. Earlier folders use allMapItems().
inline Handle<MapItem> nowMapItem;

// Where the map goes once it has placed its objects: to an object, else to a point.
inline int64_t moveTargetId = 0;
inline int moveTargetSortId = 0;
inline int moveMapX = 0;
inline int moveMapY = 0;

inline Ref<recv_ref_proto_agreement_info> agreementAttackInfo;  ///< Absent before the first push.
extern Ref<recv_get_world_camp_state> worldCampInfoVo;
extern Ref<recv_get_ancient_info> ancientRelicVo;
extern Ref<recv_get_ancient_team_state> ancientRelicTeamVo;

}  // namespace Common
}  // namespace pelundo
