/*
 * Shows the mystery shop's offers and turns taps into purchase and renewal requests. Opening the
 * window asks for the list, and the reply fills the rows, the renewal counter and the countdown;
 * when the countdown runs out, the list is asked for again. A row checks the player's balance and
 * asks for confirmation, but is marked as bought only after the server's reply reaches
 * refreshItem. The window's counters are copies from the latest list reply, so they are not
 * changed on a request.
 */
#include "shop/special/special_shop_win.h"

#include <cmath>

#include "app/amounts.h"
#include "app/colors.h"
#include "app/constants/goods.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/item_goods.h"
#include "app/prefs_name.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "platform/preferences.h"
#include "protocol/136_mystery_shop.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "tables/goods_sort_config.h"
#include "texts/shop/special_shop.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "AnchorCenter/shopListBox/shopListGridBox/shopList";
// This is the red point on the gift button: it is both what the player taps and what getReward
// hides.
constexpr std::string_view kGiftBt = "AnchorTopRight/giftBt/redPoint";
constexpr std::string_view kTimer = "timer";
// The value of an offer's discount field that marks it as reduced. The size of the reduction is in
// rebate.
constexpr int kDiscounted = 1;

}  // namespace

// The price passed in is already reduced, so the full price is found by dividing: 80 at a rebate
// of 0.2 gives 20 percent off and 80 / 0.8 = 100. Rounding matters because 0.29 as a float times
// 100 falls just under 29, and a plain cast would give 28.
ShownDiscount showDiscount(int price, float rebate) {
  ShownDiscount shown{.percentOff = static_cast<int>(std::lround(static_cast<double>(rebate) * 100))};
  // A rebate of 1 would divide by zero, and a larger one would give a negative price.
  if (rebate < 1) shown.fullPrice = static_cast<int>(std::lround(price / (1 - static_cast<double>(rebate))));
  return shown;
}

// A row.

void ItemSpecialShopWinShopList::onCreate() {
  View::onCreate();
  onTap("moneyBuyBt", [this] { buyItem(); });
}

// The entry must have its goods_info, which is used without a check; getShopList filters out
// offers that lack it.
void ItemSpecialShopWinShopList::initData(const Ref<proto_shop_info>& entry) {
  id = entry->id;
  itemVo = entry->goods_info;
  itemVo->num = entry->num;
  // At most one of the two prices is set: 50 in gems gives needMoney 50 and needGameMoney 0. An
  // offer in some other currency leaves both at 0, and showPrice then writes no price.
  needMoney = entry->price_goods_sort == GoodsSort::Money ? entry->price : 0;
  needGameMoney = entry->price_goods_sort == GoodsSort::GameMoney ? entry->price : 0;
  discount = entry->discount;
  rebate = entry->rebate;
  isBuy = entry->isbuy;

  // Everything optional is switched off first, so the steps below only switch on what this offer
  // needs and nothing remains from an earlier one.
  for (const char* part :
       {"moneyBuyBt", "moneyBuyBt/moneyIcon", "moneyBuyBt/gameMoneyIcon", "discountNumLab", "haveBuyImg"})
    setActive(part, false);
  const auto icon = get("itemGoods")->ensure<ItemGoods>();
  icon->initData(itemVo);
  icon->showNum();
  setText("goodsName", icon->goodsVo->name);
  showPrice();
  setActive("haveBuyImg", isBuy);
  setActive("moneyBuyBt", !isBuy);
}

/// The row's own price in its own currency; a discount shows the share off and the full price struck through.
void ItemSpecialShopWinShopList::showPrice() {
  const bool isGems = needMoney >= 1;
  const int price = isGems ? needMoney : needGameMoney;
  if (price < 1) return;
  const auto& player = *Common::userVo;
  const bool isShort = (isGems ? player.money : player.game_money) < price;
  setActive(isGems ? "moneyBuyBt/moneyIcon" : "moneyBuyBt/gameMoneyIcon", true);
  auto& label = *get<Label>("moneyBuyBt/costMoney");
  // Colours the whole label, which is right while it holds a single price.
  label.setColor(isShort ? ColorType::RedColor : ColorType::NoColor);
  const std::string written = IncClass::showGrouped(price);
  setText("moneyBuyBt/costMoney", written);
  if (discount != kDiscounted) return;
  const ShownDiscount shown = showDiscount(price, rebate);
  setActive("discountNumLab", true);
  setText("discountNumLab", concat("-", IncClass::showPercent(toText(shown.percentOff))));
  if (!shown.fullPrice) return;
  // The label now holds two prices, so its own colour is reset and only the current price is put
  // in a red tag when the player is short. At a price of 80 and a rebate of 0.2, a struck-through
  // 100 stands above 80.
  label.setColor(ColorType::NoColor);
  const std::string now = isShort ? concat(ColorType::Red, written, "[-]") : written;
  setText("moneyBuyBt/costMoney", concat("[s]", IncClass::showGrouped(*shown.fullPrice), "[/s]\n", now));
}

