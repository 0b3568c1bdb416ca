/*
 * Reads the purse in Common::userVo, the bag in Data::userBagGoodsVos and the config tables to say
 * what is held, what is covered and what a product costs. Both forms of checkBuyItem, and
 * buyAndUse through one of them, end in offerPurchase, which finds the shop row, asks the player
 * and hands the row to a callback that does the buying. Expired entries leave the bag during a
 * lookup, through getBagGoodsInfo or getHeldNum, so those two change the shared list although they
 * look like plain reads.
 */
#include "app/goods_counts.h"

#include "app/constants/goods.h"
#include "app/contracts/login.h"
#include "app/dialogs.h"
#include "app/goods.h"
#include "app/prefs_name.h"
#include "app/state/data.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/store.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "net/net.h"
#include "platform/preferences.h"
#include "protocol/119_promotion.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_user_info.h"
#include "tables/item_config.h"
#include "tables/pay_game_config.h"
#include "tables/shop_config.h"
#include "tables/shop_state_config.h"
#include "tables/user_up_config.h"
#include "texts/app/shell.h"
#include "texts/results/base.h"

namespace pelundo {
namespace {

/// The text of a price is this plus its price code.
constexpr int kFirstPriceText = 100000;

// Stops at the first matching stack and leaves the bag unchanged. getBagGoodsInfo clears out
// expired entries before it calls this.
Ref<proto_goods_info> findInBag(int goodsSortId, int goodsId) {
  return Data::userBagGoodsVos.find(
      [&](const auto& entry) { return entry->goods_sort_id == goodsSortId && entry->goods_id == goodsId; });
}

// The three resources are compared with the player's record and their goods_id is not looked at;
// other sorts are searched for in the bag. Holding exactly the cost is enough.
bool isCovered(const proto_goods_info& cost) {
  switch (cost.goods_sort_id) {
    case GoodsSort::GameMoney: return Common::userVo->game_money >= cost.num;
    case GoodsSort::Metal: return Common::userVo->metal >= cost.num;
    case GoodsSort::Particle: return Common::userVo->particle >= cost.num;
    default: break;
  }
  return Data::userBagGoodsVos.any([&](const auto& entry) {
    return entry->goods_sort_id == cost.goods_sort_id && entry->goods_id == cost.goods_id && entry->num >= cost.num;
  });
}

void offerPurchase(const Goods& goods, const std::string& question, const Callback<RowRef<shop_config>>& buy,
                   const std::string& prefsKey) {
  // A row counts only when it sells for Money and matches both sort and id. Without one the player
  // gets a tip and `buy` is not called.
  const auto row = shop_config::findFirst([&](const auto& each) {
    return each.State == shop_state_config_lib::Money && each.GoodsSortId == goods.goodsSortId &&
           each.GoodsId == goods.goodsId;
  });
  if (!row) return IncClass::tipTextWin(text::ItemNotAvailable);
  if (platform::preferences().getInt(prefsKey) == 1) return buy(row);
  // The callback and the row are captured by value, because the answer may come after this
  // function has returned.
  IncClass::confirmWin(question, Callback<>::unowned([buy, row] { buy(row); }), prefsKey);
}

}  // namespace

Ref<proto_goods_info> IncClass::getBagGoodsInfo(int goodsSortId, int goodsId) {
  const int now = Common::userVo->system_time;
  // The expiry second itself counts as expired: an entry with del_time 500 stays at 499 and goes
  // at 500. A del_time of 0 never expires. This removes elements, so do not call it from a loop
  // over the bag.
  Data::userBagGoodsVos.removeIf([&](const auto& entry) { return entry->del_time > 0 && now >= entry->del_time; });
  return findInBag(goodsSortId, goodsId);
}

int IncClass::getHeldNum(int goodsSortId, int goodsId) {
  // Looking the good up also drops what has expired from the bag.
  const int purse = getGoodsVo(goodsSortId, goodsId)->nowNum;
  // The sum is kept in 64 bits because two stacks of 2,000,000,000 already exceed an int; it is
  // clamped on return.
  std::int64_t stacked = 0;
  bool isInBag = false;
  for (const auto& entry : Data::userBagGoodsVos) {
    if (entry->goods_sort_id != goodsSortId || entry->goods_id != goodsId) continue;
    stacked += entry->num;
    isInBag = true;
  }
  // The flag, not the sum, decides: a stack with count 0 gives 0 and does not fall back to the
  // purse.
  return isInBag ? clampToInt(stacked) : purse;
}

int IncClass::getCardNum() {
  const auto card = item_config::findFirst([](const auto& row) { return row.Item_Sort_Id == ItemSort::Card; });
  const auto entry = findInBag(GoodsSort::Item, card->Id);
  return entry ? entry->num : 0;
}

bool IncClass::checkGoodsIsEnough(const List<Ref<proto_goods_info>>& costs) {
  // A cost that the list holds absent asks for nothing.
  return !costs.any([](const auto& cost) { return cost && !isCovered(*cost); });
}

std::string IncClass::getPrice(int payGameId) {
  const int index = Common::productIdList.findIndex([&](const auto& each) { return each.payGameId == payGameId; });
  return index < 0 ? "" : getPrice(Common::productIdList[index].productId);
}

std::string IncClass::getPrice(std::string_view productId) {
  const int index = Common::productIdList.findIndex([&](const auto& each) { return each.productId == productId; });
  if (index < 0) return "";
  const ProductVo& product = Common::productIdList[index];
  if (!product.priceStr.empty()) return product.priceStr;
  const auto row = pay_game_config::find(product.payGameId);
  // With no text from the store, a row whose NeedRMB is 6 gives text 100006.
  return row ? Inter(kFirstPriceText + row->NeedRMB) : "";
}

void IncClass::checkBuyItem(const Goods& goods, Callback<RowRef<shop_config>> buy, int count,
                            const std::string& prefsKey) {
  // Widened before multiplying, so that a large count cannot overflow an int.
  const std::int64_t price = std::int64_t{count} * goods.buyPrice;
  offerPurchase(goods, Inter(text::AskBuyAndUse, goods.name, price, count), buy, prefsKey);
}

void IncClass::checkBuyItem(const Goods& goods, const std::string& prefsKey) {
  offerPurchase(goods, Inter(text::AskBuyOne, goods.name, goods.buyPrice), buyItem, prefsKey);
}

void IncClass::buyAndUse(const Goods& goods, Callback<> use, const std::string& prefsKey, int count) {
  // The price is fixed when the offer is made, but the player's money is checked after the
  // confirmation. A player who is short gets the recharge offer, and then neither the request nor
  // `use` follows.
  const auto buy = [use, count, price = std::int64_t{count} * goods.buyPrice](RowRef<shop_config> row) {
    if (!use) return;
    if (Common::userVo->money < price) return tipBuyRmbWin(clampToInt(price));
    Net::send(send_buy_shop{.id = row->Id, .num = count});
    use();
  };
  checkBuyItem(goods, Callback<RowRef<shop_config>>::unowned(buy), count, prefsKey);
}

void IncClass::buyItem(RowRef<shop_config> row) { Net::send(send_buy_shop{.id = row->Id, .num = 1}); }

int IncClass::getUserLv() {
  int level = 0;
  // Takes the highest level among all rows reached, so the order of the table does not matter.
  // With powers 0, 100 and 300 for levels 1, 2 and 3, a fire power of 250 gives 2; when no row is
  // reached the result is 0.
  for (const auto row : user_up_config::GetList()) {
    if (row->Power <= Common::userVo->fire_power) level = std::max(level, row->Lv);
  }
  return level;
}

void IncClass::onRoleUpLv() {
  const std::string key = PrefsName::ofPlayer(PrefsName::PreUserLv);
  const int stored = platform::preferences().getInt(key, -1);
  const int level = getUserLv();
  // The stored level is the highest one recorded. After 5 is stored, a drop to 4 and a climb back
  // to 5 report nothing, while 6 does.
  if (level <= stored) return;

  // The first level seen on a device is no rise.
  if (stored >= 0) {
    if (auto* sdk = service<ISdkClass>()) sdk->onRoleUpLv();
    // The platform may not know the role yet while it is entering, so the HUD's start reports it again.
    if (Windows::isActive(WinName::LoadingWin) || Windows::isActive(WinName::LoginWin)) return;
  }
  // The early return above skips this write, which keeps the rise pending: the next call still
  // finds the old level.
  platform::preferences().setInt(key, level);
}

}  // namespace pelundo
