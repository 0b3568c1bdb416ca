/*
 * Moves the player's role to another server in two ways. The countdown window asks for the server
 * list on a tap and leaves the target to the game server; the list window shows the costs and lets
 * the player pick a row. Both pass through checkAndTransfer, which opens the wait window and sends
 * the request. The wait window stores the new address in Common and, after a short closing count,
 * returns to the login.
 */
#include "login/transfer/server_transfer.h"

#include "app/amounts.h"
#include "app/colors.h"
#include "app/connection.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/names/app.h"
#include "app/names/hud.h"
#include "app/names/login.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/window.h"
#include "protocol/200_main.h"
#include "protocol/present.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_user_info.h"
#include "tables/map_area_config.h"
#include "texts/login/transfer.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr std::string_view kWaitTimer = "timer";
/// Leaves the choice to the game server.
constexpr int kAnyServer = 0;
// A state in the server list reply; other values count as fleets that are not idle.
constexpr int kFreeToTransfer = 0;

/// The reply goes to the wait window, so that must be there first.
void transferTo(int serverId) {
  createWindow<ServerTransferWaitWin>();
  Net::send(send_transfer_server{.server_id = serverId});
}

/// Lists the conditions, and asks for the typed confirmation when all of them hold.
void checkAndTransfer(const Tracked& owner, bool isFree, int serverId) {
  const std::pair<int, bool> conditions[] = {
      {text::TransferNeedsNoGuild, Common::userVo->short_guild_info->guild_id == 0},
      {text::TransferNeedsIdleFleets, isFree},
      {text::TransferNeedsNoExile, map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort != AreaSort::Exile}};
  std::string lines;
  bool allHold = true;
  // The loop goes on after a condition that fails, so the player sees every line at once, green or
  // red.
  for (const auto& [textId, holds] : conditions) {
    lines += colored(holds ? ColorType::Green : ColorType::Red, Inter(textId)) + "\n";
    allHold = allHold && holds;
  }
  const std::string summary = Inter(text::TransferConditions, lines);
  if (!allHold) return IncClass::tipWin(summary);
  IncClass::confirmYesWin(summary, {&owner, [serverId] { transferTo(serverId); }});
}

}  // namespace

void ServerCountdownWin::started() {
  onTap("closeBox/transferBt", [] { Net::send(send_get_transfer_server_list{}); });
  every(kWaitTimer, 0, 1, [this] { destroyTimer(); });
}

void ServerCountdownWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_transfer_server_list& reply) { getServerList(reply); });
}

// Picks one of three cases on a tick, with a set closing time going before a running closing
// event. With system_time 4940 and destroy_time 5000 the close box shows 60 seconds; at 5000 that
// case no longer applies.
void ServerCountdownWin::destroyTimer() {
  const proto_user_info& user = *Common::userVo;
  const int now = user.system_time;
  const std::string goal = colored(ColorType::Red, IncClass::showGrouped(user.destroy_kpi));
  const auto event =
      Common::activeList.find([](const auto& each) { return each->type == Common::kServerClosingEvent; });
  if (user.destroy_time > now) {
    showBox("closeBox", Inter(text::ServerIsClosing, goal), user.destroy_time - now);
    SoundAction::PlayUISound("Win_Countdown");
  } else if (event && event->begin_time < now && now < event->end_time) {
    const std::string reached = colored(ColorType::Yellow, IncClass::showGrouped(user.now_kpi));
    showBox("countdownBox", Inter(text::ServerMayClose, goal, reached), event->end_time - now);
  } else {
    // Neither deadline lies ahead. The timer stops first, so that no further tick sends this
    // request again.
    cancelTimers();
    Net::send(send_active_remind_type_list{});
    closeWin();
  }
}

void ServerCountdownWin::showBox(std::string_view box, const std::string& info, int secondsLeft) {
  for (const std::string_view each : {"closeBox", "countdownBox"}) setActive(each, each == box);
  setText(concat(box, "/infoListBox/infoListGridBox/infoLab"), info);
  setText(concat(box, "/timeLab"), IncClass::secondToDayTime(secondsLeft));
}

// The names serve the question only: a yes asks for any server, not for one of the list. The
// reply's state travels in the callback, as this window keeps no copy of it.
void ServerCountdownWin::getServerList(const recv_get_transfer_server_list& reply) {
  List<std::string> names;
  for (const auto& server : present(reply.server_list)) names.push_back(IncClass::getServerName(server->server_id));
  const bool isFree = reply.state == kFreeToTransfer;
  IncClass::confirmWin(Inter(text::AskTransferToAny, join(names, ",")),
                       {this, [this, isFree] { checkAndTransfer(*this, isFree, kAnyServer); }});
}

void ItemServerTransferWinServerList::initData(Ref<proto_transfer_server_info> server) {
  dataVo = server;
  setText("nameLab", IncClass::getServerName(server->server_id));
  setText("numLab", IncClass::showGrouped(server->service_exp));
  onTap("", [this] { ServerTransferWin::Instance->chooseItem(*this); });
}

void ItemServerTransferWinServerList::choose(bool isChoose) { setOn("", isChoose); }

void ServerTransferWin::started() {
  onTap("confirmBt", [this] { confirmTransfer(); });
  Net::send(send_get_transfer_server_list{});
}

void ServerTransferWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_transfer_server_list& reply) { getServerList(reply); });
}

