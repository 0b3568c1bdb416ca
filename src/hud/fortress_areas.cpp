/*
 * Reads the shown area's table row through Common::mapAreaId and rules out the NewGuide and Exile
 * sorts.
 */
#include "hud/fortress_areas.h"

#include "app/constants/map.h"
#include "app/state/world.h"
#include "tables/map_area_config.h"

namespace pelundo {

bool areaHasFortresses() {
  const int sort = map_area_config::GetObj(Common::mapAreaId)->Area_Sort;
  return sort != AreaSort::NewGuide && sort != AreaSort::Exile;
}

}  // namespace pelundo
