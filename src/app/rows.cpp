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
  const float room = grid.node().size().x;
  const int columns = std::max(1, floorToInt(ratio(room, cellWidth > 0 ? cellWidth : grid.cellWidth())));
  grid.setPerLine(columns);
  grid.setCellWidth(room / columns);
  grid.reposition();
}

void IncClass::setAutoAnchor(Node& item, Node& box, int distance) { stretchAcross(item, box, distance); }

}  // namespace pelundo
