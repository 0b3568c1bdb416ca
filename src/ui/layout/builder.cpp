#include "ui/layout/builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/visual.h"
#include "support/strings.h"
#include "ui/anchors.h"
#include "ui/label.h"
#include "ui/layout/close_up.h"
#include "ui/layout/elements.h"
#include "ui/layout/outline.h"
#include "ui/layout/scroll_parts.h"
#include "ui/layout/stretch.h"

namespace pelundo::layout {
namespace {

using Entry = Outline::Entry;

/// A tree is laid out a second time, this much larger, to learn how its nodes follow a change of size.
constexpr float kTrialGrowth = 300;
constexpr float kMisfitTolerance = 1;
/// Rounding: a label that its row left this little short of its natural width still had its room.
constexpr float kSqueezeTolerance = 0.01F;
const Vec2 kFlipY{1, -1};
/// Boxes made in a step, with their labels and pictures: the largest windows' 600 or so, made at once, took 9 to 10 ms
/// of an idle frame.
constexpr int kBoxesPerStep = 150;

/// A node's box and origin, right and down from the root's top left corner.
struct Spot {
  Rect rect;
  Vec2 pivot{0.5F};

  Vec2 origin() const { return rect.min + rect.size() * pivot; }
};
using Spots = std::map<const Entry*, Spot>;

/// The point of the screen that a window's child of this name sticks to, as fractions from the top left corner.
std::optional<Vec2> screenAnchorPoint(std::string_view name) {
  if (!name.starts_with("Anchor")) return std::nullopt;
  const auto along = [&](std::string_view start, std::string_view end) {
    return contains(name, start) ? 0 : contains(name, end) ? 1 : 0.5F;
  };
  return Vec2(along("Left", "Right"), along("Top", "Bottom"));
}

bool isList(const Entry& entry) {
  return entry.element && (entry.element->tag == "Grid" || entry.element->tag == "Table");
}

bool isWithin(const Entry* entry, const Entry* ancestor) {
  return entry && (entry == ancestor || isWithin(entry->parent, ancestor));
}

/// Boxes filed by the cells of a grid over all of them. A box is filed in every cell that its edges reach.
class OverlapIndex {
 public:
  explicit OverlapIndex(const std::vector<Rect>& boxes) : boxes_(boxes), seen_(boxes.size(), -1) {
    if (boxes.empty()) return;
    Rect all = normalised(boxes.front());
    for (const Rect& box : boxes) all = all.united(normalised(box));
    origin_ = all.min;
    cell_ = glm::max(all.size() / float(kCellsAcross), Vec2(kSmallestCell));
    for (const Axis axis : {kAcross, kDown}) count_[axis] = int(all.size()[axis] / cell_[axis]) + 1;
    cells_.resize(size_t(count_.x) * size_t(count_.y));
  }

  /// Files the box of index `box`; earlier boxes must have been filed first.
  void add(int box) {
    visit(boxes_[box], [&](std::vector<int>& cell) { cell.push_back(box); });
  }

  /// The filed boxes that share a cell with `area`, in the order they were filed. That is all that may overlap it.
  void near(const Rect& area, std::vector<int>& found) {
    found.clear();
    ++query_;
    visit(area, [&](std::vector<int>& cell) {
      for (const int box : cell) {
        if (std::exchange(seen_[box], query_) != query_) found.push_back(box);
      }
    });
    std::ranges::sort(found);
  }

 private:
  static constexpr int kCellsAcross = 24;
  static constexpr float kSmallestCell = 16;

  /// With its corners in order: a box narrower than the tolerance has them crossed.
  static Rect normalised(const Rect& box) { return {glm::min(box.min, box.max), glm::max(box.min, box.max)}; }

  template <class Visit>
  void visit(const Rect& box, Visit&& visit) {
    const Rect spread = normalised(box);
    const auto cellOf = [&](Vec2 point, Axis axis) {
      return std::clamp(int(std::floor((point[axis] - origin_[axis]) / cell_[axis])), 0, count_[axis] - 1);
    };
    for (int row = cellOf(spread.min, kDown); row <= cellOf(spread.max, kDown); ++row) {
      for (int column = cellOf(spread.min, kAcross); column <= cellOf(spread.max, kAcross); ++column) {
        visit(cells_[size_t(row) * size_t(count_.x) + size_t(column)]);
      }
    }
  }

