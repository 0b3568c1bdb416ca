#pragma once

// Where the special production window's boxes lie in its template.

#include <string_view>

namespace pelundo::special_make {

inline constexpr std::string_view kRigList = "AnchorLeft/rigBox/rigListBox/rigListGridBox/rigList";
inline constexpr std::string_view kInfoBox = "AnchorCenter/rigInfoBox";
inline constexpr std::string_view kUnlockBox = "AnchorCenter/rigInfoBox/unlockBox";
inline constexpr std::string_view kCaseListBox = "AnchorCenter/rigInfoBox/caseListBox";
inline constexpr std::string_view kRigPaperBox = "AnchorCenter/rigPaperBox";
inline constexpr std::string_view kRuinBox = "AnchorCenter/ruinBox";
inline constexpr std::string_view kResourceBox = "AnchorCenter/resourceBox";
inline constexpr std::string_view kMaterialBox = "AnchorCenter/materialBox";
inline constexpr std::string_view kUseMoneyBox = "AnchorCenter/useMoneyBox";
inline constexpr std::string_view kShopBox = "AnchorCenter/shopBox";

/// The five boxes of the ways, in the order of their ways.
inline constexpr std::string_view kSortBoxes[] = {kRigPaperBox, kRuinBox, kResourceBox, kMaterialBox, kUseMoneyBox};

inline constexpr int kMoneyStep = 100;

}  // namespace pelundo::special_make
