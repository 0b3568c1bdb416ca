/*
 * Draws the rows and boxes of the special production window from the records they hold, and keeps
 * the payment that a way's button gathers. Ship rows can be redrawn without a new reply, so their
 * red points follow the goods owned. Case rows report their time left, and the window removes
 * those that have ended.
 */
#include "fleet/special_make/special_make_parts.h"

#include "app/amounts.h"
#include "app/constants/goods.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "fleet/special_make/special_make_win.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"

namespace pelundo {

void UIButtonSpecialMakeWin::onCreate() {
  unlockEff = get("unlockEff");
  lockImg = get("lockImg");
  unlockEff->setActive(false);
}

proto_goods_send& UIButtonSpecialMakeWin::entryOf(int goodsSortId, int goodsId) {
  auto entry =
      goodsList.find([&](const auto& each) { return each->goods_sort_id == goodsSortId && each->goods_id == goodsId; });
  if (!entry) {
    entry = makeRef(proto_goods_send{.goods_id = goodsId, .goods_sort_id = goodsSortId});
    goodsList.push_back(entry);
  }
  // The list shares this entry, so changing it through the reference changes what the next request
  // pays.
  return *entry;
}

void UIButtonSpecialMakeWin::removeEntries(int goodsSortId, int goodsId) {
  goodsList.removeIf([&](const auto& each) { return each->goods_sort_id == goodsSortId && each->goods_id == goodsId; });
}

void ItemSpecialMakeWinrigList::initData(Ref<proto_rig_make_special_info> record) {
  dataVo = std::move(record);
  initData();
}

void ItemSpecialMakeWinrigList::initData() {
  if (!dataVo) return;
  const proto_rig_make_special_info& ship = *dataVo;
  _gVo = IncClass::getGoodsVo(GoodsSort::Rig, ship.rig_info->rig_id);
  // A ship with no ways at all counts as locked too.
  const bool isLocked = !ship.sort_list.any([](const auto& sort) { return !sort->is_lock; });
  setActive("lockImg", isLocked);
  setSprite("rigImg", _gVo->rigPic);
  setText("nameLab", _gVo->name);
  const auto isOwned = [](const auto& need) {
    return IncClass::getGoodsVo(need->goods_sort_id, need->goods_id)->nowNum >= need->num;
  };
  // A locked ship is ready when every needed item is owned: needing 5 and owning 4 shows no point.
  // A ship with an open way is ready at full progress, such as 100 of 100.
  const bool isReady = isLocked ? !ship.lock_need_list.any([&](const auto& need) { return !isOwned(need); })
                                : ship.now_num >= ship.max_num;
  setActive("renPoint", isReady);
  refChoose();
}

void ItemSpecialMakeWinrigList::refChoose() {
  const auto* window = SpecialMakeWin::Instance.get();
  setActive("chooseImg", window && window->nowRigInfo.get() == this);
}

int ItemSpecialMakeWinCaseList::refEntTime() {
  const int left = dataVo->shop_time - Common::userVo->system_time;
  // An ended case keeps its last text; the caller removes it.
  if (left >= 1) setText("countdownNumlab", IncClass::secondToDayTime(left));
  return left;
}

void UseMoneyBox_rateBox_info::initData(int value) {
  // Must be set first, since the call below multiplies by it.
  multiple = value;
  initData(makeRef<proto_rig_make_pro>(), 0);
}

void UseMoneyBox_rateBox_info::initData(Ref<proto_rig_make_pro> chance, int number) {
  proto = std::move(chance);
  setText("rateNumLab", IncClass::showPercent(IncClass::showNumber(proto->pro * 100)));
  // Widened before multiplying: 2000000000 times 5 does not fit in an int.
  setText("getNumLab", std::int64_t{number} * multiple);
}

}  // namespace pelundo
