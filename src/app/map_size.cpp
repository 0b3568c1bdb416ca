/*
 * Passes the shared zoom in Common::mapSize to the view that shows it, and holds it at 1 for the
 * length of one call.
 */
#include "app/map_size.h"

#include "app/contracts/battle.h"
#include "app/contracts/map.h"
#include "app/state/screen.h"
#include "app/windows.h"

namespace pelundo {

void applyMapSize() {
  if (auto* battle = shown<IBattle>()) {
    battle->mapChange();
  } else if (auto* map = opened<IMap>()) {
    map->mapChange();
  }
}

void atMapSizeOne(float& preMapSize, const std::function<void()>& find) {
  preMapSize = Common::mapSize;
  Common::mapSize = 1;
  applyMapSize();
  // Keeps its own copy, so the old zoom returns even if `find` changes preMapSize.
  const auto restore = [saved = preMapSize] {
    Common::mapSize = saved;
    applyMapSize();
  };
  try {
    find();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

}  // namespace pelundo
