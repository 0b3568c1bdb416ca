#pragma once

// The arithmetic that units and missiles steer by. Headings are degrees from 0 up to 360.

#include <cmath>

#include "support/geometry.h"

namespace pelundo {

inline float squaredDistance(Vec2 from, Vec2 to) { return glm::dot(to - from, to - from); }

inline float asHeading(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

/// The shorter way round: 1 anticlockwise, -1 clockwise.
inline int turnDirection(float from, float to) {
  const float turn = to - from;
  return turn > 180 || (turn < 0 && turn > -180) ? -1 : 1;
}

/// From 0 to 180.
inline float degreesApart(float from, float to) { return 180 - std::abs(180 - std::abs(to - from)); }

/// `direction` turned anticlockwise by at most a quarter of a radian. The series is as exact as a float there, and
/// costs less than the sine and cosine.
inline Vec2 turnedSlightly(Vec2 direction, float radians) {
  const float square = radians * radians;
  const float cosine = 1 - square / 2 * (1 - square / 12 * (1 - square / 30));
  const float sine = radians * (1 - square / 6 * (1 - square / 20 * (1 - square / 42)));
  return {direction.x * cosine - direction.y * sine, direction.x * sine + direction.y * cosine};
}

/// Whether something that covers `speed` in a step is as near to `goal` as it will get.
inline bool hasArrived(Vec2 position, Vec2 goal, float speed) {
  constexpr float kSlack = 1.1F;
  return squaredDistance(position, goal) < speed * speed * kSlack;
}

}  // namespace pelundo
