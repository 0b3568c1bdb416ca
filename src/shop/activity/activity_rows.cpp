/*
 * Draws the three kinds of row and sends their requests. initData copies the ids, counts and price
 * out of the entry into fields, and the handlers bound in onCreate read those fields at the moment
 * of the tap, so a row that is drawn again acts on its newest data. The state and the remaining
 * count sit in the shared base class, where code outside can read them without knowing the kind of
 * row.
 */
#include "shop/activity/activity_rows.h"

#include "app/amounts.h"
#include "app/dialogs.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/state/payment.h"
#include "app/store.h"
#include "app/tips.h"
#include "config/texts.h"
#include "net/net.h"
#include "protocol/144_activities.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_pay_info.h"
#include "texts/shop/activity_win.h"
#include "texts/shop/battle_pass.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {

std::string oldPriceText(std::int64_t price) { return concat("[5A3608][s]", IncClass::showGrouped(price), "[/s][-]"); }

namespace {

// A reward in any state besides these two keeps its button visible but disabled, as its goal is
// not yet reached or its time has not come.
constexpr int kOpen = 1;
constexpr int kDone = 2;
/// The offers' top ribbons take turns, four of them.
constexpr int kRibbons = 4;

}  // namespace

void ItemActivityList::onCreate() {
  onTap("AnchorRight/rewardBt", [this] { rewardGift(); });
}

// One state drives three things: kOpen enables the button, kDone swaps it for the finished
// picture, and anything else shows it disabled.
void ItemActivityList::initData(const ActivityEntry& entry) {
  const proto_activity_info& record = *entry.record;
  _activityId = entry.activityId;
  _id = record.id;
  _state = record.state;
  setActive("AnchorLeft/needActivityNum", !entry.info.empty());
  setText("AnchorLeft/needActivityNum", entry.info);
  setText("AnchorRight/activityNum", IncClass::showGroupedOf(record.now_activity_num, record.need_activity_num));
  fillRows<ItemGoods>(get<Grid>("AnchorLeft/goodsList"), record.goods_list);
  get<Button>("AnchorRight/rewardBt")->setEnabled(_state == kOpen);
  setActive("AnchorRight/rewardBt", _state != kDone);
  setActive("AnchorRight/finishImg", _state == kDone);
}

/// Shown as taken at once; the row keeps its place until the tab is built again.
void ItemActivityList::rewardGift() {
  // Hiding the button also keeps a second tap from sending the same claim again.
  setActive("AnchorRight/rewardBt", false);
  setActive("AnchorRight/finishImg", true);
  // Keeps the shared state in step with the picture; the next initData overwrites it with the
  // server's value.
  _state = kDone;
  Net::send(send_activity_data_receive_goods{.activity_id = _activityId, .activity_list_id = _id});
}

// Nothing changes on the row when the request goes out: the counts and the button stay as drawn
// until initData runs again.
void ItemActivityChangeList::onCreate() {
  onClick(*get("AnchorRight/changeBt"),
          [this] { Net::send(send_activity_data_receive_goods{.activity_id = _activityId, .activity_list_id = _id}); });
}

