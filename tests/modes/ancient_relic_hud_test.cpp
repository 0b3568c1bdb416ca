#include <gtest/gtest.h>

#include "modes/relic/relic_rules.h"
#include "protocol/proto_map_info.h"

namespace pelundo {
namespace {

// A fleet sent back to a safe haven lands, on each axis, at least a fifth and less than half of the haven's range
// from it, on the same side for both axes. A range of 0 or 1 leaves no whole number between those bounds: the fleet
// then goes to the fifth (0), straight onto the haven.
TEST(RelicRules, NearHavenKeepsBetweenAFifthAndHalfOfTheRange) {
  const struct {
    int range;
    int least;
    int below;
  } cases[] = {{0, 0, 1}, {1, 0, 1}, {4, 0, 2}, {9, 1, 4}, {400, 80, 200}};
  Random random(7);
  for (const auto& each : cases) {
    const proto_map_info haven{.x = 5000, .y = 3000, .atk_area = each.range};
    bool sawBothSides[2] = {false, false};
    for (int round = 0; round < 200; ++round) {
      const Vec2 to = relic::nearHaven(haven, random);
      const float dx = to.x - 5000;
      const float dy = to.y - 3000;
      ASSERT_TRUE(dx * dy >= 0) << each.range << ": both axes on one side";
      for (const float offset : {std::abs(dx), std::abs(dy)}) {
        ASSERT_GE(offset, each.least) << each.range;
        ASSERT_LT(offset, each.below) << each.range;
      }
      if (dx > 0 || dy > 0) sawBothSides[0] = true;
      if (dx < 0 || dy < 0) sawBothSides[1] = true;
    }
    if (each.range >= 9) {
      EXPECT_TRUE(sawBothSides[0] && sawBothSides[1]) << each.range;
    }
  }
}

// The income factor steps by danger against the fleet's strongest rank, with one rate below and one above; its text
// is whole percent, cut toward zero.
TEST(RelicRules, IncomeFactorAndItsText) {
  const struct {
    int risk;
    int rank;
    const char* text;
  } cases[] = {{2, 3, "-"}, {4, 3, "+50%"}, {5, 3, "+75%"}, {1, 3, "-15%"}, {0, 4, "-45%"}, {3, 3, "+25%"}};
  for (const auto& each : cases) {
    const float factor = relic::incomeFactor(each.risk, each.rank, 0.15F, 0.25F);
    EXPECT_EQ(relic::factorText(factor), each.text) << each.risk << " against rank " << each.rank;
  }
  // -12.5% is cut toward zero to -12, where rounding down would give -13; +37.5% likewise to +37.
  EXPECT_EQ(relic::factorText(relic::incomeFactor(1, 3, 0.125F, 0.25F)), "-12%");
  EXPECT_EQ(relic::factorText(relic::incomeFactor(5, 3, 0.1F, 0.125F)), "+37%");
}

}  // namespace
}  // namespace pelundo
