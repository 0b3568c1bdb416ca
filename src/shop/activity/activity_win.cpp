/*
 * Runs the activities window: a column of tabs, some fixed and some named by the server, with one
 * panel shown at a time. clickChoose is the centre: it stores the chosen id and type, locks the
 * tabs, shows the panel and sends the request that fills it. The reply arrives in requestData,
 * which passes it to the matching box or to getRows. Because getRows draws by the stored type and
 * not by anything in the reply, the lock matters: it keeps the choice from changing while a reply
 * is awaited. One timer serves the end time of whichever tab is chosen.
 */
#include "shop/activity/activity_win.h"

#include <algorithm>

#include "app/contracts/shop.h"
#include "app/game_clock.h"
#include "app/red_points.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/text_utils.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/unlock.h"
#include "config/texts.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "protocol/proto_activity_type_info.h"
#include "protocol/proto_user_info.h"
#include "shop/activity/activity_rows.h"
#include "shop/activity/customized_box.h"
#include "shop/activity/gift_boxes.h"
#include "shop/activity/level_box.h"
#include "shop/activity/month_box.h"
#include "shop/activity/sign_box.h"
#include "tables/activity_type_config.h"
#include "tables/map_area_config.h"
#include "texts/shop/activity_win.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kTabList = "AnchorTopLeft/activityBtBox/activityBtGridBox/activityBtList";
constexpr std::string_view kActivityBox = "AnchorCenter/activityBox";
constexpr std::string_view kActivityGrid = "AnchorCenter/activityBox/activityListBox/activityGridBox";
constexpr std::string_view kTopBg = "AnchorCenter/activityBox/topBg";
constexpr std::string_view kSellBox = "AnchorCenter/sellBox";
constexpr std::string_view kSellGrid = "AnchorCenter/sellBox/sellListBox/sellGridBox";
constexpr std::string_view kEndTimer = "endTimer";
constexpr std::string_view kLoadingTimer = "setLoading";
/// A data reply that never comes holds the tabs this long.
constexpr float kLoadingSeconds = 3;

constexpr int kRunning = 1;
// Serves two scales: a tab whose time has passed, and in rewardOrder an entry whose reward has
// been taken.
constexpr int kOver = 2;
// The state of an entry that can be claimed. It equals kRunning in value, but that one describes a
// tab.
constexpr int kOpen = 1;

/// The panel of each fixed tab.
struct FixedTab {
  // Compared with a tab's _activityTypeId, both to show the panel and to find the tab again.
  int code;
  std::string_view templateName;
  std::string_view panel;
};
// The order here is the order in which the tabs are added. The panel names must match the nodes
// under AnchorCenter that created() attaches its boxes to.
constexpr FixedTab kFixedTabs[] = {
    {ActivityTab::Sign, "ItemActivityWinSignBt", "signBox"},
    {ActivityTab::Supply, "ItemActivityWinSupplyBt", "supplyBox"},
    {ActivityTab::Month, "ItemActivityWinMonthBt", "monthBox"},
    {ActivityTab::Level, "ItemActivityWinLevelBt", "civilizationBox"},
    {ActivityTab::Once, "ItemActivityWinOnceBt", "onceBox"},
    {ActivityTab::Customized, "ItemActivityWinCustomizedBt", "customizedBox"},
    {ActivityTab::Daily, "ItemActivityWinDailyBt", "dailyGiftBox"},
    {ActivityTab::Area, "ItemActivityWinAreaBt", "areaTipBox"},
};

/// What the window's `autoOpenActivityType` chooses first.
constexpr int kFirstTabs[] = {ActivityTab::Sign, ActivityTab::Month, ActivityTab::Level, ActivityTab::Supply};

// Three tabs depend on an unlocked function, and the area tab on the player's area having sort 0;
// the rest are always there. Code that looks for a tab must therefore expect that it may be
// missing.
bool isFixedTabShown(int code) {
  switch (code) {
    case ActivityTab::Once: return isFunOpen(FunId::isOpenOnceGift);
    case ActivityTab::Customized: return isFunOpen(FunId::isOpenCustomBuy);
    case ActivityTab::Daily: return isFunOpen(FunId::isOpenDailyGift);
    case ActivityTab::Area: return map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort == 0;
    default: return true;
  }
}

// Both kinds share the sell panel; getRows tells them apart again to decide between gems and real
// money.
bool isSale(int type) {
  return type == activity_type_config_lib::Back_PayShop || type == activity_type_config_lib::Back_PayGame_Buy;
}

