// The relic HUD's numbers: energy, attacks, the event's clock, the hired fleet and skills, the repair mark, the
// resource bar.

#include <algorithm>
#include <cmath>

#include "app/amounts.h"
#include "app/names.h"
#include "app/names/modes.h"
#include "app/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "battle/battle.h"
#include "map/item/map_item.h"
#include "modes/relic/ancient_relic_skill_win.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "texts/modes/ancient_relic.h"

namespace pelundo {
namespace {

constexpr char kTimer[] = "timer";
constexpr char kTopLeft[] = "AnchorTopLeft/";
constexpr char kTopRight[] = "AnchorTopRight/";

}  // namespace

// Fills in the figures that come straight from the event and player records, then runs timer() so
// that the clock-driven parts are up to date at once and need not wait for a tick.
void AncientRelicSysWin::refreshData() {
  Window::refreshData();
  const recv_get_ancient_info& event = *Common::ancientRelicVo;
  const proto_user_info& user = *Common::userVo;
  setText("AnchorBottom/atkBt/timesNumLab", event.num);
  setText(concat(kTopRight, "scoreBox/numLab"), IncClass::showGrouped(event.score));
  setText(concat(kTopRight, "moneyBox/moneyNumLab"), IncClass::showGrouped(user.money));
  setText(concat(kTopRight, "gameMoneyBox/gameMoneyNumLab"), IncClass::conversionResNum(user.game_money));
  setText(concat(kTopRight, "metalNumBox/metalNumLab"), IncClass::conversionResNum(user.metal));
  setText(concat(kTopRight, "particleBox/particleNumLab"), IncClass::conversionResNum(user.particle));
  // A capacity of 0 gives an empty bar without the full mark and avoids a division by zero. An
  // amount above capacity, such as 150 of 100, is held to a full bar and shows the mark.
  const auto fillBar = [this](const std::string& box, const char* bar, int amount, int most) {
    setFill(concat(box, bar), most > 0 ? std::min(1.0F, static_cast<float>(amount) / static_cast<float>(most)) : 0);
    setActive(concat(box, "maxTipsImg"), most > 0 && amount >= most);
  };
  fillBar(concat(kTopRight, "metalNumBox/"), "metalPro", user.metal, user.metal_max);
  fillBar(concat(kTopRight, "particleBox/"), "particlePro", user.particle, user.particle_max);
  Common::gameMoneyPre = user.game_money;
  Common::metalPre = user.metal;
  Common::particlePre = user.particle;
  timer();
}

// Works out the present energy from the last known amount and the time since then: 20 with a speed
// of 2 after 15 seconds is 50, or 40 if mp_max is 40. An elapsed time below 1, negative values
// included, adds nothing.
float AncientRelicSysWin::nowMp() const {
  const recv_get_ancient_info& event = *Common::ancientRelicVo;
  const int elapsed = Common::userVo->system_time - event.mp_use_time;
  const float grown = static_cast<float>(event.mp) + (elapsed >= 1 ? event.mp_speed * static_cast<float>(elapsed) : 0);
  return std::min(grown, static_cast<float>(event.mp_max));
}

// One pass over the parts that change with time. showEventEnd may start the jump out of the relic,
// so closing is tested straight after it, before the remaining steps touch the window.
void AncientRelicSysWin::timer() {
  const int now = Common::userVo->system_time;
  showEnergy(now);
  showNextAttack(now);
  showEventEnd(now);
  if (isClosing()) return;
  showHiredFleet();
  showSkillTimes(now);
  showFleetState();
  showRepairMark(now);
  // Tested on every pass, so a repair or map window opened while the fleet is fighting is closed
  // again at the next one.
  if (Common::ancientRelicTeamVo->battle_id >= 1) {
    Windows::close(WinName::AncientRelicRepairWin);
    Windows::close(WinName::AncientRelicMapWin);
  }
}

// The energy is worked out once and handed to the label, the bar, the skill window and the battle,
// so all of them agree. The label drops the fraction: 12.9 reads 12.
void AncientRelicSysWin::showEnergy(int) {
  const float energy = nowMp();
  const int most = Common::ancientRelicVo->mp_max;
  setText("AnchorBottom/powerBt/numLab", static_cast<int>(energy));
  setFill("AnchorBottom/powerBt", most > 0 ? energy / static_cast<float>(most) : 0);
  if (auto* skills = opened<AncientRelicSkillWin>()) skills->refreshMp(energy);
  if (auto* battle = shown<Battle>()) battle->refreshAncientRelicMp(energy);
}

// Once the time is reached the label is hidden, and each further pass sends a heartbeat until
// time_num lies ahead of the clock again.
void AncientRelicSysWin::showNextAttack(int now) {
  const int seconds = Common::ancientRelicVo->time_num - now;
  setActive("AnchorBottom/atkBt/retimeLab", seconds >= 1);
  if (seconds >= 1) return setText("AnchorBottom/atkBt/retimeLab", IncClass::secondToTime2(seconds));
  // The server deals the next attack at a beat; it answers with a new time.
  Net::send(send_heart_beat{});
}

// Three cases: an end still ahead shows the countdown, an end time of 0 or less means there is
// nothing to wait for, and an end that has passed sends the player back to their own area.
void AncientRelicSysWin::showEventEnd(int now) {
  const int endTime = Common::ancientRelicVo->active_end_time;
  if (endTime - now > 0) return setText(concat(kTopRight, "countdownLab"), IncClass::secondToTime(endTime - now));
  if (endTime <= 0) return;
  // The timer is stopped before the jump, so none of its ticks falls during the change of area.
  cancelTimer(kTimer);
  IncClass::jumpMapAreaById(Common::userVo->my_area_id);
}

void AncientRelicSysWin::showHiredFleet() {
  const int rank = Common::ancientRelicVo->team_rank;
  setText(concat(kTopLeft, "shipsBt/stateLab"), rank < 1 ? std::string("-") : Inter(text::HiredFleetOn));
  setSprite(concat(kTopLeft, "shipsBt"), rank > 0 ? "StateBg_1" : "StateBg_2");
}

// speed_time and shield_time are moments, not durations: 1000 at a clock of 940 shows 60 seconds.
// The dashes are written first and remain when the fleet's data is absent or a moment has passed.
void AncientRelicSysWin::showSkillTimes(int now) {
  setText(concat(kTopLeft, "speedBt/retimeLab"), "-");
  setText(concat(kTopLeft, "safeBt/retimeLab"), "-");
  if (!myTeam || !myTeam->dataVo || !myTeam->dataVo->team_info) return;
  _speedTime = myTeam->dataVo->team_info->speed_time;
  _shieldTime = myTeam->dataVo->team_info->shield_time;
  if (_speedTime - now > 0) setText(concat(kTopLeft, "speedBt/retimeLab"), IncClass::secondToTime2(_speedTime - now));
  if (_shieldTime - now > 0) setText(concat(kTopLeft, "safeBt/retimeLab"), IncClass::secondToTime2(_shieldTime - now));
}

void AncientRelicSysWin::showRepairMark(int now) {
  // One repair still running is enough for the mark; one that ends exactly now counts as finished.
  const bool isRepairing =
      Common::ancientRelicTeamVo->repair_list.any([now](const auto& each) { return each->end_time > now; });
  setActive("AnchorBottomRight/functionList/repairBt/redPoint", isRepairing);
}

}  // namespace pelundo
