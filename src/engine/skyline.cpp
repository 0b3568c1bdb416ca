/*
 * Packs rectangles by keeping only the outline of what is placed, as steps from left to right.
 * `place` tries each step as a left edge, picks the best spot, then replaces the steps beneath
 * with one new step. The steps cover the full width without holes, which the search and the area
 * count both rely on.
 */
#include "engine/skyline.h"

#include <algorithm>

namespace pelundo {

Skyline::Skyline(int width, int height) : width_(width), height_(height), steps_{{.x = 0, .top = 0, .width = width}} {}

std::optional<platform::PixelRect> Skyline::place(int wide, int high) {
  if (wide <= 0 || high <= 0 || wide > width_ || high > height_) return std::nullopt;

  // Resting on the steps from `first` on: the highest of them, and the room left empty beneath.
  struct Rest {
    std::size_t first = 0;
    int top = 0;
    long long gap = 0;
  };
  std::optional<Rest> best;
  for (std::size_t first = 0; first < steps_.size() && steps_[first].x + wide <= width_; ++first) {
    int top = 0;
    for (std::size_t each = first; each < steps_.size() && steps_[each].x < steps_[first].x + wide; ++each) {
      top = std::max(top, steps_[each].top);
    }
    // Only a strictly better candidate replaces `best`, so among equals the leftmost stays.
    if (top + high > height_ || (best && top > best->top)) continue;
    long long gap = 0;
    for (std::size_t each = first; each < steps_.size() && steps_[each].x < steps_[first].x + wide; ++each) {
      const int end = std::min(steps_[each].x + steps_[each].width, steps_[first].x + wide);
      // The empty area shut in beneath decides between spots at one height. Resting at 10 over a
      // step at 4 that is 5 wide wastes 6 * 5 = 30.
      gap += static_cast<long long>(top - steps_[each].top) * (end - steps_[each].x);
    }
    if (!best || top < best->top || gap < best->gap) best = Rest{first, top, gap};
  }
  if (!best) return std::nullopt;

  const int left = steps_[best->first].x;
  const int right = left + wide;
  const int newTop = best->top + high;
  // The steps beneath give way to one new step; one that reaches beyond the right edge keeps what is left of it.
  auto covered = steps_.begin() + static_cast<std::ptrdiff_t>(best->first);
  auto beyond = covered;
  for (; beyond != steps_.end() && beyond->x < right; ++beyond) {
    const int end = std::min(beyond->x + beyond->width, right);
    // Counts everything between old and new outline, including gaps that can no longer be filled.
    areaTaken_ += static_cast<long long>(newTop - beyond->top) * (end - beyond->x);
  }
  // Copied before the erase. `beyond` is past `covered`, since the first step always lies left of
  // `right`, so there is a previous step.
  Step remnant = *std::prev(beyond);
  const bool keepsRemnant = remnant.x + remnant.width > right;
  // A step from 30 that is 50 wide, cut at 60, leaves 30 + 50 - 60 = 20 from 60 on. Zero or less
  // means nothing is left.
  remnant.width = remnant.x + remnant.width - right;
  remnant.x = right;
  auto at = steps_.erase(covered, beyond);
  at = steps_.insert(at, Step{.x = left, .top = newTop, .width = wide});
  if (keepsRemnant) steps_.insert(std::next(at), remnant);

  // Neighbours at one height are one step.
  std::vector<Step> merged;
  merged.reserve(steps_.size());
  for (const Step& step : steps_) {
    if (!merged.empty() && merged.back().top == step.top) {
      merged.back().width += step.width;
    } else {
      merged.push_back(step);
    }
  }
  steps_ = std::move(merged);
  return platform::PixelRect{left, best->top, wide, high};
}

// Rounds up: an area of 250 on a width of 100 gives 349 / 100 = 3 rows.
int Skyline::rowsTaken() const { return static_cast<int>((areaTaken_ + width_ - 1) / width_); }

}  // namespace pelundo
