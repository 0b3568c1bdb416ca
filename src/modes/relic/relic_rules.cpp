/*
 * Looks up relic blocks and map objects, picks a random point beside a haven, and turns the gap
 * between a block's danger and a fleet's rank into a factor and its text. The functions keep no
 * state of their own.
 */
#include "modes/relic/relic_rules.h"

#include <cmath>

#include "app/amounts.h"
#include "app/state/world.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_info.h"
#include "support/strings.h"
#include "tables/map_area_block_config.h"

namespace pelundo::relic {

// Both ends of a stripe count, so an x on a border that two rows share goes to the row found
// first.
RowRef<map_area_block_config> blockAt(float mapX) {
  return map_area_block_config::findFirst(
      [&](const auto& each) { return static_cast<float>(each.MinX) <= mapX && mapX <= static_cast<float>(each.MaxX); });
}

Ref<proto_map_info> firstInBlock(const map_area_block_config& block, int sortId) {
  if (!Common::mapDataVo) return nullptr;
  return Common::mapDataVo->map_list.find(
      [&](const auto& each) { return each->sort_id == sortId && block.MinX <= each->x && each->x <= block.MaxX; });
}

Vec2 nearHaven(const proto_map_info& haven, Random& random) {
  const int least = haven.atk_area / 5;
  // Both bounds are cut to whole numbers: an atk_area of 10 gives 2 and 5.
  const int below = haven.atk_area / 2;
  const auto offset = [&] { return below > least ? random.range(least, below) : least; };
  const float sign = random.chance(0.5F) ? 1.0F : -1.0F;
  const int r1 = offset();
  const int r2 = offset();
  return {static_cast<float>(haven.x) + sign * static_cast<float>(r1),
          static_cast<float>(haven.y) + sign * static_cast<float>(r2)};
}

float incomeFactor(int riskLevel, int maxRank, float lessThan, float greaterThan) {
  // Danger 3 suits rank 4 (step 0), danger 5 gives step 2, and danger 1 gives step -2, which makes
  // the factor negative for a positive rate.
  const int step = riskLevel + 1 - maxRank;
  if (step < 0) return lessThan * static_cast<float>(step);
  return greaterThan * static_cast<float>(step);
}

std::string factorText(float factor) {
  const int percent = static_cast<int>(factor * 100);
  if (factor < 0) return IncClass::showPercent(toText(percent));
  if (factor > 0) return concat("+", IncClass::showPercent(toText(percent)));
  return "-";
}

}  // namespace pelundo::relic
