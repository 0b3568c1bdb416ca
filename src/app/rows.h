#pragma once

// The rows of lists, and other small things that are made from a template and driven by a class.

#include "app/class_name.h"
#include "app/view.h"

namespace pelundo {

class Grid;

/// A row that fades in. An override of `onCreate` or `onStart` calls the one here.
class BaseItem : public View {
 protected:
  void onCreate() override;
  void onStart() override;
};

/// Where rows go: a node, or the node of a grid, a table or any other component.
class RowParent {
 public:
  RowParent(Node& node) : node_(node) {}
  RowParent(const Component& component) : node_(component.node()) {}
  template <class T>
  RowParent(const Handle<T>& handle) : RowParent(*handle) {}

  Node& node() const { return node_; }

 private:
  Node& node_;
};

/// A copy of the template as the last child of `parent`. Throws when there is no such template.
Handle<Node> addTemplate(std::string_view name, RowParent parent);

/// As `addRow`, from a template that is not named like the class.
template <class Row, class... Data>
Handle<Row> addRowFrom(std::string_view templateName, RowParent parent, Data&&... data) {
  const Handle<Row> row = addTemplate(templateName, parent)->attach<Row>();
  if constexpr (sizeof...(Data) > 0) row->initData(std::forward<Data>(data)...);
  return row;
}

/// Makes a row from the template of its class's name and gives any `data` to its `initData`:
///
///     addRow<ItemTaskWinTaskList>(taskList, task);
///
/// Under a hidden parent `onCreate` waits until the row is shown, so let `initData` reach its widgets by path.
template <class Row, class... Data>
Handle<Row> addRow(RowParent parent, Data&&... data) {
  return addRowFrom<Row>(className<Row>(), parent, std::forward<Data>(data)...);
}

/// Replaces the rows of `parent` by one for each record; `more` follows the record in every `initData`.
template <class Row, class Records, class... More>
List<Handle<Row>> fillRows(RowParent parent, const Records& records, const More&... more) {
  parent.node().destroyChildren();
  List<Handle<Row>> rows;
  for (const auto& record : records) rows.push_back(addRow<Row>(parent, record, more...));
  return rows;
}

/// The rows of this class that `parent` holds, in their order.
template <class Row>
List<Handle<Row>> rowsOf(RowParent parent) {
  List<Handle<Row>> rows;
  for (const Handle<Node>& child : parent.node().children()) {
    if (const Handle<Row> row = child->component<Row>()) rows.push_back(row);
  }
  return rows;
}

/// Makes `row` the chosen one of its list and unmarks the one chosen before, by their `choose(bool)`:
///
///     chooseRow(nowServerItem, slot);
template <class Row>
void chooseRow(Handle<Row>& chosen, Row& row) {
  if (chosen) chosen->choose(false);
  chosen = row;
  row.choose(true);
}

namespace IncClass {

/// Spreads as many columns as fit over the width of the view two levels up, less 20, each at least `cellWidth` wide
/// (0: as wide as they are now). At least one column.
void autoGrid(Grid& grid, int cellWidth);
/// Keeps the left and right edges of `item` at `distance` within those of `box`.
void setAutoAnchor(Node& item, Node& box, int distance);

/// Destroys every row at once.
inline void DisUiGrid(RowParent parent) { parent.node().destroyChildren(); }

}  // namespace IncClass
}  // namespace pelundo
