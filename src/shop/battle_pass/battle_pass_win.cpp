// The battle pass window: the list of passes, the loading of one, its exp and levels, its claims and its countdown.

#include "shop/battle_pass/battle_pass_win.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/openers.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "platform/preferences.h"
#include "protocol/185_battle_pass.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_war_order_goods_info.h"
#include "protocol/proto_war_order_info.h"
#include "protocol/proto_war_order_task_info.h"
#include "support/clock.h"
#include "support/numbers.h"
#include "tables/war_order_config.h"
#include "texts/shop/battle_pass.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kChoice = "AnchorLeft/openPassBox";
constexpr std::string_view kTrack = "AnchorCenter/passRewardBox";
constexpr std::string_view kTasks = "AnchorCenter/taskBox";
constexpr std::string_view kRewardView = "AnchorCenter/passRewardBox/rewardListBox/rewardListGridBox";
constexpr std::string_view kLoadTask = "loadRewardList";
constexpr std::string_view kMovieTask = "movieTimer";
constexpr std::string_view kTimer = "timer";
constexpr std::string_view kOfferDay = "TipBuyBattlePass";
constexpr std::string_view kNeverOffered = "1980-09-13 00:00:00";

constexpr int kRunning = 1;
constexpr int kTopLevel = 100;
constexpr int kMilestoneStep = 10;
/// The width of a level row, and the farthest that the list is scrolled to a claim: 92 rows in.
constexpr int kRowPitch = 114;
constexpr int kFarthestScroll = -10488;
/// The task yields a frame after every tenth row.
constexpr int kRowsAFrame = 10;

/// The day of the year, from 1.
int dayOfYear(const DateTime& date) {
  const DateTime newYear{.year = date.year};
  return static_cast<int>((DateTime{date.year, date.month, date.day}.toSeconds() - newYear.toSeconds()) / 86400) + 1;
}

/// "yyyy-M-d HH:mm:ss"; the date of the last offer of the paid track.
std::string offerDayText(const DateTime& date) {
  return fmt::format("{}-{}-{} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute,
                     date.second);
}

/// The date of such a text; an unreadable one counts as never.
DateTime readOfferDay(std::string_view text) {
  const List<std::string> parts = split(replaceAll(replaceAll(text, " ", "-"), ":", "-"), '-');
  if (parts.size() != 6) return readOfferDay(kNeverOffered);
  return {parseInt(parts[0]), parseInt(parts[1]), parseInt(parts[2]),
          parseInt(parts[3]), parseInt(parts[4]), parseInt(parts[5])};
}

bool shows(const View& view, std::string_view path) { return view.get(path)->active(); }

/// The pass as the window keeps it: without the levels, task weeks, tasks and goods that its lists hold absent.
Ref<recv_get_war_order_base_info> presentPass(const recv_get_war_order_base_info& reply) {
  auto pass = makeRef(reply);
  pass->war_order_goods_list = present(reply.war_order_goods_list);
  for (const auto& level : pass->war_order_goods_list) {
    level->goods_list = present(level->goods_list);
    level->honor_goods_list = present(level->honor_goods_list);
  }
  pass->war_order_task_list = present(reply.war_order_task_list);
  for (const auto& week : pass->war_order_task_list) {
    week->task_list = present(week->task_list);
    for (const auto& task : week->task_list) task->goods_list = present(task->goods_list);
  }
  return pass;
}

bool isClaimable(const proto_war_order_goods_info& entry, int lv, bool hasHonor) {
  if (lv < entry.need_lv) return false;
  const bool freeLeft = !entry.goods_list.empty() && !entry.is_receive;
  const bool paidLeft = !entry.honor_goods_list.empty() && !entry.is_receive_honor && hasHonor;
  return freeLeft || paidLeft;
}

}  // namespace

void BattlePassWin::created() {
  rewardListView = get<ScrollView>(kRewardView);
  lastRewardList = get(concat(kTrack, "/lastRewardList"))->attach<ItemBattlePassWinRewardList>();
  onTap(concat(kTrack, "/taskBt"), [this] { showTaskBox(); });
  onTap(concat(kTasks, "/rewardBt"), [this] { showRewardBox(); });
  onTap(concat(kTrack, "/btBox/allGetBt"), [this] { sendGetAllReward(); });
  onTap(concat(kTrack, "/btBox/buyPassBt"), [this] { showbuyPassBox(); });
  for (const std::string_view box : {kTrack, kTasks}) onTap(concat(box, "/buyLvBt"), [this] { showBuyLvBox(); });
  onTap(concat(kTrack, "/giftBt/redPoint"), [this] {
    setActive(concat(kTrack, "/giftBt/redPoint"), false);
    Net::send(send_receive_war_order_gift_goods{});
  });
  const auto playShip = [this] {
    if (rigGoodsVo) showVideoBox(*rigGoodsVo);
  };
  onTap(concat(kTrack, "/showRigBox/playBt"), playShip);
  onTap("AnchorCenter/buyPassBox/playBt", playShip);
  onClick(concat(kTrack, "/showRigBox/bigRigImg"), [this] {
    if (!rigGoodsVo) return;
    playButtonSound();
    IncClass::showShipInfoWin(*rigGoodsVo, false);
  });
  for (const char* box : {"AnchorCenter/buyLvBox", "AnchorCenter/buyPassBox", "AnchorCenter/videoBox"}) {
    for (const char* control : {"/clickBox", "/closeBt"}) {
      onTap(concat(box, control), [this, box] { setActive(box, false); });
    }
  }
}

