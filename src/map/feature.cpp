/*
 * Registers the map's scene, windows and push handlers with the shell, and hands out the map's
 * object widgets to other code through the IMapItems interface.
 */
#include "map/feature.h"

#include "app/registry.h"
#include "app/state/world.h"
#include "map/area_data.h"
#include "map/item/map_item.h"
#include "map/map.h"
#include "map/windows/gather_info_win.h"
#include "map/windows/near_map_win.h"
#include "map/windows/npc_info_win.h"
#include "map/windows/position_list_win.h"
#include "map/windows/resource_collection_win.h"
#include "map/windows/use_shield_win.h"
#include "protocol/200_main.h"

namespace pelundo {
namespace {

struct MapItems final : IMapItems {
  std::vector<IMapItem*> all() override {
    std::vector<IMapItem*> items;
    // Empty handles are skipped, so callers get pointers without a null check. The pointers own
    // nothing and must not be kept beyond the widget's life.
    for (const Handle<MapItem>& item : Common::allMapItemVos) {
      if (item) items.push_back(item.get());
    }
    return items;
  }
};

}  // namespace

void registerMap() {
  registerScene<Map>();
  registerWindows<GatherInfoWin, NearMapWin, NpcInfoWin, PositionListWin, ResourceCollectionWin, UseShieldWin>();
  onPush(getMapInfo, refreshMapInfo, deleteMapItem);
  provide<IMapItems>(std::make_unique<MapItems>());
}

}  // namespace pelundo
