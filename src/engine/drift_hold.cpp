/*
 * Answers each call by comparing the exact place with the last one and with the one shown.
 */
#include "engine/drift_hold.h"

namespace pelundo {

Vec2 DriftHold::follow(Vec2 exact, const Affine& toScreen) {
  const auto pixels = [&](Vec2 way) { return glm::abs(toScreen.applyToVector(way)); };
  const Vec2 step = last_ ? pixels(exact - *last_) : Vec2{0};
  const bool moving = last_ && *last_ != exact;
  last_ = exact;
  const Vec2 off = pixels(shown_ - exact);
  const bool holds = moving && step.x < kMostStep && step.y < kMostStep && off.x < kMostOff && off.y < kMostOff;
  // The first call always lands here, because `last_` is still empty.
  if (!holds) shown_ = exact;
  return shown_;
}

}  // namespace pelundo
