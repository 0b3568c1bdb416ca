#pragma once

#include <string_view>

/// The windows of login and the account. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view CGACT = "CGACT";
inline constexpr std::string_view CancelAccountWin = "CancelAccountWin";
inline constexpr std::string_view CgOpenWin = "CgOpenWin";
inline constexpr std::string_view CreateRoleWin = "CreateRoleWin";
inline constexpr std::string_view PayChooseWin = "PayChooseWin";
inline constexpr std::string_view ServerCountdownWin = "ServerCountdownWin";
inline constexpr std::string_view ServerTransferWaitWin = "ServerTransferWaitWin";
inline constexpr std::string_view ServerTransferWin = "ServerTransferWin";
inline constexpr std::string_view WebWin = "WebWin";

}  // namespace pelundo::WinName