/// The types whose entries show in the activity panel; the others of a server tab have no panel.
bool hasActivityPanel(int type) {
  constexpr int kTypes[] = {4, 5, 6, 7, 10, 13, 14, 15, 18, 19, 20, 23};
  return std::ranges::find(kTypes, type) != std::end(kTypes);
}

/// Top-up and spending activities wear gold.
bool isGold(int type) { return type == 10 || type == 13 || type == 14 || type == 18; }

// Exchanges are not decided here: getRows tests for Back_Goods by itself. A type that matches
// neither test gets no rows.
bool hasRewardRows(int type) {
  constexpr int kTypes[] = {3, 10, 13, 14, 18, 23};
  return std::ranges::find(kTypes, type) != std::end(kTypes);
}

/// A day taken or made up: the week comes again, to show it.
template <class Reply>
void signedIn(const Reply& reply) {
  // A result above zero is a refusal: its tip is shown and the week is not asked for again.
  if (reply.result > 0) return IncClass::tipResult(reply.result);
  Net::send(send_rec_lib_get_activity_rec_info{});
}

// Sorts a copy by rising rank. The sort is stable, so entries of equal rank keep the server's
// order. The rank function gets a reference, so null entries have to be removed beforehand, as
// getRows does.
List<Ref<proto_activity_info>> stablePartition(const List<Ref<proto_activity_info>>& entries,
                                               const std::function<int(const proto_activity_info&)>& rank) {
  auto ordered = entries;
  std::ranges::stable_sort(ordered, {}, [&](const auto& entry) { return rank(*entry); });
  return ordered;
}

}  // namespace

// The end is exclusive: for an activity from 100 to 200, a time of 99 gives 0, 150 gives kRunning
// and 200 gives kOver.
int activityState(std::int64_t now, std::int64_t beginTime, std::int64_t endTime) {
  if (now < beginTime) return 0;
  if (now > beginTime && now < endTime) return kRunning;
  return kOver;
}

// Puts what can be claimed first, then what is still waiting, then what is done. Entries A to D
// with states 2, 0, 1 and 1 come out as C, D, B, A.
List<Ref<proto_activity_info>> rewardOrder(const List<Ref<proto_activity_info>>& entries, bool isExchange) {
  return stablePartition(entries, [isExchange](const proto_activity_info& entry) {
    // An exchange is done when it is used up, whatever the server's state says.
    const bool isDone = isExchange ? entry.max_num == entry.now_num : entry.state == kOver;
    if (isDone) return 2;
    return entry.state == kOpen ? 0 : 1;
  });
}

// Offers with something left come before those sold out, and within both groups the server's order
// stays.
List<Ref<proto_activity_info>> offerOrder(const List<Ref<proto_activity_info>>& entries) {
  return stablePartition(entries, [](const proto_activity_info& entry) { return entry.last_num >= 1 ? 0 : 1; });
}

void ItemActivityBt::initData() {
  setActive("redPoint", _isHave);
  // A type id that is not above zero leaves the name as its template has it.
  if (_activityTypeId > 0) setText("activityName", _name);
}

void ItemActivityBt::cancelChoose() { setOn("", false); }

// Copies the server's record into the tab without drawing anything; initData has to follow for the
// name and the red point to show.
void ItemActivityBt::take(const proto_activity_type_info& record, std::int64_t now) {
  _id = record.id;
  _activityTypeId = record.active_type_id;
  _name = record.name();
  _info = record.info;
  _beginTime = record.begin_time;
  _endTime = record.end_time;
  _isHave = record.is_have;
  _state = activityState(now, _beginTime, _endTime);
}

// The boxes are attached here, before anything else runs, because showServerTime and showEndTime
// write to signBox and customizedBox without testing them.
void ActivityWin::created() {
  tabList = get<Grid>(kTabList);
  activityList = get<Grid>(concat(kActivityGrid, "/activityList"));
  sellList = get<Grid>(concat(kSellGrid, "/sellList"));
  signBox = get("AnchorCenter/signBox")->attach<SignBox>();
  levelBox = get("AnchorCenter/civilizationBox")->attach<LevelBox>();
  onceBox = get("AnchorCenter/onceBox")->attach<OnceBox>();
  dailyGiftBox = get("AnchorCenter/dailyGiftBox")->attach<DailyGiftBox>();
  areaGiftBox = get("AnchorCenter/areaTipBox")->attach<AreaGiftBox>();
  monthBox = get("AnchorCenter/monthBox")->attach<MonthBox>();
  customizedBox = get("AnchorCenter/customizedBox")->attach<CustomizedBox>();
}

