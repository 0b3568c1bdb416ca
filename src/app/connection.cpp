/*
 * Checks whether the game socket still answers, and rebuilds what the player sees once a lost
 * connection is back. A check clears `isSocketConnect`, starts one named timer and sends a
 * heartbeat; if the flag is still false when the timer fires, the socket is closed and the waiting
 * window starts reconnecting. The server's reply then reaches `reConnect`, which either gives up
 * towards the login or restarts the requests, the scene and the open windows in that order. The
 * timer and the flag live on `Main::Instance`, so all callers share a single check.
 */
#include "app/connection.h"

#include <nlohmann/json.hpp>

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/constants/platform.h"
#include "app/contracts/base.h"
#include "app/contracts/battle.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/contracts/modes.h"
#include "app/contracts/quests.h"
#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/json_text.h"
#include "app/main.h"
#include "app/names/app.h"
#include "app/names/guild.h"
#include "app/names/modes.h"
#include "app/names/shop.h"
#include "app/navigation.h"
#include "app/openers.h"
#include "app/rules.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/web.h"
#include "app/state/world.h"
#include "app/window.h"
#include "engine/web.h"
#include "platform/device.h"
#include "protocol/108_map.h"
#include "protocol/200_main.h"
#include "protocol/ids.h"
#include "protocol/proto_user_info.h"
#include "texts/app/shell.h"
#include "texts/results/general.h"
#include "ui/input.h"

