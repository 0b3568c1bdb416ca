/*
 * Moves a node about inside its parent, the frame, whose box is the viewport. Drags, the wheel and
 * calls from code set a goal; what is shown is that goal held within the range, plus a lag that
 * fades after a drag or a turn of the wheel. Gestures come in through a DragScroll on the frame,
 * and the late update then glides, places the content and refreshes the scroll bar and the empty
 * note. The last shown position is kept, so that a move by other code is noticed and becomes the
 * new goal.
 */
#include "ui/scroll_view.h"

#include <cmath>

#include "engine/input_router.h"
#include "engine/stage.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

// Finite, since setPosition turns infinity away and scrollToEnd passes it a sum with this.
constexpr float kFar = 1e7F;
/// Content that is over by less than this does not scroll.
constexpr float kSlack = 1;
constexpr float kWheelStep = 90;
/// How much of a drag beyond the ends is followed.
constexpr float kGive = 0.35F;
constexpr float kCatchUpRate = 18;
/// With the usual momentum a glide loses speed at this rate.
constexpr float kFrictionRate = 4;
constexpr float kRestingSpeed = 12;
/// A press on a view that glides faster than this only stops it.
constexpr float kCatchingSpeed = 150;
constexpr float kSpeedSmoothingRate = 30;

constexpr char kIndicatorSuffix[] = "Indicator";
constexpr char kNoteSuffix[] = "EmptyNote";
constexpr float kIndicatorWidth = 3;
constexpr float kShortestIndicator = 28;
constexpr Color kIndicatorColor = Color::rgb(0x3FD0FF);
constexpr float kRestingIndicatorAlpha = 0.35F;
/// A list that is about to get its rows does not flash the note.
constexpr float kEmptyNoteDelay = 0.2F;
constexpr Color kNoteColor = Color::rgb(0x8FA6C4);

// An arranger answers by its bounds; without one, an active widget at any depth counts, unless a
// node above it is inactive.
bool holdsRows(const Node& node) {
  if (const Handle<Arranger> arranger = node.component<Arranger>()) return arranger->bounds().has_value();
  return std::ranges::any_of(node.children(), [](const Handle<Node>& child) {
    return child->active() && (child->component<Widget>() || holdsRows(*child));
  });
}

}  // namespace

Vec2 ScrollView::freeAxes() const { return {axes != Axes::Vertical, axes != Axes::Horizontal}; }

Rect ScrollView::viewport() const {
  const Handle<Node> frame = node().parent();
  if (!frame) return {};
  return frame->box().empty() ? frame->toScreen().inverse().apply(Rect{Vec2{0}, stage().screen().pixels})
                              : frame->box();
}

// The positions that the node may take. In y, a view from 0 to 400 over content from -200 to 400
// gives 0 to 200, with the end at the highest y; in x the end is the lowest, so the padding widens
// low x and high y.
Rect ScrollView::range() const {
  if (!bounded) return {Vec2{-kFar}, Vec2{kFar}};
  const std::optional<Rect> own = content ? content : node().component<Label>() ? node().box() : childBounds(node());
  if (!own) return {};
  // Without its origin the transform gives the content as it lies at position 0, so the range does
  // not shift with scrolling.
  Affine scaling = node().toParent();
  scaling.origin = Vec2{0};
  const Rect extent = scaling.apply(*own);
  const Rect view = viewport();
  const auto unlessSlight = [](Vec2 over) { return over * glm::step(kSlack, over); };
  const Vec2 overLow = unlessSlight(view.min - extent.min);
  const Vec2 overHigh = unlessSlight(extent.max - view.max);
  return {-overHigh - Vec2{overHigh.x > 0 ? endPadding : 0, 0}, overLow + Vec2{0, overLow.y > 0 ? endPadding : 0}};
}

// A coordinate on the axis that does not scroll passes through unlimited.
Vec2 ScrollView::held(Vec2 position, const Rect& limits) const {
  const Vec2 inside = glm::clamp(position, limits.min, limits.max);
  return {axes == Axes::Vertical ? position.x : inside.x, axes == Axes::Horizontal ? position.y : inside.y};
}

bool ScrollView::canScroll() const { return glm::dot(range().size(), freeAxes()) > 0; }

bool ScrollView::isAtEnd() const {
  const Rect limits = range();
  return glm::dot(Vec2{position().x - limits.min.x, limits.max.y - position().y}, freeAxes()) < kSlack;
}

void ScrollView::setPosition(Vec2 position) {
  if (!std::isfinite(position.x + position.y)) return;
  goal_ = position;
  lag_ = velocity_ = Vec2{0};
  show(range());
}

void ScrollView::scrollToStart() { setPosition(position() * (1.0F - freeAxes())); }

