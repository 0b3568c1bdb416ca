/*
 * Sorts platform events into pointer state, key state and gestures. A press hits a node that is
 * remembered in its pointer's state, and later moves and the release refer back to that node
 * rather than to whatever lies below the pointer then. Gestures climb from it to its parents,
 * while keys and text go to the focused component first. Polled state gathers over the frame until
 * `endFrame` clears the per-frame part, so that has to come after the code that polls it.
 */
#include "engine/input_router.h"

#include "engine/stage.h"

namespace pelundo {
namespace {

using Kind = Gesture::Kind;
using platform::Pointer;
using platform::PointerPhase;

/// Offers the gesture to `node` and then its parents; gives the one that took it.
Handle<Node> bubble(Handle<Node> node, const Gesture& gesture) {
  while (node && !node->offer(gesture)) node = node->parent();
  return node;
}

}  // namespace

std::size_t InputRouter::slotOf(Pointer which) {
  switch (which) {
    case Pointer::Touch1: return 1;
    case Pointer::MouseRight: return 2;
    case Pointer::MouseMiddle: return 3;
    default: return 0;
  }
}

void InputRouter::handle(const platform::Event& event) {
  guard("input", [&] { std::visit([this](const auto& specific) { on(specific); }, event); });
}

void InputRouter::on(const platform::PointerEvent& event) {
  PointerState& state = pointers_[slotOf(event.pointer)];
  const bool isMain = &state == &pointer();
  const Vec2 moved = event.position - std::exchange(state.position, event.position);
  if (event.pointer == Pointer::MouseLeft) hoverIsStale_ = true;

  if (event.phase == PointerPhase::Down) {
    // A second press without a release between them ends the earlier one first, so that its node
    // still gets its `Release`.
    if (isMain && state.down) release();
    state.down = state.wentDown = true;
    state.dragged = false;
    state.pressPosition = event.position;
    state.pressed = stage().hitTest(event.position);
    if (isMain) press();
    // A second finger down keeps the first one's press from clicking.
    if (event.pointer == Pointer::Touch1) cancelClick();
    return;
  }

  // A press returns before this, so the jump to a new touch's place does not count as movement.
  state.delta += moved;
  if (!state.down) return;
  if (isMain) drag(moved);
  if (event.phase == PointerPhase::Up) {
    state.down = false;
    state.wentUp = true;
    if (isMain) release();
  }
}

void InputRouter::press() {
  const Handle<Node> node = pointer().pressed;
  if (focus_ && !(node && node->isWithin(focus_->node()))) setFocus(nullptr);
  mayClick_ = pressWasHeard_ = node && node->responsive;
  bubble(node, gesture(Kind::Press));
  if (pressWasHeard_ && node) node->press(true);
}

void InputRouter::drag(Vec2 delta) {
  PointerState& state = pointers_[0];
  if (!state.dragged) {
    // The first drag carries the whole way since the press, so that nothing below the threshold is
    // lost. At a scale of 2 the pointer must go more than 28 pixels.
    delta = state.position - state.pressPosition;
    if (glm::length(delta) <= kDragThreshold * stage().screen().scale) return;
    state.dragged = true;
    cancelClick();
    dragOwner_ = bubble(state.pressed, gesture(Kind::DragStart, delta));
  }
  if (dragOwner_ && delta != Vec2{0}) dragOwner_->offer(gesture(Kind::Drag, delta));
}

void InputRouter::endDrag() {
  if (const Handle<Node> owner = std::exchange(dragOwner_, nullptr)) owner->offer(gesture(Kind::DragEnd));
}

void InputRouter::release() {
  endDrag();
  const Handle<Node> node = pointer().pressed;
  bubble(node, gesture(Kind::Release));
  if (std::exchange(pressWasHeard_, false) && node) node->press(false);
  // Where the pointer is let go is not tested: a press that strayed no farther than the threshold
  // still clicks its node.
  if (!std::exchange(mayClick_, false) || !node || !node->activeInTree() || !node->responsive) return;
  node->offer(gesture(Kind::Click));
  node->click();
}

void InputRouter::hover(Handle<Node> node) {
  if (node == hovered_) return;
  const Handle<Node> before = std::exchange(hovered_, node);
  if (before) before->offer({Kind::Leave, before, pointer().position});
  if (node) node->offer({Kind::Enter, node, pointer().position});
}

Gesture InputRouter::gesture(Kind kind, Vec2 delta) const {
  return {kind, pointer().pressed, pointer().position, pointer().pressPosition, delta};
}

void InputRouter::on(const platform::WheelEvent& event) {
  // During a press the position is left alone, as otherwise the next move would measure its way
  // from here and the drag would lose a part.
  if (!pointer().down) pointers_[0].position = event.position;
  const Handle<Node> node = stage().hitTest(event.position);
  hover(node);
  if (!bubble(node, {Kind::Wheel, node, event.position, event.position, event.notches})) wheel_ += event.notches.y;
}

void InputRouter::on(const platform::KeyEvent& event) {
  // Before the focus is asked, so that a release which it uses up does not leave the key held.
  if (!event.down) keysHeld_.erase(event.key);
  KeyboardTarget* target = keyboardTarget();
  if ((target && target->onKey(event)) || !event.down || event.repeat) return;
  keysGoneDown_.insert(event.key);
  keysHeld_.insert(event.key);
}

void InputRouter::on(const platform::TextEvent& event) {
  if (KeyboardTarget* target = keyboardTarget()) target->onText(event.text);
}

void InputRouter::on(const platform::CompositionEvent& event) {
  if (KeyboardTarget* target = keyboardTarget()) target->onComposition(event.text);
}

void InputRouter::on(const platform::ResizeEvent& event) { stage().setScreenPixels(event.size); }

void InputRouter::on(const platform::FocusEvent& event) {
  windowFocused_ = event.focused;
  if (event.focused) return;
  // The releases of whatever is held now go to another window.
  keysHeld_.clear();
  cancelClick();
  // The position is unchanged, so this moves nothing and ends the press, with `DragEnd` and
  // `Release` but no click.
  if (pointer().down) on(platform::PointerEvent{PointerPhase::Up, Pointer::Touch0, pointer().position});
}

KeyboardTarget* InputRouter::keyboardTarget() const { return dynamic_cast<KeyboardTarget*>(focus_.get()); }

void InputRouter::setFocus(Handle<Component> target) {
  if (target == focus_) return;
  // Looked up first, because `keyboardTarget` reads `focus_`.
  KeyboardTarget* before = keyboardTarget();
  focus_ = target;
  if (before) guard("losing the focus", [&] { before->onFocusLost(); });
}

void InputRouter::endFrame() {
  // One hit test a frame, however many moves came in.
  if (std::exchange(hoverIsStale_, false)) hover(stage().hitTest(pointer().position));
  if (focus_ && !focus_->activeAndEnabled()) setFocus(nullptr);
  for (PointerState& state : pointers_) {
    state.wentDown = state.wentUp = false;
    state.delta = Vec2{0};
  }
  wheel_ = 0;
  keysGoneDown_.clear();
}

}  // namespace pelundo
