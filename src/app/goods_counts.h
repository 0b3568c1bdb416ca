#pragma once

// What the player holds, what things cost, and the offer to buy what is missing.

#include <cstdint>
#include <string>
#include <string_view>

#include "config/table_row.h"
#include "support/callback.h"
#include "support/list.h"
#include "support/numbers.h"
#include "support/ref.h"

namespace pelundo {

struct Goods;
struct proto_goods_info;
struct shop_config;

namespace IncClass {

/// The bag's entry, or an absent one. Expired entries leave the bag first.
Ref<proto_goods_info> getBagGoodsInfo(int goodsSortId, int goodsId);

/// What the player holds of a good: every stack of it in the bag added up, or the purse's amount of a resource.
/// Expired entries leave the bag first.
int getHeldNum(int goodsSortId, int goodsId);

/// The draw cards in the bag.
int getCardNum();

/// The total count of one goods sort, in a list of goods or of drops. An absent entry counts nothing.
template <class Record>
int getGoodsNum(const List<Ref<Record>>& goods, int goodsSortId) {
  std::int64_t sum = 0;
  for (const auto& each : goods) sum += each && each->goods_sort_id == goodsSortId ? each->num : 0;
  return clampToInt(sum);
}

bool checkGoodsIsEnough(const List<Ref<proto_goods_info>>& costs);

/// The store's price text, else the table's; empty for a product that the store does not list.
std::string getPrice(int payGameId);
std::string getPrice(std::string_view productId);

/// Offers to buy and use `count` of a missing item with premium money; `buy` gets the shop's row. It does not ask when
/// the player has switched the question `prefsKey` off.
void checkBuyItem(const Goods& goods, Callback<RowRef<shop_config>> buy, int count, const std::string& prefsKey);
/// Offers to buy `count`, or a recharge when the player cannot pay. `use` follows without waiting for the reply.
void buyAndUse(const Goods& goods, Callback<> use, const std::string& prefsKey = "", int count = 1);
/// Offers to buy one piece.
void checkBuyItem(const Goods& goods, const std::string& prefsKey);
void buyItem(RowRef<shop_config> row);

/// The level that the player's fire power has reached.
int getUserLv();
/// Reports a rise of that level to the platform.
void onRoleUpLv();

}  // namespace IncClass
}  // namespace pelundo
