#pragma once

#include <utility>

namespace pelundo::standin {

/// The famous captains, in the order of their window, with how friendly each is at first.
inline constexpr std::pair<int, int> kFamousCaptains[] = {{15, 100}, {14, 75}, {13, 40}, {12, 10}, {10, 0}};

}  // namespace pelundo::standin
