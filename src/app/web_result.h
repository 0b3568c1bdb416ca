#pragma once

#include "support/callback.h"

namespace pelundo {

namespace platform {
struct HttpRequest;
}

/// For web calls that answer with a bare number: 0 runs `onSuccess`, and any other is the id of a text to tip.
/// `onNoAnswer` runs when the call fails, and `onOther` after any other answer: a refusal, or one that is no number.
void requestResult(const Tracked& owner, const platform::HttpRequest& request, Callback<> onSuccess,
                   Callback<> onNoAnswer = {}, Callback<> onOther = {});

}  // namespace pelundo
