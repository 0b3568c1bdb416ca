/*
 * Shows a calendar of timed events and leads the player to the one chosen. Rows are built from the
 * event list held in Common; each row runs its own countdown against the server clock and redraws
 * itself when the event opens or ends. A tap on a row hands it to showActiveInfo, which fills the
 * centre panel and sets up either a go-to button or a list of map places. For two event types the
 * window also asks the server for details, and the area id in the reply is kept on the row until
 * gotoActive needs it. Most destinations close the window behind them.
 */
#include "shop/activity/active_center_win.h"

#include <fmt/format.h>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "app/contracts/dispatch.h"
#include "app/contracts/galaxy.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/game_clock.h"
#include "app/item_goods.h"
#include "app/map_location.h"
#include "app/map_names.h"
#include "app/names/guild.h"
#include "app/names/modes.h"
#include "app/names/war.h"
#include "app/navigation.h"
#include "app/rows.h"
#include "app/state/battle.h"
#include "app/state/build.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "config/texts.h"
#include "protocol/147_active_center.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/active_remind_type_config.h"
#include "tables/planet_config.h"
#include "texts/app/attributes.h"
#include "texts/app/shell.h"
#include "texts/app/units.h"
#include "texts/modes/raid_teams.h"
#include "texts/quests/task_win.h"
#include "texts/shop/active_center_win.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "AnchorTopLeft/activeCenterListBox/activeCenterGridBox/activeCenterList";
constexpr std::string_view kInfoView = "AnchorCenter/infoListBox/infoGridBox";
constexpr std::string_view kGoodsView = "AnchorCenter/goodsBox/goodsListBox/goodsGridBox";
constexpr std::string_view kGoBox = "AnchorCenter/goBox";
constexpr std::string_view kGoList = "AnchorCenter/goBox/goListBox/goGridBox/goList";
constexpr std::string_view kGotoBt = "AnchorCenter/enterList/gotoBt";
constexpr std::string_view kGuildSetBt = "AnchorCenter/enterList/guildSetBt";
constexpr std::string_view kTimer = "timer";

/// Events of this type are never listed.
constexpr int kHiddenType = 21;
/// An event that starts within this many seconds shows no countdown.
constexpr std::int64_t kStartSoonSeconds = 60;
constexpr int kMinutesPerDay = 1440;

std::int64_t now() { return Common::userVo->system_time; }

// Objects without team_info are ordinary here, so the pointer is tested before its mission type is
// read.
bool isOnStargateEscort(const proto_map_info& object) {
  return object.team_info && object.team_info->mission_type == MissionType::Esc_StarGate;
}

/// The places of the current area where an event of this type happens.
List<Ref<proto_map_info>> mapPlaces(int type) {
  // An empty result has a meaning for showActiveInfo: it shows the go-to button in place of the
  // list of places. Types other than 6 and 8, and a map that has not been loaded, both end that
  // way.
  List<Ref<proto_map_info>> places;
  if ((type != 6 && type != 8) || !Common::mapDataVo) return places;
  for (const Ref<proto_map_info>& object : Common::mapDataVo->map_list) {
    const bool isPlace =
        type == 6 ? (object->sort_id == 4 || object->sort_id == 5) && (object->res_id == 2001 || object->res_id == 2002)
                  : isOnStargateEscort(*object);
    // For type 6 both numbers must match: an object with sort_id 4 and res_id 2001 is a place, one
    // with sort_id 4 and res_id 2003 is not.
    if (isPlace) places.push_back(object);
  }
  return places;
}

// Guild id 0 stands for no guild. short_guild_info is read without a test, so it must be present
// before this is called.
bool isInGuild() { return Common::userVo->short_guild_info->guild_id != 0; }

}  // namespace

// The full week is recognised by the count of entries, not by their values. An empty list gives an
// empty string.
std::string activeDays(const List<int>& openWeek) {
  if (openWeek.size() == 7) return Inter(text::EveryDay);
  const auto names = split(Inter(text::WeekdayNames), '|');
  std::string days;
  for (const int day : openWeek) {
    // A day that the week has no name for is left out, not guessed.
    if (day < 0 || day >= names.size()) continue;
    // The joiner depends on what has been written so far, not on the loop position, so a skipped
    // first day leaves no stray separator: with seven names, {9, 1, 3} gives the names of days 1
    // and 3 with one joiner between them.
    if (!days.empty()) days += Inter(text::EventDayJoiner);
    days += names[day];
  }
  return days;
}

