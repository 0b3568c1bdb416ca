// What is bought on the spot.

#include "protocol/119_promotion.h"
#include "standin/rules.h"
#include "standin/rules/battle_pass.h"
#include "tables/log_type_config.h"
#include "tables/shop_config.h"

namespace pelundo::standin {
namespace {

constexpr int kPassExpState = 1;

/// The request has no reply: a purchase shows in the bag, and one that the player cannot pay does not.
/// The rows of State 1 sell battle pass exp, which the pass tells the client of.
void buyFromShop(Game& game, const send_buy_shop& request) {
  const auto row = shop_config::find(request.id);
  if (!row || request.num < 1) return;
  if (game.player().spend({{row->PriceGoodsSortId, 0, row->Price * request.num}}) != 0) return;
  if (row->State == kPassExpState) return addPassExp(game, row->Num * request.num);
  game.player().gain({row->GoodsSortId, row->GoodsId, std::max(row->Num, 1) * request.num},
                     log_type_config_lib::BuyShop);
}

const Rules kRules{buyFromShop};

}  // namespace
}  // namespace pelundo::standin
