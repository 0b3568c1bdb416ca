#pragma once

#include <string>

#include "support/callback.h"

namespace pelundo {

namespace platform {
struct HttpRequest;
}

/// Seconds before another code may be asked for.
inline constexpr int kMailCodeWaitSeconds = 60;

/// Has the web server mail a code to `address`, and tells the player how that went.
void requestMailCode(const Tracked& owner, const std::string& address);

/// For calls that answer with a bare number: 0 runs `onSuccess`, and any other is the id of a text to tip.
void requestResult(const Tracked& owner, const platform::HttpRequest& request, Callback<> onSuccess,
                   Callback<> onNoAnswer = {});

}  // namespace pelundo
