#pragma once

#include <string_view>

/// The dispatch window, the one way into every fight, which most features open; the other windows of dispatch are in
/// app/names/dispatch.h.
namespace pelundo::WinName {

inline constexpr std::string_view WarWin = "WarWin";

}  // namespace pelundo::WinName
