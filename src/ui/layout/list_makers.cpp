/*
 * Reads the attributes of lists into an Arrangement or a ScrollView on the node, and sets the
 * box's defaults to match. Grid and table share one reading of direction, gap and alignment. The
 * component and the box each get their own figures, so a change to how a list is laid out has to
 * reach both.
 */
#include <algorithm>

#include "support/numbers.h"
#include "ui/grid.h"
#include "ui/layout/makers.h"
#include "ui/scroll_view.h"

namespace pelundo::layout {
namespace {

using Direction = Arrangement::Direction;

/// A cell's width and height; "fill" and "hug" give 0.
Vec2 cellOf(const Settings& settings) {
  const std::vector<std::string> sides = settings.measures("cell");
  if (sides.empty()) return Vec2(0);
  const auto lengthOf = [&](const std::string& word) {
    const std::optional<double> length = word == "fill" || word == "hug" ? 0 : tryParseDouble(word);
    // One word serves both sides, so "48" gives 48 by 48; a third word is refused on the first
    // call.
    if (!length || sides.size() > 2) settings.refuse("cell", "a width and a height, each in pixels, fill or hug");
    return static_cast<float>(*length);
  };
  return {lengthOf(sides.front()), lengthOf(sides.back())};
}

Arrangement arrangementOf(const Settings& settings) {
  Arrangement arrangement;
  arrangement.direction =
      settings.choice<Direction>("direction", {{"down", Direction::Down}, {"right", Direction::Right}})
          .value_or(Direction::Down);
  arrangement.perLine = settings.whole("per-line", 1);
  arrangement.gap = settings.pair("gap");

  // Points count y from the top, hence the flip below: by default a downward list starts at (0, 0)
  // and gets the alignment (0, 1).
  const Vec2 corner = settings.point("from").value_or(Vec2(0, arrangement.direction == Direction::Down ? 0 : 0.5F));
  arrangement.align = {corner.x, 1 - corner.y};
  settings.text("sample");
  return arrangement;
}

}  // namespace

void makeCells(const Making& making) {
  making.box.columns = making.settings.whole("columns", 2);
  if (making.box.columns < 1) making.settings.refuse("columns", "1 or more");
  making.box.cell = cellOf(making.settings);
  makeFrame(making);
}

void makeGrid(const Making& making) {
  const Settings& settings = making.settings;
  Arrangement arrangement = arrangementOf(settings);
  const bool runsDown = arrangement.direction == Direction::Down;
  const Vec2 cell = cellOf(settings);
  const std::vector<std::string> sides = settings.measures("cell");
  arrangement.fill = std::ranges::count(sides, "fill") > 0;
  // The gap is added only to sides that have a length: a cell of 100 by 0 with a gap of 8 becomes
  // 108 by 0. The box keeps the bare cell.
  arrangement.cell = cell + arrangement.gap * glm::sign(cell);
  if (runsDown && cell.x > 0 && !settings.has("per-line")) arrangement.perLine = 0;
  making.node->attach<Grid>()->setArrangement(arrangement);

  const int written = static_cast<int>(settings.element().children.size());
  const int perLine = std::max(arrangement.perLine, 1);
  // Sideways, the columns are the lines needed, rounded up: 7 children at 3 per line give (7 + 2)
  // / 3 = 3. The floors of 1 cover a perLine of 0 and a list without children.
  making.box.columns = runsDown ? perLine : std::max((written + perLine - 1) / perLine, 1);
  making.box.cell = cell;
  making.box.minimum = cell;
  making.box.scrolls = arrangement.perLine == 0 || settings.text("size") == "fill";
}

void makeTable(const Making& making) {
  Arrangement arrangement = arrangementOf(making.settings);
  const bool runsDown = arrangement.direction == Direction::Down;
  arrangement.fill = making.settings.flag("stretch", runsDown);
  making.node->attach<Table>()->setArrangement(arrangement);
  making.box.flow = runsDown ? Flow::Column : Flow::Row;
  making.box.scrolls = making.settings.text("size") == "fill";
}

void makeScrolling(const Making& making) {
  using Axes = ScrollView::Axes;
  const Settings& settings = making.settings;
  ScrollView& view = making.node->attach<ScrollView>();
  // Needs "scroll" on the element, since choice gives no value without it.
  view.axes =
      *settings.choice<Axes>("scroll", {{"down", Axes::Vertical}, {"right", Axes::Horizontal}, {"both", Axes::Both}});
  view.emptyNote = settings.wording("empty");
  view.bounded = settings.flag("bounded", true);
  view.momentum = settings.number("momentum", view.momentum);
  making.box.scrolls = true;
}

}  // namespace pelundo::layout
