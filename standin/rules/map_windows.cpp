// Scouting an object of the map, repairs in the field, and bookmarks.

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/128_map_info.h"
#include "protocol/165_bookmarks.h"
#include "standin/rules.h"
#include "standin/world/marches.h"
#include "texts/results/fleets.h"

namespace pelundo::standin {
namespace {

constexpr int kSpyLv = 10;
constexpr int kDepositPerLevel = 24000;
constexpr int kStockPerLevel = 1800;
/// The repair kits for a whole hull.
constexpr int kKitsPerHull = 32;
constexpr int kLootKinds = 3;

/// A ship of the player's, with what its repair in the field costs.
Ref<proto_rig_info> withRepairCost(Player& player, const Ref<proto_rig_info>& ship) {
  const auto shown = makeRef(*player.withCaptain(ship));
  const int damage = ship->base_info->max_hp - ship->now_hp;
  shown->repair_info = makeRef(proto_rig_repair_info{
      .need_num = ceilToInt(kKitsPerHull * ratio(damage, ship->base_info->max_hp)), .need_metal = damage});
  return shown;
}

List<Ref<proto_rig_info>> shipsOf(Game& game, const proto_map_info& object) {
  const Ref<March> march = game.state<Marches>().find(object.id);
  if (!march) return guardsOf(object);
  List<Ref<proto_rig_info>> ships;
  Player& player = game.player();
  for (const std::int64_t captainId : march->captainIds) {
    if (const auto ship = player.ship(player.captain(captainId)->user_rig_id)) {
      ships.push_back(withRepairCost(player, ship));
    }
  }
  return ships;
}

List<Ref<proto_goods_info>> cargoOf(Game& game, const proto_map_info& object) {
  List<Ref<proto_goods_info>> cargo;
  if (const Ref<March> march = game.state<Marches>().find(object.id)) {
    for (const Amount& each : march->cargo) cargo.push_back(makeGoods(each.sort, each.id, each.num));
    return cargo;
  }
  const int level = std::max(1, object.lv);
  cargo = {makeGoods(GoodsSort::GameMoney, 0, level * kStockPerLevel),
           makeGoods(GoodsSort::Metal, 0, 2 * level * kStockPerLevel),
           makeGoods(GoodsSort::Particle, 0, level * kStockPerLevel / 2)};
  if (object.user_id > 0) return cargo;
  for (int id = 1; id <= kLootKinds; ++id) cargo.push_back(makeGoods(GoodsSort::Material, id, 4 * level / id));
  cargo.push_back(makeGoods(GoodsSort::Item, GoodsIdEum::BuildSpeedUp1, 1));
  return cargo;
}

void scout(Game& game, const send_map_ui_probe_map_info& request) {
  recv_map_ui_probe_map_info report{.spy_lv = -1, .id = request.id, .map_sort_id = request.map_sort_id};
  const MapObject object = game.state<World>().find(request.id);
  if (!object) return game.send(report);

  proto_index_fort_team_info team{.hero_list = shipsOf(game, *object), .user_id = object->user_id};
  if (object->team_info) team.user_pic = object->team_info->user_pic;
  report.spy_lv = kSpyLv;
  report.fire_power = object->power;
  report.now_num = kDepositPerLevel * object->lv;
  report.goods_list = cargoOf(game, *object);
  report.user_list = {makeRef(team)};
  game.send(report);
}

void repairInTheField(Game& game, const send_team_repair& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  if (!ship) return game.send(recv_team_repair{.result = text::NoMoveOut});
  const auto cost = withRepairCost(player, ship)->repair_info;
  const int result =
      player.spend({{GoodsSort::Metal, 0, cost->need_metal}, {GoodsSort::Item, GoodsIdEum::Repair, cost->need_num}});
  game.send(recv_team_repair{.result = result});
  if (result != 0) return;
  ship->now_hp = ship->base_info->max_hp;
  game.send(recv_ref_team_rig_info{{withRepairCost(player, ship)}});
}

void editBookmark(Game& game, const send_edit_record_posi& request) {
  auto& bookmarks = game.kept<recv_get_record_posi_list>().posi_list;
  const auto& wanted = request.record_posi_info;
  const int index = bookmarks.findIndex([&](const auto& each) {
    return each->map_area_id == wanted->map_area_id && each->x == wanted->x && each->y == wanted->y;
  });
  if (index < 0 && !request.is_edit) bookmarks.push_back(wanted);
  if (index >= 0 && request.is_edit) bookmarks[index] = wanted;
  if (index >= 0 && request.is_del) bookmarks.removeAt(index);
  game.send(recv_edit_record_posi{.is_edit = request.is_edit, .record_posi_info = wanted});
}

const Rules kRules{scout, repairInTheField, editBookmark};

}  // namespace
}  // namespace pelundo::standin
