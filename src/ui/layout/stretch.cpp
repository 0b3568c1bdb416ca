/*
 * Hands the growth of a resized node down to its elastic descendants, each of which moves and
 * grows by its own share.
 */
#include "ui/layout/stretch.h"

#include "engine/stage.h"

namespace pelundo::layout {
namespace {

void stretchChildren(const Node& parent, Vec2 growth) {
  for (const Handle<Node>& child : parent.children()) {
    if (const Handle<Elastic> elastic = child->component<Elastic>()) {
      child->setPosition(child->position() + elastic->move * growth);
      child->setSize(child->size() + elastic->grow * growth);
    }
    // A child with its own Stretch passes on its own growth; going further here would shift its
    // descendants twice.
    if (!child->component<Stretch>()) stretchChildren(child, growth);
  }
}

}  // namespace

void Stretch::onResize() {
  const Vec2 growth = node().size() - std::exchange(size_, node().size());
  if (growth != Vec2(0)) stretchChildren(node(), growth);
}

void Stretch::followScreen() {
  if (followsScreen_) node().setSize(stage().screen().size);
}

}  // namespace pelundo::layout
