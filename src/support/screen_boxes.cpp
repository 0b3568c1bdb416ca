/*
 * Answers whether boxes overlap a stored set, using vertical strips of the screen to limit the
 * comparisons. Boxes are added first and `index` then files them by column; `meetsAny` searches
 * the columns, then the boxes added since.
 */
#include "support/screen_boxes.h"

#include <algorithm>
#include <cmath>

namespace pelundo {

void ScreenBoxes::clear() {
  boxes_.clear();
  for (std::vector<std::uint32_t>& column : columns_) column.clear();
  indexed_ = 0;
}

void ScreenBoxes::index(float width) {
  for (std::vector<std::uint32_t>& column : columns_) column.clear();
  // There is at least one column, as `columnsOf` subtracts 1 from their number. The resize must
  // come before the loop, which calls it.
  columns_.resize(static_cast<std::size_t>(std::max(1.0F, std::ceil(width / kColumn))));
  indexed_ = boxes_.size();
  for (std::size_t place = 0; place < indexed_; ++place) {
    const auto [first, last] = columnsOf(boxes_[place]);
    for (std::size_t column = first; column <= last; ++column) {
      columns_[column].push_back(static_cast<std::uint32_t>(place));
    }
  }
}

bool ScreenBoxes::meetsAny(const List<Rect>& boxes) const {
  if (boxes_.empty()) return false;
  return boxes.any([&](const Rect& box) {
    // Before the first `index` there are no columns to look in.
    if (indexed_ > 0) {
      const auto [first, last] = columnsOf(box);
      for (std::size_t column = first; column <= last; ++column) {
        for (const std::uint32_t place : columns_[column]) {
          if (box.overlaps(boxes_[place])) return true;
        }
      }
    }
    return std::any_of(boxes_.begin() + static_cast<std::ptrdiff_t>(indexed_), boxes_.end(),
                       [&](const Rect& theirs) { return box.overlaps(theirs); });
  });
}

std::pair<std::size_t, std::size_t> ScreenBoxes::columnsOf(const Rect& box) const {
  const auto columnOf = [&](float x) {
    if (!(x > 0)) return std::size_t{0};
    // The cap comes before the cast, since a float too large for the integer type would be
    // undefined. A box from x 100 to 200 spans columns 1 to 3.
    return static_cast<std::size_t>(std::min(x / kColumn, static_cast<float>(columns_.size() - 1)));
  };
  return {columnOf(std::min(box.min.x, box.max.x)), columnOf(std::max(box.min.x, box.max.x))};
}

}  // namespace pelundo
