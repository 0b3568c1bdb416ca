/*
 * Measures the room that a node and its active descendants take, with contentBounds and
 * childBounds calling each other down the tree, and climbs the parents to find a node's window.
 */
#include "ui/widget.h"

#include "engine/panel.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

void include(std::optional<Rect>& bounds, const Rect& more) { bounds = bounds ? bounds->united(more) : more; }

bool answersForChildren(const Node& node) {
  if (node.component<Widget>()) return true;
  const Handle<Panel> panel = node.component<Panel>();
  return panel && panel->clips;
}

}  // namespace

const Node& windowOf(const Node& node) {
  const Handle<Node> parent = node.parent();
  const bool isOutermost = !parent || (node.component<Panel>() && !parent->componentAbove<Panel>());
  return isOutermost ? node : windowOf(*parent);
}

std::optional<Rect> childBounds(const Node& node) {
  if (const Handle<Arranger> arranger = node.component<Arranger>()) return arranger->bounds();
  std::optional<Rect> bounds;
  for (int index = 0; index < node.childCount(); ++index) {
    Node& child = *node.child(index);
    if (!child.active()) continue;
    // A child's bounds are in its own space, so toParent maps them before they are united. A child
    // with nothing to measure adds nothing.
    if (const auto own = contentBounds(child)) include(bounds, child.toParent().apply(*own));
  }
  return bounds;
}

std::optional<Rect> contentBounds(Node& node) {
  const Rect box = node.box();
  // A node with an empty box measures as its children alone.
  if (box.empty() || node.component<Arranger>()) return childBounds(node);
  if (answersForChildren(node)) return box;
  std::optional<Rect> bounds = childBounds(node);
  include(bounds, box);
  return bounds;
}

}  // namespace pelundo
