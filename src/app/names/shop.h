#pragma once

#include <string_view>

/// The windows of shops, payments and events. A name is at once the window's template, class and node.
namespace pelundo::WinName {

inline constexpr std::string_view ActiveCenterWin = "ActiveCenterWin";
inline constexpr std::string_view ActivityWin = "ActivityWin";
inline constexpr std::string_view AutoShopWin = "AutoShopWin";
inline constexpr std::string_view EtherGiftWin = "EtherGiftWin";
inline constexpr std::string_view RichWin = "RichWin";
inline constexpr std::string_view SpecialShopWin = "SpecialShopWin";
inline constexpr std::string_view VipExpWin = "VipExpWin";
inline constexpr std::string_view VipWin = "VipWin";

}  // namespace pelundo::WinName
