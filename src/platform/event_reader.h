#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/events.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace pelundo::platform {

/// Turns the system's events into ours: window points become pixels, and the first two fingers get fixed names.
class EventReader {
 public:
  Vec2 screenSize{};
  float pixelsPerPoint = 1;

  /// Nothing for an event that the game has no use for.
  std::optional<Event> read(const SDL_Event& event);

 private:
  Vec2 moveMouse(int x, int y);
  std::optional<Event> readFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger);

  Vec2 mouse_{};
  std::array<std::optional<std::int64_t>, 2> fingers_;
};

}  // namespace pelundo::platform
