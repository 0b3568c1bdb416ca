// Trading runs: freighters, the goods' cool-downs and the purchase of one more freighter.

#include <map>
#include <utility>

#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/137_trading.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/mailbox.h"
#include "standin/world/marches.h"
#include "tables/planet_config.h"

namespace pelundo::standin {
namespace {

constexpr int kFreighterPrice = 300;
constexpr int kCoolDownSeconds = 90;
/// "Cargo delivered", with the proceeds.
constexpr int kCargoSoldMail = 1;

/// The end of each of the goods' cool-downs, by goods id: a reply's `ref_time` is the time left, which runs out.
struct CoolDowns {
  std::map<int, Jobs::Id> ends;
  bool isStarted = false;
};

void coolDown(Game& game, int goodsId, int seconds) {
  auto& ends = game.state<CoolDowns>().ends;
  if (const auto old = ends.find(goodsId); old != ends.end()) game.jobs.cancel(old->second);
  ends[goodsId] = game.jobs.after(seconds, [] {});
}

/// The goods with the time left of their cool-downs; those of the fixture start theirs with the first look.
recv_get_cargo_info& cargoNow(Game& game) {
  auto& cargo = game.kept<recv_get_cargo_info>();
  CoolDowns& coolDowns = game.state<CoolDowns>();
  if (!std::exchange(coolDowns.isStarted, true)) {
    for (const auto& goods : cargo.cargo_list) {
      if (goods->ref_time > 0) coolDown(game, goods->goods_id, goods->ref_time);
    }
  }
  for (const auto& goods : cargo.cargo_list) {
    const auto end = coolDowns.ends.find(goods->goods_id);
    goods->ref_time = end == coolDowns.ends.end() ? 0 : game.jobs.secondsLeft(end->second);
  }
  return cargo;
}

void sendCargo(Game& game, const send_get_cargo_info&) { game.send(cargoNow(game)); }

/// A freighter leaves with the goods for a planet that buys them, for the particle of the trip, and the escort of the
/// dispatch with it: the goods cool down at once, the planet has bought, and after the trip's time the freighter and
/// its escort are back and a mail brings the price less the planet's tax. Goods that are still cooling down or locked,
/// a planet that has bought them or does not buy them, an escort that is out, and a trip that the player cannot fuel
/// stay where they are.
void trade(Game& game, const send_team_atk_cargo& request) {
  auto& cargo = cargoNow(game);
  const proto_team_atk& order = *request.atk_info;
  if (cargo.now_cargo_rig_num >= cargo.max_cargo_rig_num) return;
  const auto goods = cargo.cargo_list.find([&](const auto& each) { return each->goods_id == order.one3; });
  if (!goods || goods->ref_time > 0 || goods->need_lv > 0) return;
  const auto price =
      goods->planet_price_list.find([&](const auto& each) { return each->planet_id == order.one2 && !each->is_buy; });
  const auto planet = cargo.planet_list.find([&](const auto& each) { return each->id == order.one2; });
  Marches& marches = game.state<Marches>();
  const bool isEscortOut = order.hero_id_list.any([&](std::int64_t id) { return marches.isOut(id); });
  if (!price || !planet || isEscortOut) return;
  if (game.player().spend({{GoodsSort::Particle, 0, planet->need_par}}) != 0) return;
  // The escort goes with the freighter, and is back with it.
  if (const Ref<March> escort = marches.fleetFor({.hero_id_list = order.hero_id_list})) {
    marches.escort(escort, planet_config::GetObj(planet->id)->Map_Area_Id, Vec2(planet->x, planet->y), planet->time);
  }
  ++cargo.now_cargo_rig_num;
  price->is_buy = true;
  coolDown(game, goods->goods_id, kCoolDownSeconds);
  goods->ref_time = kCoolDownSeconds;
  game.send(recv_ref_cargo_info{.goods_info = goods});
  const int proceeds = price->game_money - price->game_money * planet->trading_pro / 100;
  game.jobs.after(planet->time, [&game, proceeds] {
    auto& held = game.kept<recv_get_cargo_info>();
    held.now_cargo_rig_num = std::max(0, held.now_cargo_rig_num - 1);
    deliverMail(game, kCargoSoldMail, {makeGoods(GoodsSort::GameMoney, 0, proceeds)});
  });
}

void buyFreighter(Game& game, const send_buy_cargo&) {
  auto& cargo = game.kept<recv_get_cargo_info>();
  if (const int result = game.player().spend({{GoodsSort::Money, 0, cargo.add_cargo_need_money}})) {
    return game.send(recv_buy_cargo{.result = result});
  }
  ++cargo.max_cargo_rig_num;
  cargo.add_cargo_need_money += kFreighterPrice;
  game.send(recv_buy_cargo{.max_cargo_rig_num = cargo.max_cargo_rig_num,
                           .now_cargo_rig_num = cargo.now_cargo_rig_num,
                           .add_cargo_need_money = cargo.add_cargo_need_money});
}

const Rules kRules{sendCargo, trade, buyFreighter};

}  // namespace
}  // namespace pelundo::standin
