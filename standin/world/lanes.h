#pragma once

#include "support/list.h"

namespace pelundo::standin {

/// The fewest lanes from one area to another: the areas after the start, the target's last. Empty when none leads there
/// or when the two are one.
List<int> shortestRoute(int fromAreaId, int toAreaId);

}  // namespace pelundo::standin
