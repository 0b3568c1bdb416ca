// A replay: two timelines, one of actions and one of reinforcements, both in the order of the server's rounds.

#include "app/contracts/social.h"
#include "battle/actions/action_player.h"
#include "battle/battle.h"
#include "protocol/present.h"
#include "texts/battle/scene.h"

namespace pelundo {
namespace {

constexpr float kRoundSeconds = 0.5F;
constexpr float kEndPauseSeconds = 2;
constexpr float kOneSidedSeconds = 10;

constexpr auto kRoundOf = [](const auto& message) { return message->atk_round; };

Wait roundsBetween(int from, int to) { return waitSeconds(static_cast<float>(to - from) * kRoundSeconds); }

bool isOneSided(const Battle::ArmyList& units) {
  return !units.any([&](const auto& unit) { return unit->camps != units.front()->camps; });
}

}  // namespace

void Battle::getBattleVideo(const recv_get_battle_video& video) {
  if (video.is_over) return refuseBattle(text::ReplayExpired);
  if (!video.battle_info) return leaveUndescribed();
  if (!guard("setting up a replay", [&] { startLoadVideo(video); })) closeWin();
}

void Battle::startLoadVideo(const recv_get_battle_video& video) {
  heroActBox->setActive(false);
  keepPresent(*video.battle_info);
  if (isOneSided(video.battle_info->army_list)) after(kOneSidedSeconds, [this] { videoBattleOverTimer(); });
  startLoad(*video.battle_info);
  // Messages and waves that the lists hold absent are left out.
  launch(videoActionList(present(video.action_list)));
  launch(videoArmyAction(present(video.army_list)));
}

void Battle::videoBattleOverTimer() {
  if (Windows::isOpen(WinName::BattleReportWin)) return;
  openReport();
  cancelTimer("battleTimer");
}

// Both timelines begin once the first army is on the map: a record that names a unit still to be made would be lost.
Task Battle::videoActionList(List<Ref<recv_battle_action>> messages) {
  co_await waitUntil([this] { return isArmyMade; });
  messages.sortBy(kRoundOf);
  int round = 0;
  for (const Ref<recv_battle_action>& message : messages) {
    actions->videoAction(*message);
    co_await roundsBetween(std::exchange(round, message->atk_round), message->atk_round);
  }
  co_await waitSeconds(kEndPauseSeconds);
  battleOverGetReport(0, false);
}

Task Battle::videoArmyAction(List<Ref<recv_battle_ref_team_info>> waves) {
  isHaveHelpArmy = true;
  co_await waitUntil([this] { return isArmyMade; });
  waves.sortBy(kRoundOf);
  int round = 0;
  for (const Ref<recv_battle_ref_team_info>& wave : waves) {
    co_await roundsBetween(std::exchange(round, wave->atk_round), wave->atk_round);
    spawnReinforcements(wave->army_list);
  }
  isHaveHelpArmy = false;
}

}  // namespace pelundo
