/*
 * Runs the repair dock: a list of damaged ships, the bays that mend them and the quick finish. The
 * server's list fills one row for each ship, and each row under repair then counts down by itself
 * on a timer of one second. showRepairNum ties the rows together: it recounts the busy bays and
 * redraws every row, so it follows each change to the rows, the bays or the automatic mode.
 * Finishing early and adding a bay each take up to two requests, the first without payment and the
 * second once the player agrees to the price.
 */
#include "fleet/repair/repair_win.h"

#include <algorithm>
#include <string>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/contracts/map.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/goods_counts.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/sound_name.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/116_repair.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "texts/dispatch/war.h"
#include "texts/fleet/repair.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kRowName[] = "ItemRepairList1";
constexpr char kList[] = "repairListBox/repairGridBox/repairList";
constexpr char kRepairSound[] = "repairShip";
constexpr char kHpTimer[] = "hp";
constexpr char kFreeTimesTimer[] = "freeTimes";

int owned(int goodsSortId, int goodsId) {
  const auto goods = IncClass::getBagGoodsInfo(goodsSortId, goodsId);
  return goods ? goods->num : 0;
}

int ownedRepairKits() { return owned(GoodsSort::Item, GoodsIdEum::Repair); }

}  // namespace

void ItemRepairList::onCreate() {
  // Hidden until the record is known; initData and showBt then show what fits the ship's state.
  for (const char* part : {"repairBt", "repairWaitTip", "finishBt"}) setActive(part, false);
}

void ItemRepairList::onStart() {
  onClick("repairBt", [this] { startRepair(); });
  onTap("finishBt", [this] { Net::send(send_over_repair_rig{.user_rig_id = _id, .is_money = false}); });
}

// Missing parts of the record are replaced by empty ones, so the code that follows can read them
// without null tests. It has to run before initData, which draws from these fields.
void ItemRepairList::takeValues(const Ref<proto_rig_info>& ship) {
  if (!ship->repair_info) ship->repair_info = makeRef<proto_rig_repair_info>();
  if (!ship->hero_info) ship->hero_info = makeRef<proto_hero_info>();
  dataVo = ship;
  const proto_rig_repair_info& repair = *ship->repair_info;
  _id = ship->user_rig_id;
  _rigRank = ship->rig_rank;
  _heroPic = ship->hero_info->hero_pic;
  _rigNeedTime = repair.rig_need_time;
  _rigTime = repair.rig_time;
  _needRepairItemNum = repair.need_num;
  _needMetal = repair.need_metal;
  _isRepair = repair.is_repair;
}

void ItemRepairList::initData() {
  const proto_rig_info& ship = *dataVo;
  rigGoodsVo = IncClass::getGoodsVo(GoodsSort::Rig, ship.rig_id);
  const bool isShort = Common::userVo->metal < _needMetal;
  const std::string cost = IncClass::showGrouped(_needMetal);
  setText("costMetal", isShort ? concat("[FF2525]", cost, "[-]") : cost);

  // A record without a repair time mends nothing: its hull stays as the server gave it.
  const float maxHp = ship.base_info ? ship.base_info->max_hp : 0;
  // The speed is hull points per second. With a full hull of 1000, 400 left and 60 seconds needed
  // it is 10; the test for 0 avoids a division by zero.
  _repairSpeed = _rigNeedTime > 0 ? (maxHp - ship.now_hp) / _rigNeedTime : 0;
  // Adds what has been mended so far: with 15 of those 60 seconds left, 45 have passed, and 10 *
  // 45 + 400 gives 850. Since _rigTime is counted down by tick(), a redraw during the repair
  // arrives at the current hull.
  _nowHp = _repairSpeed * (_rigNeedTime - _rigTime) + ship.now_hp;

  setSprite("rigBigImg", rigGoodsVo->bigPic);
  setText("rigName", rigGoodsVo->name);
  setFill("rigHpPro", ratio(_nowHp, maxHp));
  IncClass::setStarImg(*get<Sprite>("shipRankImg"), _rigRank);
  setActive("finishBt", _isRepair);
  setSprite("heroImg", _heroPic);
  setActive("heroImg", !_heroPic.empty());

  if (!_isRepair) {
    for (const char* part : {"rigTime", "repairEffect", "finishBt/freeNum"}) setActive(part, false);
    return;
  }
  setActive("rigTime", true);
  setActive("repairEffect", true);
  showItemCost();
  // initData runs again at every recount, so a timer that is already running is left alone.
  if (!isTimerPending(kHpTimer)) every(kHpTimer, 0, 1, [this] { tick(); });
}

