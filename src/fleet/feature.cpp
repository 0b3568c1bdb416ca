#include "fleet/feature.h"

#include "app/registry.h"
#include "fleet/newcomers/newcomer_wins.h"
#include "fleet/ship_info/ship_info_win.h"
#include "fleet/ship_info/special_skill_win.h"

namespace pelundo {

void registerFleet() { registerWindows<NewHeroWin, NewItemWin, ShipInfoWin, SpecialSkillWin>(); }

}  // namespace pelundo