// A nonzero open_min wins; otherwise the length comes from the two times, in whole minutes. A
// begin_time of 0 and an end_time of 5400 give 90 minutes.
std::string activeDuration(const proto_active_remind_type_info& event) {
  const std::int64_t minutes =
      event.open_min != 0 ? event.open_min : (std::int64_t{event.end_time} - event.begin_time) / 60;
  // 1439 minutes is the last length written as hours and minutes; 1440 already counts as one day.
  if (minutes <= kMinutesPerDay - 1) return IncClass::minuteToTime(minutes);
  // Whole days are split off so that they carry no decimal: 2880 minutes gives 2 by integer
  // division, while 2160 goes on to the next line and gives 1.5.
  if (minutes % kMinutesPerDay == 0) return Inter(text::DaysShort, minutes / kMinutesPerDay);
  return Inter(text::DaysShort, IncClass::showDecimal(static_cast<double>(minutes) / kMinutesPerDay, 1));
}

void ItemActiveCenterList::initData(const Ref<proto_active_remind_type_info>& event) {
  dataVo = event;
  // At a server time of 1000, an event that begins at 1061 gets a countdown, and one that begins
  // at 1060 goes to restart, which either counts to the end or waits for the opening.
  if (dataVo->begin_time - now() > kStartSoonSeconds) {
    drawState();
    startTimer();
  } else {
    restart();
  }
  onTap("", [this] { ActiveCenterWin::Instance->showActiveInfo(*this); });
}

// Both initData and restart may ask for the ticking, so a timer that is still pending is left
// alone. For the same reason a finished countdown has to be cancelled before restart can begin
// another.
void ItemActiveCenterList::startTimer() {
  if (!isTimerPending(kTimer)) every(kTimer, 0, 1, [this] { timer(); });
}

void ItemActiveCenterList::restart() {
  // drawState works out _isStart again, and the branches below depend on the fresh value.
  drawState();
  const std::int64_t toStart = dataVo->begin_time - now();
  if (_isStart) {
    // An event that is already over takes neither branch: it has not started by drawState's rule
    // and toStart is negative, so the row sets no further timer.
    startTimer();
  } else if (toStart >= 0) {
    // Too close for a countdown to the start: the row wakes when the event opens and counts down to its end.
    after(static_cast<float>(toStart + 1), [this] { restart(); });
  }
}

// Sets _isStart from the server clock; the timer, the sorting of the rows and the go-to button all
// rely on the value left here.
void ItemActiveCenterList::drawState() {
  const auto config = active_remind_type_config::GetObj(dataVo->type);
  setText("activeName", config->Name());
  // The start is exclusive and the last second is left out too: an event from 100 to 200 counts as
  // running from 101 to 199. The extra second in restart's wait matches this, since at exactly 100
  // the event is not yet running.
  _isStart = dataVo->begin_time - now() < 0 && dataVo->end_time - now() >= 1;
  setText("stateLab", Inter(_isStart ? text::RaidOpenNow : text::NotOpenYet));
  get<Label>("activeTimeLab")->color = _isStart ? ColorType::GreenColor : ColorType::RedColor;
  setSprite("", concat(config->Pic, _isStart ? "_1" : "_0"));
}

// Counts to the end of a running event or to the start of a coming one. The time left is taken
// from the server clock on each tick, not counted down, so a late tick cannot make it drift.
void ItemActiveCenterList::timer() {
  if (!dataVo) return;
  const std::int64_t left = _isStart ? dataVo->end_time - now() : dataVo->begin_time - now();
  auto& label = *get<Label>("activeTimeLab");
  if (_isStart) {
    label.setText(Inter(text::EventEndsIn, IncClass::secondToTime(left)));
    label.color = ColorType::GreenColor;
  } else {
    label.setText(Inter(text::RaidOpensIn, IncClass::secondToTime(left)));
    // Replaces the red that drawState gave the label, so a row counting down to its start has the
    // plain colour.
    label.color = ColorType::NoColor;
  }
  if (left >= 1) return;
  label.setText("--:--:--");
  // The cancel must come before restart, because startTimer does nothing while this timer is
  // pending. If the start is reached at exactly 0, restart finds the event not yet running and
  // wakes one second later to begin the countdown to the end.
  cancelTimer(kTimer);
  restart();
}

void ItemActiveCenterList::choose(bool isChoose) { setActive("chooseImg", isChoose); }

