#include "modes/feature.h"

#include "app/registry.h"
#include "modes/raid/raid_battle_wins.h"

namespace pelundo {

void registerModes() { registerWindows<RaidInvadeSkillWin, RaidRewardWin, RaidHelpWin>(); }

}  // namespace pelundo
