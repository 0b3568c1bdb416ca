#pragma once

#include <array>
#include <set>
#include <string>

#include "engine/gesture.h"
#include "engine/node.h"
#include "platform/events.h"

namespace pelundo {

/// What a component implements to be given the keyboard.
class KeyboardTarget {
 public:
  /// True uses the key up, so that polling does not see it.
  virtual bool onKey(const platform::KeyEvent& event) = 0;
  virtual void onText(const std::string& text) = 0;
  virtual void onComposition(const std::string& text) = 0;
  virtual void onFocusLost() = 0;

 protected:
  ~KeyboardTarget() = default;
};

/// One mouse button or finger, as it is polled. Positions are screen pixels from the top left.
struct PointerState {
  Vec2 position{};
  Vec2 pressPosition{};
  /// How far it has moved in this frame.
  Vec2 delta{};
  bool down = false;
  /// In this frame.
  bool wentDown = false;
  bool wentUp = false;
  /// It has moved too far, since its last press, to click.
  bool dragged = false;
  /// What its last press hit.
  Handle<Node> pressed;
};

/// Turns input events into gestures on nodes and keys for the focus, and keeps their state for polling in `onUpdate`.
class InputRouter {
 public:
  /// How far the pointer may stray, in design pixels, before a press becomes a drag.
  static constexpr float kDragThreshold = 14;

  void handle(const platform::Event& event);

  /// The left mouse button or the first finger. Only this pointer presses, clicks and drags.
  const PointerState& pointer() const { return pointer(platform::Pointer::MouseLeft); }
  const PointerState& pointer(platform::Pointer which) const { return pointers_[slotOf(which)]; }
  const PointerState& secondTouch() const { return pointer(platform::Pointer::Touch1); }
  /// This frame's wheel notches that no node took; positive is away from the player.
  float wheel() const { return wheel_; }
  bool keyWentDown(platform::Key key) const { return keysGoneDown_.contains(key); }
  bool keyHeld(platform::Key key) const { return keysHeld_.contains(key); }
  bool windowFocused() const { return windowFocused_; }

  /// The press under way will not click, as after a long press.
  void cancelClick() { mayClick_ = false; }

  /// Gives the keyboard to a component that is a KeyboardTarget, or to none. A press elsewhere takes it away.
  void setFocus(Handle<Component> target);
  Handle<Component> focus() const { return focus_; }

  /// Called by the stage.
  void endFrame();

 private:
  static std::size_t slotOf(platform::Pointer which);

  void on(const platform::PointerEvent& event);
  void on(const platform::WheelEvent& event);
  void on(const platform::KeyEvent& event);
  void on(const platform::TextEvent& event);
  void on(const platform::CompositionEvent& event);
  void on(const platform::ResizeEvent& event);
  void on(const platform::FocusEvent& event);
  void on(const platform::QuitEvent&) {}

  void press();
  void drag(Vec2 delta);
  void endDrag();
  void release();
  void hover(Handle<Node> node);
  Gesture gesture(Gesture::Kind kind, Vec2 delta = {}) const;
  KeyboardTarget* keyboardTarget() const;

  std::array<PointerState, 4> pointers_;
  Handle<Node> hovered_;
  Handle<Node> dragOwner_;
  bool hoverIsStale_ = false;
  bool pressWasHeard_ = false;
  bool mayClick_ = false;
  float wheel_ = 0;
  std::set<platform::Key> keysGoneDown_;
  std::set<platform::Key> keysHeld_;
  bool windowFocused_ = true;
  Handle<Component> focus_;
};

}  // namespace pelundo
