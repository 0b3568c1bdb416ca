#pragma once

#include <optional>

#include "engine/visual.h"

namespace pelundo {

/// How a control stands towards the pointer. It changes what is drawn, and nothing that can be read back.
enum class Look : char { Normal, Hover, Pressed, Disabled };

/// Something that draws in its node's box.
class Widget : public Visual {
 public:
  float width() const { return node().size().x; }
  float height() const { return node().size().y; }
  void setWidth(float width) { node().setWidth(width); }
  void setHeight(float height) { node().setHeight(height); }
  void setColor(Color value) { color = value; }

  /// Set by the button that the widget lies in.
  Look look = Look::Normal;
};

/// The outermost panel around a node, or the top of its tree.
const Node& windowOf(const Node& node);

/// The room that a node and what is shown below it take, in its own space. A widget, a grid and a clipping panel
/// each answer for all that they hold.
std::optional<Rect> contentBounds(Node& node);
/// As above, without the node's own box.
std::optional<Rect> childBounds(const Node& node);

}  // namespace pelundo
