#pragma once

#include <cstdint>

namespace pelundo::Windows {

/// How many times a window has opened or closed since the game started. A change tells what lies beneath the notices
/// that it may have moved.
std::uint64_t openingsAndClosings();

}  // namespace pelundo::Windows
