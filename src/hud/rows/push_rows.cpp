/*
 * Handles the taps and timers of three HUD push rows: a raid invitation, a call for team members
 * and a battle warning. Each row destroys its own node once it is answered, so whatever must
 * outlast the tap is copied or handed over first.
 */
#include "hud/rows/push_rows.h"

#include "app/contracts/dispatch.h"
#include "app/dialogs.h"
#include "app/text_utils.h"
#include "app/window.h"
#include "protocol/131_hud.h"
#include "protocol/200_main.h"

namespace pelundo {
namespace {

constexpr float kCallCheckSeconds = 10;
constexpr float kWarningSeconds = 10;

}  // namespace

void ItemSysWinPushRaidInvite::onCreate() {
  onTap(node(), [this] { confirmJoinRaidRoom(); });
}

void ItemSysWinPushRaidInvite::confirmJoinRaidRoom() {
  const send_join_room_200 request{
      .is_index = true, .fb_id = dataVo->fb_id, .room_id = dataVo->room_id, .pwd = dataVo->pwd};
  const std::string question =
      IncClass::stringFormat(Inter(dataVo->result), IncClass::getParameterList(dataVo->parameter_list));
  // The callback holds the request by value and not the row, which is gone after the next line
  // while the question may still be open.
  IncClass::confirmWin(question, Callback<>::unowned([request] { Net::send(request); }));
  node().destroy();
}

void ItemSysWinPushRaidTeamInvite::onCreate() {
  onTap(node(), [this] { sendGetRoomList(); });
  every("timer", 0, kCallCheckSeconds, [] { Net::send(send_check_room_push_list{}); });
}

void ItemSysWinPushRaidTeamInvite::sendGetRoomList() {
  Net::send(send_get_room_push_list{});
  node().destroy();
}

void ItemSysWinPushBattleWarning::onCreate() {
  onClick(node(), [this] { confirmOpenBattleWarning(); });
}

void ItemSysWinPushBattleWarning::initData(Ref<recv_battle_open> warning) {
  dataVo = std::move(warning);
  // A newer warning reuses the row, so the old timer is dropped and the ten seconds start afresh.
  cancelTimers();
  after(kWarningSeconds, [this] { node().destroy(); });
}

void ItemSysWinPushBattleWarning::confirmOpenBattleWarning() {
  IncClass::showBattleWarningWin();
  // The window gets the warning only if it did open.
  if (auto* window = opened<IBattleWarningWin>()) window->initData(dataVo);
  node().destroy();
}

}  // namespace pelundo
