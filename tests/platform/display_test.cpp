/*
 * Checks that Display refuses to start without a screen, and that EventReader turns hand-filled
 * SDL events into the client's pointer, wheel and key events. The reader keeps state between
 * reads, namely the fingers that are down and the mouse's last place, so the order of the events
 * matters.
 */
#include "platform/display.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/event_reader.h"

namespace pelundo::platform {
namespace {

TEST(Display, WithNoScreenItSaysSoInsteadOfRunningUnseen) {
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  // With the variable merely unset, Wayland's library would try its default socket.
  setenv("WAYLAND_DISPLAY", "/nonexistent", 1);
  EXPECT_THAT([] { Display display({}); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("no display")));
}

TEST(EventReader, NamesTwoFingersInOrderOfArrivalAndIgnoresAThird) {
  EventReader reader;
  reader.screenSize = {200, 100};
  const auto touch = [&](SDL_EventType type, SDL_FingerID id) -> std::optional<Pointer> {
    // SDL gives touches as fractions of the window: 0.25 of 200 and 0.5 of 100 are both 50.
    const auto event = reader.read({.tfinger = {.type = type, .fingerId = id, .x = 0.25F, .y = 0.5F}});
    if (!event) return std::nullopt;
    EXPECT_EQ(std::get<PointerEvent>(*event).position, Vec2(50, 50));
    return std::get<PointerEvent>(*event).pointer;
  };
  EXPECT_EQ(touch(SDL_FINGERDOWN, 70), Pointer::Touch0);
  EXPECT_EQ(touch(SDL_FINGERDOWN, 0), Pointer::Touch1);
  EXPECT_EQ(touch(SDL_FINGERDOWN, 9), std::nullopt);
  EXPECT_EQ(touch(SDL_FINGERUP, 70), Pointer::Touch0);
  // Touch0 is free again, but a finger ignored on arrival does not move up into it; only a new
  // press takes it.
  EXPECT_EQ(touch(SDL_FINGERMOTION, 9), std::nullopt);
  EXPECT_EQ(touch(SDL_FINGERMOTION, 0), Pointer::Touch1);
  EXPECT_EQ(touch(SDL_FINGERDOWN, 12), Pointer::Touch0);
}

TEST(EventReader, GivesPixelsOnADenseScreenAndShortcutsOnAnyLayout) {
  EventReader reader;
  reader.pixelsPerPoint = 2;
  reader.read({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 30}});
  const auto wheel = reader.read({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1}});
  // The wheel event was given no place, so the last motion's counts: 10,30 in points is 20,60 in
  // pixels.
  EXPECT_EQ(std::get<WheelEvent>(wheel.value()).position, Vec2(20, 60));

  const SDL_Keysym cyrillicPaste{.scancode = SDL_SCANCODE_V, .sym = U'м', .mod = KMOD_LCTRL};
  const auto key = reader.read({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = cyrillicPaste}});
  EXPECT_EQ(std::get<KeyEvent>(key.value()).key, Key::V);
  EXPECT_TRUE(std::get<KeyEvent>(key.value()).control);
}

}  // namespace
}  // namespace pelundo::platform
