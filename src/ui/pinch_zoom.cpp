/*
 * Eases a zoom value toward a goal that the wheel multiplies, or sets it straight from the spread
 * of two touches, keeping goal and starting spread between frames.
 */
#include "ui/pinch_zoom.h"

#include <cmath>

#include "engine/input_router.h"
#include "engine/stage.h"

namespace pelundo {
namespace {

constexpr float kSmallerStep = 0.8F;
constexpr float kLargerStep = 1.2F;
constexpr float kGlideRate = 20;
constexpr float kCloseEnough = 0.002F;

}  // namespace

bool PinchZoom::isPinching() { return stage().input().pointer().down && stage().input().secondTouch().down; }

float PinchZoom::follow(float zoom) {
  // A value other than the last one given was set elsewhere, so the old goal is dropped.
  if (zoom != lastGiven_) goal_ = zoom;
  return lastGiven_ = std::clamp(isPinching() ? pinched(zoom) : wheeled(zoom), least_, most_);
}

float PinchZoom::pinched(float zoom) {
  const InputRouter& input = stage().input();
  // At least 1, since 0 marks no pinch and is divided by.
  const float spread = std::max(1.0F, glm::distance(input.pointer().position, input.secondTouch().position));
  if (spreadAtStart_ == 0) {
    spreadAtStart_ = spread;
    zoomAtStart_ = zoom;
  }
  const float closer = std::pow(spread / spreadAtStart_, 3.0F);
  return goal_ = std::clamp(measure_ == Measure::Scale ? zoomAtStart_ * closer : zoomAtStart_ / closer, least_, most_);
}

float PinchZoom::wheeled(float zoom) {
  spreadAtStart_ = 0;
  const float notches = stage().input().wheel();
  const bool grows = (notches > 0) == (measure_ == Measure::Scale);
  goal_ = std::clamp(goal_ * std::pow(grows ? kLargerStep : kSmallerStep, std::abs(notches)), least_, most_);
  if (std::abs(goal_ - zoom) < kCloseEnough) return goal_;
  // Goes by time, not by frames: after 0.05 s, exp(-1), or 37% of the way, is left.
  return glm::mix(goal_, zoom, std::exp(-kGlideRate * stage().frameSeconds()));
}

}  // namespace pelundo
