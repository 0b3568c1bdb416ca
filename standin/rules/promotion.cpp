// The shop of real-money offers: its lists, whose ships and captains come whole from the tables, the limited list that
// changes each minute, and the free gift of the day.

#include "standin/rules/promotion.h"

#include "app/constants/goods.h"
#include "protocol/119_promotion.h"
#include "protocol/200_main.h"
#include "protocol/proto_button_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

/// Seconds until the limited list changes.
constexpr int kLimitedListSeconds = 60;
constexpr int kSecondsADay = 86400;
constexpr int kGiftGems = 20;
constexpr int kSupplyCard = 1;
/// The red point of the shop's daily gift.
constexpr int kGiftRedPoint = 19;

/// The fixtures name their goods by sort, id and count; the client needs the whole ship or captain.
void completeGoods(proto_pay_info& pack) {
  for (auto& goods : pack.goods_info->goods_list) {
    if (!goods->rig_info && !goods->hero_info) goods = makeGoods(goods->goods_sort_id, goods->goods_id, goods->num);
  }
}

template <class Reply>
Reply& completed(Game& game) {
  auto& reply = game.kept<Reply>();
  if constexpr (requires { reply.pay_list; }) {
    for (auto& pack : reply.pay_list) completeGoods(*pack);
  } else {
    completeGoods(*reply.pay_info);
  }
  return reply;
}

/// The list as the player sees it now: without the packs that he has not bought and whose captains serve him already.
template <class Reply>
Reply offered(Game& game) {
  Reply reply = completed<Reply>(game);
  reply.pay_list.removeIf([&](const auto& pack) { return !pack->isbuy && holdsACaptainHeld(game, *pack); });
  return reply;
}

void listPacks(Game& game, const send_get_gift_list&) { game.send(offered<recv_get_gift_list>(game)); }

/// Only until the first payment, and while its captain is not the player's yet.
void firstPayPack(Game& game, const send_get_frist_pay_goods_list&) {
  const auto& reply = completed<recv_get_frist_pay_goods_list>(game);
  if (game.player().user.is_frist_pay || holdsACaptainHeld(game, *reply.pay_info)) {
    return game.send(recv_get_frist_pay_goods_list{});
  }
  game.send(reply);
}

void listLimited(Game& game, const send_get_pay_game_gift_list&) {
  game.kept<recv_get_pay_game_gift_list>().last_time = kLimitedListSeconds;
  game.send(offered<recv_get_pay_game_gift_list>(game));
}

struct DailyGift {
  int takenOnDay = -1;
};

/// Has no reply of its own: the gift shows in the bag, and its red point goes out until the next day.
void dailyGift(Game& game, const send_receive_gift_goods&) {
  auto& gift = game.state<DailyGift>();
  const int today = static_cast<int>(now() / kSecondsADay);
  if (gift.takenOnDay == today) return;
  gift.takenOnDay = today;
  game.player().gain({GoodsSort::Money, 0, kGiftGems}, log_type_config_lib::receive_gift_goods);
  game.player().gain({GoodsSort::Item, kSupplyCard, 1}, log_type_config_lib::receive_gift_goods);
  game.send(
      recv_get_button_list{.button_list = {makeRef(proto_button_info{.main_id = kGiftRedPoint, .id = kGiftRedPoint})}});
}

const Rules kRules{listPacks, firstPayPack, listLimited, dailyGift};

}  // namespace

bool holdsACaptainHeld(Game& game, const proto_pay_info& pack) {
  if (!pack.goods_info) return false;
  return pack.goods_info->goods_list.any([&](const auto& goods) {
    return goods->goods_sort_id == GoodsSort::Hero && game.player().hasCaptain(goods->goods_id);
  });
}

void pushListOf(Game& game, int payGameId) {
  const auto sells = [&](const auto& entry) { return entry->pay_game_id == payGameId; };
  if (game.kept<recv_get_pay_list>().pay_list.any(sells)) return game.send(game.kept<recv_get_pay_list>());
  if (game.kept<recv_get_gift_list>().pay_list.any(sells)) return game.send(offered<recv_get_gift_list>(game));
  if (game.kept<recv_get_pay_game_gift_list>().pay_list.any(sells)) {
    game.send(offered<recv_get_pay_game_gift_list>(game));
  }
}
}  // namespace pelundo::standin