void ActivityWin::showServerTime(const std::string& text) { signBox->setText("dayBox/nowTimeLab", text); }

// Begins with all panels hidden, so that nothing shows until a tab is chosen. The server's tabs
// arrive later through getTabs and join the fixed ones.
void ActivityWin::started() {
  setActive(kActivityBox, false);
  setActive(kSellBox, false);
  for (const FixedTab& tab : kFixedTabs) setActive(concat("AnchorCenter/", tab.panel), false);
  signBox->prepare();
  levelBox->prepare();
  dailyGiftBox->prepare();
  monthBox->prepare();
  customizedBox->prepare();
  addFixedTabs();
  // Must follow addFixedTabs, since it searches the tabs that exist.
  chooseFirstTab();
  Net::send(send_get_activity_type_list{});
  ::pelundo::showServerTime();
  after("refreshRedTimer", 0.1F, [this] {
    IncClass::refreshRedPoint();
    refreshData();
    refreshRedFun();
  });
}

void ActivityWin::addFixedTabs() {
  for (const FixedTab& fixed : kFixedTabs) {
    if (!isFixedTabShown(fixed.code)) continue;
    const Handle<ItemActivityBt> tab = addRowFrom<ItemActivityBt>(fixed.templateName, tabList);
    // _id is not assigned for a fixed tab: fixedTab recognises these tabs by an _id of 0.
    tab->_activityTypeId = fixed.code;
    tab->_state = kRunning;
    if (fixed.code == ActivityTab::Level) tab->_isHave = Common::userVo->power_gift;
    tab->cancelChoose();
    tab->initData();
    onTap(tab->node(), [this, tab] { clickChoose(*tab, true); });
  }
}

void ActivityWin::chooseFirstTab() {
  // An index into kFirstTabs, not a tab code: 2 stands for the level tab. An index outside the
  // table chooses nothing.
  const int first = Common::autoOpenActivityType;
  if (first < 0 || first >= static_cast<int>(std::size(kFirstTabs))) return;
  // Reset so that a request to open a certain tab works once; the next opening starts from index
  // 0, the sign tab.
  Common::autoOpenActivityType = 0;
  if (const Handle<ItemActivityBt> tab = fixedTab(kFirstTabs[first])) clickChoose(*tab, false);
}

// The test for an _id of 0 keeps out a server tab whose type happens to equal the code. Gives null
// when the tab is not shown, and callers test for that.
Handle<ItemActivityBt> ActivityWin::fixedTab(int code) const {
  for (const Handle<Node>& child : tabList->node().children()) {
    const Handle<ItemActivityBt> tab = child->component<ItemActivityBt>();
    if (tab && tab->_id == 0 && tab->_activityTypeId == code) return tab;
  }
  return nullptr;
}

// Replies that fill a panel call loaded() before they draw. Answers to an action, such as a
// purchase or a claim, do not, since they are not what a tab choice waits for.
void ActivityWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_activity_type_list& reply) { getTabs(reply); },
      [this](const recv_get_activity_list& reply) { getRows(reply); },
      [this](const recv_rec_lib_get_activity_rec_info& reply) {
        loaded();
        signBox->draw(reply);
      },
      [this](const recv_get_lv_info& reply) {
        loaded();
        levelBox->draw(reply);
      },
      [](const recv_rec_lib_user_rec& reply) { signedIn(reply); },
      [](const recv_repair_rec& reply) { signedIn(reply); },
      [](const recv_re_lv_goods& reply) {
        if (reply.result <= 0) return;
        // A refused claim has already shown its step as taken: the ladder comes again with the truth.
        IncClass::tipResult(reply.result);
        Net::send(send_get_lv_info{});
      },
      [this](const recv_get_shop_once_list& reply) {
        loaded();
        onceBox->draw(reply);
      },
      [this](const recv_buy_shop_once& reply) { onceBox->bought(reply); },
      [this](const recv_get_user_day_gift& reply) {
        loaded();
        dailyGiftBox->draw(reply);
      },
      [this](const recv_get_month_list& reply) {
        loaded();
        monthBox->draw(reply);
      },
      [this](const recv_receive_month_goods& reply) { monthBox->picked(reply); },
      [this](const recv_get_new_gift_info& reply) {
        loaded();
        areaGiftBox->draw(reply);
      },
      [this](const recv_get_free_rig_info& reply) {
        loaded();
        setActive("AnchorCenter/customizedBox", true);
        // The end time of this box comes with its reply, not with its tab. Storing it in
        // _endTimeNum lets the running timer carry on from there, and the text is written now so
        // that it need not wait for the next tick.
        _endTimeNum = customizedBox->draw(reply);
        showEndTime(Inter(text::ActivityEndsIn, IncClass::secondToDayTime(_endTimeNum)));
      });
}

