#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "support/geometry.h"

namespace pelundo::layout {

enum Axis { kAcross, kDown };

enum class Flow { Stack, Row, Column, Cells };

/// How long a box wants to be along one axis.
struct Length {
  enum class Kind {
    Stretch,  ///< All the room across its parent's flow; its natural length along it.
    Hug,      ///< Its natural length.
    Fill,     ///< All the room across the flow; `value` shares of what is left along it.
    Fixed,    ///< `value` pixels.
    Part,     ///< The fraction `value` of its parent.
  };
  Kind kind = Kind::Stretch;
  float value = 0;
};

/// Room kept free before (left, top) and after (right, bottom) something.
struct Edges {
  Vec2 before{0};
  Vec2 after{0};

  float total(Axis axis) const { return before[axis] + after[axis]; }
};

/// A rectangle that arranges the rectangles inside it. Positions run right and down from the root's top left corner;
/// an alignment is 0 for the start, 0.5 for the middle and 1 for the end.
struct Box {
  std::array<Length, 2> length;
  Vec2 minimum{0};
  Edges margin;
  /// Its own alignment across its parent's flow.
  std::optional<float> self;
  /// Takes it out of the flow and aligns it within its parent.
  std::optional<Vec2> place;
  /// Takes it out of the flow and moves it from `place`, or moves its `pivot` from its parent's middle.
  std::optional<Vec2> offset;
  Vec2 pivot{0.5F};
  /// It is placed on the root, whatever box it is written in.
  bool overRoot = false;

  Flow flow = Flow::Stack;
  Edges padding;
  Vec2 gap{0};
  std::optional<float> align;
  float justify = 0;
  bool spread = false;
  int columns = 1;
  /// The size of each cell of Flow::Cells; 0 shares the width out, or takes the tallest child's height.
  Vec2 cell{0};
  /// The children may be longer than the box, as in a scroll view.
  bool scrolls = false;
  /// The natural length of what the box itself shows. Heights are asked for once `size.x` is known.
  std::function<float(Axis axis, float width)> content;
  std::vector<Box> children;

  Vec2 natural{0};
  Vec2 position{0};
  Vec2 size{0};
  /// By how much the children exceed the box.
  Vec2 overflow{0};

  bool isInFlow() const { return !place && !offset && !overRoot; }
};

/// Finds `natural` for the whole tree. Arrange across before measuring down: wrapped text depends on its width.
void measure(Box& box, Axis axis);
/// Finds `natural` for this box alone, from its children's: after one of them has changed.
void measureItself(Box& box, Axis axis);
/// Finds `position`, `size` and `overflow` for the whole tree, given the root's length.
void arrange(Box& root, Axis axis, float length);

}  // namespace pelundo::layout