void BattlePassWin::started() {
  for (const std::string_view box :
       {kChoice, kTrack, std::string_view("AnchorCenter/buyPassBox"), std::string_view("AnchorCenter/buyLvBox")}) {
    setActive(box, false);
  }
  setActive(concat(kTrack, "/btBox/buyPassBt"), false);
  setActive(concat(kTrack, "/btBox/allGetBt"), false);
  get<Button>(concat(kTasks, "/rewardBt"))->setEnabled(false);
  get<Button>(concat(kTrack, "/taskBt"))->setEnabled(false);
  setActive(concat(kTrack, "/showRigBox/bigRigImg"), false);
  setFill(concat(kTrack, "/barImg"), 0);
  setFill(concat(kTasks, "/barImg"), 0);
  Net::send(send_get_war_order_list{});
}

void BattlePassWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_war_order_list& reply) { getBattlePassList(reply); },
      [this](const recv_get_war_order_base_info& reply) { getBattlePassInfo(reply); },
      [this](const recv_receive_war_order_goods& reply) { getRewardBack(reply); },
      [](const recv_open_war_order& reply) {
        if (IncClass::getBackResult(reply.result)) Net::send(send_get_war_order_list{});
      },
      [this](const recv_get_buy_war_order_list& reply) { getBuyBattlePassInfo(reply); },
      [this](const recv_ref_war_order_exp& reply) { refreshExp(reply); },
      // A refused task claim takes back its mark and its exp with the pass as the server has it.
      [this](const recv_receive_war_order_task_goods& reply) {
        if (reply.result > 0 && nowPassVo) {
          IncClass::tipResult(reply.result);
          Net::send(send_get_war_order_base_info{.war_order_id = static_cast<std::int8_t>(nowPassVo->war_order_id)});
        }
      });
}

void BattlePassWin::sendRefreshBattlePassInfo() {
  if (!nowPassVo) return;
  setActive("AnchorCenter/buyPassBox", false);
  Net::send(send_get_war_order_base_info{.war_order_id = static_cast<std::int8_t>(nowPassVo->war_order_id)});
}

void BattlePassWin::getBattlePassList(const recv_get_war_order_list& reply) {
  // Offers that the list holds absent are left out.
  const auto offers = present(reply.war_order_list);
  const auto running = offers.find([](const auto& offer) { return offer->state == kRunning; });
  setActive(kChoice, !running);
  setActive(kTrack, static_cast<bool>(running));
  if (running) return Net::send(send_get_war_order_base_info{.war_order_id = running->war_order_id});
  setActive(kTasks, false);
  fillRows<ItemBattlePassWinChoosePassList>(
      get(concat(kChoice, "/choosePassListBox/choosePassListGridBox/choosePassList")), offers);
}

/// A second load, which a push may bring at any time, ends the first.
void BattlePassWin::getBattlePassInfo(const recv_get_war_order_base_info& reply) {
  stopTask(kLoadTask);
  stopTask(kMovieTask);
  nowPassVo = presentPass(reply);
  setActive(kChoice, false);
  if (!shows(*this, kTasks)) setActive(kTrack, true);
  allRewardItemVos.clear();
  get(concat(kRewardView, "/rewardList"))->destroyChildren();
  milestoneLv = -1;
  launch(kLoadTask, loadRewardList());
}

