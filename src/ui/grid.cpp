/*
 * Sets out a node's shown children in lines, either in equal cells or each in the room it needs.
 * Setters merely mark the layout as changed; bounds() then redoes it through reposition(), which
 * calls the subclass's place(), or returns the rectangle kept from last time. Both ways of placing
 * measure the children first, have blockOf() align the whole in the node's box and then move each
 * child, counting from the block's top left.
 */
#include "ui/grid.h"

#include "support/numbers.h"
#include "ui/widget.h"

namespace pelundo {
namespace {

/// Lets a row of cells that fits exactly survive rounding.
constexpr float kFitTolerance = 0.01F;

/// A rectangle of the child's own space, as it lies around the child's position.
Rect aroundPosition(const Node& child, const Rect& own) {
  // Measured from the child's position, so that moving the child leaves the result alone: a box
  // from 90 to 130 about position 100 gives -10 to 30.
  const Rect placed = child.toParent().apply(own);
  return {placed.min - child.position(), placed.max - child.position()};
}

Rect footprintOf(Node& child) { return aroundPosition(child, contentBounds(child).value_or(Rect{})); }

/// The point that lies `offset` right of and below the top left of `block`.
Vec2 fromTopLeft(const Rect& block, Vec2 offset) { return {block.min.x + offset.x, block.max.y - offset.y}; }

}  // namespace

void Arranger::setArrangement(const Arrangement& arrangement) {
  if (std::exchange(arrangement_, arrangement) != arrangement) changed_ = true;
}

void Arranger::setPerLine(int count) {
  if (std::exchange(arrangement_.perLine, count) != count) changed_ = true;
}

void Arranger::reposition() {
  // Cleared first, so that a change reported during placing still leads to another round.
  changed_ = false;
  const std::vector<Node*> shown = shownChildren();
  bounds_ = shown.empty() ? std::nullopt : std::optional(place(shown));
  // Rows placed beyond the box, as a long list's are, are judged by a clip one by one: the box alone may lie far out of
  // sight while rows are in it.
  if (bounds_ && !node().box().contains(*bounds_)) node().overflows = true;
}

std::optional<Rect> Arranger::bounds() {
  if (changed_ || isStale()) reposition();
  return bounds_;
}

std::vector<Node*> Arranger::shownChildren() const {
  std::vector<Node*> shown;
  for (const Handle<Node>& child : node().children()) {
    if (child->active()) shown.push_back(child.get());
  }
  return shown;
}

// A block too large for the box starts at its top left, from where it can be scrolled.
Rect Arranger::blockOf(Vec2 size) const {
  const Rect box = node().box();
  const Vec2 spare = box.size() - size;
  // In a box 100 high, a block of 150 has -50 to spare; aligned at 1, its bottom lies 50 below the
  // box's and the tops meet.
  const Vec2 align{spare.x < 0 && box.width() > 0 ? 0 : arrangement_.align.x,
                   spare.y < 0 && box.height() > 0 ? 1 : arrangement_.align.y};
  const Vec2 corner = box.min + spare * align;
  return {corner, corner + size};
}

void Arranger::stretch(Node& child, float length) const {
  if (!arrangement_.fill || length <= 0) return;
  Vec2 size = child.size();
  size[acrossAxis()] = length;
  child.setSize(size);
}

void Grid::setCellWidth(float width) {
  Arrangement changed = arrangement();
  changed.cell.x = width;
  setArrangement(changed);
}

int Grid::perLine() const {
  const Arrangement& rules = arrangement();
  if (rules.perLine > 0) return rules.perLine;
  const int across = acrossAxis();
  float cell = rules.cell[across];
  if (cell <= 0 && count() > 0) cell = node().child(0)->size()[across] + rules.gap[across];
  // The last cell needs no gap after it, so one is added to the room: 320 wide with gap 10 and
  // step 110 gives 330 / 110 = 3.
  return std::max(1, floorToInt(ratio(node().size()[across] + rules.gap[across], cell) + kFitTolerance));
}

Vec2 Grid::step(const std::vector<Node*>& shown) const {
  const Arrangement& rules = arrangement();
  Vec2 largest{0};
  for (const Node* child : shown) largest = glm::max(largest, aroundPosition(*child, child->box()).size());

  // A side with no cell size takes the largest child plus the gap.
  Vec2 step = glm::mix(largest + rules.gap, rules.cell, glm::bvec2(rules.cell.x > 0, rules.cell.y > 0));
  const int across = acrossAxis();
  const float room = node().size()[across];
  if (room > 0 && (rules.cell[across] <= 0 || rules.perLine <= 0))
    step[across] = (room + rules.gap[across]) / perLine();
  return step;
}

Rect Grid::place(const std::vector<Node*>& shown) {
  const Vec2 gap = arrangement().gap;
  const Vec2 pitch = step(shown);
  const int inLine = perLine();
  const int total = static_cast<int>(shown.size());
  const auto cellAt = [this](int across, int along) {
    return alongAxis() == 1 ? Vec2(across, along) : Vec2(along, across);
  };

  // Dividing rounds up: 7 children in lines of 3 make (7 + 2) / 3 = 3 lines. One gap comes off
  // because none follows the last cell.
  const Rect block = blockOf(cellAt(std::min(total, inLine), (total + inLine - 1) / inLine) * pitch - gap);
  for (int index = 0; index < total; ++index) {
    Node& child = *shown[index];
    stretch(child, (pitch - gap)[acrossAxis()]);
    const Vec2 middle = fromTopLeft(block, cellAt(index % inLine, index / inLine) * pitch + (pitch - gap) / 2.0F);
    // A child's position need not be its middle, so the distance between them is taken off.
    child.setPosition(middle - aroundPosition(child, child.box()).centre());
  }
  return block;
}

Rect Table::place(const std::vector<Node*>& shown) {
  const Vec2 gap = arrangement().gap;
  const int along = alongAxis();
  const int across = acrossAxis();
  const std::size_t inLine = std::max(arrangement().perLine, 1);

  measured_.clear();
  std::vector<Vec2> offsets;
  Vec2 pen{0};
  Vec2 size{0};
  for (Node* child : shown) {
    if (offsets.size() % inLine == 0 && !offsets.empty()) {
      pen[across] = 0;
      // The next line starts past the longest reach so far: growing down, heights 20 and 35 with
      // gap 5 put it at 40.
      pen[along] = size[along] + gap[along];
    }
    stretch(*child, (node().size()[across] + gap[across]) / inLine - gap[across]);
    // Taken after stretching, which may alter the footprint.
    const Vec2 taken = measured_.emplace_back(footprintOf(*child)).size();
    offsets.push_back(pen);
    size = glm::max(size, pen + taken);
    pen[across] += taken[across] + gap[across];
  }

  const Rect block = blockOf(size);
  for (std::size_t index = 0; index < shown.size(); ++index) {
    shown[index]->setPosition(fromTopLeft(block, offsets[index]) - fromTopLeft(measured_[index], Vec2{0}));
  }
  return block;
}

bool Table::isStale() {
  const std::vector<Node*> shown = shownChildren();
  // A differing number of children counts as stale too; shifts below the tolerance do not, or
  // rounding could cause placing again on every frame.
  return !shown.empty() && !std::ranges::equal(shown, measured_, [](Node* child, const Rect& before) {
    const Rect now = footprintOf(*child);
    return glm::distance(now.min, before.min) + glm::distance(now.max, before.max) < kFitTolerance;
  });
}

}  // namespace pelundo
