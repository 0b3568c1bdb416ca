#pragma once

#include <optional>

#include "engine/component.h"

namespace pelundo {

/// Keeps its node at a corner, an edge or the middle of the screen. Its parent is taken to be centred on the screen
/// and drawn at design scale, as a window is, so the node still scales and moves with its window.
class ScreenAnchor final : public Copyable<ScreenAnchor> {
 public:
  /// Each part of `side` is -1 (left, bottom), 0 or 1.
  explicit ScreenAnchor(Vec2 side = Vec2{0}) : side_(side) {}

  Vec2 side() const { return side_; }
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  /// Places the node for the screen of now, as its late update does in its turn: for what measures it before then.
  void follow();

 private:
  void onCreate() override { place(); }
  void onLateUpdate() override { follow(); }
  void place();

  Vec2 side_;
  Vec2 offset_{0};
  Vec2 placedFor_{0};
};

/// Ties edges of its node's box to the box of another node, or to the screen. With one edge of an axis tied the node
/// follows; with both it stretches.
class EdgeAnchor final : public Copyable<EdgeAnchor> {
 public:
  /// A place on the target, from 0 at its left or bottom to 1, and a distance right or up from there.
  struct Tie {
    float at = 0;
    float offset = 0;
  };

  void tieAcross(float inset = 0);
  void tieAllRound(float inset = 0);
  /// Applies the ties now. That also happens before every draw.
  void update();

  std::optional<Tie> left;
  std::optional<Tie> right;
  std::optional<Tie> bottom;
  std::optional<Tie> top;
  /// Without one, the target is the parent.
  Handle<Node> target;
  bool toScreen = false;

 private:
  void onEnable() override { update(); }
  void onLateUpdate() override { update(); }
  Rect targetBox() const;
};

/// Keeps `node` as large as the screen.
void stretchOverScreen(Node& node);
/// Keeps the left and right edges of `node` at `inset` within those of `target`.
void stretchAcross(Node& node, Node& target, float inset = 0);

}  // namespace pelundo
