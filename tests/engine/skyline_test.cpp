#include "engine/skyline.h"

#include <gtest/gtest.h>

#include <random>

namespace pelundo {
namespace {

using platform::PixelRect;

// A tall picture leaves the rest of its rows to what comes after it, where a row of its own height would stay empty.
TEST(Skyline, ShortRectanglesRestBesideATallOneAndThenOnTopOfEachOther) {
  Skyline page(1024, 1024);
  EXPECT_EQ(page.place(300, 500), (PixelRect{0, 0, 300, 500}));
  std::vector<PixelRect> spots;
  for (int n = 0; n < 9; ++n) spots.push_back(*page.place(100, 100));
  const std::vector<PixelRect> expected{{300, 0, 100, 100}, {400, 0, 100, 100},   {500, 0, 100, 100},
                                        {600, 0, 100, 100}, {700, 0, 100, 100},   {800, 0, 100, 100},
                                        {900, 0, 100, 100}, {300, 100, 100, 100}, {400, 100, 100, 100}};
  EXPECT_EQ(spots, expected);
  // Beneath the outline: 300 by 500, 700 by 100 and 200 by 100 more, over 1,024 pixels.
  EXPECT_EQ(page.rowsTaken(), (300 * 500 + 700 * 100 + 200 * 100 + 1023) / 1024);
  EXPECT_EQ(page.place(24, 600), (PixelRect{1000, 0, 24, 600})) << "the lowest place it fits in";
}

// Of the places at the lowest height, the one that leaves the least room empty beneath it.
TEST(Skyline, FitsWhereItWastesLeastAndRefusesWhatCannotFit) {
  Skyline page(100, 100);
  page.place(10, 10);
  page.place(10, 5);
  page.place(80, 10);
  // At a height of 10 on the left it would leave 10 by 5 empty beneath it; from 20 on, nothing.
  EXPECT_EQ(page.place(20, 5), (PixelRect{20, 10, 20, 5}));
  EXPECT_EQ(page.place(10, 5), (PixelRect{10, 5, 10, 5})) << "into the gap";
  EXPECT_EQ(page.place(101, 1), std::nullopt);
  EXPECT_EQ(page.place(10, 91), std::nullopt);
  EXPECT_EQ(page.place(0, 10), std::nullopt);
  EXPECT_EQ(page.place(100, 85), (PixelRect{0, 15, 100, 85}));
  EXPECT_EQ(page.rowsTaken(), 100);
  EXPECT_EQ(page.place(1, 1), std::nullopt);
}

// Glyphs and pictures as a screen brings them: nothing overlaps, nothing leaves the page, and most of it is used
// before it is full.
TEST(Skyline, AMixOfGlyphsAndPicturesFillsThePageWithoutOverlapping) {
  std::mt19937 random(7);
  const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Skyline page(1024, 1024);
  std::vector<PixelRect> placed;
  long long area = 0;
  for (int refused = 0; refused < 20;) {
    const bool isGlyph = between(0, 9) < 8;
    const int width = isGlyph ? between(6, 30) : between(40, 300);
    const int height = isGlyph ? between(14, 36) : between(40, 300);
    const auto spot = page.place(width, height);
    if (!spot) {
      ++refused;
      continue;
    }
    EXPECT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + width <= 1024 && spot->y + height <= 1024);
    for (const PixelRect& other : placed) {
      const bool apart = spot->x >= other.x + other.width || other.x >= spot->x + width ||
                         spot->y >= other.y + other.height || other.y >= spot->y + height;
      ASSERT_TRUE(apart) << spot->x << "," << spot->y << " and " << other.x << "," << other.y;
    }
    placed.push_back(*spot);
    area += static_cast<long long>(width) * height;
  }
  EXPECT_GT(static_cast<double>(area) / (1024 * 1024), 0.85);
  EXPECT_LE(static_cast<double>(area) / 1024, page.rowsTaken());
}

}  // namespace
}  // namespace pelundo