Task BattlePassWin::loadRewardList() {
  const auto pass = nowPassVo;
  Node& list = *get(concat(kRewardView, "/rewardList"));
  scrollTarget = 0;
  rigGoodsVo = nullptr;
  for (int index = 0; index < pass->war_order_goods_list.size(); ++index) {
    const auto& entry = pass->war_order_goods_list[index];
    const auto row = addRow<ItemBattlePassWinRewardList>(list, entry);
    allRewardItemVos.push_back(row);
    const bool isTaken = entry->is_receive && (entry->is_receive_honor || !pass->is_open_honor);
    if (scrollTarget == 0 && entry->need_lv <= pass->lv && !isTaken) {
      scrollTarget = std::max(kFarthestScroll, kRowPitch - kRowPitch * pass->lv);
    }
    if (entry->need_lv == kTopLevel) {
      row->node().setActive(false);
      showShipBox();
    }
    if (index % kRowsAFrame == 0) co_await nextFrame();
  }
  rewardListView->setPosition({static_cast<float>(scrollTarget), 0});
  allRewardItemVos.sortBy([](const auto& row) { return row->dataVo->need_lv; });
  setActive(concat(kTrack, "/btBox/allGetBt"), true);
  get<Button>(concat(kTasks, "/rewardBt"))->setEnabled(true);
  get<Button>(concat(kTrack, "/taskBt"))->setEnabled(true);
  refreshData(0);
  if (shows(*this, kTasks)) reloadTaskBox();
  offerPassOnceADay();
  if (pass->last_time > 0 && !isTimerPending(kTimer)) every(kTimer, 0, 1, [this] { timer(); });
}

Ref<proto_goods_info> topRewardShip(const recv_get_war_order_base_info& pass) {
  const auto top = pass.war_order_goods_list.find([](const auto& each) { return each->need_lv == kTopLevel; });
  if (!top) return nullptr;
  return top->honor_goods_list.find([](const auto& goods) { return goods->goods_sort_id == GoodsSort::Rig; });
}

/// The ship of the elite reward of level 100, shown apart from the list.
void BattlePassWin::showShipBox() {
  const auto ship = topRewardShip(*nowPassVo);
  if (!ship) return;
  rigGoodsVo = IncClass::getGoodsVo(ship);
  const std::string box = concat(kTrack, "/showRigBox");
  setActive(concat(box, "/bigRigImg"), true);
  setSprite(concat(box, "/bigRigImg"), rigGoodsVo->bigPic);
  setText(concat(box, "/passNameLab"), rigGoodsVo->name);
  setText(concat(box, "/endTimeLab"), IncClass::secondToDayTime(nowPassVo->last_time));
  setText(concat(box, "/rigTypeLab"), rigGoodsVo->rigTypeName);
  setActive(concat(box, "/unlockTipsLab"), nowPassVo->lv < kTopLevel);
}

/// The paid track is offered on the first load of each day, as long as it is not bought. Only the days of the year are
/// compared.
void BattlePassWin::offerPassOnceADay() {
  if (nowPassVo->is_open_honor) return;
  auto& preferences = platform::preferences();
  const std::string key = PrefsName::ofPlayer(kOfferDay);
  const DateTime last = readOfferDay(preferences.getString(key, kNeverOffered));
  if (dayOfYear(last) == dayOfYear(Common::systemTime)) return;
  Net::send(send_get_buy_war_order_list{});
  preferences.setString(key, offerDayText(Common::systemTime));
}

void BattlePassWin::refreshData() {
  BaseUI::refreshData();
  refreshData(0);
}

/// Level by level: each carry beyond a full bar raises the level and goes on into the next. A pass whose levels need
/// no exp is only drawn, and the level rows are drawn again once, after the last level that rose.
void BattlePassWin::refreshData(int changeNum) {
  if (!nowPassVo) return;
  const int before = nowPassVo->lv;
  if (nowPassVo->max_exp > 0) addExp(changeNum);
  drawExp();
  if (nowPassVo->lv != before) redrawLevels();
  refreshRedPoints();
}

/// Every full bar raises the level, up to the top one, and what is left stays on the bar. However many bars the exp
/// fills, the level rises in one step with one sound, which the speaker plays once in a frame anyway: a wild figure
/// cannot keep the client filling bars.
void BattlePassWin::addExp(int changeNum) {
  auto& pass = *nowPassVo;
  const std::int64_t total = std::int64_t{pass.now_exp} + changeNum;
  if (total < pass.max_exp) {
    pass.now_exp = clampToInt(total);
    return;
  }
  SoundAction::PlayUISound("Lv_up");
  pass.lv = clampToInt(std::min<std::int64_t>(kTopLevel, pass.lv + total / pass.max_exp));
  pass.now_exp = clampToInt(total % pass.max_exp);
}

void BattlePassWin::drawExp() {
  const auto& pass = *nowPassVo;
  for (const std::string_view box : {kTrack, kTasks}) {
    setFill(concat(box, "/barImg"), ratio(pass.now_exp, pass.max_exp));
    setSprite(concat(box, "/lvBgImg"), pass.is_open_honor ? "LvBg_1" : "LvBg_0");
    setText(concat(box, "/lvBgImg/lvLab"), pass.lv);
    setText(concat(box, "/expNumLab"), IncClass::showGroupedOf(pass.now_exp, pass.max_exp));
  }
  setActive(concat(kTrack, "/unlockTipsLab"), !pass.is_open_honor);
  setActive(concat(kTrack, "/btBox/buyPassBt"), !pass.is_open_honor);
}

