#pragma once

#include <string>

#include "support/ref.h"

namespace pelundo {

struct proto_map_info;
struct proto_short_user_name;

/// The names and pictures of world-map objects.
namespace IncClass {

// The owner of a city or a fleet; other objects give nothing.
Ref<proto_short_user_name> getUserNameVoByMapVo(const Ref<proto_map_info>& object);
std::string getUserName(const Ref<proto_map_info>& object);
std::string getUserPic(const Ref<proto_map_info>& object);

std::string getMapResName(const Ref<proto_map_info>& object);
std::string getMapResPic(const Ref<proto_map_info>& object);
/// The mark that stands for the object from afar; empty when it has none.
std::string getMapItemMiniIcon(const Ref<proto_map_info>& object);
/// The name of a MapItemSort; empty when it has none.
std::string GetMapSortName(int mapSortId);

}  // namespace IncClass
}  // namespace pelundo