// Copies the red points of the level and supply tabs from the player's data. Either tab may be
// missing, and the supply point lights once card_ref_time is below 1.
void ActivityWin::refreshData() {
  BaseUI::refreshData();
  if (const Handle<ItemActivityBt> level = fixedTab(ActivityTab::Level)) {
    level->_isHave = Common::userVo->power_gift;
    level->initData();
  }
  if (const Handle<ItemActivityBt> supply = fixedTab(ActivityTab::Supply)) {
    supply->_isHave = Common::userVo->card_ref_time < 1;
    supply->initData();
  }
  Windows::refresh(WinName::BoxWin);
}

/// A list that comes again updates the tabs that it names and adds the new ones; a tab is never taken away.
void ActivityWin::getTabs(const recv_get_activity_type_list& reply) {
  // Read once, so that all tabs of the reply are judged at the same moment.
  const std::int64_t now = Common::userVo->system_time;
  // Entries that the list holds absent are left out.
  for (const auto& record : present(reply.activity_list)) {
    Handle<ItemActivityBt> tab;
    for (const Handle<Node>& child : tabList->node().children()) {
      const Handle<ItemActivityBt> each = child->component<ItemActivityBt>();
      // Matched by the activity's id and not by its type, since several activities may share a
      // type.
      if (each && each->_id == record->id) tab = each;
    }
    if (!tab) {
      tab = addRow<ItemActivityBt>(tabList);
      tab->cancelChoose();
      // Bound when the tab is made, so a list that comes again updates the tab without adding a
      // second handler.
      onTap(tab->node(), [this, tab] { clickChoose(*tab, true); });
    }
    tab->take(*record, now);
    tab->initData();
  }
}

// Makes a tab the current one. byPlayer is false when the window itself chooses, and then the list
// is not scrolled back to its start.
void ActivityWin::clickChoose(ItemActivityBt& tab, bool byPlayer) {
  // While a reply is awaited another choice is ignored: getRows would otherwise draw the old tab's
  // entries with the new tab's type and id.
  if (_isLoading) return;
  if (byPlayer) get<ScrollView>(kActivityGrid)->scrollToStart();
  _activityId = tab._id;
  _activityTypeId = tab._activityTypeId;
  // The supply tab has no reply in requestData that would end the wait, so it does not lock the
  // others.
  if (_activityTypeId != ActivityTab::Supply) _isLoading = true;
  // The way out when no reply comes: the tabs open again after three seconds.
  after(kLoadingTimer, kLoadingSeconds, [this] { _isLoading = false; });
  for (const Handle<Node>& child : tabList->node().children()) {
    if (const Handle<ItemActivityBt> each = child->component<ItemActivityBt>()) each->cancelChoose();
  }
  // Has to come after the loop, which switches off every tab, the chosen one included.
  tab.setOn("", true);
  // Seconds left by the server clock: an end of 1000 at a time of 400 gives 600. From here
  // endTimer counts the number down by itself.
  _endTimeNum = tab._endTime - Common::userVo->system_time;
  showEndTime(Inter(text::ActivityEndsIn, IncClass::secondToDayTime(_endTimeNum)));
  startEndTimer();
  showPanel(tab);
  askFor(tab);
}

// Shows the one panel that fits the type and hides the others, before the request for its content
// is sent.
void ActivityWin::showPanel(const ItemActivityBt& tab) {
  const int type = tab._activityTypeId;
  // The supply box is made the first time its tab is shown, so that opening the activities does not wait for it.
  if (type == ActivityTab::Supply && !Windows::isOpen(WinName::BoxWin)) {
    placeWindow<IBoxWin>(*get("AnchorCenter/supplyBox"));
  }
  for (const FixedTab& fixed : kFixedTabs) setActive(concat("AnchorCenter/", fixed.panel), fixed.code == type);
  setActive(kSellBox, isSale(type));
  const bool isActivity = hasActivityPanel(type);
  setActive(kActivityBox, isActivity);
  const bool isFixed = std::ranges::any_of(kFixedTabs, [type](const FixedTab& fixed) { return fixed.code == type; });
  // The tip fills the space for a server type that neither the fixed, the sell nor the activity
  // panel covers.
  setActive("AnchorCenter/emptyTip", !isFixed && !isSale(type) && !isActivity);
  // The title and the pictures below belong to the activity panel alone.
  if (!isActivity) return;
  setSprite(kActivityBox, isGold(type) ? "BG_ActivityWin_Activity_2" : "BG_ActivityWin_Activity_1");
  setSprite(kTopBg, isGold(type) ? "BG_ActivityWin_ActivityTitle_2" : "BG_ActivityWin_ActivityTitle_1");
  setText(concat(kTopBg, "/activityName"), tab._name);
  setText(concat(kTopBg, "/activityInfo"), tab._info);
}

