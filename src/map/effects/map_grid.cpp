/*
 * Draws the coordinate lines and the border of the area, straight from the current size and zoom
 * on every call. The clip is turned back into map coordinates first, so the loop visits just the
 * lines in sight.
 */
#include "map/effects/map_grid.h"

#include "app/state/screen.h"
#include "app/state/world.h"
#include "engine/draw_list.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

constexpr float kNearSpacing = 200;
constexpr float kFarSpacing = 1000;
constexpr float kFarFromZoom = 3;
constexpr Color kLineColor{110, 160, 230, 22};
constexpr Color kBorderColor{63, 208, 255, 140};

}  // namespace

void MapGrid::draw(DrawList& list, const DrawState& state) {
  const Rect area{Vec2{0}, {Common::MapWidth, Common::MapHeight}};
  const Rect seen = area.intersected(state.toScreen.inverse().apply(state.clip));
  if (seen.empty()) return;
  const float spacing = Common::mapSize < kFarFromZoom ? kNearSpacing : kFarSpacing;
  for (const int axis : {0, 1}) {
    const auto drawLine = [&](float at, float width, Color color) {
      Rect line = seen;
      // Scaling by mapSize keeps the width steady on the screen: at 2, a line of width 1 covers 2
      // map units.
      line.min[axis] = at - width * Common::mapSize / 2;
      line.max[axis] = at + width * Common::mapSize / 2;
      list.fill(state, line, {color});
    };
    // With 250 to 900 in sight and a spacing of 200, the index runs from 2 to 4, for lines at 400,
    // 600 and 800.
    for (int index = ceilToInt(seen.min[axis] / spacing); index <= floorToInt(seen.max[axis] / spacing); ++index) {
      drawLine(static_cast<float>(index) * spacing, 1, kLineColor);
    }
    drawLine(area.min[axis], 2, kBorderColor);
    drawLine(area.max[axis], 2, kBorderColor);
  }
}

}  // namespace pelundo
