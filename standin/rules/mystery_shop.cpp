// The mystery shop: each offer bought once, early renewals for gems a few times a day, and a gift.

#include "app/constants/goods.h"
#include "protocol/136_mystery_shop.h"
#include "protocol/200_main.h"
#include "protocol/proto_button_info.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

/// The red point of the shop's gift.
constexpr int kGiftRedPoint = 20;
constexpr int kGiftGems = 30;

struct MysteryShop {
  int renewals = 0;
  bool isGiftTaken = false;
};

void buyOffer(Game& game, const send_mystery_buy_shop& request) {
  auto& list = game.kept<recv_get_mystery_shop_list>();
  const auto offer = list.shop_list.find([&](const auto& each) { return each->id == request.shop_id; });
  recv_mystery_buy_shop reply{.shop_id = request.shop_id};
  reply.result = !offer || offer->isbuy ? text::SaleLimitReached
                                        : game.player().spend({{offer->price_goods_sort, 0, offer->price}});
  if (reply.result == 0) {
    offer->isbuy = true;
    auto goods = offer->goods_info;
    game.player().gain({goods->goods_sort_id, goods->goods_id, offer->num}, log_type_config_lib::ShopMystery);
  }
  game.send(reply);
}

/// A renewal sells again what was bought, and the list comes as a push.
void renew(Game& game, const send_ref_shop_mystery&) {
  auto& list = game.kept<recv_get_mystery_shop_list>();
  if (list.ref_num >= list.ref_max_num) return game.send(recv_ref_shop_mystery{.result = text::SaleLimitReached});
  if (const int result = game.player().spend({{GoodsSort::Money, 0, list.need_money}})) {
    return game.send(recv_ref_shop_mystery{.result = result});
  }
  ++list.ref_num;
  for (auto& offer : list.shop_list) offer->isbuy = false;
  // The last offer moves to the front, so that a renewal shows.
  if (list.shop_list.size() > 1) {
    auto last = list.shop_list.back();
    list.shop_list.removeAt(list.shop_list.size() - 1);
    list.shop_list.insert(0, last);
  }
  game.send(recv_ref_shop_mystery{});
  game.send(list);
}

void takeGift(Game& game, const send_receive_mystery_shop_gift_goods&) {
  auto& shop = game.state<MysteryShop>();
  if (shop.isGiftTaken) return game.send(recv_receive_mystery_shop_gift_goods{.result = text::SaleLimitReached});
  shop.isGiftTaken = true;
  game.player().gain({GoodsSort::Money, 0, kGiftGems}, log_type_config_lib::mystery_shop_gift_goods);
  game.send(recv_receive_mystery_shop_gift_goods{});
  game.send(
      recv_get_button_list{.button_list = {makeRef(proto_button_info{.main_id = kGiftRedPoint, .id = kGiftRedPoint})}});
}

const Rules kRules{buyOffer, renew, takeGift};

}  // namespace
}  // namespace pelundo::standin
