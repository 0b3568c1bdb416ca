#pragma once

#include <string>

#include "support/callback.h"

namespace pelundo {

/// Seconds before another code may be asked for.
inline constexpr int kMailCodeWaitSeconds = 60;

/// Has the web server mail a code to `address`, and tells the player how that went.
void requestMailCode(const Tracked& owner, const std::string& address);

}  // namespace pelundo
