#pragma once

#include <optional>
#include <string>

#include "engine/component.h"

namespace pelundo {

/// Lets drags and the wheel move its node within the box of its parent, which is usually a clipping panel.
///
/// The scroll position is the node's position: (0, 0) is unscrolled, y rises as a list is read down, and x falls as it
/// is read to the right. It may be set or tweened directly. A place beyond the content is kept in mind until the player
/// scrolls, so a list that is still being filled gets there as its rows arrive.
class ScrollView final : public Copyable<ScrollView> {
 public:
  enum class Axes : char { Vertical, Horizontal, Both };
  static constexpr float kUsualMomentum = 35;

  Vec2 position() const { return node().position(); }
  void setPosition(Vec2 position);
  void scrollToStart();
  /// Stays at the end as the content grows, until the player scrolls.
  void scrollToEnd();
  /// Scrolls as little as brings `target` into view.
  void reveal(const Node& target);
  void centreOn(const Node& target);

  /// The window on the content, in the parent's space.
  Rect viewport() const;
  /// The positions that keep the content in view.
  Rect range() const;
  bool isAtEnd() const;
  bool isDragging() const { return dragging_; }
  bool isMoving() const { return dragging_ || velocity_ != Vec2{0} || lag_ != Vec2{0}; }
  /// The bar beside the content that shows how far it is read, while there is more than the view holds.
  Handle<Node> indicator() const { return indicator_; }

  /// A view with two axes leaves the wheel to whoever zooms it, and has no indicator.
  Axes axes = Axes::Vertical;
  /// How far it glides on after a drag; 0 stops it dead.
  float momentum = kUsualMomentum;
  /// When false it may be moved anywhere.
  bool bounded = true;
  /// The extent of the content in the node's own space, in place of measuring the children.
  std::optional<Rect> content;
  /// Room left after the end of the content.
  float endPadding = 0;
  bool showsIndicator = true;
  /// Shown in the middle while the grid that it holds has no rows.
  std::string emptyNote;

 private:
  friend class DragScroll;

  void onEnable() override;
  void onDisable() override;
  void onLateUpdate() override;
  bool onGesture(const Gesture& gesture) override;

  Vec2 freeAxes() const;
  Vec2 held(Vec2 position, const Rect& limits) const;
  void noticeOutsideMove();
  void show(const Rect& limits);
  bool wantsDrag(Vec2 way) const;
  bool canScroll() const;
  Handle<ScrollView> outerView() const;
  void drag(Vec2 way);
  void endDrag();
  bool turnWheel(Vec2 notches);
  void glide(const Rect& limits, float seconds);
  Handle<Node> companion(Handle<Node>& slot, const char* suffix);
  void showIndicator(const Rect& limits);
  void showEmptyNote();

  /// Where it is asked to be, which may lie outside the range, and where it was last put.
  Vec2 goal_{0};
  Vec2 shown_{0};
  /// How far what is seen trails behind the goal. It dies away.
  Vec2 lag_{0};
  Vec2 velocity_{0};
  Vec2 draggedThisFrame_{0};
  float emptySeconds_ = 0;
  bool dragging_ = false;
  Handle<Node> indicator_;
  Handle<Node> note_;
};

/// Hands the drags and the wheel on its node to a scroll view. Nodes inside the view need none.
class DragScroll final : public Component {
 public:
  explicit DragScroll(Handle<ScrollView> view = nullptr) : view(view) {}

  Handle<ScrollView> view;

 private:
  void onCreate() override { node().setHittable(true); }
  bool onGesture(const Gesture& gesture) override;
};

}  // namespace pelundo
