/*
 * Hands the fleet's windows to the app's registry in three groups. A new fleet window has to have
 * its header included here and its class named in one of these calls, or registerFleet does not
 * register it.
 */
#include "fleet/feature.h"

#include "app/registry.h"
#include "fleet/captains/employ_hero_win.h"
#include "fleet/captains/general_win.h"
#include "fleet/captains/hero_win.h"
#include "fleet/cores/core_device_win.h"
#include "fleet/factory/rig_factory_win.h"
#include "fleet/newcomers/newcomer_wins.h"
#include "fleet/repair/repair_win.h"
#include "fleet/ship_info/ship_info_win.h"
#include "fleet/ship_info/special_skill_win.h"
#include "fleet/special_make/special_make_win.h"
#include "fleet/strengthen/strengthen_win.h"
#include "fleet/stronger/stronger_win.h"

namespace pelundo {

void registerFleet() {
  registerWindows<StrengthenWin, StrongerWin, CoreDeviceWin>();
  registerWindows<EmployHeroWin, GeneralWin, HeroWin, NewHeroWin, NewItemWin, ShipInfoWin, SpecialSkillWin>();
  registerWindows<RepairWin, RigFactoryWin, SpecialMakeWin>();
}

}  // namespace pelundo
