/*
 * Draws the player's own wanted points with a paid way to lower them, and one list box that holds
 * either wanted or exiled players. Opening asks the server for the price and uses and for a list;
 * requestData hands the replies on, the first kept in wantedInfoVo, the second turned into rows.
 * _isIndex holds the tab shown and decides both which list is asked for and which row type a reply
 * fills. refreshData redraws from the player's record and can run before wantedInfoVo is set, so
 * it tests for that.
 */
#include "campwar/wanted/wanted_win.h"

#include <algorithm>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/map.h"
#include "app/contracts/hud.h"
#include "app/dialogs.h"
#include "app/names.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/windows.h"
#include "protocol/183_wanted.h"
#include "protocol/proto_counter_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_user_info.h"
#include "protocol/proto_user_wanted_info.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "texts/campwar/wanted_win.h"
#include "texts/hud/settings.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"
#include "ui/widget_tweens.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "wantedListBox/wantedListGridBox/wantedList";
constexpr std::string_view kBar = "myWantedBox/barImg";
/// The wanted points that fill the bar.
constexpr float kFullBar = 100;
constexpr float kBarSeconds = 0.5F;

}  // namespace

void ItemWantedWinList::initData(const Ref<proto_user_wanted_info>& player) {
  dataVo = player;
  initData();
}

// Reads everything from dataVo, which must be set first. refreshData relies on this to redraw the
// player's own row after changing the points in its record.
void ItemWantedWinList::initData() {
  get<Label>("nameLab")->setText(IncClass::getUserName(dataVo->short_user_name));
  const auto points = get<Label>("wantedPointsNumLab");
  points->setText(Inter(text::WantedPoints, IncClass::showGrouped(dataVo->wanted_num)));
  IncClass::setWantedColor(*points, dataVo->wanted_num);
  const auto& guild = dataVo->short_guild_info;
  // A guild_id of 0 means no guild, but the guild record itself must be present, since it is read
  // without a test.
  setActive("userLeagueNameLab", guild->guild_id > 0);
  if (guild->guild_id > 0) {
    get<Label>("userLeagueNameLab")->setText(IncClass::getGuildName(guild));
    setSprite("userLeagueNameLab/leagueIconImg", concat("league", guild->guild_icon_id));
  }
}

void WantedWin::created() {
  onTap("buyBt", [this] { rdsWanted(); });
  onTap("wantedBt", [this] { showWantedUserList(); });
  onTap("exileBt", [this] { showExileUserList(); });
  onTap("goExileBt", [this] { goExile(); });
}

void WantedWin::started() {
  // The bar is emptied before refreshData below, so its first tween rises from zero.
  setFill(kBar, 0);
  const int sort = homeAreaSort();
  // Whether the button is seen is settled here once; refreshData later changes only whether it can
  // be pressed.
  setActive("goExileBt", sort != AreaSort::NewGuide && sort != AreaSort::Exile);
  Net::send(send_get_wanted_info{});
  showWantedUserList();
  refreshData();
}

int WantedWin::homeAreaSort() const { return map_area_config::GetObj(Common::userVo->my_area_id)->Area_Sort; }

void WantedWin::showWantedUserList() {
  setOn("wantedBt", true);
  setOn("exileBt", false);
  // Set before the request goes out, because getExileList picks the row type from this flag when a
  // reply comes.
  _isIndex = false;
  Net::send(send_get_wanted_user_list{.is_index = false});
}

void WantedWin::showExileUserList() {
  setOn("wantedBt", false);
  setOn("exileBt", true);
  _isIndex = true;
  Net::send(send_get_wanted_user_list{.is_index = true});
}

void WantedWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const Ref<recv_get_wanted_info>& reply) { getWantedInfo(reply); },
      [this](const recv_del_wanted_num& reply) { rdsWantedBack(reply); },
      [this](const recv_get_wanted_user_list& reply) { getExileList(reply); });
}

void WantedWin::getExileList(const recv_get_wanted_user_list& reply) {
  const Handle<Node> list = get(kList);
  list->destroyChildren();
  for (const auto& player : reply.user_list) {
    if (!player) continue;
    // The tab shown now, which may not be the one that asked.
    if (_isIndex) {
      addRow<ItemWantedWinExileList>(list, player);
    } else {
      addRow<ItemWantedWinWantedList>(list, player);
    }
  }
  get<Grid>(kList)->reposition();
}

