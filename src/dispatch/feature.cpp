/*
 * Registers the seven windows of the dispatch feature in a single call; a window that is added to
 * the list needs its full type, hence the includes above.
 */
#include "dispatch/feature.h"

#include "app/registry.h"
#include "dispatch/challenge/challenge_win.h"
#include "dispatch/defence/battle_warning_win.h"
#include "dispatch/defence/defens_setting_win.h"
#include "dispatch/fleet_list/battle_list_win.h"
#include "dispatch/formation/formation_win.h"
#include "dispatch/road/choose_road_win.h"
#include "dispatch/war/war_win.h"

namespace pelundo {

void registerDispatch() {
  registerWindows<BattleListWin, BattleWarningWin, ChallengeWin, ChooseRoadWin, DefensSettingWin, FormationWin,
                  WarWin>();
}

}  // namespace pelundo
