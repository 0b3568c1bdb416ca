#pragma once

#include <cstdint>

namespace pelundo {

/// The number that a frame's header gives its reply, push or request.
using MessageId = std::uint16_t;

}  // namespace pelundo
