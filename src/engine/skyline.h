#pragma once

#include <optional>
#include <vector>

#include "platform/image.h"

namespace pelundo {

/// Places rectangles of any size on a page, each as low as it can go and then as far left, resting on those placed
/// before. What lies under the outline that they make is taken; pictures of many heights share rows, where a row for
/// each height would leave most of a tall one empty.
class Skyline {
 public:
  Skyline(int width, int height);

  /// Where a rectangle of this size goes, or nothing if the page has no room for it.
  std::optional<platform::PixelRect> place(int wide, int high);

  /// The rows that what has been placed would fill if it lay packed from the top: the area under the outline over the
  /// page's width, rounded up.
  int rowsTaken() const;

 private:
  int width_;
  int height_;
  /// A stretch of the outline: from `x`, `width` pixels at a height of `top`, taken above it.
  struct Step {
    int x = 0, top = 0, width = 0;
  };
  /// The outline from the left edge to the right, with no two neighbours at one height.
  std::vector<Step> steps_;
  long long areaTaken_ = 0;
};

}  // namespace pelundo
