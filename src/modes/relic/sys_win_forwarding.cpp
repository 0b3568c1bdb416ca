// The replies of the relic's message group: the HUD hands each to the side window it belongs to while that window is
// open, and drops it otherwise. The rest end as tips of their result.

#include "modes/relic/ancient_relic_guild_win.h"
#include "modes/relic/ancient_relic_repair_win.h"
#include "modes/relic/ancient_relic_ships_win.h"
#include "modes/relic/ancient_relic_skill_win.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "modes/relic/ancient_relic_task_win.h"
#include "protocol/194_event_huds.h"

namespace pelundo {
namespace {

/// Calls `take` on the open window of class W with the reply; without the window the reply is dropped.
template <class W, class Reply>
auto forwardTo(void (W::*take)(const Reply&)) {
  return [take](const Reply& reply) {
    if (W* window = opened<W>()) (window->*take)(reply);
  };
}

}  // namespace

void AncientRelicSysWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_out_ancient_map& reply) { exitGameMap(reply); },
      forwardTo(&AncientRelicSkillWin::getSkillInfo), forwardTo(&AncientRelicTaskWin::getScoreInfo),
      forwardTo(&AncientRelicTaskWin::getTaskInfo), forwardTo(&AncientRelicRepairWin::repairBack),
      forwardTo(&AncientRelicShipsWin::getTeamInfo), forwardTo(&AncientRelicShipsWin::refreshTeamList),
      forwardTo(&AncientRelicGuildWin::getMemberInfo));
}

}  // namespace pelundo
