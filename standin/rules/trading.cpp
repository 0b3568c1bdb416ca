// Trading runs: freighters, the goods' cool-downs and the purchase of one more freighter.

#include <map>
#include <utility>

#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/137_trading.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

constexpr int kFreighterPrice = 300;
constexpr int kCoolDownSeconds = 90;
constexpr int kRunSeconds = 30;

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

/// A freighter leaves with the goods; the goods cool down at once, and the freighter is back after its run. Goods that
/// are still cooling down, or locked below a level, stay where they are.
void trade(Game& game, const send_team_atk_cargo& request) {
  auto& cargo = cargoNow(game);
  if (cargo.now_cargo_rig_num >= cargo.max_cargo_rig_num) return;
  const auto goods = cargo.cargo_list.find([&](const auto& each) { return each->goods_id == request.atk_info->one3; });
  if (!goods || goods->ref_time > 0 || goods->need_lv > 0) return;
  ++cargo.now_cargo_rig_num;
  coolDown(game, goods->goods_id, kCoolDownSeconds);
  goods->ref_time = kCoolDownSeconds;
  game.send(recv_ref_cargo_info{.goods_info = goods});
  game.jobs.after(kRunSeconds, [&game] {
    auto& held = game.kept<recv_get_cargo_info>();
    held.now_cargo_rig_num = std::max(0, held.now_cargo_rig_num - 1);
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