// The balance is checked before the question is asked. The request carries only the offer's id,
// and the row stays unchanged until the server answers.
void ItemSpecialShopWinShopList::buyItem() {
  const auto& player = *Common::userVo;
  if (needMoney > 0 && player.money < needMoney) return IncClass::tipBuyRmbWin(needMoney);
  if (needGameMoney > 0 && player.game_money < needGameMoney) return IncClass::tipNotEnoughGameMoney(true);
  const bool isGems = needMoney >= 1;
  const int currency = isGems ? GoodsSort::Money : GoodsSort::GameMoney;
  const std::string question = Inter(text::BuyGoodsAsk, isGems ? needMoney : needGameMoney,
                                     goods_sort_config::GetObj(currency)->Name(), IncClass::getGoodsVo(itemVo)->name);
  IncClass::confirmWin(question, {this, [this] { Net::send(send_mystery_buy_shop{.shop_id = id}); }});
}

void ItemSpecialShopWinShopList::hideButton() {
  isBuy = true;
  setActive("haveBuyImg", true);
  setActive("moneyBuyBt", false);
}

// The window.

void SpecialShopWin::created() {
  onTap("AnchorCenter/refreshBt", [this] { askRefreshShop(); });
  onTap(kGiftBt, [this] { getReward(); });
}

void SpecialShopWin::started() { Net::send(send_get_mystery_shop_list{}); }

void SpecialShopWin::requestData(const ServerData& frame) {
  handle(
      frame, [this](const recv_mystery_buy_shop& reply) { refreshItem(reply); },
      [this](const recv_get_mystery_shop_list& reply) { getShopList(reply); });
}

void SpecialShopWin::getShopList(const recv_get_mystery_shop_list& reply) {
  needMoney = reply.need_money;
  refreshTimeNum = reply.ref_num;
  refreshTimeMaxNum = reply.ref_max_num;
  refreshTime = reply.ref_time;
  // The server sends the renewals used, while the line shows those left: 2 used of 5 reads 3/5.
  setText("AnchorCenter/refreshTip",
          concat(Inter(text::RenewalsLeft), " ", reply.ref_max_num - reply.ref_num, "/", reply.ref_max_num));
  // The old countdown must stop before a new one starts, or a list that arrives early would leave
  // the time running from the previous reply.
  cancelTimer(kTimer);
  if (reply.ref_time > 0) every(kTimer, 0, 1, [this] { timer(); });
  // Offers that the list holds absent, or that come without their goods, are left out.
  fillRows<ItemSpecialShopWinShopList>(get(kList), present(reply.shop_list).filter([](const auto& offer) {
    return static_cast<bool>(offer->goods_info);
  }));
}

void SpecialShopWin::refreshItem(const recv_mystery_buy_shop& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  // Only the bought offer's row changes, so the list is not requested or filled again.
  for (const auto& row : rowsOf<ItemSpecialShopWinShopList>(get(kList))) {
    if (row->id == reply.shop_id) row->hideButton();
  }
}

void SpecialShopWin::askRefreshShop() {
  if (refreshTimeNum == refreshTimeMaxNum) return IncClass::tipTextWin(text::NoRenewalsLeft);
  const std::string key = PrefsName::ofPlayer(PrefsName::IsNoTipRefreshShopUseMoney);
  // A stored 1 for this player skips the question. The same key is passed to the confirmation
  // dialog below.
  if (platform::preferences().getInt(key) == 1) return Net::send(send_ref_shop_mystery{});
  IncClass::confirmWin(Inter(text::RenewShopAsk, needMoney), {this, [this] { doRefreshShop(); }}, key);
}

// The balance is compared when the player confirms, as it may have changed while the question was
// open.
void SpecialShopWin::doRefreshShop() {
  if (Common::userVo->money < needMoney) return IncClass::tipBuyRmbWin(needMoney);
  Net::send(send_ref_shop_mystery{});
}

// Shows the current value and then lowers it, so 2 seconds left shows 2, 1 and 0 on three ticks.
// The fourth tick finds -1, shows dashes, stops the timer and asks for a new list, whose reply can
// start the countdown again.
void SpecialShopWin::timer() {
  const int left = refreshTime;
  if (left < 0) {
    setText("AnchorCenter/refreshTime", "--:--:--");
    cancelTimer(kTimer);
    return Net::send(send_get_mystery_shop_list{});
  }
  refreshTime = left - 1;
  setText("AnchorCenter/refreshTime", IncClass::secondToTime(left));
}

void SpecialShopWin::getReward() {
  // The point is hidden at once, as requestData handles no reply to this request.
  setActive(kGiftBt, false);
  Net::send(send_receive_mystery_shop_gift_goods{});
}

}  // namespace pelundo