void ItemActivityChangeList::initData(const ActivityEntry& entry) {
  const proto_activity_info& record = *entry.record;
  _activityId = entry.activityId;
  _id = record.id;
  _maxNum = record.max_num;
  // With max_num 5 and now_num 2, three exchanges are left and the label gets "3/5".
  _lastNum = record.max_num - record.now_num;
  // Derived from the counts alone; the state in the server's record is not read for an exchange.
  _state = record.max_num == record.now_num ? kDone : 0;
  // Starts from the exchanges left and can only be lowered in the loop below, so a single good in
  // short supply is enough to disable the button.
  _isEnable = _lastNum != 0;
  auto& needed = get<Grid>("beforeGoodsListBox/beforeGoodsListGridBox/beforeGoodsList")->node();
  // The cells are made anew on each draw, so the old ones must go first or they would pile up.
  needed.destroyChildren();
  for (const auto& goods : record.need_list) {
    const Handle<ItemGoods> cell = addRowFrom<ItemGoods>("ItemActivityChangeGoods", needed, goods);
    cell->goodsVo->needNum = goods->num;
    // The cell was filled before needNum was known, so it is drawn a second time with the amount
    // needed.
    cell->initData();
    // Owning exactly the needed amount is enough: 10 of 10 keeps the exchange open, 9 of 10 closes
    // it.
    if (cell->goodsVo->nowNum < cell->goodsVo->needNum) _isEnable = false;
  }
  setActive("AnchorRight/afterGoods", !record.goods_list.empty());
  // One result is shown: the first good of the list, which is why an empty list hides the cell.
  if (!record.goods_list.empty()) get("AnchorRight/afterGoods")->ensure<ItemGoods>()->initData(record.goods_list[0]);
  get<Button>("AnchorRight/changeBt")->setEnabled(_isEnable);
  setText("AnchorRight/changeNum", Inter(text::ExchangesLeft, concat(_lastNum, "/", _maxNum)));
}

void ItemActivityWinSellList::onCreate() {
  onTap("buyBt", [this] { buy(); });
}

// Draws an offer for gems or for money. The pay info may be absent; then the money price stays
// blank and buy does nothing.
void ItemActivityWinSellList::initData(const ActivityEntry& entry, bool forMoney) {
  const proto_activity_info& record = *entry.record;
  _activityId = entry.activityId;
  _id = record.id;
  _state = record.state;
  _lastNum = record.last_num;
  _price = record.price;
  _forMoney = forMoney;
  _payInfoVo = record.pay_info;
  setText("topImg/titleLab", entry.info);
  setActive("finishImg", _lastNum < 1);
  // Stock alone is not enough: an offer with some left but not in the open state shows neither the
  // button nor the finished picture.
  setActive("buyBt", _lastNum >= 1 && _state == kOpen);
  // Positions count from 0 and pictures from 1: position 3 takes picture 4, and position 4 goes
  // back to picture 1.
  setSprite("topImg", concat("Sell_Img", entry.position % kRibbons + 1));
  setText("buyNum", Inter(text::OffersLeft, _lastNum));
  // The gem icon and the struck-out old price belong to gem offers, so both disappear for real
  // money.
  setActive("buyBt/moneyImg", !forMoney);
  setActive("buyBt/oldPrice", !forMoney);
  if (forMoney) {
    setText("buyBt/price", _payInfoVo ? IncClass::getPrice(_payInfoVo->pay_game_id) : std::string{});
  } else {
    setText("buyBt/oldPrice", oldPriceText(record.old_price));
    setText("buyBt/price", IncClass::showGrouped(_price));
  }
  auto& goodsList = get<Grid>("goodsListBox/goodsGridBox/goodsList")->node();
  goodsList.destroyChildren();
  for (const auto& goods : record.goods_list) {
    const Handle<Node> cell = addTemplate("ItemGoodsHorizontal", goodsList);
    cell->find("itemGoods")->ensure<ItemGoods>()->initData(goods);
    cell->find<Label>("numLab")->setText(IncClass::showCount(goods->num));
  }
}

/// Gems are the server's to count; real money goes the one road of every purchase, with the activity's ids.
void ItemActivityWinSellList::buy() {
  if (_forMoney) {
    if (!_payInfoVo) return;
    const int payGameId = _payInfoVo->pay_game_id;
    // A pack whose product the store did not list says so in its own words, and nothing is sent.
    if (!Common::productIdList.any([&](const auto& product) { return product.payGameId == payGameId; })) {
      return IncClass::tipTextWin("PayGame data error");
    }
    return IncClass::gotoPay(payGameId, 0, _activityId, _id);
  }
  // The request is sent from the callback, after the player agrees. It carries ids and no price;
  // _price serves just for the question.
  IncClass::confirmWin(
      Inter(text::BuyForGemsAsk, _price),
      {this, [this] { Net::send(send_activity_data_buy_shop{.activity_id = _activityId, .activity_list_id = _id}); }});
}

}  // namespace pelundo
