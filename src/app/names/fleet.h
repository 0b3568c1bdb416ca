#pragma once

#include <string_view>

/// The windows of the fleet. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view CoreDeviceWin = "CoreDeviceWin";
inline constexpr std::string_view EmployHeroWin = "EmployHeroWin";
inline constexpr std::string_view GeneralWin = "GeneralWin";
inline constexpr std::string_view HeroWin = "HeroWin";
inline constexpr std::string_view RepairWin = "RepairWin";
inline constexpr std::string_view SpecialMakeWin = "SpecialMakeWin";

}  // namespace pelundo::WinName