void ItemRepairList::showItemCost() {
  setText("finishBt/costItemNum", _needRepairItemNum);
  setActive("finishBt/costItemNum", _needRepairItemNum > 0);
  get<Label>("finishBt/costItemNum")->color =
      ownedRepairKits() < _needRepairItemNum ? ColorType::RedColor : ColorType::NoColor;
  // A need of 0 kits means a free finish, and the free mark takes the place of the number.
  setActive("finishBt/freeNum", _needRepairItemNum == 0);
}

void ItemRepairList::tick() {
  // The flag is cleared and the row hidden before the dock recounts, because showRepairNum looks
  // at both to decide whether a bay is busy.
  if (_rigTime < 1) {
    cancelTimer(kHpTimer);
    _isRepair = false;
    node().setActive(false);
    if (auto* dock = RepairWin::Instance.get()) {
      dock->showRepairNum();
      dock->reposition();
    }
    return;
  }
  // Each tick adds one second's worth of hull, which keeps _nowHp in step with the formula in
  // initData.
  _nowHp += _repairSpeed;
  setFill("rigHpPro", ratio(_nowHp, dataVo->base_info ? dataVo->base_info->max_hp : 0));
  setText("rigTime", IncClass::secondToTime(_rigTime));
  // Counted down after the label is set, so 2 seconds left show as 2, then 1, and the third tick
  // ends the repair.
  _rigTime = std::max(_rigTime - 1, 0);

  // With 300 free seconds the finish becomes free at 299 left, not at 300. The kit need is then
  // set to 0 and stays so until the next record is taken.
  const bool isFree = _rigTime < Common::userVo->free_repair_time;
  if (isFree) _needRepairItemNum = 0;
  setActive("finishBt/freeNum", isFree && _isRepair);
  setText("finishBt/costItemNum", _needRepairItemNum);
  setActive("finishBt/costItemNum", _needRepairItemNum > 0);
}

void ItemRepairList::showBt(bool isAuto) {
  if (_isRepair) {
    for (const char* part : {"repairWaitTip", "repairBt", "costMetal"}) setActive(part, false);
    return;
  }
  // A waiting ship shows its metal cost in both modes; in automatic mode a waiting tip replaces
  // the button.
  setActive("costMetal", true);
  setActive("repairWaitTip", isAuto);
  setActive("repairBt", !isAuto);
}

void ItemRepairList::startRepair() {
  SoundAction::PlayUISound(kRepairSound);
  const RepairWin& dock = *RepairWin::Instance;
  // The count of busy bays comes from the dock's last showRepairNum.
  if (dock._nowRepairNum >= dock._maxRepairNum) return IncClass::tipTextWin(Inter(text::RepairBaysBusy));
  if (Common::userVo->metal < _needMetal) return IncClass::tipNotEnoughMetal(true);
  // The metal is taken from the local player at once, without waiting for a reply, and the button
  // is hidden so that a second tap cannot order the same repair again.
  Common::userVo->metal -= _needMetal;
  setActive("repairBt", false);
  Net::send(send_repair_rig{.user_rig_id = _id});
}

void RepairWin::created() {
  bindBoxHelp("timesLab/helpBt");
  onTap("repairBt", [this] { Net::send(send_auto_repair{.is_repair = !_isAutoRepair}); });
  onTap("repairNumBox/repairAddBt", [] { Net::send(send_etie_repair_rig_line{.is_money = false}); });
}

void RepairWin::started() {
  // A tap asks for the opposite of _isAutoRepair, which is unknown until the list arrives, so
  // showList enables the button.
  get<Button>("repairBt")->setEnabled(false);
  Net::send(send_get_repair_rig_list{});
  // The flag is cleared as it is read, so the request for a bay goes out once.
  if (std::exchange(Common::isUseAddRepair, false)) Net::send(send_etie_repair_rig_line{.is_money = false});
}

