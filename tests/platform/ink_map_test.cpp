#include "platform/ink_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace pelundo::platform {
namespace {

/// A star field of 320 by 288 texels, clear but for a few stars: one deep inside a cell, one on the last texel of a
/// cell, one on the first of the next row of cells, and one on each far edge.
Image starField() {
  Image image(320, 288);
  for (const auto [x, y] :
       {std::array{40, 40}, std::array{95, 150}, std::array{200, 208}, std::array{319, 10}, std::array{7, 287}}) {
    image.at(x, y) = {255, 0, 0, 0};  // light added with no alpha is still something to draw
  }
  return image;
}

struct Quad {
  float left, top, right, bottom;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

  std::array<Vertex, 4> corners() const {
    const Pixel white{255, 255, 255, 255};
    return {Vertex{left, top, white, u0, v0}, Vertex{right, top, white, u1, v0}, Vertex{right, bottom, white, u1, v1},
            Vertex{left, bottom, white, u0, v1}};
  }
};

/// Whether the pixel at `x`, `y` reads a texel that is not clear when the quad is drawn filtered, its texture
/// coordinates clamped at the edge.
bool readsInk(const Image& image, const Quad& quad, int x, int y) {
  const auto texelsAt = [](double pixel, double from, double to, double c0, double c1, int texels) {
    const double texel = (c0 + (pixel + 0.5 - from) / (to - from) * (c1 - c0)) * texels - 0.5;
    const int first = static_cast<int>(std::floor(texel));
    return std::array{std::clamp(first, 0, texels - 1), std::clamp(first + 1, 0, texels - 1)};
  };
  const auto across = texelsAt(x, quad.left, quad.right, quad.u0, quad.u1, image.width);
  const auto down = texelsAt(y, quad.top, quad.bottom, quad.v0, quad.v1, image.height);
  for (const int tx : across) {
    for (const int ty : down) {
      const Pixel& texel = image.at(tx, ty);
      if ((texel.r | texel.g | texel.b | texel.a) != 0) return true;
    }
  }
  return false;
}

/// Whether a texel within two texels of the cell, within `from`, is not clear: what `InkMap::inked` is to say.
bool inkedNear(const Image& image, const PixelRect& from, int column, int row) {
  for (int y = std::max(row * InkMap::kCell - 2, 0); y < std::min((row + 1) * InkMap::kCell + 2, from.height); ++y) {
    for (int x = std::max(column * InkMap::kCell - 2, 0); x < std::min((column + 1) * InkMap::kCell + 2, from.width);
         ++x) {
      const Pixel& texel = image.at(from.x + x, from.y + y);
      if ((texel.r | texel.g | texel.b | texel.a) != 0) return true;
    }
  }
  return false;
}

/// The cells that the map gets wrong, as "column, row" each.
std::string wrongCells(const Image& image, const PixelRect& from) {
  const InkMap ink(image, from);
  std::string wrong;
  for (int row = 0; row * InkMap::kCell < from.height; ++row) {
    for (int column = 0; column * InkMap::kCell < from.width; ++column) {
      if (ink.inked(column, row) != inkedNear(image, from, column, row)) {
        wrong += std::to_string(column) + ", " + std::to_string(row) + "; ";
      }
    }
  }
  return wrong;
}

TEST(InkMap, InksEveryCellWithinTwoTexelsOfAnythingDrawn) {
  // Pictures whose last cells are cut short, alone in the whole texture or in a part of a larger one whose texels
  // outside it count for nothing.
  struct Case {
    std::string what;
    int width, height;
    PixelRect from;
  };
  const std::vector<Case> cases = {
      {"the whole texture", 37, 35, {0, 0, 37, 35}},
      {"a part of a larger one", 60, 50, {5, 3, 37, 35}},
  };
  // A star alone on each side of each edge of a cell, and just outside the picture.
  const std::vector<int> across = {-1, 0, 1, 2, 3, 13, 14, 15, 16, 17, 18, 29, 30, 31, 32, 33, 34, 36, 37};
  const std::vector<int> down = {-1, 0, 1, 2, 13, 14, 15, 16, 17, 18, 31, 32, 33, 34, 35};
  for (const Case& each : cases) {
    for (const int x : across) {
      for (const int y : down) {
        Image image(each.width, each.height);
        const int atX = each.from.x + x, atY = each.from.y + y;
        if (atX < 0 || atY < 0 || atX >= each.width || atY >= each.height) continue;
        image.at(atX, atY) = {0, 0, 0, 1};
        EXPECT_EQ(wrongCells(image, each.from), "") << each.what << ", a star at " << x << ", " << y;
      }
    }
  }

  // Mostly inked: a disc with clear corners, as a planet is, and bands of ink with stars between them, some of them
  // just below a band that inks a whole row of cells.
  Image disc(90, 90), bands(90, 90);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 90; ++x) {
      if ((x - 44) * (x - 44) + (y - 46) * (y - 46) < 40 * 40) disc.at(x, y) = {9, 9, 9, 255};
      if (y % 32 < 14 || (x % 29 == 0 && y % 32 == 15) || (x % 23 == 7 && y % 32 == 24)) bands.at(x, y) = {0, 0, 0, 1};
    }
  }
  for (const auto& [what, image] : {std::pair{"a disc", &disc}, std::pair{"bands", &bands}}) {
    EXPECT_EQ(wrongCells(*image, {0, 0, 90, 90}), "") << what;
    EXPECT_EQ(wrongCells(*image, {3, 5, 71, 83}), "") << what << ", in part";
  }
}

