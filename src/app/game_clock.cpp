/*
 * Drives what happens once a second. sysTime loops for as long as its task runs: it moves the
 * clocks on, then looks after the connection, then ages the chat line. Each of the three is
 * guarded by itself, so a failure in one leaves the others running. showServerTime and
 * showChatLine write to whichever of their windows are there, and can be called from outside the
 * loop as well.
 */
#include "app/game_clock.h"

#include <fmt/format.h>

#include "app/connection.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/modes.h"
#include "app/contracts/shared.h"
#include "app/feature_pushes.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/names/guild.h"
#include "app/names/shop.h"
#include "app/state/chat.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "config/texts.h"
#include "engine/stage.h"
#include "net/net.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "texts/app/shell.h"
#include "texts/app/units.h"

namespace pelundo {
namespace {

constexpr int kConnectionCheckTicks = 3;
constexpr int kHeartbeatTicks = 30;

std::string serverTimeText() {
  const auto weekdays = split(Inter(text::WeekdayNames), '|');
  // The names come from a text, and with fewer than seven the weekday could index past the end.
  if (weekdays.size() != 7) return "";
  const DateTime& now = Common::systemTime;
  return Inter(text::WeekdayAndClock, weekdays[now.weekday()],
               fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second));
}

void advanceClocks() {
  ++Common::checkIdOnlineTime;
  Common::systemTime = DateTime::fromSeconds(Common::systemTime.toSeconds() + 1);
  // Does not count up from 0, so the event checks wait until there is a real time.
  if (Common::userVo->system_time > 0) {
    ++Common::userVo->system_time;
    if (Common::userVo->card_ref_time > 0) --Common::userVo->card_ref_time;
    refreshActiveCenter();
  }
  showServerTime();
}

void keepInTouch(int tick) {
  if (tick % kConnectionCheckTicks == 0) {
    IncClass::showWaitConnectWin();
    // Sent again every third second until sendPushIdBack has stored the server's answer.
    if (Common::pushServerClientId.empty() && !Common::pushClientId.empty()) {
      Net::send(send_update_push{.push_id = Common::pushClientId});
    }
  }
  if (tick % kHeartbeatTicks == 0) sendHeartBeat();
}

void ageChatLine() {
  int& secondsLeft = Main::Instance->chatTime;
  // From 2 it goes to 1, then to 0, which clears the line; after that it stays at 0 and nothing
  // more happens.
  if (secondsLeft <= 0 || --secondsLeft > 0) return;
  Common::chatChannel = Common::preChatChannel;
  showChatLine("");
}

}  // namespace

void showServerTime() {
  const std::string time = serverTimeText();
  if (auto* hud = Windows::as<IServerClock>(WinName::SysWin)) hud->showServerTime(time);
  for (const auto name : {WinName::ActivityWin, WinName::ActiveCenterWin, WinName::OperationWin}) {
    if (auto* clock = Windows::as<IServerClock>(name)) clock->showServerTime(Inter(text::ServerTime, time));
  }
}

Task sysTime() {
  const double start = stage().time();
  for (int tick = 1;; ++tick) {
    Main::Instance->setScale();
    // Waits for start + tick, not for a second from now, so that delays do not add up. With a
    // start of 100, tick 5 is due at 105, and at 104.25 the wait is 0.75.
    co_await waitSeconds(static_cast<float>(start + tick - stage().time()));
    // A window that fails must not stop the heartbeat.
    guard("the clock", advanceClocks);
    guard("the connection check", [tick] { keepInTouch(tick); });
    guard("the chat line", ageChatLine);
  }
}

void showChatLine(const std::string& text) {
  using namespace WinName;
  for (const auto name : {SysWin, AncientRelicSysWin, BossCrossSysWin, BaseBattleWin, LeagueBaseWin, Battle}) {
    if (auto* view = Windows::as<IChatLine>(name)) view->showChatLine(text);
  }
}

}  // namespace pelundo
