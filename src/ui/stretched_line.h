#pragma once

#include <limits>

#include "support/geometry.h"

namespace pelundo {

class Node;

/// Lays a node whose pivot is at its left from one point of its parent's space towards another: a route, a beam.
void stretchLine(Node& line, Vec2 from, Vec2 to, float longest = std::numeric_limits<float>::max());

}  // namespace pelundo
