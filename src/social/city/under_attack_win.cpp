/*
 * Fills a window with the resources lost to raids and up to three of the attackers, and leads on
 * to the battle reports. The caller hands the whole reply to `initData`, which draws everything
 * from it at once and sends nothing itself. `created` binds the one button.
 */
#include "social/city/under_attack_win.h"

#include "app/amounts.h"
#include "app/constants/battle.h"
#include "app/names.h"
#include "app/names/social.h"
#include "app/state/battle.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "protocol/103_buildings.h"
#include "protocol/present.h"
#include "protocol/proto_user_atk_info.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

constexpr int kAttackerRows = 3;

std::string attackerRow(int number) { return concat("attackUserBg", number); }

}  // namespace

void UnderAttackWin::created() {
  onTap("battleBackBt", [this] {
    // Set before the report window opens, so that it is in place when that window starts.
    Common::battleTypeClient = BattleType::ReplayReportPVP;
    openWindow(WinName::BattleReportListWin);
    closeWin();
  });
}

void UnderAttackWin::initData(Ref<recv_get_user_atk_info> attacks) {
  setText("lostParticle", IncClass::showGrouped(attacks->particle_num));
  setText("lostGameMoney", IncClass::showGrouped(attacks->game_money_num));
  setText("lostMetal", IncClass::showGrouped(attacks->metal_num));
  // All rows are hidden first, so a reply with one attack shows one row and not the template's
  // others.
  for (int number = 1; number <= kAttackerRows; ++number) setActive(attackerRow(number), false);
  // Every attack after the second lands on the last row, so that it ends with the latest.
  // Attacks that the list holds absent are left out.
  const auto reports = present(attacks->report_list);
  for (int index = 0; index < reports.size(); ++index) {
    const proto_user_atk_info& attack = *reports[index];
    // Five attacks go to rows 1, 2, 3, 3 and 3, so the third row ends with the fifth.
    const std::string row = attackerRow(std::min(index + 1, kAttackerRows));
    setActive(row, true);
    setText(concat(row, "/attackUserName"), IncClass::getUserName(attack.short_user_name));
    showAge(concat(row, "/attackTime"), attack.time);
  }
}

}  // namespace pelundo
