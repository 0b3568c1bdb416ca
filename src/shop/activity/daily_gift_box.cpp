/*
 * Shows one pay pack with its price or its bought mark, lays out the goods inside, and sends the
 * player to pay for it. prepare binds the buttons, and draw fills the panel from a reply and
 * stores the pack's pay id, which the pay button reads at the time of the tap. Goods find their
 * cells by item sort and not by position, so the reply may list them in any order.
 */
#include "app/constants/goods.h"
#include "app/goods_counts.h"
#include "app/item_goods.h"
#include "app/rows.h"
#include "app/store.h"
#include "app/window.h"
#include "config/texts.h"
#include "protocol/144_activities.h"
#include "protocol/present.h"
#include "protocol/proto_pay_info.h"
#include "shop/activity/gift_boxes.h"
#include "texts/shop/promotion.h"
#include "ui/button.h"
#include "ui/grid.h"

namespace pelundo {
namespace {

constexpr std::string_view kLookBox = "lookBox";

/// Where each of the pack's goods shows, by its item sort.
constexpr std::pair<int, std::string_view> kBags[] = {
    {ItemSort::GameMoneyBag, "itemGoods1"}, {ItemSort::MetalBag, "itemGoods2"}, {ItemSort::ParticleBag, "itemGoods3"}};

// sort_id is compared only for goods whose goods_sort_id is Item. The result is empty when nothing
// matches, so callers test it before use.
Ref<proto_goods_info> itemOfSort(const List<Ref<proto_goods_info>>& goods, int itemSort) {
  return goods.find(
      [&](const auto& each) { return each->goods_sort_id == GoodsSort::Item && each->sort_id == itemSort; });
}

}  // namespace

void DailyGiftBox::prepare() {
  onTap("payBt", [this] { IncClass::gotoPay(_payGameId, 0); });
  onTap("lookBt", [this] { setActive(kLookBox, true); });
  for (const std::string_view close : {"lookBox/closeBt", "lookBox/clickBox"}) {
    const Handle<Node> control = get(close);
    onClick(*control, [control] { IncClass::closeMiniWin(*control); });
  }
}

void DailyGiftBox::draw(const recv_get_user_day_gift& reply) {
  // Packs and goods that the lists hold absent are left out.
  const auto packs = present(reply.day_gift_list);
  // Without a pack the panel and _payGameId stay as the last draw left them.
  if (packs.empty()) return;
  const proto_pay_info& pack = *packs.front();
  _payGameId = pack.pay_game_id;
  get<Button>("payBt")->setEnabled(!pack.isbuy);
  setText("payBt/numLab", pack.isbuy ? Inter(text::PackBought) : IncClass::getPrice(_payGameId));
  // A pack without its goods record gives nothing that shows.
  const auto goods = pack.goods_info ? present(pack.goods_info->goods_list) : List<Ref<proto_goods_info>>{};
  for (const auto& [itemSort, cell] : kBags) {
    const auto bag = itemOfSort(goods, itemSort);
    setActive(cell, static_cast<bool>(bag));
    if (bag) get(cell)->ensure<ItemGoods>()->initData(bag);
  }
  Grid& look = *get<Grid>("lookBox/lookListBox/lookGridBox/lookList");
  const auto chest = itemOfSort(goods, ItemSort::GiftRandom);
  // A pack without a chest fills the grid from an empty list instead of skipping it.
  fillRows<ItemGoods>(look, chest ? present(chest->goods_list) : List<Ref<proto_goods_info>>{});
  look.reposition();
}

}  // namespace pelundo
