#pragma once

#include <string>

#include "support/strings.h"

// The widgets of the arena window that more than one of its sources reach.
namespace pelundo::arena {

inline constexpr int kChampions = 1;
inline constexpr int kHonor = 2;

inline constexpr char kEntrance[] = "AnchorCenter/entranceBox";
inline constexpr char kChampionsEntry[] = "AnchorCenter/entranceBox/enterChampions";
inline constexpr char kHonorEntry[] = "AnchorCenter/entranceBox/enterHonor";
inline constexpr char kRetimeLab[] = "AnchorCenter/retimeLab";
inline constexpr char kChampionsBox[] = "AnchorCenter/championsBox";
inline constexpr char kHonorBox[] = "AnchorCenter/honorBox";
inline constexpr char kAdjustBox[] = "AnchorCenter/adjustBox";
inline constexpr char kRankBox[] = "AnchorCenter/arenaRankBox";
inline constexpr char kRankGoodsBox[] = "AnchorCenter/rankGoodsBox";
inline constexpr char kLogBox[] = "AnchorCenter/logBox";
inline constexpr char kShopBox[] = "AnchorCenter/shopBox";
inline constexpr char kRankChangeBox[] = "AnchorCenter/rankChangeBox";
inline constexpr char kChannelBox[] = "AnchorCenter/chooseChannelBox";

inline std::string ladderPath(int type) { return type == kChampions ? kChampionsBox : kHonorBox; }

/// The ladder of a box by its name; 0 for any other.
inline int ladderOfBox(const std::string& name) {
  return name == "championsBox" ? kChampions : name == "honorBox" ? kHonor : 0;
}

}  // namespace pelundo::arena

namespace pelundo {

/// A division's name, which both ladders share.
std::string divisionName(int interval);

}  // namespace pelundo
