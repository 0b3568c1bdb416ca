/*
 * Opens the first haptic motor on the first call away from a desktop and keeps the result, even a
 * null one, for the rest of the run, so a failed start is not tried again.
 */
#include "platform/vibration.h"

#include "platform/device.h"
#include "platform/sdl.h"

namespace pelundo::platform {
namespace {

constexpr float kStrength = 1;
constexpr Uint32 kMilliseconds = 300;

SDL_Haptic* openMotor() {
  SDL_Haptic* motor = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_HapticOpen(0) : nullptr;
  return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

void vibrate() {
  if (device().kind == DeviceKind::Desktop) return;
  static SDL_Haptic* const motor = openMotor();
  if (motor) SDL_HapticRumblePlay(motor, kStrength, kMilliseconds);
}

}  // namespace pelundo::platform
