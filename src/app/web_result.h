#pragma once

#include "support/callback.h"

namespace pelundo {

namespace platform {
struct HttpRequest;
}

/// For web calls that answer with a bare number: 0 runs `onSuccess`, and any other is the id of a text to tip.
void requestResult(const Tracked& owner, const platform::HttpRequest& request, Callback<> onSuccess,
                   Callback<> onNoAnswer = {});

}  // namespace pelundo
