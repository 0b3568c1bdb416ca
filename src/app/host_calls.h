#pragma once

#include <string>

namespace pelundo {

/// The calls that the phone's host and the channel SDK make into the shell.
void registerHostCalls();

/// Ends a wait for the platform. `next` may be "returnLogin" or "exitGame".
void closeWaitWin(const std::string& next);

}  // namespace pelundo
