#pragma once

#include "app/state/battle.h"

namespace pelundo::Common {

/// Forgets what only some openers of the dispatch window set, so that the next one does not inherit it.
inline void resetBattleTarget() {
  missionId = 0;
  battleId = 0;
  battleMapSortId = 0;
  battleMinePosition = 0;
  battleTaskId = 0;
  battleTargetPower = 0;
  battleTargetList.clear();
}

}  // namespace pelundo::Common
