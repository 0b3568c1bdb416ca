#pragma once

#include <string_view>

/// The windows of the game modes. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view AncientRelicGuildWin = "AncientRelicGuildWin";
inline constexpr std::string_view AncientRelicMapWin = "AncientRelicMapWin";
inline constexpr std::string_view AncientRelicReadyWin = "AncientRelicReadyWin";
inline constexpr std::string_view AncientRelicRepairWin = "AncientRelicRepairWin";
inline constexpr std::string_view AncientRelicShipsWin = "AncientRelicShipsWin";
inline constexpr std::string_view AncientRelicSkillWin = "AncientRelicSkillWin";
inline constexpr std::string_view AncientRelicTaskWin = "AncientRelicTaskWin";
inline constexpr std::string_view ArenaWin = "ArenaWin";
inline constexpr std::string_view BossWin = "BossWin";
inline constexpr std::string_view RaidHelpWin = "RaidHelpWin";
inline constexpr std::string_view RaidTeamWin = "RaidTeamWin";
inline constexpr std::string_view WormholeBattleWin = "WormholeBattleWin";

}  // namespace pelundo::WinName
