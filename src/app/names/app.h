#pragma once

#include <string_view>

/// The names of the scenes and of the shell's own windows. One string names a window's template, its class and
/// its node; a window that earlier folders reach through a contract has its name beside the contract.
namespace pelundo::WinName {

inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view City = "City";
inline constexpr std::string_view ConfirmWin = "ConfirmWin";
inline constexpr std::string_view ConfirmYesWin = "ConfirmYesWin";
inline constexpr std::string_view TipWin = "TipWin";
inline constexpr std::string_view WordTipWin = "WordTipWin";

}  // namespace pelundo::WinName
