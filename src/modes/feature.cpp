/*
 * Passes the window classes of the relic, raid, wormhole, march, chess, arena and boss modes to
 * the registry as template arguments, all from one function. The classes are named by type alone,
 * so no window object is made here and no data flows between the calls.
 */
#include "modes/feature.h"

#include "app/registry.h"
#include "modes/arena/arena_win.h"
#include "modes/boss/boss_cross_sys_win.h"
#include "modes/boss/boss_win.h"
#include "modes/chess/chess_win.h"
#include "modes/expedition/march_win.h"
#include "modes/raid/raid_battle_wins.h"
#include "modes/raid/raid_end_wins.h"
#include "modes/raid/raid_room_win.h"
#include "modes/raid/raid_team_win.h"
#include "modes/raid/raid_win.h"
#include "modes/relic/ancient_relic_end_win.h"
#include "modes/relic/ancient_relic_guild_win.h"
#include "modes/relic/ancient_relic_map_win.h"
#include "modes/relic/ancient_relic_ready_win.h"
#include "modes/relic/ancient_relic_repair_win.h"
#include "modes/relic/ancient_relic_ships_win.h"
#include "modes/relic/ancient_relic_skill_win.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "modes/relic/ancient_relic_task_win.h"
#include "modes/wormhole/wormhole_battle_win.h"

namespace pelundo {

// The calls take nothing at run time and share no result, so how the classes are grouped into them
// carries no meaning here. A new window of these modes needs both its header above and its name in
// one of the lists.
void registerModes() {
  registerWindows<AncientRelicGuildWin>();
  registerWindows<AncientRelicMapWin>();
  registerWindows<AncientRelicReadyWin, AncientRelicSysWin, AncientRelicEndWin>();
  registerWindows<AncientRelicSkillWin, AncientRelicTaskWin, AncientRelicShipsWin, AncientRelicRepairWin>();
  registerWindows<RaidInvadeSkillWin, RaidRewardWin, RaidHelpWin, RaidWin, RaidTeamWin, RaidRoomWin, RaidConfirmWin,
                  RaidEndWin, WormholeBattleWin, MarchWin, ChessWin, ArenaWin, BossWin, BossCrossSysWin>();
}

}  // namespace pelundo