TEST(InkMap, DrawsEveryPixelThatReadsInkOnceAndSparesTheRest) {
  const Image image = starField();
  const InkMap ink(image);
  const PixelRect screen{0, 0, 1400, 1000};
  struct Case {
    std::string what;
    Quad quad;
    PixelRect clip;
  };
  const std::vector<Case> cases = {
      {"texel for pixel", {100, 50, 420, 338}, screen},
      {"moved by a fraction", {100.37F, 50.81F, 420.37F, 338.81F}, screen},
      {"enlarged", {-30.5F, 12.25F, 1003.5F, 941.75F}, screen},
      {"shrunk", {0, 0, 270.3F, 250.9F}, screen},
      {"flipped both ways", {60, 40, 700, 616, 1, 1, 0, 0}, screen},
      {"a part of the texture", {10, 10, 610, 510, 0.1F, 0.3F, 0.7F, 0.95F}, screen},
      {"cut by the clip", {-200, -100, 1100, 900}, {150, 90, 500, 400}},
  };
  for (const Case& each : cases) {
    const auto corners = each.quad.corners();
    const auto areas = ink.areas(corners.data(), each.clip);
    ASSERT_TRUE(areas.has_value()) << each.what;
    const int left = static_cast<int>(std::floor(each.quad.left)), top = static_cast<int>(std::floor(each.quad.top));
    const int right = static_cast<int>(std::ceil(each.quad.right)),
              bottom = static_cast<int>(std::ceil(each.quad.bottom));
    int inked = 0, drawn = 0, missed = 0, twice = 0;
    for (int y = std::max(top, each.clip.y); y < std::min(bottom, each.clip.y + each.clip.height); ++y) {
      for (int x = std::max(left, each.clip.x); x < std::min(right, each.clip.x + each.clip.width); ++x) {
        const auto within = std::ranges::count_if(*areas, [&](const PixelRect& area) {
          return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        });
        const bool reads = readsInk(image, each.quad, x, y);
        inked += reads ? 1 : 0;
        drawn += within > 0 ? 1 : 0;
        missed += reads && within == 0 ? 1 : 0;
        twice += within > 1 ? 1 : 0;
      }
    }
    EXPECT_GT(inked, 0) << each.what;
    EXPECT_EQ(missed, 0) << each.what;
    EXPECT_EQ(twice, 0) << each.what;
    // Five stars, each drawn within a few cells' worth of pixels.
    EXPECT_LT(drawn, 0.2 * (right - left) * (bottom - top)) << each.what;
    for (const PixelRect& area : *areas) {
      EXPECT_TRUE(area.width > 0 && area.height > 0 && area.x >= each.clip.x && area.y >= each.clip.y &&
                  area.x + area.width <= each.clip.x + each.clip.width &&
                  area.y + area.height <= each.clip.y + each.clip.height)
          << each.what;
    }
  }
}

TEST(InkMap, LeavesWholeWhatCuttingWouldNotSpare) {
  const Image stars = starField();
  Image busy = stars;
  for (int y = 0; y < busy.height; y += 8) {
    for (int x = 0; x < busy.width; x += 8) busy.at(x, y).a = 1;
  }
  const PixelRect screen{0, 0, 1400, 1000};
  std::array<Vertex, 4> turned = Quad{100, 50, 420, 338}.corners();
  std::swap(turned[1].u, turned[3].u);  // the texture turned a quarter against the quad
  struct Case {
    std::string what;
    const Image& image;
    std::array<Vertex, 4> corners;
  };
  const std::vector<Case> cases = {
      {"a texture mostly inked", busy, Quad{100, 50, 420, 338}.corners()},
      {"a quad too small to pay", stars, Quad{100, 50, 300, 250}.corners()},
      {"a texture turned", stars, turned},
  };
  for (const Case& each : cases) {
    EXPECT_FALSE(InkMap(each.image).areas(each.corners.data(), screen).has_value()) << each.what;
  }

  // Wholly clear, it draws nothing at all; so does a quad wholly outside the clip.
  const InkMap clear{Image(320, 288)};
  const auto corners = Quad{100, 50, 420, 338}.corners();
  EXPECT_EQ(clear.areas(corners.data(), screen), std::vector<PixelRect>{});
  EXPECT_EQ(InkMap(stars).areas(corners.data(), {500, 500, 100, 100}), std::vector<PixelRect>{});
}

}  // namespace
}  // namespace pelundo::platform
