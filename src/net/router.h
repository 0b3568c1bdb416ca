#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "protocol/message_id.h"

namespace pelundo {

/// The windows that may take a frame, in the order in which they are asked. None for the main object's frames.
std::span<const std::string_view> candidateWindows(MessageId id);

/// The first open candidate, or in a group whose windows each keep only their own replies every open one;
/// `Net::kMainObject` for an id that no window owns, or whose row ends with it. None when the frame is to be dropped.
std::vector<std::string_view> chooseReceivers(MessageId id, const std::function<bool(std::string_view)>& isOpen);

}  // namespace pelundo
