#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"

namespace pelundo {

/// How a grid or a table sets out its children.
struct Arrangement {
  /// The way in which the whole grows. Lines run across it.
  enum class Direction : char { Down, Right };

  Direction direction = Direction::Down;
  /// Children in each line. With 0 a grid fits in as many as its box holds and spreads them over it.
  int perLine = 1;
  /// Grids only: the step from one cell to the next, gap included. A side of 0 shares out the box across a line, and
  /// takes the largest child's length along the direction.
  Vec2 cell{0};
  Vec2 gap{0};
  /// Where the whole lies in the node's box while it is smaller, from (0, 0) at the bottom left to (1, 1).
  Vec2 align{0, 1};
  /// Stretches each child across its cell: its width when the direction is down, else its height.
  bool fill = false;

  bool operator==(const Arrangement&) const = default;
};

/// Places the shown children of its node in their order, before the next draw after any of them has changed.
class Arranger : public Component {
 public:
  const Arrangement& arrangement() const { return arrangement_; }
  void setArrangement(const Arrangement& arrangement);
  void setPerLine(int count);

  /// Places the children now. Only code that reads their positions in the same frame needs this.
  void reposition();
  /// The room that the children take, in the node's space; nothing when none is shown.
  std::optional<Rect> bounds();

  int count() const { return node().childCount(); }
  void clear() { node().destroyChildren(); }

 protected:
  /// Places `shown`, which is not empty, and gives the room that they take.
  virtual Rect place(const std::vector<Node*>& shown) = 0;
  /// Whether to place the children again although none has come or gone.
  virtual bool isStale() { return false; }

  /// 1 when the whole grows down, 0 when it grows right.
  int alongAxis() const { return arrangement_.direction == Arrangement::Direction::Down ? 1 : 0; }
  int acrossAxis() const { return 1 - alongAxis(); }
  /// Where a block of this size lies in the node's box.
  Rect blockOf(Vec2 size) const;
  void stretch(Node& child, float length) const;
  std::vector<Node*> shownChildren() const;

 private:
  void onResize() override { changed_ = true; }
  void onChildrenChanged() override { changed_ = true; }
  void onLateUpdate() override { bounds(); }

  Arrangement arrangement_;
  std::optional<Rect> bounds_;
  bool changed_ = true;
};

/// Children in cells of one size, each in the middle of its cell.
class Grid final : public Copyable<Grid, Arranger> {
 public:
  /// The step from one cell to the next, gap included.
  float cellWidth() const { return step(shownChildren()).x; }
  void setCellWidth(float width);
  int perLine() const;

 private:
  Rect place(const std::vector<Node*>& shown) override;
  Vec2 step(const std::vector<Node*>& shown) const;
};

/// Children that each take the room they need. It follows them as they grow and shrink.
class Table final : public Copyable<Table, Arranger> {
 private:
  Rect place(const std::vector<Node*>& shown) override;
  bool isStale() override;

  std::vector<Rect> measured_;
};

}  // namespace pelundo
