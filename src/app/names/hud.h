#pragma once

#include <string_view>

/// The windows of the HUD and the common windows. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view BagWin = "BagWin";
inline constexpr std::string_view BuffTipWin = "BuffTipWin";
inline constexpr std::string_view BuffWin = "BuffWin";
inline constexpr std::string_view ChangeUserHeadWin = "ChangeUserHeadWin";
inline constexpr std::string_view ChangeUserNameWin = "ChangeUserNameWin";
inline constexpr std::string_view CodeNameWin = "CodeNameWin";
inline constexpr std::string_view EvaluateWin = "EvaluateWin";
inline constexpr std::string_view ExitGameWin = "ExitGameWin";
inline constexpr std::string_view GmWin = "GmWin";
inline constexpr std::string_view HeadFunctionWin = "HeadFunctionWin";
inline constexpr std::string_view LanguageChangeWin = "LanguageChangeWin";
inline constexpr std::string_view ShareWin = "ShareWin";
inline constexpr std::string_view SupportWin = "SupportWin";
inline constexpr std::string_view UnlockFunWin = "UnlockFunWin";

}  // namespace pelundo::WinName
