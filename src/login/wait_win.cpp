/*
 * Brings back a lost connection to the game server. sendConnect starts connectTimer, which reopens
 * the socket and, once connected, lets sendReconnection identify the player and session.
 * maxConnectNum lives on between starts, so repeated calls share the same six tries.
 */
#include "login/wait_win.h"

#include "app/connection.h"
#include "app/dialogs.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "config/language.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "texts/app/shell.h"

namespace pelundo {
namespace {

constexpr int kMostTries = 6;
constexpr std::string_view kAnswerTimer = "timer";
constexpr float kAnswerSeconds = 3;

}  // namespace

void WaitWin::sendConnect() {
  setActive("reconnectLab", true);
  // Ends a run that is still going, so that two loops do not close each other's socket.
  stopTasks();
  launch(connectTimer());
}

// A failed try takes 2.5 seconds, so six of them from a fresh count bring up the question after
// 15; either answer returns to the login.
Task WaitWin::connectTimer() {
  while (maxConnectNum++ < kMostTries) {
    co_await waitSeconds(1);
    IncClass::closeSocket();
    co_await waitSeconds(0.5F);
    Net::reconnect();
    co_await waitSeconds(1);
    if (Net::isConnected()) co_return sendReconnection();
  }
  IncClass::confirmWin(Inter(text::ConnectionLost), returnToLogin, Callback<>(returnToLogin));
}

void WaitWin::sendReconnection() {
  Net::send(send_reconnection{.user_id = Common::userId,
                              .server_id = Common::serverId,
                              .open_id = Common::openId,
                              .time_rub = Common::userVo->timerub,
                              .map_area_id = Common::mapAreaId,
                              .language = Common::languageKey,
                              .online_time = Common::checkIdOnlineTime,
                              .v = Common::Ver,
                              .user_code_pi = Common::userCodePi});
  // Closing the socket starts the next try.
  if (!isTimerPending(kAnswerTimer)) after(kAnswerTimer, kAnswerSeconds, Net::closeSocket);
}

}  // namespace pelundo
