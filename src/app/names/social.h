#pragma once

#include <string_view>

/// The windows of chat, players, mail and reports. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view BattleReportListWin = "BattleReportListWin";
inline constexpr std::string_view ChatWin = "ChatWin";
inline constexpr std::string_view ReportWin = "ReportWin";
inline constexpr std::string_view UserRankWin = "UserRankWin";

}  // namespace pelundo::WinName
