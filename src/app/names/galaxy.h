#pragma once

#include <string_view>

/// The windows of planets and the galaxy. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view CivilizationBigMapWin = "CivilizationBigMapWin";
inline constexpr std::string_view CivilizationMapStellarWin = "CivilizationMapStellarWin";
inline constexpr std::string_view CivilizationTransferWin = "CivilizationTransferWin";
inline constexpr std::string_view CivilizationWin = "CivilizationWin";
inline constexpr std::string_view GalaxyMapWin = "GalaxyMapWin";
inline constexpr std::string_view ManorArmyWin = "ManorArmyWin";
inline constexpr std::string_view ManorBuildInfoWin = "ManorBuildInfoWin";
inline constexpr std::string_view ManorBuildingSpeedUpWin = "ManorBuildingSpeedUpWin";
inline constexpr std::string_view ManorPortalWin = "ManorPortalWin";
inline constexpr std::string_view StarExplorationWin = "StarExplorationWin";

}  // namespace pelundo::WinName
