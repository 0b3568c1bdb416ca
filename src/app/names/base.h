/*
 * Gives window names as shared constants, so that code which opens, finds or closes a window uses
 * one spelling.
 */
#pragma once

#include <string_view>

/// The windows of the base. A name is at once the window's template, class and node.
namespace pelundo::WinName {

// Being inline, the constant is one object for the whole program, however many sources include it.
// Changing its text also means changing the template and class that bear the name.
inline constexpr std::string_view BattleScienceWin = "BattleScienceWin";
inline constexpr std::string_view BuildInfoWin = "BuildInfoWin";
inline constexpr std::string_view BuildListWin = "BuildListWin";
inline constexpr std::string_view BuildingSpeedUpWin = "BuildingSpeedUpWin";
inline constexpr std::string_view CityModule = "CityModule";
inline constexpr std::string_view InteriorWin = "InteriorWin";
inline constexpr std::string_view ModuleWin = "ModuleWin";
inline constexpr std::string_view RepairSpeedUpWin = "RepairSpeedUpWin";
inline constexpr std::string_view ScienceCivilizedWin = "ScienceCivilizedWin";
inline constexpr std::string_view SpaceTowerChooseWin = "SpaceTowerChooseWin";
inline constexpr std::string_view SpaceTowerInfoWin = "SpaceTowerInfoWin";
inline constexpr std::string_view SpaceTowerUpgradeWin = "SpaceTowerUpgradeWin";

}  // namespace pelundo::WinName
