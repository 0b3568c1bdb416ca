#pragma once

#include "engine/component.h"

namespace pelundo {

class DrawList;
struct DrawState;

/// A component that draws while it is active and enabled. A node's visuals draw before its children.
class Visual : public Component {
 public:
  /// Draws in the node's own space, and must not change the tree.
  virtual void draw(DrawList& list, const DrawState& state) = 0;

  Color color;

 private:
  Visual* asVisual() final { return this; }
};

}  // namespace pelundo
