#pragma once

#include <string_view>

/// The windows of the camp war. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view CampKnockoutWin = "CampKnockoutWin";
inline constexpr std::string_view ChooseWorldCampWin = "ChooseWorldCampWin";
inline constexpr std::string_view EventWin = "EventWin";
inline constexpr std::string_view FortressEventWin = "FortressEventWin";
inline constexpr std::string_view WantedWin = "WantedWin";
inline constexpr std::string_view WorldCampWin = "WorldCampWin";

}  // namespace pelundo::WinName
