/*
 * Lays out a tree of boxes, one axis at a time. measure() works from the leaves up and stores the
 * natural length of each box; arrange() then goes from the root down, turning those lengths into
 * positions, sizes and overflows. Both passes share their results through the boxes, so an axis
 * must be measured before it is arranged. Content is measured with the box's size across, so that
 * axis has to be arranged before the other is measured if the content depends on its width.
 */
#include "ui/layout/box.h"

#include <algorithm>

namespace pelundo::layout {
namespace {

using Kind = Length::Kind;

constexpr float kMiddle = 0.5F;

/// A stretch of one axis.
struct Span {
  float start = 0;
  float length = 0;

  // With 8 before and 20 in total, a span from 10 of length 100 becomes one from 18 of length 80.
  Span inset(const Edges& edges, Axis axis) const { return {start + edges.before[axis], length - edges.total(axis)}; }
};

bool flowsAlong(const Box& box, Axis axis) { return box.flow == (axis == kAcross ? Flow::Row : Flow::Column); }

float outerLength(const Box& box, Axis axis) { return box.natural[axis] + box.margin.total(axis); }

// The check also keeps count - 1 from wrapping round when there are no boxes.
float gapsBetween(size_t count, float gap) { return count > 1 ? static_cast<float>(count - 1) * gap : 0; }

std::vector<Box*> flowOf(Box& box) {
  std::vector<Box*> flow;
  for (Box& child : box.children) {
    if (child.isInFlow()) flow.push_back(&child);
  }
  return flow;
}

size_t cellsAlong(const Box& box, size_t count, Axis axis) {
  const auto columns = static_cast<size_t>(box.columns);
  // Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3. Across, the full number of
  // columns counts even if there are fewer children. It divides by the columns, so there must be
  // at least one.
  return axis == kAcross ? columns : (count + columns - 1) / columns;
}

float longestOf(const std::vector<Box*>& boxes, Axis axis) {
  float longest = 0;
  for (const Box* box : boxes) longest = std::max(longest, outerLength(*box, axis));
  return longest;
}

// Reads the natural lengths of the children, which must be measured by then.
float childrenLength(Box& box, Axis axis) {
  const std::vector<Box*> flow = flowOf(box);
  if (flowsAlong(box, axis)) {
    float total = gapsBetween(flow.size(), box.gap[axis]);
    for (const Box* child : flow) total += outerLength(*child, axis);
    return total;
  }
  float longest = longestOf(flow, axis);
  if (box.flow == Flow::Cells) {
    const size_t cells = cellsAlong(box, flow.size(), axis);
    const float each = box.cell[axis] > 0 ? box.cell[axis] : longest;
    return static_cast<float>(cells) * each + gapsBetween(cells, box.gap[axis]);
  }
  for (const Box& child : box.children) {
    // A stack also grows to hold children placed by a share of its room, but not those with an
    // offset or those laid over the root.
    if (box.flow == Flow::Stack && child.place && !child.offset && !child.overRoot) {
      longest = std::max(longest, outerLength(child, axis));
    }
  }
  return longest;
}

/// Places a tree along one axis.
class Arranger {
 public:
  Arranger(Axis axis, float rootLength) : axis_(axis), root_{0, rootLength} {}

  void put(Box& box, Span span) const {
    // Spans are handed down with their parent's start included, so positions are relative to the
    // root and not to the parent.
    box.position[axis_] = span.start;
    box.size[axis_] = span.length;
    // Reset before the children are placed, as the methods below set or raise it.
    box.overflow[axis_] = 0;
    const Span inner = span.inset(box.padding, axis_);
    if (flowsAlong(box, axis_)) {
      putInLine(box, inner);
    } else if (box.flow == Flow::Cells) {
      putInCells(box, inner);
    } else {
      putOnEachOther(box, inner);
    }
    for (Box& child : box.children) {
      // A free child is placed in the whole root, in this box with its padding if it has an
      // offset, or else inside the padding.
      if (!child.isInFlow()) putFreely(child, child.overRoot ? root_ : child.offset ? span : inner);
    }
  }