void RepairWin::closing() {
  Net::send(send_repair_rig_ui_log_out{});
  Common::taskNeedRepairRigNum = 0;
}

void RepairWin::refreshData() {
  BaseUI::refreshData();
  setText("itemNum", ownedRepairKits());
}

void RepairWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_get_repair_rig_list& reply) { showList(reply); },
      [this](const recv_over_repair_rig& reply) { finished(reply); },
      [this](const recv_auto_repair& reply) { switched(reply); },
      [this](const recv_etie_repair_rig_line& reply) { bayAdded(reply); });
}

void RepairWin::showList(const recv_get_repair_rig_list& reply) {
  _needItemNum = reply.need_item_num;
  _maxRepairNum = reply.max_num;
  _isAutoRepair = reply.is_auto_repair;
  setOn("repairBt", _isAutoRepair);
  _freeTimeNum = reply.last_time;
  showTimes(reply.now_times, reply.max_times);
  // When all quick finishes are used up, for example 3 of 3, the label turns into a countdown to
  // their renewal. The timer is not started twice, as the list may arrive again meanwhile.
  if (reply.max_times - reply.now_times < 1 && !isTimerPending(kFreeTimesTimer)) {
    every(kFreeTimesTimer, 0, 1, [this] { countDownFreeTimes(); });
  }
  get<Button>("repairBt")->setEnabled(true);

  for (const auto& row : repairVos) {
    if (row->_isRepair) row->node().setSiblingIndex(0);
  }
  auto ships = present(reply.rig_list);
  // Ships under repair come first, those with the most time left ahead: 500 seconds gives (false,
  // -500) and sorts before (false, -60). Each is then moved to the top in turn below, so among
  // them the one with the least time left ends up highest.
  ships.sortBy([](const Ref<proto_rig_info>& ship) {
    const bool isRepair = ship->repair_info && ship->repair_info->is_repair;
    return std::pair{!isRepair, -(ship->repair_info ? ship->repair_info->rig_time : 0)};
  });
  Node& list = *get(kList);
  for (const Ref<proto_rig_info>& ship : ships) {
    // A ship that already has a row keeps it, so a repeated list updates the row and its running
    // timer instead of adding a second one.
    Handle<ItemRepairList> row = rowOf(ship->user_rig_id);
    if (!row) {
      row = addRow<ItemRepairList>(list);
      repairVos.push_back(row);
    }
    row->takeValues(ship);
    row->initData();
    row->node().setName(kRowName);
    if (row->_isRepair) row->node().setSiblingIndex(0);
  }

  if (repairVos.empty() && Common::taskNeedRepairRigNum > 0) {
    IncClass::confirmWin(Inter(text::NoShipNeedsRepair), {this, [this] {
                                                            Common::autoOpenNearMapWinSort = 1;
                                                            openWindow(WinName::NearMapWin);
                                                            closeWin();
                                                          }});
  }
  // This last pass lifts the repairs that can be finished for free above the others, so it has to
  // follow the ordering above.
  for (const auto& row : repairVos) {
    if (row->_isRepair && row->_rigTime < Common::userVo->free_repair_time) row->node().setSiblingIndex(0);
  }
  reposition();
  showRepairNum();
}

void RepairWin::showRepairNum() {
  // A hidden row has finished its repair and no longer takes a bay.
  _nowRepairNum = static_cast<int>(
      std::ranges::count_if(repairVos, [](const auto& row) { return row->_isRepair && row->node().active(); }));
  // The label gives the free bays, not the busy ones: with 3 bays and 1 in use it reads "2/3".
  setText("repairNumBox/repairNum", concat(_maxRepairNum - _nowRepairNum, "/", _maxRepairNum));
  for (const auto& row : repairVos) {
    row->initData();
    row->showBt(_isAutoRepair);
  }
  setActive("noTips", repairVos.empty());
}

void RepairWin::reposition() { get<Grid>(kList)->reposition(); }

void RepairWin::showTimes(int nowTimes, int maxTimes) {
  // More finishes used than allowed show as 0, not as a negative number.
  setText("timesLab", concat(std::max(maxTimes - nowTimes, 0), "/", maxTimes));
}

