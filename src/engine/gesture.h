#pragma once

#include "support/geometry.h"
#include "support/handle.h"

namespace pelundo {

class Node;

/// What the pointer does to a node. Positions are screen pixels; `Node::fromScreen` converts them.
///
/// `Enter`, `Leave` and `Click` go to the node that is hit. `Press`, `Release`, `DragStart` and `Wheel` go to it and
/// then up through its parents until one takes them. `Drag` and `DragEnd` go to whichever took the `DragStart`.
struct Gesture {
  enum class Kind { Enter, Leave, Press, Release, Click, DragStart, Drag, DragEnd, Wheel };

  Kind kind = Kind::Press;
  /// The node that was hit.
  Handle<Node> target;
  Vec2 position{};
  Vec2 pressPosition{};
  /// For `DragStart` the way since the press, for `Drag` since the last one (the first `Drag` repeats the way since
  /// the press), and for `Wheel` its notches.
  Vec2 delta{};

  bool isDrag() const { return kind == Kind::DragStart || kind == Kind::Drag || kind == Kind::DragEnd; }
};

}  // namespace pelundo
