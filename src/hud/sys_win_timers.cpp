// The HUD's countdowns and the marquee.

#include "app/constants/map.h"
#include "app/contracts/battle.h"
#include "app/contracts/login.h"
#include "app/map_location.h"
#include "app/rows.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "hud/buffs/item_buff_icon.h"
#include "hud/sys_win.h"
#include "hud/sys_win_rules.h"
#include "protocol/108_map.h"
#include "protocol/131_hud.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_map_city_info.h"
#include "protocol/proto_map_info.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/map_area_config.h"
#include "tables/notice_config.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// A name identifies its timer: ensureSecondTimer starts nothing while one of that name is pending,
// and cancelTimer stops it by the same name.
constexpr std::string_view kPlayTimer = "checkIdTimer";
constexpr std::string_view kShieldTimer = "shieldTimer";
constexpr std::string_view kExileTimer = "exileTimer";
constexpr std::string_view kClosingTimer = "destroyTimer";
constexpr std::string_view kMarqueeTimer = "tipMove";

constexpr Vec2 tipInitPos{343, 0};
// Compared with the right edge of the text, not the left. A text 300 wide starts at x 343 and
// takes 324 steps of 4 to x -953, which is about 5.4 seconds at 60 steps a second.
constexpr float kMarqueeEndX = -650;
constexpr float kMarqueeStep = 4;
/// One step for each frame, so that the text glides.
constexpr float kMarqueeTickSeconds = 1.0F / 60;

// At 17 the rules apply, at 18 they no longer do, and without isNeedCheckId age does not matter.
bool isMinorUnderRules() { return Common::isNeedCheckId && Common::userAge < kAdultAge; }

/// Empty when the notice is unknown or its parameters do not fit.
std::string marqueeText(const recv_cctv_move& push) {
  // An id below 1 means that the message brings its own text; otherwise the text comes from the
  // table and only the parameters from the message.
  if (push.notice_id < 1) return IncClass::addSystemTip(push.notice_info, push.parameter_list);
  const auto notice = notice_config::find(push.notice_id);
  return notice ? IncClass::replaceChatLocation(IncClass::addSystemTip(notice->Info(), push.parameter_list)) : "";
}

}  // namespace

// A city that comes without its details has no shield up.
int shieldSecondsLeft() {
  const Ref<proto_map_city_info>& city = Common::myCityVo->city_info;
  return city ? city->shield_time - Common::userVo->system_time : 0;
}

void SysWin::ensureSecondTimer(std::string_view name, void (SysWin::*tick)()) {
  // Lets callers ask for a countdown repeatedly. A second exile timer, for example, would take two
  // seconds off for each one that passes.
  if (!isTimerPending(name)) every(name, 0, 1, [this, tick] { (this->*tick)(); });
}

void SysWin::showCheckIdBt() { setActive("AnchorTop/cnfunctionList/checkIdBt", isMinorUnderRules()); }

void SysWin::startArrivalTimers() {
  showCheckIdBt();
  if (isMinorUnderRules()) ensureSecondTimer(kPlayTimer, &SysWin::checkIdTimer);
  setActive("AnchorTopLeft/shieldBt", static_cast<bool>(Common::myCityVo));
  // Started even when the city is still unknown: shieldTimer skips its ticks until
  // Common::myCityVo is there, then shows the button itself.
  ensureSecondTimer(kShieldTimer, &SysWin::shieldTimer);
}

void SysWin::checkIdTimer() {
  if (!isMinorUnderRules()) return cancelTimer(kPlayTimer);
  // Compares first and then decrements. Starting from 2, three ticks see 2, 1 and 0 and return,
  // and the fourth sees -1 and opens the window.
  if (Common::userVo->last_user_code_time-- >= 0) return;
  cancelTimer(kPlayTimer);
  openWindow<ICheckIdWin>([](ICheckIdWin& check) { check.showBoyTip(); });
}

void SysWin::shieldTimer() {
  if (!Common::myCityVo) return;
  const int secondsLeft = shieldSecondsLeft();
  setActive("AnchorTopLeft/shieldBt", true);
  setOn("AnchorTopLeft/shieldBt", secondsLeft > 0);
  setActive("AnchorTopLeft/shieldBt/timeLab", secondsLeft > 0);
  setText("AnchorTopLeft/shieldBt/timeLab", IncClass::secondToTime(secondsLeft));
}

