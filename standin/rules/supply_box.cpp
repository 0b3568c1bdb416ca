// The supply box: a free draw every four hours, draws that spend supply cards, prizes picked by weight, a score and a
// prize bar that every card raises, a ship once the bar is full, and the score shop.

#include "app/constants/goods.h"
#include "protocol/109_lottery.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_shop_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/activities.h"
#include "tables/log_type_config.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

constexpr int kFree = 1;
constexpr int kShipClaim = 3;
constexpr int kFreeDrawSeconds = 4 * 3600;
constexpr int kScorePerCard = 10;
constexpr int kPrizeBarFull = 10;
constexpr int kPrizeShips = 5;
constexpr int kPrizeShip = 1204;
/// The panel deals the prizes as cards of its own: the reason of draws keeps the client from announcing them again.
constexpr int kPrizeReason = log_type_config_lib::Prize_10;

struct Prize {
  int goodsSort;
  int goodsId;
  int num;
  int weight;
};

/// What a card may hold, by weight: resources and items often, blueprints and ships seldom.
constexpr Prize kPrizes[] = {
    {GoodsSort::GameMoney, 0, 20000, 30}, {GoodsSort::Metal, 0, 15000, 25},  {GoodsSort::Item, 17, 2, 15},
    {GoodsSort::Item, 7, 1, 10},          {GoodsSort::Material, 112, 5, 10}, {GoodsSort::Money, 0, 50, 6},
    {GoodsSort::Material, 1, 20, 3},      {GoodsSort::Rig, 904, 1, 1},
};

struct SupplyBox {
  int shipsLeft = kPrizeShips;
};

Ref<proto_goods_info> drawPrize(Game& game) {
  int total = 0;
  for (const Prize& prize : kPrizes) total += prize.weight;
  int roll = game.random.range(0, total);
  for (const Prize& prize : kPrizes) {
    if ((roll -= prize.weight) < 0) return makeGoods(prize.goodsSort, prize.goodsId, prize.num);
  }
  return makeGoods(kPrizes[0].goodsSort, kPrizes[0].goodsId, kPrizes[0].num);
}

void prizeInfo(Game& game, const send_get_prize_info_1&) {
  game.send(recv_get_prize_info_1{.max_speed = kPrizeBarFull,
                                  .now_num = game.state<SupplyBox>().shipsLeft,
                                  .max_num = kPrizeShips,
                                  .is_show = true});
}

void draw(Game& game, const send_lottery_prize& request) {
  auto& player = game.player();
  auto& user = player.user;
  const auto refuse = [&](int result) { game.send(recv_lottery_prize{.result = result, .state = request.state}); };
  recv_lottery_prize reply{.state = request.state};
  if (request.state == kShipClaim) {
    auto& box = game.state<SupplyBox>();
    if (user.prize_speed < kPrizeBarFull || box.shipsLeft < 1) return refuse(text::SaleNotOpen);
    user.prize_speed -= kPrizeBarFull;
    --box.shipsLeft;
    reply.goods_list.push_back(makeGoods(GoodsSort::Rig, kPrizeShip, 1));
  } else {
    const int cards = request.state == kFree ? 1 : request.num;
    if (request.state == kFree) {
      if (user.card_ref_time > 0) return refuse(text::SaleNotOpen);
      user.card_ref_time = kFreeDrawSeconds;
    } else if (request.num != 1 && request.num != 10) {
      return refuse(text::SaleNotAllowed);
    } else if (const int result = player.spend({{GoodsSort::Item, GoodsIdEum::Card, cards}}, kPrizeReason)) {
      return refuse(result);
    }
    for (int i = 0; i < cards; ++i) reply.goods_list.push_back(drawPrize(game));
    player.gain({GoodsSort::Score, 0, kScorePerCard * cards}, kPrizeReason);
    user.prize_speed += cards;
  }
  player.gain(reply.goods_list, kPrizeReason);
  game.send(reply);
  // The free draw taken, its tab's red point goes until the next one.
  if (request.state == kFree) sendActivityRedPoints(game);
}

void convert(Game& game, const send_convert_goods& request) {
  const auto& shop = game.kept<recv_get_score_goos_list>().shop_list;
  const auto entry = shop.find([&](const auto& each) { return each->id == request.id; });
  if (!entry || request.num < 1) return;
  if (game.player().spend({{GoodsSort::Score, 0, entry->price * request.num}}) != 0) return;
  const auto& goods = *entry->goods_info;
  game.player().gain({goods.goods_sort_id, goods.goods_id, goods.num * request.num},
                     log_type_config_lib::BuyGoods_Score);
}

const Rules kRules{prizeInfo, draw, convert};

}  // namespace
}  // namespace pelundo::standin
