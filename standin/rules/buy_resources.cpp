// Resources for gems: each purchase costs more than the one before, fills a counter towards a bonus multiple, and
// the day's purchases end at price 0 until a reset.

#include <map>

#include "app/constants/goods.h"
#include "protocol/151_buy_resources.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

/// Purchases a day, and how much dearer each is than the one before.
constexpr int kPurchasesADay = 6;
constexpr double kPriceStep = 1.5;
/// A purchase that does not fill the counter still brings a bonus now and then.
constexpr float kLuckyChance = 0.15F;

/// The first price of each resource, and how many were bought since the last reset.
struct ResourceDay {
  std::map<int, int> firstPrice;
  std::map<int, int> bought;
};

ResourceDay& dayOf(Game& game) {
  auto& day = game.state<ResourceDay>();
  if (day.firstPrice.empty()) {
    for (const auto& entry : game.kept<recv_get_buy_res_info>().res_list)
      day.firstPrice[entry->goods_sort_id] = entry->price;
  }
  return day;
}

int priceAfter(int firstPrice, int bought) {
  if (bought >= kPurchasesADay) return 0;
  double price = firstPrice;
  for (int step = 0; step < bought; ++step) price *= kPriceStep;
  return static_cast<int>(price / 10 + 0.5) * 10;
}

void buyResource(Game& game, const send_buy_res& request) {
  auto& list = game.kept<recv_get_buy_res_info>();
  auto& day = dayOf(game);
  const auto entry = list.res_list.find([&](auto& each) { return each->goods_sort_id == request.goods_sort_id; });
  recv_buy_res reply{.goods_sort_id = request.goods_sort_id};
  reply.result =
      !entry || entry->price <= 0 ? text::SaleLimitReached : game.player().spend({{GoodsSort::Money, 0, entry->price}});
  if (reply.result != 0) return game.send(reply);
  const bool isFull = entry->now_crit_num >= entry->need_crit_num - 1;
  reply.num = isFull || game.random.chance(kLuckyChance) ? 2 : 1;
  entry->now_crit_num = isFull ? 0 : entry->now_crit_num + 1;
  reply.buy_num = (entry->base_res_num + entry->add_res_num) * reply.num;
  game.player().gain({request.goods_sort_id, 0, reply.buy_num}, log_type_config_lib::Buy_Res);
  entry->price = priceAfter(day.firstPrice[request.goods_sort_id], ++day.bought[request.goods_sort_id]);
  reply.base_res_num = entry->base_res_num;
  reply.add_res_num = entry->add_res_num;
  reply.need_crit_num = entry->need_crit_num;
  reply.now_crit_num = entry->now_crit_num;
  game.send(reply);
}

/// Has no reply: the new list is pushed.
void resetPurchases(Game& game, const send_reset_buy_res&) {
  auto& list = game.kept<recv_get_buy_res_info>();
  if (list.last_reset_num <= 0) return;
  auto& day = dayOf(game);
  --list.last_reset_num;
  for (auto& entry : list.res_list) {
    day.bought[entry->goods_sort_id] = 0;
    entry->price = day.firstPrice[entry->goods_sort_id];
  }
  game.send(list);
}

const Rules kRules{buyResource, resetPurchases};

}  // namespace
}  // namespace pelundo::standin
