/*
 * Keeps a list of build help requests current while the window is open. The full reply fills the
 * rows and starts a countdown, and pushes then change or remove single rows. When the countdown
 * ends the list is asked for again, so asking, reply and countdown form a loop.
 */
#include "guild/league_help_win.h"

#include "app/common.h"
#include "app/names.h"
#include "app/time_formats.h"
#include "hud/sys_win.h"
#include "protocol/present.h"
#include "tables/build_config.h"
#include "tables/build_sort_config.h"
#include "tables/equip_config.h"
#include "texts/guild/league_help_win.h"
#include "ui/button.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "helpListBox/helpGridBox/helpList";
constexpr std::string_view kHelpAll = "helpAllBt";

// A maximum of 0 gives an empty bar instead of a division by zero; 3 of 10 gives 0.3.
float share(int now, int max) { return max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0F; }

std::string buildingName(int buildId) {
  const auto build = build_config::GetObj(buildId);
  if (build->EquipId < 1) return build_sort_config::GetObj(build->BuildSortId)->Name();
  return equip_config::GetObj(build->EquipId)->EquipName();
}

}  // namespace

void LeagueHelpWin::created() {
  onTap(kHelpAll, [this] { sendHelp(); });
}

void LeagueHelpWin::started() { askList(); }

void LeagueHelpWin::destroyed() { Net::send(send_close_build_help{}); }

void LeagueHelpWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_build_help_list& reply) { getHelpList(reply); },
      [this](const recv_ref_build_help_list& push) { refreshHelpList(push); });
}

void LeagueHelpWin::askList() {
  const int now = Common::userVo->system_time;
  // A reply whose renewal time has passed leads straight back here. If the clock still shows the
  // second of the last request, one retry is set for a second later, and the pending check stops
  // retries from piling up.
  if (now == lastAskTime) {
    if (!isTimerPending("askList")) after("askList", 1, [this] { askList(); });
    return;
  }
  lastAskTime = now;
  Net::send(send_get_build_help_list{});
}

void LeagueHelpWin::getHelpList(const recv_get_build_help_list& reply) {
  showHonor(reply.now_num, reply.max_num);
  // The reply holds a point in time, not a duration: 160 at system time 100 leaves 60 seconds. A
  // negative rest is shown as 0.
  _timeNum = reply.ref_time - Common::userVo->system_time;
  setText("reTimeLab", IncClass::secondToTime(std::max(0, _timeNum)));
  if (!isTimerPending("timer")) every("timer", 0, 1, [this] { timer(); });
  // Requests that the lists hold absent are left out.
  const auto requests = present(reply.build_list);
  setActive("noHelpTips", requests.empty());
  setActive(kHelpAll, !requests.empty());
  helpItemVos = fillRows<ItemLeagueHelpWinHelpList>(get(kList), requests);
  get<Button>(kHelpAll)->setEnabled(requests.any([](const auto& each) { return each->now_num < each->max_num; }));
}

void LeagueHelpWin::refreshHelpList(const recv_ref_build_help_list& push) {
  for (const auto& request : present(push.build_list)) {
    const auto row =
        helpItemVos.find([&](const auto& each) { return each && each->dataVo->mission_id == request->mission_id; });
    // A request without a row is skipped, so a push does not add rows.
    if (!row) continue;
    // A build_id of 0 takes the request off the list; the local handle still reaches the row after
    // its removal.
    if (request->build_id == 0) {
      helpItemVos.remove(row);
      row->node().destroy();
    } else {
      row->initData(request);
    }
  }
  if (push.user_id == Common::userId) showHonor(push.now_num, push.max_num);
  showRowsLeft();
}

void LeagueHelpWin::showHonor(int nowNum, int maxNum) {
  setFill("honorBarBox/honorBarImg", share(nowNum, maxNum));
  setText("honorBarBox/honorNumLab", concat(nowNum, "/", maxNum));
}

void LeagueHelpWin::showRowsLeft() {
  setActive("noHelpTips", helpItemVos.empty());
  setActive(kHelpAll, !helpItemVos.empty());
}

void LeagueHelpWin::sendHelp() {
  Net::send(send_build_help{});
  if (SysWin::Instance) SysWin::Instance->removeLeagueHelpRow();
}

void LeagueHelpWin::timer() {
  if (_timeNum >= 1) {
    // From 2 the label shows 1, then 0, and the tick after that asks again. The timer is cancelled
    // first so that getHelpList can start a new one.
    _timeNum -= 1;
    setText("reTimeLab", IncClass::secondToTime(_timeNum));
    return;
  }
  cancelTimer("timer");
  askList();
}

void ItemLeagueHelpWinHelpList::initData(Ref<proto_build_help_info> request) {
  dataVo = std::move(request);
  const auto& data = *dataVo;
  const std::string name = IncClass::getUserName(data.short_user_name);
  setSprite("headImg", data.user_pic);
  setText("nameLab", name);
  setText("infoLab", Inter(text::HelpAsked, escapeMarkup(name), buildingName(data.build_id)));
  setFill("barImg", share(data.now_num, data.max_num));
  setText("numLab", concat(data.now_num, "/", data.max_num));
}

}  // namespace pelundo