  const std::vector<Rect>& boxes_;
  Vec2 origin_{0};
  Vec2 cell_{1};
  glm::ivec2 count_{1};
  std::vector<std::vector<int>> cells_;
  std::vector<int> seen_;
  int query_ = 0;
};

class Builder {
 public:
  Builder(const Element& root, const Library& library, const Translator& translate, bool withSamples)
      : root_(root), library_(library), translate_(translate), withSamples_(withSamples), outline_(root, needsNode) {}

  /// Takes the next of the steps, which share the work about evenly, and tells whether more remain. A large tree makes
  /// its boxes over several steps, and a line that closes up, which lays the whole tree out again for each of its
  /// members, has a step of its own.
  bool step() {
    switch (steps_) {
      case 0:
        if (boxing_.empty()) {
          followsScreen_ = settingsOf(root_).flag("screen");
          makeNodes(outline_.root());
          startBox(root_, rootBox_, Flow::Stack);
        }
        if (makeBoxes(kBoxesPerStep)) return true;
        break;
      case 1:
        for (const Axis axis : {kAcross, kDown}) {
          measure(rootBox_, axis);
          arrange(rootBox_, axis, rootBox_.natural[axis]);
        }
        locate(outline_.root(), spots_);
        break;
      case 2:
        while (checked_ < elements_.size()) {
          const Element& element = *elements_[checked_++];
          noteMisfit(element, prototype_.misfits);
          noteSqueezedLabel(element);
          if (settingsOf(element).flag("close-up")) {
            closeUp(element);
            return true;
          }
        }
        keepDrawingOrder();
        break;
      default:
        learnStretch(outline_.root());
        prototype_.root = assemble(outline_.root());
        for (const Element* element : elements_) element->rejectUnreadAttributes();
        return false;
    }
    ++steps_;
    return true;
  }

  Prototype take() { return std::move(prototype_); }

 private:
  Settings settingsOf(const Element& element) const { return {element, library_, translate_}; }

  Entry* entryOf(const Element& element) const {
    const auto found = entries_.find(&element);
    return found == entries_.end() ? nullptr : found->second;
  }

  std::optional<Vec2> anchorPointOf(const Entry& entry) const {
    const bool isTopLevel = followsScreen_ && entry.parent && !entry.parent->parent;
    return isTopLevel ? screenAnchorPoint(entry.name) : std::nullopt;
  }

  void makeNodes(Entry& entry) {
    nodes_[&entry] = std::make_unique<Node>(entry.name);
    if (entry.element) entries_[entry.element] = &entry;
    for (Entry* child : entry.children) makeNodes(*child);
  }

  /// Makes the box of `element` and what it shows, and leaves its children to `makeBoxes`.
  void startBox(const Element& element, Box& box, Flow around, std::optional<float> aroundAlign = std::nullopt) {
    elements_.push_back(&element);
    boxes_[&element] = &box;
    const Entry* entry = entryOf(element);
    Node* node = entry ? nodes_.at(entry).get() : nullptr;
    make({settingsOf(element), node, box, around, withSamples_, aroundAlign});
    if (entry && anchorPointOf(*entry) && node->component<Visual>()) {
      throw LayoutError(element.source, "a screen anchor is a point and shows nothing; put this under it instead");
    }
    // Reserved whole, so that the boxes that wait for their children stay where they are.
    box.children.reserve(element.children.size());
    boxing_.push_back({.element = &element, .box = &box, .node = node});
  }

  /// Goes on making the boxes of the tree, each before its children and those in the order written, and stops after
  /// `most` of them. Tells whether any remain.
  bool makeBoxes(int most) {
    while (!boxing_.empty()) {
      Boxing& top = boxing_.back();
      if (top.next == top.element->children.size()) {
        boxing_.pop_back();
        continue;
      }
      const Element& child = top.element->children[top.next++];
      Box& box = *top.box;
      if (child.tag == "Motion") {
        make({settingsOf(child), top.node, box, box.flow, withSamples_});
        child.rejectUnreadAttributes();
        continue;
      }
      startBox(child, box.children.emplace_back(), box.flow, box.align);
      if (--most == 0) return !boxing_.empty();
    }
    return false;
  }

