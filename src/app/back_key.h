#pragma once

namespace pelundo {

/// Escape closes the topmost window; on Android the back button offers to leave the game.
void onBackKey();

}  // namespace pelundo