// The goal stays far out and show holds it to the current range, so a bounded list keeps to its
// end as rows are added, until something sets another goal.
void ScrollView::scrollToEnd() { setPosition(position() + Vec2{-kFar, kFar} * freeAxes()); }

void ScrollView::reveal(const Node& target) {
  range();  // Lets the grids place rows that are new.
  const Rect view = viewport();
  const Rect box = (node().parent()->toWorld().inverse() * target.toWorld()).apply(target.box());
  const Vec2 towardsLow = view.min - box.min;
  const Vec2 towardsHigh = view.max - box.max;
  // The shortest way that brings the target in, and none if it is in view already: with a view of
  // 0 to 100 and a box of 90 to 120, the ways are -90 and -20, and 0 clamped between them gives
  // -20.
  const Vec2 way = glm::clamp(Vec2{0}, glm::min(towardsLow, towardsHigh), glm::max(towardsLow, towardsHigh));
  setPosition(position() + way * freeAxes());
}

void ScrollView::centreOn(const Node& target) {
  range();
  const Vec2 centre = node().parent()->fromWorld(target.toWorld().apply(target.box().centre()));
  setPosition(position() + (viewport().centre() - centre) * freeAxes());
}

void ScrollView::noticeOutsideMove() {
  if (position() == shown_) return;
  goal_ = shown_ = position();
  lag_ = velocity_ = Vec2{0};
}

void ScrollView::show(const Rect& limits) {
  const Vec2 inside = held(goal_, limits);
  // A list dragged 100 past its end shows 35 of it; a view that pans both ways gets no give.
  if (dragging_) lag_ = axes == Axes::Both ? Vec2{0} : (goal_ - inside) * kGive;
  shown_ = inside + lag_;
  node().setPosition(shown_);
}

void ScrollView::onEnable() {
  // The node carries the content about, so the clip judges the rows, never the node by its box.
  node().overflows = true;
  // The node must have a parent: it stands still while the content moves, and its DragScroll hands
  // the gestures on to this view.
  Node& frame = *node().parent();
  frame.ensure<DragScroll>()->view = this;
  // A clone of a view in use has companions of its own.
  indicator_ = frame.find(node().name() + kIndicatorSuffix);
  note_ = frame.find(node().name() + kNoteSuffix);
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = Vec2{0};
  emptySeconds_ = 0;
  // The companions are siblings, so they would stay in sight if they were not switched off here.
  if (indicator_) indicator_->setActive(false);
  if (note_) note_->setActive(false);
}

void ScrollView::onLateUpdate() {
  const float seconds = stage().frameSeconds();
  const Rect limits = range();
  noticeOutsideMove();
  if (!dragging_) {
    glide(limits, seconds);
  } else if (seconds > 0) {
    // Several drags may fall in one frame, so their sum makes the speed. A finger held still adds
    // zeros, and the throw dies away before it lifts.
    const Vec2 speed = std::exchange(draggedThisFrame_, Vec2{0}) / seconds;
    velocity_ = glm::mix(speed, velocity_, std::exp(-kSpeedSmoothingRate * seconds));
  }
  show(limits);
  showIndicator(limits);
  showEmptyNote();
}

void ScrollView::glide(const Rect& limits, float seconds) {
  lag_ *= std::exp(-kCatchUpRate * seconds);
  if (glm::length(lag_) < kSlack / 2) lag_ = Vec2{0};
  if (momentum <= 0 || glm::length(velocity_) < kRestingSpeed) {
    velocity_ = Vec2{0};
    return;
  }
  const Vec2 wanted = goal_ + velocity_ * seconds;
  goal_ = held(wanted, limits);
  // An axis stopped by its limit loses its speed while the other glides on. Twice the usual
  // momentum halves the friction, from 4 to 2 per second.
  velocity_ *=
      Vec2{goal_.x == wanted.x, goal_.y == wanted.y} * std::exp(-kFrictionRate * kUsualMomentum / momentum * seconds);
}

bool ScrollView::onGesture(const Gesture& gesture) {
  // Gestures arrive between updates; without this a drag would start from a goal that other code
  // has since overruled.
  noticeOutsideMove();
  const Vec2 way = node().parent()->toScreen().inverse().applyToVector(gesture.delta);
  switch (gesture.kind) {
    case Gesture::Kind::Press:
      if (glm::length(std::exchange(velocity_, Vec2{0})) > kCatchingSpeed) stage().input().cancelClick();
      return false;
    case Gesture::Kind::DragStart:
      dragging_ = wantsDrag(way);
      // A goal left far out by scrollToEnd would otherwise turn into a huge give.
      if (dragging_) goal_ = held(goal_, range());
      return dragging_;
    case Gesture::Kind::Drag: drag(way); return true;
    case Gesture::Kind::DragEnd: endDrag(); return true;
    case Gesture::Kind::Wheel: return turnWheel(gesture.delta);
    default: return false;
  }
}

