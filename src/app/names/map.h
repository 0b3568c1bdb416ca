#pragma once

#include <string_view>

/// The windows of the world map. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view NpcInfoWin = "NpcInfoWin";
inline constexpr std::string_view PositionListWin = "PositionListWin";
inline constexpr std::string_view ResourceCollectionWin = "ResourceCollectionWin";
inline constexpr std::string_view UseShieldWin = "UseShieldWin";

}  // namespace pelundo::WinName
