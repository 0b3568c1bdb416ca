#include "ui/layout/close_up.h"

#include <numeric>

namespace pelundo::layout {

void CloseUp::onCreate() {
  members_.clear();
  gather(node());
}

void CloseUp::gather(const Node& parent) {
  for (const Handle<Node>& child : parent.children()) {
    for (const Handle<Component>& component : child->components()) {
      auto* member = dynamic_cast<LineMember*>(component.get());
      if (member && member->line == line_) members_.emplace_back(member);
    }
    gather(child);
  }
}

std::vector<float> CloseUp::freedLengths() const {
  std::vector<float> freed = line_->lengths;
  for (const Handle<LineMember>& member : members_) {
    if (member && member->decides && member->node().activeInTree()) freed[member->index] = 0;
  }
  return freed;
}

void CloseUp::onLateUpdate() {
  const std::vector<float> freed = freedLengths();
  const float total = std::accumulate(freed.begin(), freed.end(), 0.0F);
  for (const Handle<LineMember>& member : members_) {
    if (!member) continue;
    const float before = std::accumulate(freed.begin(), freed.begin() + static_cast<ptrdiff_t>(member->index), 0.0F);
    const float shift = total * line_->justify - before;
    Node& moved = member->node();
    moved.setPosition(moved.position() + line_->direction * (shift - std::exchange(member->shift, shift)));
  }
}

}  // namespace pelundo::layout
