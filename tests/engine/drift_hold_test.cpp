#include "engine/drift_hold.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace glm {
// Found by the test's messages beside the vector's own type.
void PrintTo(const vec2& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
}  // namespace glm

namespace pelundo {
namespace {

/// Screen pixels in one unit of a backdrop's space, y down as on the screen.
Affine screenAt(float scale) { return Affine::from({667, 375}, 0, {scale, -scale}); }

struct Drift {
  const char* name;
  float scale;
  /// How far its place moves in each frame.
  Vec2 step;
  int frames;
  /// The frames at which it stands exactly at its place; in between it stays where it stood at the last of them.
  std::vector<int> exactAt;
};

TEST(DriftHold, StaysWithinHalfAPixelOfASlowDriftAndFollowsAFastOne) {
  const std::vector<Drift> drifts{
      {"a slow drift", 1, {0.06F, 0}, 20, {0, 9, 18}},
      {"either axis that comes half a pixel off", 1, {0.01F, -0.06F}, 20, {0, 9, 18}},
      {"in the screen's pixels", 4, {0.015F, 0}, 20, {0, 9, 18}},
      {"a sixteenth of a pixel a frame", 1, {0, 0.0625F}, 4, {0, 1, 2, 3}},
      {"at rest", 1, {0, 0}, 3, {0, 1, 2}},
  };
  for (const Drift& drift : drifts) {
    DriftHold hold;
    Vec2 stood{0};
    for (int frame = 0; frame < drift.frames; ++frame) {
      const Vec2 place = static_cast<float>(frame) * drift.step;
      if (std::ranges::count(drift.exactAt, frame) > 0) stood = place;
      EXPECT_EQ(hold.follow(place, screenAt(drift.scale)), stood) << drift.name << ", frame " << frame;
    }
  }
}

// A screenshot of a view that has come to rest shows the backdrop where it stands without the hold.
TEST(DriftHold, StandsExactlyOnceItsPlaceStandsStill) {
  DriftHold hold;
  EXPECT_EQ(hold.follow({0, 0}, screenAt(1)), Vec2(0, 0));
  EXPECT_EQ(hold.follow({0.05F, 0.02F}, screenAt(1)), Vec2(0, 0));
  EXPECT_EQ(hold.follow({0.05F, 0.02F}, screenAt(1)), Vec2(0.05F, 0.02F));
  EXPECT_EQ(hold.follow({0.1F, 0.04F}, screenAt(1)), Vec2(0.05F, 0.02F)) << "and holds again as it moves on";
}

}  // namespace
}  // namespace pelundo