  /// A step of a path that no element declares spans its children; a screen anchor is a point of the screen's edge.
  void locate(const Entry& entry, Spots& spots) const {
    std::optional<Rect> spanned;
    for (const Entry* child : entry.children) {
      locate(*child, spots);
      spanned = spanned ? spanned->united(spots[child].rect) : spots[child].rect;
    }
    if (const std::optional<Vec2> point = anchorPointOf(entry)) {
      spots[&entry] = {Rect::around(rootBox_.size * *point, Vec2(0))};
    } else if (entry.element) {
      const Box& box = *boxes_.at(entry.element);
      spots[&entry] = {{box.position, box.position + box.size}, box.pivot};
    } else {
      spots[&entry] = {spanned.value_or(Rect::around(rootBox_.size * 0.5F, Vec2(0)))};
    }
  }

  void noteMisfit(const Element& element, std::vector<std::string>& misfits) const {
    const Box& box = *boxes_.at(&element);
    for (const auto& [axis, word] : {std::pair{kAcross, "wide"}, {kDown, "high"}}) {
      if (box.scrolls || box.overflow[axis] <= kMisfitTolerance) continue;
      misfits.push_back(element.source.describe(
          fmt::format("the content of <{}> is {:.0f} pixels too {}", element.tag, box.overflow[axis], word)));
    }
  }

  /// A label that hugs its sample but that its row, too full, made narrower than that never had the sample's room: the
  /// screen audit judges it as text that shrank to fit its box.
  void noteSqueezedLabel(const Element& element) const {
    const Entry* entry = entryOf(element);
    const Handle<Label> label = entry ? nodes_.at(entry)->component<Label>() : nullptr;
    const Box& box = *boxes_.at(&element);
    if (label && box.size.x < box.natural.x - kSqueezeTolerance) label->hugsItsSample = false;
  }

  /// Of two things that overlap, the one written later is in front, whichever nodes they hang under.
  void keepDrawingOrder() {
    std::vector<const Entry*> painted;
    std::vector<Rect> areas;
    for (const Element* element : elements_) {
      const Entry* entry = entryOf(*element);
      if (!entry || !(nodes_.at(entry)->component<Visual>() || nodes_.at(entry)->hittable() || isList(*entry)))
        continue;
      painted.push_back(entry);
      areas.push_back(spots_.at(entry).rect);
    }
    // Only those in the same cells of a coarse grid can overlap: each meets the few near it, not all before it.
    OverlapIndex index(areas);
    std::vector<int> earlier;
    for (int at = 0; at < static_cast<int>(painted.size()); ++at) {
      const Rect inside = areas[at].grown(-kMisfitTolerance / 4);
      index.near(inside, earlier);
      for (const int before : earlier) {
        if (areas[before].overlaps(inside)) outline_.drawBefore(*painted[before], *painted[at]);
      }
      index.add(at);
    }
    outline_.sortForDrawing();
  }

  /// The nodes that `element` stands for, without those that move along with one of the others.
  std::vector<const Entry*> topEntriesOf(const Element& element) const {
    std::vector<const Entry*> all;
    const std::function<void(const Element&)> gather = [&](const Element& part) {
      if (const Entry* entry = entryOf(part)) all.push_back(entry);
      std::ranges::for_each(part.children, gather);
    };
    gather(element);
    std::vector<const Entry*> top;
    for (const Entry* entry : all) {
      const auto carries = [&](const Entry* other) { return isWithin(entry->parent, other); };
      if (std::ranges::none_of(all, carries)) top.push_back(entry);
    }
    return top;
  }

  /// The boxes from the root down to the one of `element`, which is the last.
  bool chainTo(Box& box, const Box& wanted, std::vector<Box*>& chain) {
    chain.push_back(&box);
    if (&box == &wanted) return true;
    for (Box& child : box.children) {
      if (chainTo(child, wanted, chain)) return true;
    }
    chain.pop_back();
    return false;
  }

