/*
 * Registers the galaxy's windows and the manor's placing, all through the one function below. The
 * manor's building windows come first, then the placing, then the civilization, trading and
 * exploration windows, and last the manor with its army.
 */
#include "galaxy/feature.h"

#include "app/registry.h"
#include "galaxy/civilization/civilization_transfer_win.h"
#include "galaxy/civilization/civilization_win.h"
#include "galaxy/exploration/star_exploration_win.h"
#include "galaxy/manor/manor_army_win.h"
#include "galaxy/manor/manor_build_info_win.h"
#include "galaxy/manor/manor_build_win.h"
#include "galaxy/manor/manor_building_speed_up_win.h"
#include "galaxy/manor/manor_portal_win.h"
#include "galaxy/manor/manor_win.h"
#include "galaxy/manor/placing.h"
#include "galaxy/star_map/civilization_big_map_win.h"
#include "galaxy/star_map/civilization_map_win.h"
#include "galaxy/star_map/civilization_travel_win.h"
#include "galaxy/trading/trading_win.h"

namespace pelundo {

// A window type is registered here by being named in one of these lists, so a new one has to join
// them.
void registerGalaxy() {
  registerWindows<ManorBuildWin, ManorBuildInfoWin, ManorBuildingSpeedUpWin, ManorPortalWin>();
  registerPlacing();
  registerWindows<CivilizationWin, CivilizationTransferWin, CivilizationMapWin, CivilizationBigMapWin,
                  CivilizationTravelWin, TradingWin, StarExplorationWin>();
  registerWindows<ManorWin, ManorArmyWin>();
}

}  // namespace pelundo
