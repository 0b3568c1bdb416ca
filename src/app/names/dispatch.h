#pragma once

#include <string_view>

/// The windows of dispatch and battle preparation. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view ChallengeWin = "ChallengeWin";
inline constexpr std::string_view ChooseRoadStellarWin = "ChooseRoadStellarWin";
inline constexpr std::string_view ChooseRoadWin = "ChooseRoadWin";
inline constexpr std::string_view DefensSettingWin = "DefensSettingWin";
inline constexpr std::string_view FormationWin = "FormationWin";
inline constexpr std::string_view MarchWin = "MarchWin";

}  // namespace pelundo::WinName