void ItemActiveCenterWinGoList::initData(const Ref<proto_map_info>& object) {
  dataVo = object;
  setSprite("iconImg", IncClass::getMapItemMiniIcon(object));
  setText("nameLab", IncClass::getMapResName(object));
  // An escort is described in words; other places show their coordinates, underlined.
  if (isOnStargateEscort(*object)) {
    setText("positionLab", Inter(text::AtTheStargate));
  } else {
    setText("positionLab", fmt::format("[u]{},{}[/u]", IncClass::showMapLocationX(static_cast<float>(object->x)),
                                       IncClass::showMapLocationY(static_cast<float>(object->y))));
  }
  // The row's own dataVo is read at the time of the tap, so the target is the object drawn last.
  onTap("", [this] {
    IncClass::gotoMoveToMap(dataVo->map_area_id, dataVo->sort_id, dataVo->id);
    ActiveCenterWin::Instance->closeWin();
  });
}

void ActiveCenterWin::created() {
  activeList = get<Grid>(kList);
  onTap(kGotoBt, [this] { gotoActive(); });
  onTap(kGuildSetBt, [this] { openAncientRelicReadyWin(); });
}

void ActiveCenterWin::started() {
  initData();
  // The clock shows at once, not only at its next tick.
  ::pelundo::showServerTime();
}

void ActiveCenterWin::showServerTime(const std::string& text) { setText("AnchorTopLeft/serverTimeLab", text); }

// Builds the list anew: rows first, then their order, then the panel of whichever row ends up on
// top.
void ActiveCenterWin::initData() {
  allItemActiveList.clear();
  activeList->clear();
  // The old choice belonged to the rows just cleared, so it is dropped before showActiveInfo
  // passes nowItem on to chooseRow.
  nowItem = nullptr;
  for (const Ref<proto_active_remind_type_info>& event : Common::activeList) {
    if (event->type == kHiddenType) continue;
    const Handle<ItemActiveCenterList> row = addRow<ItemActiveCenterList>(*activeList, event);
    allItemActiveList.push_back(row);
  }
  // Running events are moved to the top one after another, so among themselves they end up
  // reversed: A, B, C with A and C running becomes C, A, B. allItemActiveList keeps the order of
  // arrival.
  for (const Handle<ItemActiveCenterList>& row : allItemActiveList) {
    if (row->_isStart) row->node().setSiblingIndex(0);
  }
  activeList->reposition();
  // The rows are read back from the grid because allItemActiveList does not follow the reordering;
  // its first entry may not be the row on top.
  const auto shown = rowsOf<ItemActiveCenterList>(*activeList);
  // Without rows the centre panel is hidden and nowItem stays null, a case that enableGoto and
  // gotoActive both test for.
  setActive("AnchorCenter", !shown.empty());
  if (!shown.empty()) showActiveInfo(shown.front());
}

// Fills the centre panel from the row. The choice is recorded first because enableGoto, further
// down, judges the button by nowItem.
void ActiveCenterWin::showActiveInfo(ItemActiveCenterList& row) {
  chooseRow(nowItem, row);
  const proto_active_remind_type_info& event = *row.dataVo;
  const auto config = active_remind_type_config::GetObj(event.type);
  setText("AnchorCenter/activeNameLab", config->Name());
  // The table text holds a backslash and an n as two characters; they become real line breaks
  // here.
  setText(concat(kInfoView, "/infoLab"), replaceAll(config->Info(), "\\n", "\n"));
  get<ScrollView>(kInfoView)->scrollToStart();

  // Ranks arrive one higher than they are shown: 5 and 10 become "4~9". The next line hides the
  // label when either bound is unset.
  setText("AnchorCenter/rankLab", fmt::format("{}~{}", event.min_rank - 1, event.max_rank - 1));
  setActive("AnchorCenter/rankLab", event.min_rank >= 1 && event.max_rank > 0);
  // The same EventWhen text is used twice: once for the days with the opening time, then for the
  // word for duration with its length.
  setText(concat(kInfoView, "/timeLab"),
          fmt::format("{} [5CA6DE]{}[-]", Inter(text::EventWhen, activeDays(event.open_week), event.open_begin_time),
                      Inter(text::EventWhen, Inter(text::AttributeDuration), activeDuration(event))));

  Grid& goods = get<Grid>(concat(kGoodsView, "/goodsList"));
  for (ItemGoods& icon : fillRows<ItemGoods>(goods, event.goods_list)) icon.hideNum();
  goods.reposition();
  get<ScrollView>(kGoodsView)->scrollToStart();

  // The reply comes back through requestData, which stores the area id on the row. Until then the
  // id the row already has decides where gotoActive leads, and a type 17 event keeps its button
  // disabled outside test mode.
  if (event.type == 2 || event.type == 17) Net::send(send_get_active_remind_type_info{.id = event.id});
  const List<Ref<proto_map_info>> places = mapPlaces(event.type);
  // Events with places on the map lead there through the list below, so the button is shown just
  // for those without any.
  setActive(kGotoBt, places.empty());
  enableGoto();
  setActive(kGuildSetBt, event.type == 17);

  const bool isGoShown = !places.empty() && row._isStart;
  setActive(kGoBox, isGoShown);
  Grid& goList = get<Grid>(kGoList);
  // Cleared even when the box stays hidden, so that places of the event shown before do not linger
  // in it.
  goList.clear();
  if (isGoShown) fillRows<ItemActiveCenterWinGoList>(goList, places);
  goList.reposition();
}

