#pragma once

#include <string>

#include "config/table_row.h"
#include "support/geometry.h"
#include "support/random.h"
#include "support/ref.h"
#include "tables/map_area_block_config.h"

namespace pelundo {

struct proto_map_info;

namespace relic {

/// The block whose stripe holds the map x, or null where no block lies.
RowRef<map_area_block_config> blockAt(float mapX);

/// The first loaded map object of this sort that stands in the block.
Ref<proto_map_info> firstInBlock(const map_area_block_config& block, int sortId);

/// A point close to a safe haven, on one side of it for both axes: each offset at least a fifth of its range and
/// below half of it. A range of 0 or 1 leaves no whole number between the two and gives the fifth: the haven itself.
Vec2 nearHaven(const proto_map_info& haven, Random& random);

/// The income factor of a fleet whose strongest ship has this rank in a block of this danger: below 0 with the
/// `lessThan` rate, above 0 with the `greaterThan` rate; 0 where the danger matches the fleet.
float incomeFactor(int riskLevel, int maxRank, float lessThan, float greaterThan);

/// The factor in whole percent, cut toward zero: "+25%", "-20%", or "-" for 0.
std::string factorText(float factor);

}  // namespace relic
}  // namespace pelundo
