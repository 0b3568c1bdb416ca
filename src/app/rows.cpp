/*
 * Fades rows in, copies templates under a parent and fits grids and anchors to the room they have.
 */
#include "app/rows.h"

#include "engine/tween.h"
#include "ui/anchors.h"
#include "ui/grid.h"
#include "ui/templates.h"

namespace pelundo {

constexpr float kRowFadeSeconds = 0.3F;

void BaseItem::onCreate() { node().setAlpha(0); }

void BaseItem::onStart() { tween::fade(node(), 1, kRowFadeSeconds); }

Handle<Node> addTemplate(std::string_view name, RowParent parent) { return templates::make(name, parent.node()); }

void IncClass::autoGrid(Grid& grid, int cellWidth) {
  constexpr float kListMargin = 20;
  grid.reposition();
  // A list's grid lies in its content, which lies in the view that shows it.
  const Handle<Node> content = grid.node().parent();
  const Handle<Node> view = content ? content->parent() : nullptr;
  const float room = (view ? view->size().x : grid.node().size().x) - kListMargin;
  // In a view 660 wide the room is 640, so cells of 200 give 3 columns, each then widened to about
  // 213.3 to fill the line. A room narrower than one cell still gets one column.
  const int columns = std::max(1, floorToInt(ratio(room, cellWidth > 0 ? cellWidth : grid.cellWidth())));
  grid.setPerLine(columns);
  grid.setCellWidth(room / columns);
  grid.reposition();
}

void IncClass::setAutoAnchor(Node& item, Node& box, int distance) { stretchAcross(item, box, distance); }

}  // namespace pelundo