  /// Lays the tree out again, at the root's size, after a change to the last box of `chain`: only the boxes above it
  /// may measure otherwise.
  void layOutAgain(const std::vector<Box*>& chain, Vec2 rootSize) {
    for (const Axis axis : {kAcross, kDown}) {
      for (auto box = chain.rbegin() + 1; box != chain.rend(); ++box) measureItself(**box, axis);
      arrange(rootBox_, axis, rootSize[axis]);
    }
  }

  static bool isInsideList(const Entry& entry) {
    for (const Entry* above = entry.parent; above; above = above->parent) {
      if (isList(*above)) return true;
    }
    return false;
  }

  /// Each member of the line is taken out of it in turn, and every node that moves or changes its size within its
  /// parent for it learns by how much: the line's members close up, the boxes that fill it grow into the room, and a
  /// box that hugs the line shrinks around it.
  void closeUp(const Element& element) {
    const Box& box = *boxes_.at(&element);
    if (box.flow != Flow::Row && box.flow != Flow::Column) settingsOf(element).refuse("close-up", "a row or a column");
    struct Member {
      const Element* element;
      std::vector<const Entry*> parts;
    };
    std::vector<Member> members;
    for (const Element& child : element.children) {
      if (!boxes_.contains(&child) || !boxes_.at(&child)->isInFlow()) continue;
      std::vector<const Entry*> parts = topEntriesOf(child);
      if (!parts.empty()) members.push_back({&child, std::move(parts)});
    }
    if (members.size() < 2) return;
    const auto line = std::make_shared<Line>();
    const Entry* above = nullptr;
    const auto include = [&](const Entry* entry) {
      if (!above) above = entry->parent;
      while (!isWithin(entry->parent, above)) above = above->parent;
    };
    const Vec2 rootSize = rootBox_.size;
    std::vector<Box*> chain;
    for (size_t index = 0; index < members.size(); ++index) {
      const Member& member = members[index];
      const bool isNamed = std::ranges::any_of(member.parts, [](const Entry* part) { return !part->name.empty(); });
      for (const Entry* part : member.parts) {
        nodes_.at(part)->attach<LineMember>(line, index, !isNamed || !part->name.empty());
        include(part);
      }
      Box& taken = *boxes_.at(member.element);
      chain.clear();
      chainTo(rootBox_, taken, chain);
      taken.overRoot = true;
      layOutAgain(chain, rootSize);
      Spots without;
      locate(outline_.root(), without);
      taken.overRoot = false;
      for (const auto& [entry, spot] : spots_) {
        const auto carries = [&](const Entry* part) { return isWithin(entry, part); };
        if (!entry->parent || anchorPointOf(*entry) || isInsideList(*entry) ||
            std::ranges::any_of(member.parts, carries))
          continue;
        const Spot before = snapped(spot);
        const Spot after = snapped(without.at(entry));
        const Vec2 travel = after.origin() - before.origin();
        const Vec2 carried = snapped(without.at(entry->parent)).origin() - snapped(spots_.at(entry->parent)).origin();
        const Vec2 move = (travel - carried) * kFlipY;
        const Vec2 grow = after.rect.size() - before.rect.size();
        if (move == Vec2(0) && grow == Vec2(0)) continue;
        nodes_.at(entry)->attach<LineFollower>(line, index, move, grow);
        include(entry);
      }
    }
    layOutAgain(chain, rootSize);
    nodes_.at(above)->attach<CloseUp>(line, members.size());
  }

  /// Lets the nodes below `top` follow its size. The cells of a list follow their own, which the list sets.
  void learnStretch(const Entry& top) {
    if (!top.element) return;
    Box& box = *boxes_.at(top.element);
    const Vec2 size = spots_.at(&top).rect.size();
    Spots grown;
    for (const Axis axis : {kDown, kAcross}) arrange(box, axis, size[axis] + kTrialGrowth);
    locate(top, grown);
    std::vector<const Entry*> cells;
    if (attachElastics(top, grown, cells) || (followsScreen_ && !top.parent)) {
      nodes_.at(&top)->setSize(snapped(spots_.at(&top)).rect.size());
      nodes_.at(&top)->attach<Stretch>(nodes_.at(&top)->size(), followsScreen_ && !top.parent);
    }
    for (const Entry* cell : cells) learnStretch(*cell);
  }

