/*
 * Lists the gifts sold once for gems and keeps each row's tag, price, button and countdown in line
 * with its record. draw rebuilds the rows from a reply; bought marks the gift paid for and redraws
 * all rows. The countdown lowers last_time in the record itself, so a redraw goes on from the time
 * now left and not from the figure the server sent. nowRegDayNum must be set before initData,
 * which compares it with the gift's day.
 */
#include <algorithm>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/window.h"
#include "config/texts.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "protocol/proto_user_info.h"
#include "shop/activity/activity_rows.h"
#include "shop/activity/gift_boxes.h"
#include "texts/app/attributes.h"
#include "texts/shop/activity_win.h"
#include "texts/shop/promotion.h"
#include "ui/grid.h"
#include "ui/scroll_view.h"

namespace pelundo {
namespace {

constexpr std::string_view kView = "onceListBox/onceGridBox";
constexpr std::string_view kTimer = "timer";

}  // namespace

List<Ref<proto_shop_once_info>> onceGiftOrder(List<Ref<proto_shop_once_info>> gifts) {
  // false sorts before true, so a bought gift of day 1 and unbought ones of days 7 and 3 come out
  // as 3, 7, 1.
  std::ranges::stable_sort(gifts, {}, [](const auto& gift) { return std::pair{gift->isbuy, gift->reg_day_num}; });
  return gifts;
}

void ItemActivityWinOnceList::initData(const Ref<proto_shop_once_info>& gift) {
  dataVo = gift;
  // The gift must have at least one good here; draw makes no row for one without.
  goodsVo = IncClass::getGoodsVo(gift->goods_list.front());
  setText("goodsName", IncClass::rankColor(goodsVo->name, goodsVo->rank));
  const bool isLocked = nowRegDayNum < gift->reg_day_num;
  // A gift whose time to buy it has run out says so on its tag, as its button and its countdown are gone.
  const bool isOver = gift->last_time < 1;
  setActive("lockTipsLab", isLocked || gift->isbuy || isOver);
  // The order of the cases decides the tag: a bought gift reads as bought even when its time is
  // over, and a locked one names its day even with no time left.
  if (gift->isbuy) {
    setText("lockTipsLab", Inter(text::PackBought));
  } else if (isLocked) {
    setText("lockTipsLab", Inter(text::OpensOnDay, gift->reg_day_num));
  } else if (isOver) {
    setText("lockTipsLab", Inter(text::Locked));
  }
  setActive("moneyBuyBt", !isLocked && !gift->isbuy && gift->last_time > 0);
  const std::string written = IncClass::showGrouped(gift->now_price);
  // Too few gems only change the colour of the price. The button stays, and buyItem deals with the
  // shortage.
  const std::string price =
      Common::userVo->money < gift->now_price ? colored(ColorType::LackingOnAmber, written) : written;
  setText("moneyBuyBt/costMoney", concat(oldPriceText(gift->old_price), "\n", price));
  get("itemGoods")->ensure<ItemGoods>()->initData(gift->goods_list.front());
  setActive("timeLab", gift->last_time > 0);
  if (gift->last_time < 1) {
    setText("timeLab", Inter(text::Locked));
  } else if (!isTimerPending(kTimer)) {
    // Started only when none is pending, so the redraws that bought makes leave a running
    // countdown alone.
    every(kTimer, 0, 1, [this] { timer(); });
  }
  onTap("moneyBuyBt", [this] { buyItem(); });
}

void ItemActivityWinOnceList::timer() {
  // The time is written before it is lowered: from 3 the ticks write 3, 2 and 1, and the next one
  // ends the timer.
  if (dataVo->last_time < 1) return cancelTimer(kTimer);
  setText("timeLab", IncClass::secondToTime(dataVo->last_time));
  --dataVo->last_time;
}

void ItemActivityWinOnceList::buyItem() {
  // A player short of gems gets the tip and nothing is sent. The gift is not marked on sending
  // either; that waits for the reply in bought.
  if (Common::userVo->money < dataVo->now_price) return IncClass::tipBuyRmbWin(dataVo->now_price);
  Net::send(send_buy_shop_once{.id = dataVo->id});
}

void OnceBox::draw(const recv_get_shop_once_list& reply) {
  setText("dayNumLab", Inter(text::DaysSinceJoining, reply.reg_day_num));
  Grid& list = *get<Grid>(concat(kView, "/onceList"));
  list.clear();
  allOnceGiftVos.clear();
  // Gifts and goods that the lists hold absent are left out.
  for (const Ref<proto_shop_once_info>& gift : onceGiftOrder(present(reply.shop_once_list))) {
    gift->goods_list = present(gift->goods_list);
    // initData reads the first good, so a gift left with none gets no row.
    if (gift->goods_list.empty()) continue;
    const Handle<ItemActivityWinOnceList> row = addRow<ItemActivityWinOnceList>(list);
    row->nowRegDayNum = reply.reg_day_num;
    row->initData(gift);
    allOnceGiftVos.push_back(row);
  }
  list.reposition();
  get<ScrollView>(kView)->scrollToStart();
}

void OnceBox::bought(const recv_buy_shop_once& reply) {
  if (IncClass::getBackResult(reply.result)) {
    // The reply names its gift by id; one that is not in the list marks nothing. Rows keep their
    // places, as sorting happens only in draw.
    const auto row = allOnceGiftVos.find([&](const auto& each) { return each->dataVo->id == reply.id; });
    if (row) row->dataVo->isbuy = true;
  }
  // The gems have changed: every price and button follows them.
  for (const Handle<ItemActivityWinOnceList>& row : allOnceGiftVos) row->initData(row->dataVo);
}

}  // namespace pelundo
