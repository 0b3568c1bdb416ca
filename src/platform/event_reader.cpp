/*
 * Translates SDL events one at a time into the game's own, dropping those without a counterpart.
 * `read` picks a helper by event type. Mouse positions are scaled by `pixelsPerPoint` and finger
 * positions by `screenSize`, so the owner must keep both fields current before it reads. Between
 * calls the reader remembers the last mouse position and which finger holds which slot.
 */
#include "platform/event_reader.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace pelundo::platform {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},     {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},    {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},     {SDLK_SPACE, Key::Space},    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},        {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_F11, Key::F11},
};

// Relies on `Key` listing A to Z without a gap: 2 gives `Key::C`.
Key letter(int fromA) { return static_cast<Key>(static_cast<int>(Key::A) + fromA); }

// The named keys are tried first, then the letter that the layout gives, and last the key's place.
// On a French layout, Q is thus the key marked Q, wherever it lies.
std::optional<Key> keyOf(const SDL_Keysym& symbol) {
  for (const auto& [code, key] : kNamedKeys) {
    if (symbol.sym == code) return key;
  }
  if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return letter(symbol.sym - SDLK_a);
  // On a layout without Latin letters, shortcuts go by the key's place.
  const bool isLetterPlace = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
  // Symbols up to `SDLK_DELETE` are ASCII, so a comma on a letter's place does not turn into that
  // letter. A Cyrillic symbol lies above and does: the key at A's place gives `Key::A`.
  if (isLetterPlace && symbol.sym > SDLK_DELETE) return letter(symbol.scancode - SDL_SCANCODE_A);
  return std::nullopt;
}

std::optional<Event> readKey(const SDL_KeyboardEvent& event) {
  const auto key = keyOf(event.keysym);
  if (!key) return std::nullopt;
  return KeyEvent{.key = *key,
                  .down = event.state == SDL_PRESSED,
                  .repeat = event.repeat != 0,
                  .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                  .control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0};
}

std::optional<Event> readButton(const SDL_MouseButtonEvent& event, Vec2 position) {
  const auto phase = event.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up;
  switch (event.button) {
    case SDL_BUTTON_LEFT: return PointerEvent{phase, Pointer::MouseLeft, position};
    case SDL_BUTTON_RIGHT: return PointerEvent{phase, Pointer::MouseRight, position};
    case SDL_BUTTON_MIDDLE: return PointerEvent{phase, Pointer::MouseMiddle, position};
    // Further buttons give no event, though the caller has already moved the mouse to their
    // position.
    default: return std::nullopt;
  }
}

std::optional<Event> readFocus(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
  return std::nullopt;
}

Event readLongComposition(const SDL_TextEditingExtEvent& event) {
  CompositionEvent composition{event.text};
  // SDL leaves this text to the receiver of the event. It is freed only after `composition` has
  // its own copy.
  SDL_free(event.text);
  return composition;
}

}  // namespace

std::optional<Event> EventReader::read(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return PointerEvent{PointerPhase::Move, Pointer::MouseLeft, moveMouse(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return readButton(event.button, moveMouse(event.button.x, event.button.y));
    // The wheel is reported at the last known mouse position, which motion and button events keep
    // up to date.
    case SDL_MOUSEWHEEL: return WheelEvent{mouse_, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN: return readFinger(PointerPhase::Down, event.tfinger);
    case SDL_FINGERMOTION: return readFinger(PointerPhase::Move, event.tfinger);
    case SDL_FINGERUP: return readFinger(PointerPhase::Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return readKey(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_TEXTEDITING: return CompositionEvent{event.edit.text};
    case SDL_TEXTEDITING_EXT: return readLongComposition(event.editExt);
    case SDL_WINDOWEVENT: return readFocus(event.window);
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
  }
}

Vec2 EventReader::moveMouse(int x, int y) {
  mouse_ = {static_cast<float>(x) * pixelsPerPoint, static_cast<float>(y) * pixelsPerPoint};
  return mouse_;
}

std::optional<Event> EventReader::readFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger) {
  // Held as an optional to match the slots: an empty slot is unequal to any id, even 0.
  const std::optional<std::int64_t> id = finger.fingerId;
  // A finger that already has a slot is found first and keeps it. Only a `Down` may claim an empty
  // one, so a third finger finds none and is ignored until it is put down anew. When the first
  // finger lifts, the second stays `Touch1` and the next to land becomes `Touch0`.
  auto slot = std::ranges::find(fingers_, id);
  if (slot == fingers_.end() && phase == PointerPhase::Down) slot = std::ranges::find(fingers_, decltype(id)());
  if (slot == fingers_.end()) return std::nullopt;

  *slot = phase == PointerPhase::Up ? std::nullopt : id;
  // SDL gives finger places as fractions of the window: 0.5 across a screen of 1334 pixels is 667.
  return PointerEvent{phase,
                      slot == fingers_.begin() ? Pointer::Touch0 : Pointer::Touch1,
                      {finger.x * screenSize.x, finger.y * screenSize.y}};
}

}  // namespace pelundo::platform
