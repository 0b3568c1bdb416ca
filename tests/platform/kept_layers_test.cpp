#include "platform/kept_layers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace pelundo::platform {
namespace {

constexpr int kSide = 100;
constexpr std::uint64_t kAtlas = 3;

/// Two windows fading at once, each a layer of one quad of the atlas: one over the left half, reading the left half of
/// the atlas's top, and one over the right, reading the right half.
struct TwoWindows {
  Texture atlas{64, 64};
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  std::vector<Layer> layers;
  const std::uint64_t textures[1] = {kAtlas};

  explicit TwoWindows(bool rightFirst, float rightShift = 0) {
    for (const bool right : {rightFirst, !rightFirst}) {
      const float x0 = right ? 50 + rightShift : 0;
      const float u0 = right ? 0.5F : 0;
      for (const Vertex corner : {Vertex{x0, 0, {}, u0, 0}, Vertex{x0 + 50, 0, {}, u0 + 0.5F, 0},
                                  Vertex{x0 + 50, kSide, {}, u0 + 0.5F, 0.5F}, Vertex{x0, kSide, {}, u0, 0.5F}}) {
        vertices.push_back(corner);
      }
      layers.push_back({.firstQuad = layers.size(), .endQuad = layers.size() + 1, .alpha = 128});
    }
    batches.push_back({&atlas, 0, vertices.size()});
  }

  std::vector<KeptLayers::Plan> planIn(KeptLayers& kept) const {
    const auto plans = kept.plan(vertices, batches, textures, layers, kSide, kSide);
    return {plans.begin(), plans.end()};
  }
};

// Each window keeps the picture that shows it, whichever of the two draws first; one that moves is drawn again in a
// picture of its own, and a picture that shows nothing for a second goes.
TEST(KeptLayers, EachLayerKeepsItsOwnPictureWhateverTheOrderAndAnIdleOneGoes) {
  KeptLayers kept;
  const auto first = TwoWindows(false).planIn(kept);
  ASSERT_EQ(first.size(), 2U);
  EXPECT_TRUE(first[0].draw && first[1].draw);
  EXPECT_NE(first[0].slot, first[1].slot);
  EXPECT_EQ(first[1].bounds.x, 50);
  EXPECT_EQ(first[1].bounds.width, 50);

  const auto swapped = TwoWindows(true).planIn(kept);
  EXPECT_FALSE(swapped[0].draw || swapped[1].draw) << "the same two windows, drawn the other way round";
  EXPECT_EQ(swapped[0].slot, first[1].slot);
  EXPECT_EQ(swapped[1].slot, first[0].slot);

  const auto moved = TwoWindows(true, -1).planIn(kept);
  EXPECT_TRUE(moved[0].draw) << "the right one moved";
  EXPECT_EQ(moved[0].slot, first[1].slot) << "its own picture, which nothing else shows now, serves";
  EXPECT_FALSE(moved[1].draw) << "the left one, drawn after it, keeps its picture";

  kept.changed(kAtlas, {40, 0, 4, 4});
  const auto changed = TwoWindows(true, -1).planIn(kept);
  EXPECT_TRUE(changed[0].draw) << "texels that the right one reads";
  EXPECT_FALSE(changed[1].draw) << "texels that the left one does not read";

  for (int frame = 1; frame < KeptLayers::kIdleFrames; ++frame) kept.plan({}, {}, {}, {}, kSide, kSide);
  EXPECT_FALSE(kept.isIdle(0));
  kept.plan({}, {}, {}, {}, kSide, kSide);
  EXPECT_TRUE(kept.isIdle(0) && kept.isIdle(1));
}

}  // namespace
}  // namespace pelundo::platform