void ServerTransferWin::getServerList(const recv_get_transfer_server_list& reply) {
  isMyFree = reply.state == kFreeToTransfer;
  // showCost stands on the left of && below, so that costs after an uncovered one still get their
  // number and colour.
  bool isCovered = true;
  // Servers and costs that the lists hold absent are left out.
  for (const auto& cost : present(reply.need_goods_list)) isCovered = showCost(*cost) && isCovered;
  get<Button>("confirmBt")->setEnabled(isCovered);
  fillRows<ItemServerTransferWinServerList>(get("serverListBox/serverListGridBox/serverList"),
                                            present(reply.server_list));
}

/// True when the player has that much.
bool ServerTransferWin::showCost(const proto_goods_info& cost) {
  const proto_user_info& user = *Common::userVo;
  // An unknown kind of goods counts as none owned, so a cost above zero in it disables the confirm
  // button. Owning exactly the cost is enough: 500 of 500 passes, 499 turns the label red.
  const auto [path, owned] = [&]() -> std::pair<const char*, int> {
    switch (cost.goods_sort_id) {
      case GoodsSort::GameMoney: return {"gameMoneyLab", user.game_money};
      case GoodsSort::Money: return {"moneyLab", user.money};
      case GoodsSort::Metal: return {"metalLab", user.metal};
      case GoodsSort::Particle: return {"particleLab", user.particle};
      default: return {"gameMoneyLab", 0};
    }
  }();
  setText(path, IncClass::showGrouped(cost.num));
  get<Label>(path)->color = owned < cost.num ? ColorType::RedColor : ColorType::NoColor;
  return owned >= cost.num;
}

void ServerTransferWin::chooseItem(ItemServerTransferWinServerList& item) {
  chooseRow(nowItem, item);
  // This shows the button once a row is chosen; whether it can be pressed was settled by
  // setEnabled when the costs arrived.
  setActive("confirmBt", true);
}

void ServerTransferWin::confirmTransfer() {
  if (!nowItem) return;
  // The server id is copied when the question opens, while isMyFree is read when it is answered.
  IncClass::confirmWin(Inter(text::AskTransfer), {this, [this, serverId = nowItem->dataVo->server_id] {
                                                    checkAndTransfer(*this, isMyFree, serverId);
                                                  }});
}

void ServerTransferWaitWin::started() {
  onTap(clickBox, [this] { showGameTip(); });
  onTap("reLoginBt", returnToLogin);
  setText("stateLab", Inter(text::TransferUnderWay));
  every(kWaitTimer, 0, 1, [this] { timer(); });
}

void ServerTransferWaitWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_transfer_server& reply) { transferBack(reply); });
}

// Starting from 30, the first tick shows 29 and fills 1/30 of the bar, the thirtieth shows 0 and
// fills it, and the next one asks what to do. The window stays open behind that question, so a
// late reply can still reach transferBack.
void ServerTransferWaitWin::timer() {
  if (needTimeNum > 0) {
    setText("numLab", --needTimeNum);
    return setFill("barImg", ratio(NeedTime - needTimeNum, NeedTime));
  }
  cancelTimer(kWaitTimer);
  setActive("reLoginBt", true);
  IncClass::confirmWin(Inter(text::TransferTimedOut), {this, [this] {
                                                         closeWin();
                                                         Windows::close(WinName::ServerTransferWin);
                                                         openWindow(WinName::SupportWin);
                                                       }});
}

void ServerTransferWaitWin::transferBack(const recv_transfer_server& reply) {
  if (!IncClass::getBackResult(reply.result)) return closeWin();
  Common::serverName = IncClass::getServerName(reply.service_id);
  Common::autoLoginServerIp = reply.ip;
  Common::autoLoginServerPort = reply.service_port;
  Common::initServerId = 0;
  Common::isAutoLogin = true;

  constexpr int kClosingSeconds = 9;
  // The time-out's question may be up already, and its answer would stop the return to the login.
  if (!isTimerPending(kWaitTimer)) Windows::close(WinName::ConfirmWin);
  setActive("reLoginBt", false);
  // Has to come after the isTimerPending check: with the timer already cancelled, that check would
  // close a confirm window even before the time-out.
  cancelTimers();
  timeNum = kClosingSeconds;
  tween::fill(get<Sprite>("barImg"), 1, kClosingSeconds);
  every("closeTimer", 0, 1, [this] { closeTimer(); });
}

// The decrement happens in the first test, so the branches below see the lowered value. From 9,
// the ticks show 8 down to 4 in numLab, then 3 down to 0 in the yellow stateLab text, and the
// tenth tick finds 0 and leaves for the login.
void ServerTransferWaitWin::closeTimer() {
  constexpr int kCountedSeconds = 3;
  if (timeNum-- < 1) {
    cancelTimers();
    returnToLogin();
    closeWin();
  } else if (timeNum <= kCountedSeconds) {
    setText("numLab", "-");
    setText("stateLab", colored(ColorType::Yellow, concat(Inter(text::TransferDone), " (", timeNum, ")")));
  } else {
    setText("numLab", timeNum);
  }
}

// A tap takes the next entry and starts over after the last. Entries are parted by '|' and hold
// two fields parted by ',', of which the second is shown. With another number of fields the label
// keeps its old words, so a tip must not contain a comma.
void ServerTransferWaitWin::showGameTip() {
  const List<std::string> tips = split(Inter(text::TransferTips), '|');
  const List<std::string> tip = split(tips[tipIndex++ % tips.size()], ',');
  if (tip.size() == 2) setText("gameTip", tip[1]);
}

}  // namespace pelundo