namespace pelundo {
namespace {

namespace ids = proto_head_config;

constexpr std::string_view kCloseSocketTimer = "closeSocketTimer";
constexpr float kFocusTestSeconds = 3;
constexpr std::string_view kServerInMaintenance = "4";

void sendAll(std::initializer_list<MessageId> requests) {
  for (const MessageId id : requests) Net::send(id);
}

void closeSocketTimer() {
  // The flag was cleared when the timer started; true here means that the connection proved itself
  // in the meantime, and the socket stays.
  if (Main::Instance->isSocketConnect) return;
  Net::closeSocket();
  IncClass::showWaitConnectWin();
}

bool checkIsHaveInput() {
  // An input counts only while it is active and enabled, so fields in hidden windows do not hold
  // back the check on focus.
  return Main::Instance->node().componentsBelow<Input>().any([](auto& input) { return input->activeAndEnabled(); });
}

/// A purchase leaves the app for the store, and a battle must not be cut short.
bool mustKeepSocket() {
  // The purchase and battle windows count only while active, but the promotion and activity
  // windows count as soon as they are open.
  return Common::isPaying || Windows::isActive(WinName::BuyRmbWin) || Windows::isOpen(WinName::PromotionWin) ||
         Windows::isOpen(WinName::ActivityWin) || Windows::isActive(WinName::Battle);
}

void askForMovingObjects(const recv_map_ui_get_city_list& area) {
  send_ref_team_info request{.is_index = IncClass::checkIsIndexArea(area.map_area_id), .map_area_id = area.map_area_id};
  for (const auto& object : area.map_list) {
    // Takes fleets that are not marked as updated; their ids go into a list of their own, apart
    // from those of other objects.
    if (isFleet(object->sort_id) && !object->is_update) request.mission_id_list.push_back(object->id);
  }
  for (const auto& object : area.map_list) {
    // Only objects whose end time lies ahead of the system time are still running. An id already
    // listed as a fleet is not asked for a second time.
    const bool isTimed = object->last_end_time > Common::userVo->system_time;
    if (isTimed && !request.mission_id_list.contains(object->id)) request.map_goods_id_list.push_back(object->id);
  }
  if (!request.mission_id_list.empty()) Net::send(request);
}

void refreshFleetWindows() {
  for (const auto name : {WinName::BattleListWin, WinName::BaseBattleWin, WinName::LeagueBaseWin}) {
    Windows::refresh(name);
  }
}

Task getServerStateTip() {
  const auto request = Common::GetServerStateUrl.request(Common::serverId, Common::Ver);
  const platform::HttpResponse response = co_await web::fetch(request);
  // A failed request ends the task silently, since the maintenance notice is only an extra to the
  // reconnection.
  if (!response.ok()) co_return;
  // With exceptions turned off, a malformed body yields a discarded value. `contains` is false for
  // that and for anything but an object, so the test below needs no separate check.
  const auto reply = nlohmann::json::parse(response.body, nullptr, false);
  if (reply.contains("state") && jsonText(reply, "state") == kServerInMaintenance) {
    IncClass::confirmWin(Inter(text::ServerInMaintenance), returnToLogin, returnToLogin);
  }
}

void reloadScene() {
  if (Windows::isActive(WinName::Battle)) {
    Windows::close(WinName::Battle);
    // Only a live battle is opened again, by its id; a replay or any other battle just closes.
    if (Common::openBattleType == OpenBattleType::Live) IncClass::openLiveBattle(Common::battleId, 0, Common::isIndex);
  }
  if (Common::mapDataVo) {
    // The lists are emptied before the new request, so that objects which vanished during the
    // break do not linger.
    Common::mapDataVo->map_list.clear();
    Common::mapDataVo->task_map_list.clear();
    IncClass::getMapResList();
  }
  if (Windows::isOpen(WinName::Map)) {
    // Closing and reopening builds the map scene anew instead of patching the old one.
    Windows::close(WinName::Map);
    openScene(WinName::Map);
  }
}

/// The tutorial picks up again from the base.
void leaveSceneForTutorial() {
  IncClass::closeAllWin();
  // A battle is only closed, whereas an open map is replaced by the city. With neither of them,
  // the scene stays as it is.
  if (Windows::isActive(WinName::Battle)) {
    Windows::close(WinName::Battle);
  } else if (Windows::isOpen(WinName::Map)) {
    Windows::close(WinName::Map);
    openScene(WinName::City);
  }
}

void locateFleetAgain(std::string_view hudName) {
  // Setting the flag again makes the area's HUD treat its next fleet location as the first.
  // Nothing happens when that HUD is not open.
  if (auto* hud = Windows::as<IAreaHud>(hudName)) hud->isFirstLocation = true;
}

void renewWindows() {
  using namespace WinName;
  // Requests go out only for windows that are open, so a player outside the main HUD does not ask
  // for its buttons and tasks.
  if (Windows::isOpen(SysWin)) {
    sendAll({ids::send_get_button_list, ids::send_task_navigate_list, ids::send_active_remind_type_list,
             ids::send_get_guild_eff_list, ids::send_ref_index_room});
  }
  if (Windows::isOpen(CityWin)) sendAll({ids::send_get_build_list, ids::send_get_user_atk_info});

  Windows::refresh(BattleListWin);
  Windows::close(LeagueWin);
  for (const auto name : {BaseBattleWin, LeagueBaseWin, ChessWin}) Windows::refresh(name);
  Windows::close(BattleListWin);
  locateFleetAgain(AncientRelicSysWin);
  Windows::close(AncientRelicShipsWin);
  locateFleetAgain(BossCrossSysWin);
  if (auto* talk = opened<ITalkWin>()) talk->reconnected();
}

void giveUpReconnecting(int result) {
  // Ends the retries before the question appears, so that no further attempt runs behind it.
  if (auto* wait = opened<IWaitWin>()) wait->cancelReConnect();
  if (!Windows::isOpen(WinName::SysWin)) return;
  // A login elsewhere keeps its own message; other refusals are shown as a lost connection.
  IncClass::confirmWin(Inter(result == text::LoggedInElsewhere ? result : text::ConnectionLost), returnToLogin);
}

}  // namespace

void sendHeartBeat() { Net::send(ids::send_heart_beat); }

void readyCloseSocketTimer(float seconds) {
  // A check already under way keeps its deadline: a second call with 3 s does not extend it, but
  // still sends another heartbeat.
  if (!Main::Instance->isTimerPending(kCloseSocketTimer)) {
    Main::Instance->isSocketConnect = false;
    Main::Instance->after(kCloseSocketTimer, seconds, closeSocketTimer);
  }
  sendHeartBeat();
}

void cancelCloseSocketTimer() { Main::Instance->cancelTimer(kCloseSocketTimer); }

void onFocusRegained() {
  // A phone's keyboard takes the focus too.
  if (platform::device().kind == platform::DeviceKind::Desktop || checkIsHaveInput() || !Net::isConnected()) return;

  // A heartbeat alone keeps the socket without a deadline; otherwise an answer must come within 3
  // s.
  if (mustKeepSocket()) {
    sendHeartBeat();
  } else {
    readyCloseSocketTimer(kFocusTestSeconds);
  }
  if (Windows::isOpen(WinName::Map) && Common::mapDataVo) askForMovingObjects(*Common::mapDataVo);
  if (Windows::isOpen(WinName::SysWin)) sendAll({ids::send_get_button_list, ids::send_task_navigate_list});
  if (Windows::isOpen(WinName::CityWin)) Net::send(ids::send_get_build_list);
  refreshFleetWindows();
}

void reConnect(const recv_reconnection& reply) {
  // A refused reconnection must not touch the scene or send requests, so it leaves before anything
  // is reset.
  if (!IncClass::getBackResult(reply.result)) return giveUpReconnecting(reply.result);

  // The counter restarts before the first message on the new connection goes out.
  Net::sendNum = 0;
  if (auto* receipts = service<IReceipts>()) receipts->payTimer();
  sendAll({ids::send_heart_beat, ids::send_get_world_camp_state});
  Main::Instance->launch(getServerStateTip());
  // Below 1 the player is not in a tutorial step and the current scene is rebuilt; from 1 on, the
  // tutorial needs its own starting point.
  if (Common::userVo->new_step < 1) {
    reloadScene();
  } else {
    leaveSceneForTutorial();
  }
  // Comes after the scene change, so that the checks for open windows see the new state.
  renewWindows();
  IncClass::hideWaitWin();
}

void IncClass::showWaitConnectWin() {
  // Nothing to do while connected, before a user id is known, or when the login window is already
  // there.
  if (Net::isConnected() || Common::userId <= 0 || Windows::isOpen(WinName::LoginWin)) return;
  // The socket was closed on purpose, and the login window is on its way.
  if (Common::ReadyLoadScene == WinName::Main) return;

  if (auto* wait = createWindow<IWaitWin>()) {
    Windows::setActive(WinName::WaitWin, true);
    wait->sendConnect();
  }
}

void IncClass::closeSocket() { Net::closeSocket(); }

void IncClass::returnLoginWin(bool isClear) {
  // Windows take their scale from `mapSize` when they start, so it is reset before the login can
  // open.
  Common::mapSize = 1;
  Main::Instance->setScale();
  Net::closeSocket();
  if (auto* login = opened<ILoginWin>()) {
    login->backLoginInput(isClear);
  } else {
    openScene(WinName::Main);
  }
}

void returnToLogin() { IncClass::returnLoginWin(false); }

bool IncClass::checkAutoLogin(std::string_view account, std::string_view password) {
  // Platform codes above the limit do not use a saved account, even when both the name and the
  // password are present.
  return Common::PlatCode <= PlatCode::LastWithOwnLogin && !account.empty() && !password.empty();
}

}  // namespace pelundo