// Sends the request that belongs to the tab. Server tabs share one message and are told apart by
// their id; a code without a case that is not above zero sends nothing.
void ActivityWin::askFor(const ItemActivityBt& tab) {
  switch (tab._activityTypeId) {
    case ActivityTab::Customized: return Net::send(send_get_free_rig_info{});
    case ActivityTab::Area: return Net::send(send_get_new_gift_info{});
    case ActivityTab::Month: return Net::send(send_get_month_list{});
    case ActivityTab::Daily: return Net::send(send_get_user_day_gift{});
    case ActivityTab::Once: return Net::send(send_get_shop_once_list{});
    case ActivityTab::Level: return Net::send(send_get_lv_info{});
    case ActivityTab::Sign: return Net::send(send_rec_lib_get_activity_rec_info{});
    default:
      if (tab._activityTypeId > 0) Net::send(send_get_activity_list{.activity_id = tab._id});
  }
}

// Draws the entries of the chosen server tab, as offers or as rewards and exchanges. Type and id
// come from the last choice in clickChoose.
void ActivityWin::getRows(const recv_get_activity_list& reply) {
  loaded();
  const auto& config = *activity_type_config::GetObj(_activityTypeId);
  // Puts the entry's own parameters into the description that the table holds for this type.
  const auto describe = [&](const proto_activity_info& entry) {
    return IncClass::stringFormat(config.Des(), IncClass::getParameterList(entry.parameter_list));
  };
  // Entries that the list holds absent are left out, and take no place among the offers; so are the goods that an
  // entry's lists hold absent.
  const auto entries = present(reply.active_list);
  for (const auto& entry : entries) {
    // The entries are shared references, so the filtered lists are what the rows read later; they
    // go through the goods without testing for null.
    entry->goods_list = present(entry->goods_list);
    entry->need_list = present(entry->need_list);
  }
  if (isSale(_activityTypeId)) {
    sellList->clear();
    // Counted after the sorting, so the top pictures alternate in the order the player sees.
    int position = 0;
    for (const auto& entry : offerOrder(entries)) {
      addRow<ItemActivityWinSellList>(sellList, ActivityEntry{entry, _activityId, describe(*entry), position++},
                                      _activityTypeId == activity_type_config_lib::Back_PayGame_Buy);
    }
    get<ScrollView>(kSellGrid)->scrollToStart();
    return;
  }
  activityList->clear();
  // The flag selects the rule for being done: use counts for exchanges, the state for the rest.
  for (const auto& entry : rewardOrder(entries, _activityTypeId == activity_type_config_lib::Back_Goods)) {
    const ActivityEntry row{entry, _activityId, describe(*entry)};
    if (hasRewardRows(_activityTypeId)) addRow<ItemActivityList>(activityList, row);
    if (_activityTypeId == activity_type_config_lib::Back_Goods) addRow<ItemActivityChangeList>(activityList, row);
  }
}

// One timer is enough for the whole life of the window: choosing another tab just replaces
// _endTimeNum, and the flag prevents a second timer that would make the count run twice as fast.
void ActivityWin::startEndTimer() {
  if (_isTimerRunning) return;
  _isTimerRunning = true;
  every(kEndTimer, 1, 1, [this] { endTimer(); });
}

void ActivityWin::endTimer() {
  // left keeps the value from before the step, while the text below shows the one after it: from
  // 10 the label goes to 9. At 1 it shows zero time, and on the next tick it becomes a dash and
  // stays so.
  const std::int64_t left = _endTimeNum--;
  if (left < 1) return showEndTime("-");
  showEndTime(Inter(text::ActivityEndsIn, IncClass::secondToDayTime(_endTimeNum)));
}

// Writes to the labels of all three panels that have one, visible or not, so it need not know
// which tab is chosen.
void ActivityWin::showEndTime(const std::string& text) {
  setText(concat(kTopBg, "/activityTime"), text);
  setText(concat(kSellBox, "/retimeLab"), text);
  customizedBox->setText("anchorBox/AnchorTop/titleBox/timeLab", text);
}

}  // namespace pelundo
