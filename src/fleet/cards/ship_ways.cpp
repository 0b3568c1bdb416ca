/*
 * Opens the window first, then goes through two tables, from the type to its sort and from the
 * sort to a ship, and fills the window when both are found.
 */
#include "fleet/cards/ship_ways.h"

#include "app/constants/goods.h"
#include "app/contracts/hud.h"
#include "app/window.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"

namespace pelundo {

void openShipWays(int rigTypeId) {
  auto* ways = openWindow<IGetResTipsWin>();
  if (!ways) return;
  const auto sort = rig_sort_config::findFirst([&](const auto& row) { return row.RigTypeId == rigTypeId; });
  if (!sort) return;
  const auto ship = rig_config::findFirst([&](const auto& row) { return row.RigSortId == sort->Id; });
  if (ship) ways->initData(GoodsSort::Rig, true, ship->Id);
}

}  // namespace pelundo