 private:
  float lengthIn(const Box& box, float room, bool mayStretch) const {
    const Length& length = box.length[axis_];
    if (length.kind == Kind::Part) return length.value * room;
    // Stretch takes the room only where the caller allows it, and otherwise falls back to the
    // natural length. Fill always takes it, though not less than the minimum.
    const bool takesAll = length.kind == Kind::Fill || (length.kind == Kind::Stretch && mayStretch);
    return takesAll ? std::max(room, box.minimum[axis_]) : box.natural[axis_];
  }

  bool isText(const Box& box) const { return axis_ == kAcross && box.length[axis_].kind != Kind::Fixed && box.content; }

  void putAligned(Box& box, Span room, std::optional<float> alignment) const {
    room = room.inset(box.margin, axis_);
    // A box without an alignment may stretch; if it does not, it is centred.
    float length = lengthIn(box, room.length, !alignment);
    // Content that is not of fixed width is held to the room. A room of 0 or less sets no limit.
    if (isText(box) && room.length > 0) length = std::min(length, room.length);
    // With a room of 100, a length of 60 and an alignment of 1, the box starts 40 in. A box longer
    // than its room gets a negative shift and sticks out before it.
    put(box, {room.start + (room.length - length) * alignment.value_or(kMiddle), length});
  }

  void putOnEachOther(Box& box, Span inner) const {
    for (Box* child : flowOf(box)) {
      putAligned(*child, inner, child->self ? child->self : box.align);
      if (box.flow == Flow::Stack) continue;
      // Read after putAligned(), which has just set the child's size.
      const float excess = child->size[axis_] + child->margin.total(axis_) - inner.length;
      box.overflow[axis_] = std::max(box.overflow[axis_], excess);
    }
  }

  void putFreely(Box& box, Span room) const {
    if (!box.offset) return putAligned(box, room, box.place ? std::optional((*box.place)[axis_]) : std::nullopt);
    room = room.inset(box.margin, axis_);
    const float length = lengthIn(box, room.length, false);
    // Without a place, the pivot lies on the middle of the room: in a room of 200, a box of 50
    // starts at 75 with a pivot of 0.5 and at 100 with a pivot of 0.
    const float start =
        box.place ? (room.length - length) * (*box.place)[axis_] : room.length * kMiddle - length * box.pivot[axis_];
    put(box, {room.start + start + (*box.offset)[axis_], length});
  }

  void putInCells(Box& box, Span inner) const {
    const std::vector<Box*> flow = flowOf(box);
    if (flow.empty()) return;
    const size_t cells = cellsAlong(box, flow.size(), axis_);
    const float gaps = gapsBetween(cells, box.gap[axis_]);
    // For 3 columns with gaps of 10 in a length of 320, each gets (320 - 20) / 3 = 100. Rows do
    // not share the height but take that of the tallest child.
    const float shared = (inner.length - gaps) / static_cast<float>(cells);
    const float unset = axis_ == kAcross ? shared : longestOf(flow, axis_);
    const float each = box.cell[axis_] > 0 ? box.cell[axis_] : unset;
    const float spare = inner.length - gaps - each * static_cast<float>(cells);
    box.overflow[axis_] = std::max(0.0F, -spare);
    const float start = inner.start + std::max(0.0F, spare) * box.justify;
    const auto columns = static_cast<size_t>(box.columns);
    for (size_t index = 0; index < flow.size(); ++index) {
      // Children fill row by row: in 3 columns, index 4 is in column 1 of row 1, counted from 0.
      const auto step = static_cast<float>(axis_ == kAcross ? index % columns : index / columns);
      putAligned(*flow[index], {start + step * (each + box.gap[axis_]), each}, box.align);
    }
  }