void SysWin::refreshExile() {
  const int secondsLeft = Common::userVo->exile_last_time;
  if (secondsLeft <= 0) return endExile();
  showExileIcon(secondsLeft);
  ensureSecondTimer(kExileTimer, &SysWin::exileTimer);
}

void SysWin::exileTimer() {
  // A reference, so that the decrement below is kept in the shared user data, where refreshExile
  // reads it too.
  int& secondsLeft = Common::userVo->exile_last_time;
  if (secondsLeft <= 0) return endExile();
  // With 1 second left this tick shows 0, and the next one ends the exile.
  showExileIcon(--secondsLeft);
}

void SysWin::showExileIcon(int secondsLeft) {
  auto icon = rowsOf<ItemBuffIcon>(buffListBox).find([](const auto& each) { return each->isExile(); });
  // An icon is made only for time that is left. Zero goes to an icon that already stands and never
  // creates one.
  if (!icon && secondsLeft > 0) icon = addRowFrom<ItemBuffIcon>("ItemSysWinBuffListExile", buffListBox);
  if (icon) icon->initData(secondsLeft);
}

void SysWin::endExile() {
  cancelTimer(kExileTimer);
  showExileIcon(0);
  // refreshExile comes here whenever no exile time is left, so the area check keeps a player who
  // is elsewhere from sending the request.
  if (map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort == AreaSort::Exile) {
    Net::send(send_new_convey{.is_index = false, .world_camp_id = 0});
  }
}

void SysWin::startDestroyTimer() {
  // Must come before the direct call, which fills the label without waiting for a tick and cancels
  // the timer at once if nothing is left to count.
  ensureSecondTimer(kClosingTimer, &SysWin::destroyTimer);
  destroyTimer();
}

void SysWin::destroyTimer() {
  const int now = Common::userVo->system_time;
  const auto event =
      Common::activeList.find([](const auto& each) { return each->type == Common::kServerClosingEvent; });
  int secondsLeft = Common::userVo->destroy_time - now;
  setActive("AnchorTopRight/serverTransferBt", event || secondsLeft > 0);

  // Falls back on the event once destroy_time has passed. At time 1000, an event from 900 to 1600
  // gives 600 seconds; one that has not begun gives none, though its button still shows.
  if (secondsLeft < 1 && event && event->begin_time < now) secondsLeft = event->end_time - now;
  if (secondsLeft < 1) return cancelTimer(kClosingTimer);
  setText("AnchorTopRight/serverTransferBt/timeLab", IncClass::secondToDayTime(secondsLeft));
}

void SysWin::getSystemTip(const recv_cctv_move& push) {
  std::string text = marqueeText(push);
  if (text.empty() || contains(text, "null")) {
    logWarning("The scrolling notice {} is unusable", push.notice_id);
  }
  if (text.empty()) return;

  text = replaceAll(replaceAll(text, "<ls>", ""), "<le>", "");
  // During a battle the text goes out as a tip and never enters the marquee's queue.
  if (Windows::isActive(WinName::Battle)) return IncClass::tipTextWin(text);
  tipStrArr.push_back(std::move(text));
  tipMovie();
}

void SysWin::tipMovie() {
  // A pending timer means that a text is still moving. The new one stays queued, and tipMove calls
  // back here when the current one is done.
  if (isTimerPending(kMarqueeTimer) || tipStrArr.empty()) return;
  systemTipWin->setActive(true);
  tipInfo->setText(tipStrArr.front());
  tipInfo->node().setPosition(tipInitPos);
  tipStrArr.pop_front();
  every(kMarqueeTimer, 0, kMarqueeTickSeconds, [this] { tipMove(); });
}

void SysWin::tipMove() {
  Node& label = tipInfo->node();
  if (label.position().x + tipInfo->width() > kMarqueeEndX) return label.setX(label.position().x - kMarqueeStep);
  // Cancelled before tipMovie is called, which would otherwise see a pending timer and leave the
  // next text waiting.
  cancelTimer(kMarqueeTimer);
  systemTipWin->setActive(false);
  tipMovie();
}

}  // namespace pelundo