void RepairWin::countDownFreeTimes() {
  if (_freeTimeNum < 1) {
    // Stopped before the list is asked for, so that showList can start a new countdown if there is
    // still no finish left.
    cancelTimer(kFreeTimesTimer);
    Net::send(send_get_repair_rig_list{});
    return;
  }
  setText("timesLab", Inter(text::QuickFinishesRenewIn, IncClass::secondToTime(_freeTimeNum)));
  --_freeTimeNum;
}

// A reply ends in one of three ways: a result other than 0 is a refusal, a price below 1 means the
// ship is done and its row goes, and a higher price leads to the question about gems.
void RepairWin::finished(const recv_over_repair_rig& reply) {
  showTimes(reply.now_times, reply.max_times);
  if (reply.result != 0) {
    IncClass::getBackResult(reply.result);
    // A paid finish takes its row away when it is sent; the dock's list brings it back.
    if (!rowOf(reply.user_rig_id)) Net::send(send_get_repair_rig_list{});
    return;
  }
  if (reply.need_money < 1) return removeRow(reply.user_rig_id, true);
  // The answer comes after this call has returned, so the callback keeps its own copies instead of
  // the reply.
  const std::int64_t shipId = reply.user_rig_id;
  const int needMoney = reply.need_money;
  IncClass::confirmUnlessSkipped(Inter(text::AskGemsForRepair, needMoney),
                                 {this, [this, shipId, needMoney] { payToFinish(shipId, needMoney); }},
                                 PrefsName::ofPlayer(PrefsName::IsNoTipQuickRepairUseMoney));
}

void RepairWin::payToFinish(std::int64_t shipId, int needMoney) {
  // The gems are checked when the player agrees, as the amount may have changed while the question
  // was open.
  if (Common::userVo->money < needMoney) return IncClass::tipBuyRmbWin(needMoney);
  // The row may have gone in the meantime, for example through another reply; then nothing is paid
  // or sent.
  if (!rowOf(shipId)) return;
  Common::userVo->money -= needMoney;
  Net::send(send_over_repair_rig{.user_rig_id = shipId, .is_money = true});
  // The row goes at once, so when the reply reports success removeRow finds nothing and returns.
  removeRow(shipId, false);
}

void RepairWin::removeRow(std::int64_t shipId, bool withSound) {
  const Handle<ItemRepairList> row = rowOf(shipId);
  if (!row) return;
  if (withSound) SoundAction::PlayUISound(SoundName::FinishRepair);
  row->_isRepair = false;
  // The entry leaves the list before its node is destroyed, because showRepairNum below uses every
  // row in repairVos. The local handle keeps the row within reach until then.
  repairVos.removeIf([&](const auto& each) { return each == row; });
  row->node().destroy();
  reposition();
  showRepairNum();
}

void RepairWin::switched(const recv_auto_repair& reply) {
  // A refusal leaves the mode as it was; _isAutoRepair changes on the server's word, not on the
  // tap.
  if (!IncClass::getBackResult(reply.result)) return;
  _isAutoRepair = reply.is_repair;
  setOn("repairBt", _isAutoRepair);
  showRepairNum();
}

void RepairWin::bayAdded(const recv_etie_repair_rig_line& reply) {
  // A price below 0 ends here, 0 means that the bay has been added, and a higher price is put to
  // the player first.
  if (!IncClass::getBackResult(reply.result) || reply.need_money < 0) return;
  if (reply.need_money == 0) {
    ++_maxRepairNum;
    return showRepairNum();
  }
  _needItemNum = reply.need_item_num;
  const std::string permits = concat(owned(GoodsSort::Item, GoodsIdEum::AddRepair), "/", _needItemNum);
  IncClass::confirmWin(Inter(text::AskGemsForRepairBay, permits, reply.need_money),
                       {this, [] { Net::send(send_etie_repair_rig_line{.is_money = true}); }});
}

// Passes over handles whose row is gone and returns an empty handle when no row has this ship,
// which callers use to learn whether it is still listed.
Handle<ItemRepairList> RepairWin::rowOf(std::int64_t shipId) const {
  const auto found = std::ranges::find_if(repairVos, [&](const auto& row) { return row && row->_id == shipId; });
  return found == repairVos.end() ? nullptr : *found;
}

}  // namespace pelundo
