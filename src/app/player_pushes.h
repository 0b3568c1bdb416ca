#pragma once

namespace pelundo {

/// Gives the main object its handlers for server messages, the clock, battles that begin, the tutorial and red points,
/// and with them those for the player's record and bag.
void registerPlayerPushes();

}  // namespace pelundo
