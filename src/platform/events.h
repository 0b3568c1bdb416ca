#pragma once

#include <string>
#include <variant>

#include "support/geometry.h"

namespace pelundo::platform {

/// What is pointing: a mouse button, or the first or second finger on the screen.
enum class Pointer { MouseLeft, MouseRight, MouseMiddle, Touch0, Touch1 };
enum class PointerPhase { Down, Move, Up };

/// Positions are in screen pixels from the top left. Mouse motion is a `Move` of `MouseLeft`, pressed or not.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  Pointer pointer = Pointer::MouseLeft;
  Vec2 position{};
};

/// Notches of the wheel: y is positive away from the player, x to the right.
struct WheelEvent {
  Vec2 position{};
  Vec2 notches{};
};

// clang-format off
enum class Key {
  Escape, Enter, Tab, Backspace, Delete, Space, Left, Right, Up, Down, Home, End, PageUp, PageDown, F11,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The back button of a phone arrives as `Escape`, the command key as `control`.
struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;
  bool repeat = false;
  bool shift = false;
  bool control = false;
};

/// Finished text from the keyboard or an input method, in UTF-8.
struct TextEvent {
  std::string text;
};

/// Text that an input method is still composing. It replaces the previous one; empty ends the composition.
struct CompositionEvent {
  std::string text;
};

/// The new size of the screen in pixels.
struct ResizeEvent {
  Vec2 size{};
};

struct FocusEvent {
  bool focused = true;
};

struct QuitEvent {};

using Event =
    std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, ResizeEvent, FocusEvent, QuitEvent>;

}  // namespace pelundo::platform
