#pragma once

#include <algorithm>
#include <cmath>

#include "support/geometry.h"

namespace pelundo {

/// The zoom of the fortress map, kept within 0.3 and 1: a wheel notch changes it by a fifth, and a pinch follows the
/// cube of the change in the fingers' distance since the pinch began. The first moving frame of a pinch only notes
/// where the fingers are.
struct FortZoom {
  static constexpr float kLeast = 0.3F;
  static constexpr float kMost = 1.0F;

  static float clamp(float scale) { return std::clamp(scale, kLeast, kMost); }

  static float wheeled(float scale, float notches) {
    if (notches == 0) return scale;
    return clamp(scale * (notches > 0 ? 1.2F : 0.8F));
  }

  /// A frame with both fingers moving.
  float pinched(float scale, Vec2 first, Vec2 second) {
    const float now = glm::distance(first, second);
    const float ratio = now > 0 ? glm::distance(oldPosition1, oldPosition2) / now : 0;
    if (ratio > 0.01F) scale = clamp(oldMapSize / (ratio * ratio * ratio));
    if (oldPosition1 == oldPosition2) {
      oldPosition1 = first;
      oldPosition2 = second;
    }
    return scale;
  }

  /// A frame with fewer than two fingers down.
  void release(float scale) {
    oldPosition1 = oldPosition2 = Vec2{0};
    oldMapSize = scale;
  }

  Vec2 oldPosition1{0};
  Vec2 oldPosition2{0};
  float oldMapSize = 1;
};

}  // namespace pelundo
