// Scouting an object of the map, repairs in the field, and bookmarks.

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/128_map_info.h"
#include "protocol/165_bookmarks.h"
#include "standin/base/base.h"
#include "standin/rules.h"
#include "standin/rules/manor_buildings.h"
#include "standin/world/marches.h"
#include "tables/build_config.h"
#include "tables/build_posi_config.h"
#include "tables/log_type_config.h"
#include "texts/results/fleets.h"

namespace pelundo::standin {
namespace {

// Tells the player what stands on the map and handles field repairs and bookmarks. A scout request
// is split by kind: guild buildings go to probeBuilding, cities to scoutCity, and other objects
// get their ships and cargo from the player's March, or made up from their level. probeCity raises
// a per-city level kept in Spying, which scoutCity later reports. withRepairCost serves both the
// ship lists and the repair itself, so the price shown and the price charged come from one
// calculation. Bookmarks are edited in place in the game's kept list.
constexpr int kSpyLv = 10;
// A level 3 object is reported as holding 72000.
constexpr int kDepositPerLevel = 24000;
// The unit for invented cargo; cargoOf gives one unit of money per level, two of metal and half of
// particles.
constexpr int kStockPerLevel = 1800;
/// The repair kits for a whole hull.
constexpr int kKitsPerHull = 32;
constexpr int kLootKinds = 3;

/// A ship of the player's, with what its repair in the field costs.
Ref<proto_rig_info> withRepairCost(Player& player, const Ref<proto_rig_info>& ship) {
  // Works on a copy, so that quoting a price leaves the player's ship without a repair record it
  // did not have.
  const auto shown = makeRef(*player.withCaptain(ship));
  // Metal costs one per missing hull point, while kits go by the missing share, rounded up: 6000
  // of 8000 left means 2000 metal and 8 kits.
  const int damage = ship->base_info->max_hp - ship->now_hp;
  shown->repair_info = makeRef(proto_rig_repair_info{
      .need_num = ceilToInt(kKitsPerHull * ratio(damage, ship->base_info->max_hp)), .need_metal = damage});
  // A repair under way keeps its clock.
  if (const auto& running = ship->repair_info; running && running->end_time > now()) {
    shown->repair_info->rig_need_time = running->rig_need_time;
    // Seconds left, worked out anew for each reply, while end_time stays the fixed moment.
    shown->repair_info->rig_time = running->end_time - now();
    shown->repair_info->end_time = running->end_time;
    shown->repair_info->is_repair = true;
  }
  return shown;
}

List<Ref<proto_rig_info>> shipsOf(Game& game, const proto_map_info& object) {
  // An object id that is also a march id means one of the player's fleets; its ships are the real
  // ones. Anything else gets its guards.
  const Ref<March> march = game.state<Marches>().find(object.id);
  if (!march) return guardsOf(game, object);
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
  // A march reports exactly what it carries, even if that is nothing; the invented cargo below is
  // for other objects.
  if (const Ref<March> march = game.state<Marches>().find(object.id)) {
    for (const Amount& each : march->cargo) cargo.push_back(makeGoods(each.sort, each.id, each.num));
    return cargo;
  }
  // Objects without a level count as level 1, so their cargo is not empty.
  const int level = std::max(1, object.lv);
  // Level 3 gives 5400 money, 10800 metal and 2700 particles.
  cargo = {makeGoods(GoodsSort::GameMoney, 0, level * kStockPerLevel),
           makeGoods(GoodsSort::Metal, 0, 2 * level * kStockPerLevel),
           makeGoods(GoodsSort::Particle, 0, level * kStockPerLevel / 2)};
  // An object with an owner holds resources alone; materials and the speed-up are for unowned
  // ones.
  if (object.user_id > 0) return cargo;
  // Higher material ids are rarer: level 3 gives 12, 6 and 4 of ids 1, 2 and 3.
  for (int id = 1; id <= kLootKinds; ++id) cargo.push_back(makeGoods(GoodsSort::Material, id, 4 * level / id));
  cargo.push_back(makeGoods(GoodsSort::Item, GoodsIdEum::BuildSpeedUp1, 1));
  return cargo;
}

// Cities. What a scout tells of a rival's city grows with each probe, up to the third, and fades after a while. The
// owner sees everything of his own.

constexpr int kOwnSpyLv = 99;
constexpr int kMostSpyLv = 3;
// Half an hour, counted anew from each successful probe.
constexpr int kSpySeconds = 30 * 60;
constexpr int kSpyRenewalGems = 50;
constexpr int kMoneyPerLevel = 1800;
constexpr int kMetalPerLevel = 2600;
constexpr int kParticlePerLevel = 500;
constexpr int kTowerPlaces = 12;
constexpr int kGuardingShips = 5;

/// The level of the player's scouts on each city, and until when it holds.
struct Spying {
  struct Level {
    int num = 0;
    // The default of 0 lies in the past, so a city not yet probed is treated like one whose level
    // has lapsed.
    int until = 0;
  };
  std::map<std::int64_t, Level> byCity;
};

bool isOwnCity(Game& game, const proto_map_info& object) { return object.user_id == game.player().user.user_id; }

/// A resource as the server books it: older entries of lower ranks first, the current stock last.
void addStock(List<Ref<proto_goods_info>>& goods, int sort, int num) {
  // The entries go in by rank 1, 3, 2, so a reader must go by the rank field and not by position.
  // Rank 3 carries the full amount and the others a share: 4000 is booked as 1000, 4000 and 2000.
  for (const int rank : {1, 3, 2}) {
    auto entry = makeGoods(sort, 0, rank == 3 ? num : num * rank / 4);
    entry->rank = rank;
    goods.push_back(entry);
  }
}

/// The station of the player's own base: its towers where the base has put them up.
List<Ref<proto_user_build_convey_info>> ownStation(Game& game) {
  List<Ref<proto_user_build_convey_info>> station;
  for (const auto& kind : game.state<Base>().current()) {
    if (build_config::GetObj(kind->build_id)->BuildSortId != Base::kTowerSort) continue;
    auto entry =
        makeRef(proto_user_build_convey_info{.build_id = kind->build_id, .equip_id_list = kind->equip_id_list});
    // A tower kind that has no place yet still gets its entry, with an empty list.
    for (const auto& place : kind->posi_list) {
      const auto spot = build_posi_config::GetObj(place->id);
      entry->posi_list.push_back(makeRef(proto_build_posi_info{.id = place->id, .x = spot->X, .y = spot->Y}));
    }
    station.push_back(entry);
  }
  return station;
}

/// A rival's station: a tower on every place its level has opened, the kinds taking turns.
List<Ref<proto_user_build_convey_info>> rivalStation(const proto_map_info& city) {
  const auto kinds = build_config::findAll([](const auto& row) { return row.BuildSortId == Base::kTowerSort; });
  List<Ref<proto_user_build_convey_info>> station;
  for (const auto& kind : kinds) {
    station.push_back(makeRef(proto_user_build_convey_info{.build_id = kind->Id, .equip_id_list = {kind->EquipId}}));
  }
  // A level 4 city has 7 places filled; from level 9 on it is the full 12.
  const int places = std::min(kTowerPlaces, 3 + city.lv);
  // The test for an empty station also keeps the remainder below from dividing by zero.
  for (int place = 1; place <= places && !station.empty(); ++place) {
    const auto spot = build_posi_config::GetObj(place);
    // The city's id shifts the turn, so neighbouring ids start with different kinds, yet one city
    // looks the same at each scouting. With 3 kinds and id 7, place 1 goes to the kind at index 2.
    station[(place + static_cast<int>(city.id)) % station.size()]->posi_list.push_back(
        makeRef(proto_build_posi_info{.id = place, .x = spot->X, .y = spot->Y}));
  }
  return station;
}

void scoutCity(Game& game, const proto_map_info& city, recv_map_ui_probe_map_info& report) {
  const proto_user_info& player = game.player().user;
  // Ships that the commander keeps on a fortress post, or has sent out, are not at home.
  proto_index_fort_team_info team{.hero_list = guardsOf(game, city), .user_id = city.user_id};
  // Relies on scout having checked that city_info is there.
  team.user_pic = city.city_info->user_pic;
  report.user_list = {makeRef(team)};
  if (isOwnCity(game, city)) {
    // The owner's own captains guard it, on their ships.
    Player& owner = game.player();
    // The report already holds its own team object, so the guards are replaced in that one and not
    // in the local above.
    report.user_list.front()->hero_list.clear();
    for (const auto& captain : owner.captains) {
      const auto ship = owner.ship(captain->user_rig_id);
      if (ship && report.user_list.front()->hero_list.size() < kGuardingShips) {
        report.user_list.front()->hero_list.push_back(owner.withCaptain(ship));
      }
    }
    // The owner's report uses the real stock and base and has no expiry time.
    report.spy_num = kOwnSpyLv;
    report.fire_power = player.fire_power;
    addStock(report.goods_list, GoodsSort::GameMoney, player.game_money);
    addStock(report.goods_list, GoodsSort::Metal, player.metal);
    addStock(report.goods_list, GoodsSort::Particle, player.particle);
    report.build_list = ownStation(game);
    return;
  }
  // Looking up a city that was not probed before adds an entry of level 0.
  const Spying::Level level = game.state<Spying>().byCity[city.id];
  // A lapsed level is reported as stored, together with its end time; it is probeCity that starts
  // it over.
  report.spy_num = level.num;
  report.spy_time = level.until;
  report.fire_power = city.power;
  // A rival's stock follows from its level alone: level 5 gives 9000 money, 13000 metal and 2500
  // particles.
  addStock(report.goods_list, GoodsSort::GameMoney, city.lv * kMoneyPerLevel);
  addStock(report.goods_list, GoodsSort::Metal, city.lv * kMetalPerLevel);
  addStock(report.goods_list, GoodsSort::Particle, city.lv * kParticlePerLevel);
  report.build_list = rivalStation(city);
}

/// A probe raises the level by one; the highest level is only renewed, for gems.
void probeCity(Game& game, const send_map_ui_probe& request) {
  const MapObject city = game.state<World>().find(request.id);
  // Nothing is charged when the object is gone, is no city or is the player's own.
  if (!city || city->sort_id != MapItemSort::City || isOwnCity(game, *city)) return game.send(recv_map_ui_probe{});
  // A reference, so that the writes after payment reach the stored level.
  Spying::Level& level = game.state<Spying>().byCity[city->id];
  // A lapsed level is dropped before the price is chosen, so the next probe costs an item again
  // and leads to level 1.
  if (level.until < now()) level.num = 0;
  // At the highest level an unpaid request is answered with the price, leaving level and time as
  // they were.
  if (level.num >= kMostSpyLv && !request.is_money) {
    return game.send(recv_map_ui_probe{.need_money = kSpyRenewalGems});
  }
  // Below the highest level the price is one item, whatever is_money says.
  const List<Amount> price = level.num >= kMostSpyLv ? List<Amount>{{GoodsSort::Money, 0, kSpyRenewalGems}}
                                                     : List<Amount>{{GoodsSort::Item, GoodsIdEum::Detect, 1}};
  if (const int result = game.player().spend(price, log_type_config_lib::MapUI_Probe))
    return game.send(recv_map_ui_probe{.result = result});
  // Level 2 becomes 3, and 3 stays 3 with a fresh half hour.
  level.num = std::min(kMostSpyLv, level.num + 1);
  level.until = now() + kSpySeconds;
  game.send(recv_map_ui_probe{});
  game.state<World>().publish(city);
}

void scout(Game& game, const send_map_ui_probe_map_info& request) {
  // The level of -1 remains in the reply when the object no longer exists.
  recv_map_ui_probe_map_info report{.spy_lv = -1, .id = request.id, .map_sort_id = request.map_sort_id};
  const MapObject object = game.state<World>().find(request.id);
  if (!object) return game.send(report);
  // Has to come before the general case, which would invent ships and cargo for a building.
  if (isPlanetBuilding(object->sort_id)) return game.send(probeBuilding(game, *object));
  if (object->sort_id == MapItemSort::City && object->city_info) {
    report.spy_lv = kSpyLv;
    scoutCity(game, *object, report);
    return game.send(report);
  }

  proto_index_fort_team_info team{.hero_list = shipsOf(game, *object), .user_id = object->user_id};
  if (object->team_info) team.user_pic = object->team_info->user_pic;
  report.spy_lv = kSpyLv;
  report.fire_power = object->power;
  report.now_num = kDepositPerLevel * object->lv;
  report.goods_list = object->sort_id == MapItemSort::Boss ? bossDrops(*object) : cargoOf(game, *object);
  report.user_list = {makeRef(team)};
  game.send(report);
}

void repairInTheField(Game& game, const send_team_repair& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  if (!ship) return game.send(recv_team_repair{.result = text::NoMoveOut});
  // The price is worked out here from the ship's present damage, not taken from the request.
  const auto cost = withRepairCost(player, ship)->repair_info;
  const int result =
      player.spend({{GoodsSort::Metal, 0, cost->need_metal}, {GoodsSort::Item, GoodsIdEum::Repair, cost->need_num}},
                   log_type_config_lib::Repair);
  game.send(recv_team_repair{.result = result});
  if (result != 0) return;
  ship->now_hp = ship->base_info->max_hp;
  // Quoted again after the hull is restored, so the ship goes out with nothing left to pay.
  game.send(recv_ref_team_rig_info{{withRepairCost(player, ship)}});
}

void editBookmark(Game& game, const send_edit_record_posi& request) {
  // A reference into the kept list, so the edits below last beyond this request.
  auto& bookmarks = game.kept<recv_get_record_posi_list>().posi_list;
  const auto& wanted = request.record_posi_info;
  // A bookmark is known by its area and coordinates; its other fields may change without making it
  // a new one.
  const int index = bookmarks.findIndex([&](const auto& each) {
    return each->map_area_id == wanted->map_area_id && each->x == wanted->x && each->y == wanted->y;
  });
  // Adding a place that is already marked changes nothing, and editing one that is not marked adds
  // nothing.
  if (index < 0 && !request.is_edit) bookmarks.push_back(wanted);
  if (index >= 0 && request.is_edit) bookmarks[index] = wanted;
  if (index >= 0 && request.is_del) bookmarks.removeAt(index);
  game.send(recv_edit_record_posi{.is_edit = request.is_edit, .record_posi_info = wanted});
}

const Rules kRules{scout, probeCity, repairInTheField, editBookmark};

}  // namespace
}  // namespace pelundo::standin
