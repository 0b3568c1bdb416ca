/*
 * Closes the gaps that hidden members leave in a line, by adding learned moves and growths to the
 * nodes that follow it, and takes them back when the members show again.
 */
#include "ui/layout/close_up.h"

namespace pelundo::layout {

void CloseUp::onCreate() {
  parts_.clear();
  followers_.clear();
  gather(node());
}

void CloseUp::gather(const Node& parent) {
  for (const Handle<Node>& child : parent.children()) {
    for (const Handle<Component>& component : child->components()) {
      if (auto* part = dynamic_cast<LineMember*>(component.get()); part && part->line == line_) {
        parts_.emplace_back(part);
      } else if (auto* follower = dynamic_cast<LineFollower*>(component.get()); follower && follower->line == line_) {
        followers_.emplace_back(follower);
      }
    }
    gather(child);
  }
}

// A member counts as shown as soon as one of its deciding parts is active in the tree; with none
// left, it is hidden.
std::vector<bool> CloseUp::hiddenMembers() const {
  std::vector<bool> hidden(members_, true);
  for (const Handle<LineMember>& part : parts_) {
    if (part && part->decides && part->node().activeInTree()) hidden[part->index] = false;
  }
  return hidden;
}

void CloseUp::onLateUpdate() {
  const std::vector<bool> hidden = hiddenMembers();
  for (const Handle<LineFollower>& follower : followers_) {
    // Acts only on a change, so a move of -30 takes x from 100 to 70 once, and back to 100 later.
    if (!follower || follower->applied == hidden[follower->index]) continue;
    follower->applied = hidden[follower->index];
    const float sign = follower->applied ? 1 : -1;
    Node& moved = follower->node();
    moved.setPosition(moved.position() + follower->move * sign);
    if (follower->grow != Vec2(0)) moved.setSize(moved.size() + follower->grow * sign);
  }
}

}  // namespace pelundo::layout
