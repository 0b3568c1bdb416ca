#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/geometry.h"
#include "support/list.h"

namespace pelundo {

/// Boxes on the screen, with the places of those that reach into each column of it, so that a box looks only at those
/// that share a column with it: each of the names on a crowded map tests the HUD's buttons at every frame, and each
/// fleet under way every name.
class ScreenBoxes {
 public:
  bool empty() const { return boxes_.empty(); }
  void clear();
  void add(const Rect& box) { boxes_.push_back(box); }
  /// Puts each box in the columns that it spans over a screen `width` pixels across, once all are added.
  void index(float width);
  /// Whether one of `boxes` overlaps one of these. Boxes added since the last `index()` are each looked at.
  bool meetsAny(const List<Rect>& boxes) const;

 private:
  static constexpr float kColumn = 64;

  /// The first and the last column that a box spans, the first and the last reaching on beyond the screen. Two boxes
  /// that overlap share one, whichever way round their corners lie.
  std::pair<std::size_t, std::size_t> columnsOf(const Rect& box) const;

  std::vector<Rect> boxes_;
  std::vector<std::vector<std::uint32_t>> columns_;
  /// How many of the boxes, from the first, the columns hold.
  std::size_t indexed_ = 0;
};

}  // namespace pelundo