  bool attachElastics(const Entry& parent, const Spots& grown, std::vector<const Entry*>& cells) {
    if (isList(parent)) {
      cells.insert(cells.end(), parent.children.begin(), parent.children.end());
      return false;
    }
    const auto travel = [&](const Entry* entry) { return grown.at(entry).origin() - spots_.at(entry).origin(); };
    const auto perPixel = [](Vec2 change) { return glm::round(change * 64.0F) / 64.0F / kTrialGrowth; };
    bool any = false;
    for (const Entry* child : parent.children) {
      const Vec2 move = perPixel(travel(child) - travel(&parent)) * kFlipY;
      const Vec2 grow = perPixel(grown.at(child).rect.size() - spots_.at(child).rect.size());
      if (!anchorPointOf(*child) && (move != Vec2(0) || grow != Vec2(0))) {
        nodes_.at(child)->attach<Elastic>(move, grow);
        any = true;
      }
      // A box that code resizes lays out its own children, as a list's cell does.
      if (child->element && settingsOf(*child->element).flag("resizable")) {
        cells.push_back(child);
        continue;
      }
      any |= attachElastics(*child, grown, cells);
    }
    return any;
  }

  /// Edges on whole pixels stay sharp.
  static Spot snapped(const Spot& spot) {
    const Vec2 corner = glm::round(spot.rect.min);
    if (spot.rect.empty()) return spot;
    return {{corner, corner + glm::ceil(spot.rect.size() - 0.01F)}, spot.pivot};
  }

  std::unique_ptr<Node> assemble(const Entry& entry) {
    std::unique_ptr<Node> node = std::move(nodes_.at(&entry));
    const Spot spot = snapped(spots_.at(&entry));
    node->setPivot({spot.pivot.x, 1 - spot.pivot.y});
    node->setSize(spot.rect.size());
    const Vec2 position =
        entry.parent ? spot.origin() - snapped(spots_.at(entry.parent)).origin() : rootBox_.offset.value_or(Vec2(0));
    node->setPosition(position * kFlipY);
    if (const std::optional<Vec2> point = anchorPointOf(entry))
      node->attach<ScreenAnchor>((*point * 2.0F - 1.0F) * kFlipY);
    for (const Entry* child : entry.children) node->adopt(assemble(*child));
    if (withSamples_ && isList(entry)) addSampleRows(settingsOf(*entry.element), *node);
    return node;
  }

  const Element& root_;
  const Library& library_;
  const Translator& translate_;
  bool withSamples_;
  bool followsScreen_ = false;

  Outline outline_;
  int steps_ = 0;
  /// The boxes made whose children are still to be, the innermost last.
  struct Boxing {
    const Element* element;
    Box* box;
    Node* node;
    std::size_t next = 0;
  };
  std::vector<Boxing> boxing_;
  /// Of `elements_`, those looked over for misfits and lines that close up so far.
  std::size_t checked_ = 0;
  Prototype prototype_;
  Box rootBox_;
  /// In the order they were written.
  std::vector<const Element*> elements_;
  std::map<const Element*, Entry*> entries_;
  std::map<const Element*, Box*> boxes_;
  std::map<const Entry*, std::unique_ptr<Node>> nodes_;
  Spots spots_;
};

}  // namespace

/// The builder keeps references to what it was given, so they live here beside it, where they stay put.
struct Building::Parts {
  Element root;
  const Library& library;
  Translator translate;
  bool withSamples;
  std::optional<Builder> builder;
};

Building::Building(Element root, const Library& library, Translator translate, bool withSamples)
    : parts_(std::make_unique<Parts>(Parts{std::move(root), library, std::move(translate), withSamples, {}})) {}

Building::~Building() = default;

bool Building::step() {
  if (!parts_->builder) {
    splitScrolls(parts_->root);
    parts_->builder.emplace(parts_->root, parts_->library, parts_->translate, parts_->withSamples);
  }
  return parts_->builder->step();
}

Prototype Building::take() { return parts_->builder->take(); }

Prototype build(Element root, const Library& library, const Translator& translate, bool withSamples) {
  Building building(std::move(root), library, translate, withSamples);
  while (building.step()) {
  }
  return building.take();
}

}  // namespace pelundo::layout
