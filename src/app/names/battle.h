#pragma once

#include <string_view>

/// The windows of the battle. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view BattleWin = "BattleWin";

}  // namespace pelundo::WinName
