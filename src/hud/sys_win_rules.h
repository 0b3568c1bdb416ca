#pragma once

// What the HUD's buttons and its timers both go by.

namespace pelundo {

inline constexpr int kAdultAge = 18;

/// How long the shield of the player's city lasts; 0 or less when it is down. The city must be known.
int shieldSecondsLeft();

}  // namespace pelundo
