// The server's activities: a claim or an exchange marks its row and hands over the goods; a sale takes its gems. None
// of them has a reply: the client sees the change in its bag and when it opens the tab again.

#include "app/constants/goods.h"
#include "protocol/144_activities.h"
#include "protocol/proto_goods_info.h"
#include "standin/goods.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

constexpr int kOpen = 1;
constexpr int kDone = 2;
/// The activity of exchanges; every other that is claimed from gives rewards.
constexpr int kExchange = 15;

Ref<proto_activity_info> entryOf(Game& game, int activityId, int entryId) {
  auto& rows = game.kept<recv_get_activity_list>(send_get_activity_list{.activity_id = activityId});
  return rows.active_list.find([&](const auto& entry) { return entry->id == entryId; });
}

int typeOf(Game& game, int activityId) {
  const auto& tabs = game.kept<recv_get_activity_type_list>().activity_list;
  const auto tab = tabs.find([&](const auto& each) { return each->id == activityId; });
  return tab ? tab->active_type_id : 0;
}

List<Amount> amountsOf(const List<Ref<proto_goods_info>>& goods) {
  List<Amount> amounts;
  for (const auto& each : goods) amounts.push_back({each->goods_sort_id, each->goods_id, each->num});
  return amounts;
}

void claim(Game& game, const send_activity_data_receive_goods& request) {
  const auto entry = entryOf(game, request.activity_id, request.activity_list_id);
  if (!entry) return;
  if (typeOf(game, request.activity_id) == kExchange) {
    if (entry->now_num >= entry->max_num || game.player().spend(amountsOf(entry->need_list)) != 0) return;
    ++entry->now_num;
    game.player().gain(entry->goods_list);
    return;
  }
  if (entry->state != kOpen) return;
  entry->state = kDone;
  game.player().gain(entry->goods_list);
}

void buy(Game& game, const send_activity_data_buy_shop& request) {
  const auto entry = entryOf(game, request.activity_id, request.activity_list_id);
  if (!entry || entry->state != kOpen || entry->last_num < 1) return;
  if (game.player().spend({{GoodsSort::Money, 0, entry->price}}) != 0) return;
  --entry->last_num;
  game.player().gain(entry->goods_list);
}

const Rules kRules{claim, buy};

}  // namespace
}  // namespace pelundo::standin
