// The server's side of a purchase with real money: an order for each buy button, and the goods granted once per order,
// whichever of the store's result, the web order's query or the App Store receipt comes first.

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/constants/goods.h"
#include "protocol/119_promotion.h"
#include "protocol/130_vip.h"
#include "protocol/131_hud.h"
#include "protocol/185_battle_pass.h"
#include "protocol/200_main.h"
#include "protocol/ids.h"
#include "protocol/proto_vip_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/activities.h"
#include "standin/rules/battle_pass.h"
#include "standin/rules/promotion.h"
#include "standin/rules/region.h"
#include "standin/rules/vip.h"
#include "tables/log_type_config.h"
#include "tables/pay_game_config.h"
#include "texts/results/base.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

/// VIP exp that one unit of a price brings.
constexpr int kVipExpPerRmb = 10;
constexpr int kFirstOrder = 880001;

struct Order {
  int payGameId = 0;
  int toolId = 0;
};

struct Orders {
  std::int64_t nextId = kFirstOrder;
  std::map<std::int64_t, Order> open;
  std::set<std::int64_t> granted;
};

/// Every list that sells for real money, and the pack of this id in it.
Ref<proto_pay_info> findPack(Game& game, int payGameId) {
  const auto has = [&](const auto& entry) { return entry->pay_game_id == payGameId; };
  if (auto pack = game.kept<recv_get_pay_list>().pay_list.find(has)) return pack;
  if (auto pack = game.kept<recv_get_gift_list>().pay_list.find(has)) return pack;
  if (auto pack = game.kept<recv_get_pay_game_gift_list>().pay_list.find(has)) return pack;
  if (auto pack = game.kept<recv_get_buy_war_order_list>().pay_list.find(has)) return pack;
  if (auto& first = game.kept<recv_get_frist_pay_goods_list>().pay_info; first && has(first)) return first;
  for (const auto& page : game.kept<recv_get_vip_info>().vip_list) {
    if (page->pay_info && has(page->pay_info)) return page->pay_info;
  }
  return findActivityPack(game, payGameId);
}

/// Gives what the order bought, once. False for an order that is unknown or already granted.
bool grant(Game& game, std::int64_t orderId) {
  auto& orders = game.state<Orders>();
  const auto order = orders.open.find(orderId);
  if (order == orders.open.end() || orders.granted.contains(orderId)) return false;
  orders.granted.insert(orderId);
  const int payGameId = order->second.payGameId;
  const auto& row = *pay_game_config::GetObj(payGameId);
  auto& player = game.player();
  if (const auto pack = findActivityPack(game, payGameId)) {
    grantActivityPack(game, *pack);
  } else if (const auto pack = findPack(game, payGameId)) {
    if (pack->state == 1) {
      player.gain({GoodsSort::Money, 0, row.GetMoney + pack->ext_money + (pack->is_first ? 0 : row.DefaultMoney)},
                  log_type_config_lib::Pay);
      pack->is_first = true;
    } else {
      player.gain(pack->goods_info->goods_list, log_type_config_lib::Pay);
      pack->isbuy = true;
    }
  }
  if (isHonorOffer(game, payGameId)) openHonor(game);
  raiseVip(player.user, row.NeedRMB * kVipExpPerRmb);
  player.user.pay_all_money += row.NeedRMB;
  player.user.is_frist_pay = true;
  pushListOf(game, payGameId);
  return true;
}

int rmbOf(Game& game, std::int64_t orderId) {
  return pay_game_config::GetObj(game.state<Orders>().open[orderId].payGameId)->NeedRMB;
}

/// A pack is sold once; gems as often as the player likes.
void createOrder(Game& game, const send_pay_moeny& request) {
  const auto pack = findPack(game, request.pay_game_id);
  if (!pack) return game.send(recv_pay_moeny{.result = text::SaleLimitReached});
  if (pack->state != 1 && pack->isbuy) return game.send(recv_pay_moeny{.result = text::AlreadyBought});
  if (holdsACaptainHeld(game, *pack)) return game.send(recv_pay_moeny{.result = text::FamousCaptainOwned});
  auto& orders = game.state<Orders>();
  const std::int64_t id = orders.nextId++;
  orders.open[id] = {.payGameId = request.pay_game_id, .toolId = request.tool_id};
  game.send(recv_pay_moeny{.pay_id = id});
}

/// A store's result has no reply of its own: the server confirms it as it would a web order.
void confirm(Game& game, std::int64_t orderId, const std::string& token = {}) {
  if (!game.state<Orders>().open.contains(orderId)) return;
  grant(game, orderId);
  game.send(recv_other_pay{.user_pay_id = orderId,
                           .user_id = game.player().user.user_id,
                           .rmb = rmbOf(game, orderId),
                           .pay_game_id = game.state<Orders>().open[orderId].payGameId,
                           .purchasetoken = token});
}

void googleResult(Game& game, const send_google_result& request) {
  confirm(game, request.user_pay_id, request.purchasetoken);
}
void amazonResult(Game& game, const send_amazon_result& request) { confirm(game, request.user_pay_id); }
void samsungResult(Game& game, const send_samsung_result& request) { confirm(game, request.user_pay_id); }
void huaweiResult(Game& game, const send_huawei_result& request) { confirm(game, request.user_pay_id); }

/// The query of a web order: paid once its order exists, as though the page had been paid at once.
void webOrder(Game& game, const send_other_pay& request) {
  if (!game.state<Orders>().open.contains(request.user_pay_id)) {
    return game.send(recv_other_pay{.result = text::SaleLimitReached, .user_pay_id = request.user_pay_id});
  }
  confirm(game, request.user_pay_id);
}

void appStoreReceipt(Game& game, const send_client_result& request) {
  const auto& orders = game.state<Orders>();
  if (!orders.open.contains(request.user_pay_id) || request.transaction_id.empty()) {
    return game.send(recv_client_result{.result = text::SaleLimitReached, .user_pay_id = request.user_pay_id});
  }
  grant(game, request.user_pay_id);
  game.send(recv_client_result{.user_pay_id = request.user_pay_id,
                               .user_id = game.player().user.user_id,
                               .rmb = rmbOf(game, request.user_pay_id),
                               .pay_game_id = game.state<Orders>().open.at(request.user_pay_id).payGameId});
}

/// The store's products, priced in the money of the build's region: China's web server lists them in yuan, the others'
/// in dollars.
WireJson listProducts(Game& game, const Query& query) {
  WireJson products = game.json("/pay/get_product_id");
  if (!isFromChina(query)) return products;
  const WireJson yuan = game.json("@yuan_prices");
  for (WireJson& product : products) product["need_rmb"] = yuan.at(product["product_id"].get<std::string>());
  return products;
}

const Rules kRules{createOrder,  googleResult, amazonResult,    samsungResult,
                   huaweiResult, webOrder,     appStoreReceipt, WebRule{"/pay/get_product_id", listProducts}};

}  // namespace
}  // namespace pelundo::standin
