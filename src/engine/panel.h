#pragma once

#include <string>

#include "engine/component.h"

namespace pelundo {

/// Groups what lies below its node for drawing and for the pointer. A fully transparent panel takes no hits.
///
/// Outermost panels (windows, scene layers) draw whole, by depth and then in tree order. A panel inside another stays
/// within it: there its depth counts before any node's, and with depth 0 it simply draws in tree order.
class Panel final : public Copyable<Panel> {
 public:
  explicit Panel(int depth = 0) : depth(depth) {}

  int depth;
  /// Cuts drawing and hits to the node's box.
  bool clips = false;
  /// Marks a box inside a window: the path, from this node, of the control that closes it. While the box shows, the
  /// back key presses that control rather than closing the window.
  std::string closer;
  /// Shows this panel in place of the camera it would inherit, and makes it an outermost one.
  Handle<Camera> camera;
  /// An outermost panel whose node's own alpha is below 1, as a window's while it fades in, fades as one sheet: what
  /// it holds is drawn at full alpha into a picture, which is shown at that alpha.
  bool fadesWhole = false;

 private:
  Panel* asPanel() override { return this; }
};

}  // namespace pelundo