  /// What each box of a line gets. Spare room goes to those that fill; a shortage comes out of those of natural width.
  std::vector<float> shareOut(const std::vector<Box*>& line, float room, bool scrolls, float& spare) const {
    std::vector<float> lengths;
    float shares = 0;
    float yielding = 0;
    spare = room;
    for (const Box* child : line) {
      const Length& length = child->length[axis_];
      // A box that fills claims nothing at first, and stays at 0 if no room is spare.
      lengths.push_back(length.kind == Kind::Fill ? 0 : lengthIn(*child, room, false));
      spare -= lengths.back();
      if (length.kind == Kind::Fill) shares += length.value;
      if (!scrolls && yields(*child)) yielding += lengths.back();
    }
    for (size_t index = 0; index < line.size(); ++index) {
      const Length& length = line[index]->length[axis_];
      // A spare 90 between shares of 1 and 2 gives 30 and 60.
      if (spare > 0 && length.kind == Kind::Fill) lengths[index] = spare * length.value / shares;
      // Boxes shrink in proportion: natural widths of 240 and 160 in a room of 300 lack 100 of
      // 400, so both are multiplied by 0.75 and become 180 and 120.
      if (spare < 0 && yielding > 0 && yields(*line[index])) lengths[index] *= std::max(0.0F, 1 + spare / yielding);
    }
    // Room that was given out must not be used again for justifying. A shortage stays negative
    // even where boxes gave way, so putInLine() still reports it as overflow.
    if (spare > 0 && shares > 0) spare = 0;
    return lengths;
  }

  bool yields(const Box& box) const {
    const Kind kind = box.length[axis_].kind;
    // Only widths give way; along the other axis boxes keep their lengths and overflow.
    return axis_ == kAcross && (kind == Kind::Stretch || kind == Kind::Hug);
  }

  void putInLine(Box& box, Span inner) const {
    const std::vector<Box*> line = flowOf(box);
    float room = inner.length - gapsBetween(line.size(), box.gap[axis_]);
    for (const Box* child : line) room -= child->margin.total(axis_);
    float spare = 0;
    const std::vector<float> lengths = shareOut(line, room, box.scrolls, spare);
    box.overflow[axis_] = std::max(0.0F, -spare);
    spare = std::max(0.0F, spare);

    const bool spreads = box.spread && line.size() > 1;
    // Spreading divides the spare room among the gaps: 60 over 4 children widens each of the 3
    // gaps by 20, and justify then has no effect.
    const float gap = box.gap[axis_] + (spreads ? spare / static_cast<float>(line.size() - 1) : 0);
    float at = inner.start + (spreads ? 0 : spare * box.justify);
    for (size_t index = 0; index < line.size(); ++index) {
      Box& child = *line[index];
      put(child, {at + child.margin.before[axis_], lengths[index]});
      at += lengths[index] + child.margin.total(axis_) + gap;
    }
  }

  Axis axis_;
  Span root_;
};

}  // namespace

void measure(Box& box, Axis axis) {
  // Children come first, since the parent's length is made up of theirs.
  for (Box& child : box.children) measure(child, axis);
  measureItself(box, axis);
}

// Does not descend, so the children's natural lengths must be up to date.
void measureItself(Box& box, Axis axis) {
  // A fixed length overrides content, children and minimum alike.
  if (box.length[axis].kind == Kind::Fixed) {
    box.natural[axis] = box.length[axis].value;
    return;
  }
  const float own = box.content ? box.content(axis, box.size.x) : 0;
  // A box that scrolls ignores its children, or it would grow to their full length and have
  // nothing to scroll.
  const float children = box.scrolls ? 0 : childrenLength(box, axis) + box.padding.total(axis);
  box.natural[axis] = std::max({own, children, box.minimum[axis]});
}

void arrange(Box& root, Axis axis, float length) { Arranger(axis, length).put(root, {0, length}); }

}  // namespace pelundo::layout