void BattlePassWin::redrawLevels() {
  const int lv = nowPassVo->lv;
  for (const auto& row : allRewardItemVos) {
    if (row) row->initData(row->dataVo);
  }
  if (shows(*this, "AnchorCenter/buyLvBox")) showBuyLvBox();
  for (const std::string_view box : {kTrack, kTasks}) get<Button>(concat(box, "/buyLvBt"))->setEnabled(lv < kTopLevel);
  if (lv >= kTopLevel) setActive("AnchorCenter/buyLvBox", false);
  milestoneLv = -1;
}

void BattlePassWin::refreshRedPoints() {
  const auto& pass = *nowPassVo;
  const bool anyClaim = pass.war_order_goods_list.any(
      [&](const auto& entry) { return isClaimable(*entry, pass.lv, pass.is_open_honor); });
  get<Button>(concat(kTrack, "/btBox/allGetBt"))->setEnabled(anyClaim);
  setActive(concat(kTasks, "/rewardBt/redPoint"), anyClaim);
  setActive(concat(kTrack, "/rewardBt/redPoint"), anyClaim);
  refreshTaskRedPoints();
}

void BattlePassWin::sendGetAllReward() {
  auto& pass = *nowPassVo;
  Net::send(send_receive_war_order_goods{.war_order_id = static_cast<std::int8_t>(pass.war_order_id)});
  for (const auto& row : allRewardItemVos) {
    if (!row || row->dataVo->need_lv > pass.lv) continue;
    row->dataVo->is_receive = true;
    if (pass.is_open_honor) row->dataVo->is_receive_honor = true;
    row->initData(row->dataVo);
  }
  refreshData(0);
}

/// A refused claim is told, and the pass is loaded again, so that no reward stays marked as taken.
void BattlePassWin::getRewardBack(const recv_receive_war_order_goods& reply) {
  if (reply.is_over) Net::send(send_get_war_order_list{});
  if (reply.result > 0) {
    IncClass::tipResult(reply.result);
    sendRefreshBattlePassInfo();
  }
  refreshData(0);
}

void BattlePassWin::refreshExp(const recv_ref_war_order_exp& reply) {
  if (!nowPassVo) return;
  if (shows(*this, kTasks) && !isAnOfferOpen()) return;
  const auto& pass = *nowPassVo;
  const int change = reply.exp - pass.now_exp - pass.lv * pass.max_exp;
  if (change > 0) refreshData(change);
}

bool BattlePassWin::isAnOfferOpen() const {
  return shows(*this, "AnchorCenter/buyLvBox") || shows(*this, "AnchorCenter/buyPassBox");
}

void BattlePassWin::showRewardBox() {
  setActive(kTrack, true);
  setActive(kTasks, false);
}

void BattlePassWin::timer() {
  if (!nowPassVo) return cancelTimer(kTimer);
  const int before = nowPassVo->last_time--;
  if (before <= 0) return cancelTimer(kTimer);
  const std::string left = IncClass::secondToDayTime(nowPassVo->last_time);
  setText(concat(kTrack, "/showRigBox/endTimeLab"), left);
  setText("AnchorCenter/buyPassBox/endTimeLab", left);
  setText(concat(kTasks, "/timeInfoLab"), Inter(text::SeasonEndsIn, left));
}

/// The first milestone beyond the right edge of the list, else level 100; drawn again only when it changes.
void BattlePassWin::showMilestone() {
  if (allRewardItemVos.empty() || isTaskRunning(kLoadTask)) return;
  Node& clip = *rewardListView->node().parent();
  const float rightEdge = rewardListView->viewport().max.x;
  Ref<proto_war_order_goods_info> shown;
  for (const auto& row : allRewardItemVos) {
    const int lv = row->dataVo->need_lv;
    if (lv <= 0 || lv % kMilestoneStep != 0) continue;
    if (lv != kTopLevel && clip.fromWorld(row->node().worldPosition()).x > rightEdge) {
      shown = row->dataVo;
      break;
    }
    if (lv == kTopLevel) shown = row->dataVo;
  }
  if (!shown || shown->need_lv == milestoneLv) return;
  milestoneLv = shown->need_lv;
  lastRewardList->initData(shown);
}

void BattlePassWin::onUpdate() {
  if (nowPassVo && shows(*this, kTrack)) showMilestone();
}

}  // namespace pelundo