Handle<ScrollView> ScrollView::outerView() const { return node().parent()->componentAbove<ScrollView>(); }

bool ScrollView::wantsDrag(Vec2 way) const {
  // An outermost view takes any drag. An inner one takes it only if it can scroll and the drag
  // runs mainly its way: (3, -8) suits a vertical list, while a sideways one leaves it to the
  // outer view.
  if (!outerView()) return true;
  const Vec2 lengths = glm::abs(way);
  return canScroll() && glm::dot(lengths, freeAxes()) >= std::max(lengths.x, lengths.y);
}

void ScrollView::drag(Vec2 way) {
  if (!dragging_ || stage().input().secondTouch().down) return;
  const Rect limits = range();
  goal_ += way * freeAxes();
  draggedThisFrame_ += way * freeAxes();
  if (axes == Axes::Both) goal_ = held(goal_, limits);
  show(limits);
}

void ScrollView::endDrag() {
  if (!std::exchange(dragging_, false)) return;
  draggedThisFrame_ = Vec2{0};
  // The lag keeps the stretch last shown, so the content eases back from beyond the end, while the
  // velocity carries on as a glide.
  goal_ = held(goal_, range());
}

// A mouse has one wheel, which moves a sideways list too unless that lies in another list.
bool ScrollView::turnWheel(Vec2 notches) {
  if (axes == Axes::Both || dragging_) return false;
  const bool wheelIsOuter = outerView() && outerView()->canScroll();
  const Vec2 way{-notches.x + (wheelIsOuter ? 0 : notches.y), -notches.y};
  const Rect limits = range();
  const Vec2 before = held(goal_, limits);
  goal_ = held(before + way * freeAxes() * kWheelStep, limits);
  // The lag takes up the step: from 100 to 190 it gains -90, so the content still stands at 100
  // and then catches up.
  lag_ += before - goal_;
  velocity_ = Vec2{0};
  // At its end an inner list declines the wheel, so that the outer one can have it.
  return goal_ != before || !outerView();
}

// Companions are siblings, so that they stay still and the content's own children remain just the game's.
Handle<Node> ScrollView::companion(Handle<Node>& slot, const char* suffix) {
  if (!slot) slot = node().parent()->addChild(node().name() + suffix);
  slot->setActive(true);
  return slot;
}

void ScrollView::showIndicator(const Rect& limits) {
  const int axis = axes == Axes::Vertical ? 1 : 0;
  const float travel = limits.size()[axis];
  if (!showsIndicator || !bounded || axes == Axes::Both || travel <= 0) {
    if (indicator_) indicator_->setActive(false);
    return;
  }
  const Rect view = viewport();
  const float track = view.size()[axis];
  Vec2 size{kIndicatorWidth};
  // The bar is to the track as the view is to the content: a track of 400 with 400 of travel gives
  // 200.
  size[axis] = std::min(track, std::max(kShortestIndicator, track * track / (track + travel)));
  Vec2 corner{view.max.x - kIndicatorWidth, view.min.y};
  // The share is 0 at the end of a vertical list, which puts the bar at the bottom, and 1 at the
  // end of a sideways one, at the right. Clamping keeps the bar on its track while the content is
  // stretched past an end.
  corner[axis] = view.min[axis] + (track - size[axis]) * clamp01((limits.max[axis] - shown_[axis]) / travel);

  Node& bar = *companion(indicator_, kIndicatorSuffix);
  bar.setSize(size);
  bar.setPosition(corner + size / 2.0F);
  Sprite& sprite = *bar.ensure<Sprite>();
  sprite.solid = true;
  sprite.color = kIndicatorColor.faded(isMoving() ? 1 : kRestingIndicatorAlpha);
}

void ScrollView::showEmptyNote() {
  // Rows that appear set the time back to 0, so the delay starts afresh when they go.
  emptySeconds_ = emptyNote.empty() || holdsRows(node()) ? 0 : emptySeconds_ + stage().frameSeconds();
  if (emptySeconds_ < kEmptyNoteDelay) {
    if (note_) note_->setActive(false);
    return;
  }
  Node& note = *companion(note_, kNoteSuffix);
  note.setSize(viewport().size() * 0.9F);
  note.setPosition(viewport().centre());
  Label& label = *note.ensure<Label>();
  label.color = kNoteColor;
  label.setStyle({.align = Align::Center, .wrap = true});
  label.setText(emptyNote);
}

// With no view, or one that is disabled, the gesture is declined.
bool DragScroll::onGesture(const Gesture& gesture) {
  return view && view->activeAndEnabled() && view->onGesture(gesture);
}

}  // namespace pelundo