// Type 17 stays disabled here even while it runs, because its button waits for the server's reply
// in requestData. IsTest overrides all conditions, even an absent choice.
void ActiveCenterWin::enableGoto() {
  const bool isEnabled = Common::IsTest || (nowItem && nowItem->_isStart && nowItem->dataVo->type != 17);
  get<Button>(kGotoBt)->setEnabled(isEnabled);
}

void ActiveCenterWin::requestData(const ServerData& frame) {
  handle(frame, [this](const recv_get_active_remind_type_info& reply) {
    for (const Handle<ItemActiveCenterList>& row : allItemActiveList) {
      // The reply is matched by event id, not by the current choice, since the player may have
      // tapped another row while it was on its way.
      if (row->dataVo->id != reply.id) continue;
      row->_areaId = reply.area_id;
      // The area id is kept in any case, but the button belongs to the row on show, so a reply for
      // another row must not touch it.
      if (row == nowItem && row->dataVo->type == 17) {
        get<Button>(kGotoBt)->setEnabled(Common::IsTest || row->_isStart);
      }
    }
  });
}

// Callers stop at once on false, which leaves this window open under the question; it closes in
// goJoinLeague if the player agrees.
bool ActiveCenterWin::checkGuild() {
  if (isInGuild()) return true;
  IncClass::confirmWin(Inter(text::JoinGuildFirst), {this, [this] { goJoinLeague(); }});
  return false;
}

void ActiveCenterWin::goJoinLeague() {
  openWindow(WinName::JoinLeagueWin);
  closeWin();
}

// Sends the player to the chosen event. A case that ends in break goes on to closeWin, while a
// return keeps the window open, as after a tip, a failed guild check or a locked function. Types
// without a case just close the window.
void ActiveCenterWin::gotoActive() {
  if (!nowItem) return;
  const int type = nowItem->dataVo->type;
  // An area id of 1 or more, received from the server, leads straight to that area. Otherwise the
  // battle type is stored first, so that it is in place when the war window opens.
  const auto toBattleOrArea = [this](int battleType) {
    if (nowItem->_areaId >= 1) return IncClass::jumpMapAreaById(nowItem->_areaId);
    Common::battleTypeClient = battleType;
    openWindow(WinName::WarWin);
  };
  switch (type) {
    case 2: toBattleOrArea(BattleType::BossCross); break;
    case 6: openWindow(WinName::CivilizationMapWin); break;
    case 8: return IncClass::tipTextWin(Inter(text::FindTheConvoys));
    case 9:
      if (!checkGuild()) return;
      openWindow(WinName::LeagueCompetitionWin);
      break;
    case 10:
      if (!checkGuild()) return;
      openWindow(WinName::BaseBattleWin);
      break;
    case 12: {
      if (!checkGuild()) return;
      const int areaId = Common::userVo->map_area_id;
      // Looks in the player's current area for the first planet of sort 8 and leaves its id for
      // the map window. Without an area or a matching planet the stored id is untouched and the
      // map opens all the same.
      if (areaId > 0) {
        const auto planet = planet_config::findFirst(
            [areaId](const auto& row) { return row.Map_Area_Id == areaId && row.Map_Sort_Id == 8; });
        if (planet) Common::autoOpenManorPlanetId = planet->Id;
      }
      openWindow(WinName::CivilizationMapWin);
      break;
    }
    case 13:
      if (!checkGuild()) return;
      // Set ahead of openWindow so that the value is already there when the window starts.
      Common::autoOpenNearMapWinSort = 4;
      openWindow(WinName::NearMapWin);
      break;
    case 14:
      if (!IncClass::tipUnlockFun(FunId::isOpenRealTimeArena)) return;
      Common::battleArenaType = 2;
      openWindow(WinName::ArenaWin);
      break;
    case 17:
      if (!checkGuild()) return;
      toBattleOrArea(BattleType::AncientRelic);
      break;
    default: break;
  }
  closeWin();
}

// Unlike gotoActive, this leaves the calendar open behind the new window.
void ActiveCenterWin::openAncientRelicReadyWin() {
  if (!checkGuild()) return;
  openWindow(WinName::AncientRelicReadyWin);
}

}  // namespace pelundo