// A reply that leaves out the counter of uses keeps the one known, or none used of none.
void WantedWin::getWantedInfo(const Ref<recv_get_wanted_info>& reply) {
  // The reply is completed before it is stored, so whoever finds wantedInfoVo set can read
  // counter_info without testing it.
  if (!reply->counter_info) {
    reply->counter_info = wantedInfoVo ? wantedInfoVo->counter_info : makeRef<proto_counter_info>();
  }
  wantedInfoVo = reply;
  setText("buyBt/priceNumLab", IncClass::showGrouped(reply->need_money));
  showUses();
  // The pending test keeps a single countdown running; a second one would take two off last_time
  // each second.
  if (reply->counter_info->last_time > 0 && !isTimerPending("timer")) every("timer", 0, 1, [this] { timer(); });
  refreshData();
}

// Shows the uses left, while now_num counts those spent: 1 spent of 3 reads "2/3". Callers make
// sure that wantedInfoVo is set.
void WantedWin::showUses() {
  const proto_counter_info& uses = *wantedInfoVo->counter_info;
  setText("buyBt/tipsLab",
          Inter(text::WantedPayTip, -wantedInfoVo->del_money, concat(uses.max_num - uses.now_num, "/", uses.max_num)));
}

void WantedWin::refreshData() {
  get<Button>("goExileBt")->setEnabled(homeAreaSort() != AreaSort::Exile);
  const int wanted = Common::userVo->wanted_num;
  // False until the first answer arrives, which keeps the payment button disabled until then.
  const bool hasUses = wantedInfoVo && wantedInfoVo->counter_info->now_num < wantedInfoVo->counter_info->max_num;
  get<Button>("buyBt")->setEnabled(wanted > 0 && hasUses);
  const auto points = get<Label>("myWantedBox/myWantedNumLab");
  points->setText(wanted);
  IncClass::setWantedColor(*points, wanted);
  // The clamp keeps the share within the bar: 35 points fill 0.35 of it, and 250 points fill it
  // just to the end.
  tween::fill(*get<Sprite>(kBar), std::clamp(static_cast<float>(wanted) / kFullBar, 0.0F, 1.0F), kBarSeconds);

  // Writes the new points into the row's record first, so the list agrees with the label above
  // without another request.
  const auto redrawOwn = [wanted](ItemWantedWinList& row) {
    if (row.dataVo->user_id != Common::userId) return;
    row.dataVo->wanted_num = wanted;
    row.initData();
  };
  for (const auto& row : rowsOf<ItemWantedWinWantedList>(get(kList))) redrawOwn(*row);
  for (const auto& row : rowsOf<ItemWantedWinExileList>(get(kList))) redrawOwn(*row);
}

void WantedWin::rdsWanted() {
  if (!wantedInfoVo) return;
  IncClass::confirmUnlessSkipped(Inter(text::WantedPayConfirm, wantedInfoVo->need_money),
                                 {this, [] { Net::send(send_del_wanted_num{.is_money = true}); }},
                                 PrefsName::ofPlayer(PrefsName::IsNoTipRdsWantedUseMoney));
}

void WantedWin::rdsWantedBack(const recv_del_wanted_num& reply) {
  if (!IncClass::getBackResult(reply.result) || !wantedInfoVo) return;
  // The counter in the reply is shown at once; the requests below then fetch the price and the
  // list anew, for the tab still open.
  if (reply.counter_info) wantedInfoVo->counter_info = reply.counter_info;
  showUses();
  refreshData();
  Net::send(send_get_wanted_info{});
  Net::send(send_get_wanted_user_list{.is_index = _isIndex});
}

// The value is compared before it is lowered: from 2, two ticks bring it to 0 in silence and the
// third sends the request.
void WantedWin::timer() {
  if (!wantedInfoVo) return;
  // While the server gives no time to the renewal, it is asked again every second.
  if (wantedInfoVo->counter_info->last_time-- < 1) Net::send(send_get_wanted_info{});
}

void WantedWin::goExile() {
  IncClass::confirmWin(Inter(text::ExileConfirm), {this, [this] {
                                                     Net::send(send_delivery_area{});
                                                     closeWin();
                                                     Windows::close(WinName::OperationWin);
                                                   }});
}

}  // namespace pelundo
