#include "hud/rows/push_stack.h"

#include <algorithm>
#include <vector>

#include "support/strings.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {

void PushStack::onUpdate() {
  std::vector<Node*> rows;
  for (const Handle<Node>& child : node().children()) {
    if (child != repair_) rows.push_back(child.get());
  }
  // A row that comes is the one to answer first.
  if (rows.size() > rowsSeen_) page_ = 0;
  rowsSeen_ = rows.size();

  const int cells = node().component<Grid>()->perLine() - (repair_ && repair_->active() ? 1 : 0);
  const int count = static_cast<int>(rows.size());
  const bool overflows = count > cells;
  const int perPage = std::max(1, overflows ? cells - 1 : cells);
  const int pages = (count + perPage - 1) / perPage;
  if (page_ >= pages) page_ = 0;
  const int last = count - perPage * page_;
  const int first = std::max(0, last - perPage);
  for (int index = 0; index < count; ++index) rows[index]->setActive(index >= first && index < last);

  counter_->setActive(overflows);
  if (overflows) counter_->get<Label>("numLab")->setText(concat("+", count - (last - first)));
}

void PushStack::bringForward(Node& row) {
  row.setSiblingIndex(node().childCount() - 1);
  page_ = 0;
}

}  // namespace pelundo
