/*
 * Warns that a battle has begun and closes itself after a countdown. `initData` stores the pushed
 * battle and starts the timer; the player can enter the battle or dismiss the warning before it
 * runs out.
 */
#include "dispatch/defence/battle_warning_win.h"

#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/names.h"
#include "app/names/map.h"
#include "app/names/war.h"
#include "app/openers.h"
#include "protocol/200_main.h"
#include "tables/battle_type_config.h"
#include "texts/dispatch/battle_warning.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr int kWarningSeconds = 8;

}  // namespace

void BattleWarningWin::created() {
  onTap("enterBattleBt", [this] { enterBattle(); });
  onTap("autoBattleBt", [this] { closeWin(); });
}

void BattleWarningWin::initData(Ref<recv_battle_open> push) {
  battle_ = std::move(push);
  timeNum = kWarningSeconds;
  // A second push to the same window starts again at 8 instead of running two countdowns at once.
  cancelTimers();
  every("countdown", 0, 1, [this] { countDown(); });

  // `GetObj` gives the first row for an unknown type, so a name is still shown.
  const std::string typeName = battle_type_config::GetObj(battle_->battle_type_id)->Name();
  setText("battleSate", typeName);
  setText("battleTip",
          Inter(text::BattleHasBegun, typeName, escapeMarkup(IncClass::getUserOrGuildName(battle_->parameter_info))));
}

void BattleWarningWin::countDown() {
  // Shows 8 down to 1, one number a call, and closes on the ninth call.
  if (timeNum < 1) return closeWin();
  setText("timeTipLab", Inter(text::WarningClosesIn, timeNum--));
}

void BattleWarningWin::enterBattle() {
  // A battle window already open is closed before the new battle is opened.
  if (Windows::isActive(WinName::Battle)) Windows::close(WinName::Battle);
  IncClass::openLiveBattle(battle_->battle_id, IncClass::convertBattleType(battle_->battle_type_id), battle_->is_index);
  for (const auto name : {WinName::ManorWin, WinName::NpcInfoWin, WinName::WarWin}) Windows::close(name);
  closeWin();
}

}  // namespace pelundo
