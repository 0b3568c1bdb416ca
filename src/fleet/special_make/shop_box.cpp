// The cases of offers for a while, their shop box, and the pay boxes that lead to a way's packs.

#include <cmath>

#include "app/amounts.h"
#include "app/item_goods.h"
#include "app/names/shop.h"
#include "app/rows.h"
#include "app/state/navigation.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "app/windows.h"
#include "fleet/special_make/special_make_paths.h"
#include "fleet/special_make/special_make_win.h"
#include "protocol/present.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "support/numbers.h"
#include "ui/button.h"
#include "ui/grid.h"
#include "ui/label.h"

namespace pelundo {

using namespace special_make;

namespace {

constexpr std::string_view kCaseList = "AnchorCenter/rigInfoBox/caseListBox/caseListGridBox/caseList";
constexpr std::string_view kOfferBoxes[] = {"box1", "box2"};
constexpr std::string_view kPayBoxes[] = {"progressBox", "limitBox"};
constexpr int kMonthCardTab = 1;

/// The price before the discount, divided in single precision as the rebate comes: 980 at 0.7 was 1400, not 1401. A
/// rebate of 0 gives no such price: the offer's own is shown.
int fullPrice(const proto_shop_info& offer) {
  // Written as a negated test so that a rebate that is not a number also ends here, along with 0
  // and negative ones.
  if (!(offer.rebate > 0)) return offer.price;
  const float undiscounted = static_cast<float>(offer.price) / offer.rebate;
  // A fraction is rounded up: 100 at 0.3 gives 334. The detour through 64 bits lets a quotient too
  // large for an int be clamped instead of overflowing.
  return clampToInt(static_cast<std::int64_t>(std::ceil(undiscounted)));
}

}  // namespace

// Cases and offers that the lists hold absent are left out, and so are offers that come without the goods they sell:
// an offer is bought by its id, not by its box.
void SpecialMakeWin::refShopInfo(const List<Ref<proto_special_shop>>& shopList) {
  for (const auto& shop : present(shopList)) {
    // The filtered list is written back into the record, so clickCaseBt can later pick offers by
    // index without meeting a hole.
    shop->shop_list =
        present(shop->shop_list).filter([](const auto& offer) { return static_cast<bool>(offer->goods_info); });
    // Cases are matched by id. A known case keeps its row and tap handler and takes the new
    // record; a new one gets both. Rows that the list does not mention stay, which is why
    // getRigMakeSpecialInfo clears them all before it calls this.
    auto row = itemShopList.find([&](const auto& each) { return each->dataVo->id == shop->id; });
    if (!row) {
      row = addRowFrom<ItemSpecialMakeWinCaseList>("ItemSpecialMakeWinCaseList", *get(kCaseList));
      itemShopList.push_back(row);
      onTap(row->node(), [this, row] {
        if (row) clickCaseBt(row.get());
      });
    }
    row->dataVo = shop;
  }
  get<Grid>(kCaseList)->reposition();
  setActive(kCaseListBox, !itemShopList.empty());
  // Fills in the countdowns at once and drops cases that have already ended.
  refEntTime();
}

// Runs from the repeating task set up in created(), and after each refill or click of a case.
void SpecialMakeWin::refEntTime() {
  if (nowItemShop) {
    // With a shop_time of 5000 and a system_time of 4940, 60 seconds are left. The open box must
    // be handled before the loop below, which forgets the chosen case once it has ended; after
    // that, nothing here would close the box.
    const int left = nowItemShop->dataVo->shop_time - Common::userVo->system_time;
    if (left < 1) {
      setActive(kShopBox, false);
    } else {
      for (const std::string_view box : kOfferBoxes) {
        setText(concat(kShopBox, "/", box, "/countdownLab"), IncClass::secondToDayTime(left));
      }
    }
  }
  bool isRemoved = false;
  // Walks a copy, because ended rows are removed from itemShopList inside the loop.
  for (const auto& row : List(itemShopList)) {
    // The call also writes the row's countdown; a result below 1 means that the case is over.
    if (!row || row->refEntTime() >= 1) continue;
    // With the choice dropped, clickBuyBt sends nothing for an ended case.
    if (row == nowItemShop) nowItemShop = nullptr;
    itemShopList.removeIf([&](const auto& each) { return each == row; });
    row->node().destroy();
    isRemoved = true;
  }
  if (isRemoved) get<Grid>(kCaseList)->reposition();
  setActive(kCaseListBox, !itemShopList.empty());
}

// A null row redraws the case that is already chosen, as special_buy_shop asks for after a
// purchase. Without a chosen case nothing happens.
void SpecialMakeWin::clickCaseBt(ItemSpecialMakeWinCaseList* row) {
  if (row) nowItemShop = *row;
  if (!nowItemShop) return;
  setActive(kShopBox, true);
  const auto& offers = nowItemShop->dataVo->shop_list;
  // There are two offer boxes, so a third offer of a case is not drawn.
  for (int index = 0; index < 2; ++index) {
    const std::string box = concat(kShopBox, "/", kOfferBoxes[index]);
    // A case of one offer shows one box: nothing of an earlier case stays in the other, nor can it be bought.
    setActive(box, index < offers.size());
    if (index < offers.size()) initShopBox(*get(box), offers[index]);
  }
  refEntTime();
}

void SpecialMakeWin::initShopBox(Node& box, const Ref<proto_shop_info>& offer) {
  // The goods must take the offer's count before the icon is given them.
  offer->goods_info->num = offer->num;
  const auto icon = box.get("ItemGoods")->ensure<ItemGoods>();
  icon->initData(offer->goods_info);
  box.get<Label>("moneyNumLab")->setText(IncClass::showGrouped(fullPrice(*offer)));
  box.get<Label>("buyBt/moneyNumLab")->setText(IncClass::showGrouped(offer->price));
  box.get<Label>("titleLab")->setText(icon->goodsVo->name);

  const auto buyBt = box.get<Button>("buyBt");
  // The two boxes are reused for every case, so the tap handler is added just once, when the
  // button has no UIButtonShop yet. This has to be asked before ensure() adds one; a second
  // handler would send the purchase twice for one tap.
  const bool isFirstDraw = !buyBt->node().component<UIButtonShop>();
  const auto shopButton = buyBt->node().ensure<UIButtonShop>();
  // The handler reads the offer when tapped, so it buys whichever offer was drawn last.
  shopButton->psiVo = offer;
  if (isFirstDraw) {
    onTap(buyBt->node(), [this, shopButton] {
      if (shopButton) clickBuyBt(*shopButton);
    });
  }
  box.get("buyLab")->setActive(offer->isbuy);
  buyBt->node().setActive(!offer->isbuy);
  box.get("moneyNumLab")->setActive(!offer->isbuy);
  // Money equal to the price is enough.
  if (!offer->isbuy) buyBt->setEnabled(Common::userVo->money >= offer->price);
}

void SpecialMakeWin::clickBuyBt(const UIButtonShop& button) {
  if (!nowItemShop || !button.psiVo) return;
  Net::send(send_special_buy_shop{.id_num = nowItemShop->dataVo->id, .id = button.psiVo->id});
}

// A successful reply is handled in one of two ways: a list of cases is merged as it stands, while
// a bare offer id marks that offer as bought in the chosen case and redraws it. An id of 0 or less
// names no offer.
void SpecialMakeWin::special_buy_shop(const recv_special_buy_shop& reply) {
  if (!IncClass::getBackResult(reply.result)) return;
  if (!reply.shop_list.empty()) return refShopInfo(reply.shop_list);
  if (reply.id <= 0) return;
  if (nowItemShop && nowItemShop->dataVo->id == reply.id_num) {
    for (const auto& offer : nowItemShop->dataVo->shop_list) {
      if (offer->id == reply.id) offer->isbuy = true;
    }
  }
  clickCaseBt(nullptr);
}

// Works in two steps. With a null sort, as created() calls it, each pay box gets its component and
// tap handler; with a sort, it gets that way's pack. The first step must come before the second,
// which uses the component without a check.
void SpecialMakeWin::setPayBox(Node& box, const proto_rig_make_sort_info* sort) {
  for (const std::string_view name : kPayBoxes) {
    const Handle<Node> payBox = box.find(name);
    if (!payBox) continue;
    if (!sort) {
      const auto button = payBox->ensure<UIButtonPayGameInfo>();
      onTap(*payBox, [this, button] {
        if (button) showActivityWin(*button);
      });
      continue;
    }
    const auto& pack = name == kPayBoxes[0] ? sort->multiple_pay_info : sort->limit_pay_info;
    payBox->component<UIButtonPayGameInfo>()->payGame = pack;
    // A way without a pack is drawn like one whose pack is not bought.
    const bool isBought = pack && pack->is_buy;
    payBox->get("noLab")->setActive(!isBought);
    payBox->get("lockImg")->setActive(!isBought);
    payBox->get("yesLab")->setActive(isBought);
  }
}

void SpecialMakeWin::showActivityWin(const UIButtonPayGameInfo& box) {
  protoPayGame = box.payGame;
  Common::autoOpenActivityType = kMonthCardTab;
  openWindow(WinName::ActivityWin);
}

}  // namespace pelundo
