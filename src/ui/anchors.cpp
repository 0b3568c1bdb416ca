/*
 * Keeps nodes placed against the screen or another node's box. A screen placement is redone when
 * the screen's size differs from the one last used, while ties are worked out afresh at each
 * update: the target's box is brought into the parent's space, each axis is solved by itself, and
 * the result becomes the node's size and position.
 */
#include "ui/anchors.h"

#include "engine/stage.h"

namespace pelundo {
namespace {

using Tie = std::optional<EdgeAnchor::Tie>;

/// Moves `box` along one axis to meet the ties there.
void applyTies(Rect& box, int axis, const Tie& low, const Tie& high, const Rect& target) {
  const auto placeOf = [&](const Tie& tie) { return target.min[axis] + target.size()[axis] * tie->at + tie->offset; };
  const float length = box.size()[axis];
  if (!low && !high) return;
  box.min[axis] = low ? placeOf(low) : placeOf(high) - length;
  // The low edge wins where ties cross: low at 10 and high at 4 give a box from 10 to 10, not a
  // negative length.
  box.max[axis] = high ? std::max(placeOf(high), box.min[axis]) : box.min[axis] + length;
}

}  // namespace

void ScreenAnchor::setOffset(Vec2 offset) {
  offset_ = offset;
  place();
}

void ScreenAnchor::follow() {
  if (stage().screen().size != placedFor_) place();
}

void ScreenAnchor::place() {
  placedFor_ = stage().screen().size;
  node().setPosition(side_ * placedFor_ / 2.0F + offset_);
}

void EdgeAnchor::tieAcross(float inset) {
  left = Tie{0, inset};
  right = Tie{1, -inset};
}

void EdgeAnchor::tieAllRound(float inset) {
  tieAcross(inset);
  bottom = left;
  top = right;
}

Rect EdgeAnchor::targetBox() const {
  const Node& parent = *node().parent();
  if (toScreen) return parent.toScreen().inverse().apply(Rect{Vec2{0}, stage().screen().pixels});
  return target ? (parent.toWorld().inverse() * target->toWorld()).apply(target->box()) : parent.box();
}

void EdgeAnchor::update() {
  // An empty handle with a ticket once had a target; the node then stays where it is instead of
  // taking its parent for target.
  const bool targetHasGone = !target && target.ticket() != Ticket{};
  if (!node().parent() || targetHasGone) return;
  const Rect to = targetBox();
  Rect box{node().position() + node().box().min, node().position() + node().box().max};
  applyTies(box, 0, left, right, to);
  applyTies(box, 1, bottom, top, to);

  // Rounding in the transforms must not make the node lay itself out again on every frame.
  constexpr float kNoticeable = 0.05F;
  if (glm::distance(box.size(), node().size()) > kNoticeable) node().setSize(box.size());
  node().setPosition(box.min + box.size() * node().pivot());
}

void stretchOverScreen(Node& node) {
  EdgeAnchor& anchor = *node.ensure<EdgeAnchor>();
  anchor.toScreen = true;
  anchor.tieAllRound();
  anchor.update();
}

void stretchAcross(Node& node, Node& target, float inset) {
  EdgeAnchor& anchor = *node.ensure<EdgeAnchor>();
  anchor.toScreen = false;
  anchor.target = target;
  // Ties already set on the upright axis stay in force.
  anchor.tieAcross(inset);
  anchor.update();
}

}  // namespace pelundo
