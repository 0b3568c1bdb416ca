#include "hud/rows/push_stack.h"

#include <algorithm>

#include "support/strings.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {
namespace {

bool holds(const std::vector<Handle<Node>>& list, const Node* row) {
  return std::ranges::any_of(list, [row](const Handle<Node>& each) { return each.get() == row; });
}

}  // namespace

// The newest stand at the column's top, which the rows fill from its foot, so they come last here.
std::vector<Node*> PushStack::rows() const {
  std::vector<Node*> found;
  for (const Handle<Node>& child : node().children()) {
    if (child != repair_) found.push_back(child.get());
  }
  std::ranges::reverse(found);
  return found;
}

void PushStack::admit(Node& row) {
  row.setSiblingIndex(repair_ && repair_->parent().get() == &node() ? repair_->siblingIndex() + 1 : 0);
}

int PushStack::cellsFor(int count) const {
  const int cells = node().component<Grid>()->perLine() - (repair_ && repair_->active() ? 1 : 0);
  return std::max(1, count > cells ? cells - 1 : cells);
}

void PushStack::onUpdate() {
  const std::vector<Node*> all = rows();
  const int count = static_cast<int>(all.size());
  const auto room = static_cast<std::size_t>(cellsFor(count));
  std::vector<Node*> arrived;
  std::vector<Node*> kept;
  for (Node* row : all) {
    if (!holds(seen_, row)) {
      arrived.push_back(row);
    } else if (holds(shown_, row)) {
      kept.push_back(row);
    }
  }
  const std::size_t answered = shown_.size() - kept.size();
  // Rows that come show above those shown; where they leave no room, the newest of those shown before give way, and
  // of many that come at once the newest show.
  if (arrived.size() >= room) {
    kept.clear();
    arrived.erase(arrived.begin(), arrived.end() - static_cast<std::ptrdiff_t>(room));
  } else if (kept.size() + arrived.size() > room) {
    kept.resize(room - arrived.size());
  }
  std::vector<Node*> showing = kept;
  showing.insert(showing.end(), arrived.begin(), arrived.end());
  const auto isShowing = [&](Node* row) { return std::ranges::find(showing, row) != showing.end(); };
  // The cells that answered rows leave go first to the nearest of those waiting above the rows shown, so that none of
  // these moves, and then to the nearest below them. All show where the column holds them all.
  const std::size_t wanted = all.size() <= room ? all.size() : std::min(room, showing.size() + answered);
  const auto top = showing.empty() ? all.end() : std::ranges::find(all, showing.back());
  for (auto at = top; at != all.end() && showing.size() < wanted; ++at) {
    if (!isShowing(*at)) showing.push_back(*at);
  }
  for (auto at = std::make_reverse_iterator(top); at != all.rend() && showing.size() < wanted; ++at) {
    if (!isShowing(*at)) showing.push_back(*at);
  }

  shown_.clear();
  seen_.clear();
  for (Node* row : all) {
    const bool shows = isShowing(row);
    row->setActive(shows);
    if (shows) shown_.push_back(Handle<Node>(row));
    seen_.push_back(Handle<Node>(row));
  }
  const int waiting = count - static_cast<int>(shown_.size());
  counter_->setActive(waiting > 0);
  if (waiting > 0) counter_->get<Label>("numLab")->setText(concat("+", waiting));
}

void PushStack::turn() {
  const std::vector<Node*> all = rows();
  if (all.empty()) return;
  const auto oldest = std::ranges::find_if(all, [this](Node* row) { return holds(shown_, row); });
  const auto room = static_cast<std::ptrdiff_t>(cellsFor(static_cast<int>(all.size())));
  // The page before the oldest shown, or after the oldest of all the newest again.
  const auto end = oldest == all.begin() || oldest == all.end() ? all.end() : oldest;
  const auto begin = end - std::min(room, end - all.begin());
  shown_.clear();
  for (auto at = begin; at != end; ++at) shown_.push_back(Handle<Node>(*at));
}

void PushStack::bringForward(Node& row) {
  if (holds(shown_, &row)) return;
  admit(row);
  std::erase_if(seen_, [&row](const Handle<Node>& each) { return each.get() == &row; });
}

}  // namespace pelundo
