#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "protocol/field_types.h"

namespace pelundo {

/// The windows that may take a frame, in the order in which they are asked. None for the main object's frames.
std::span<const std::string_view> candidateWindows(MessageId id);

/// The first open candidate, or `Net::kMainObject` for an id that no window owns. Nothing when the frame is to be
/// dropped.
std::optional<std::string_view> chooseReceiver(MessageId id, const std::function<bool(std::string_view)>& isOpen);

}  // namespace pelundo
