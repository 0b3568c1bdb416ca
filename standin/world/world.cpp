/*
 * Keeps one cached object list for each map area and answers what every commander's ships are,
 * where they stand and what they are worth. The constructor completes the fixture objects in
 * `placed` first, so that areas made later pick up finished records. `area` fills a list on first
 * use with those objects, then planets, gates and scattered finds; `find` goes through it, and
 * `publish` and `remove` change the list and tell the client. Ship questions start from
 * `cityShips`, take off what `shipsAwayOf` gathers, and turn the rest into power.
 */
#include "standin/world/world.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/proto_map_battle_info.h"
#include "protocol/proto_user_ask_info.h"
#include "protocol/proto_world_camp_fort_detailed_info.h"
#include "protocol/proto_world_camp_fort_info.h"
#include "standin/base/base.h"
#include "standin/goods.h"
#include "standin/guild_roster.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "tables/map_res_config.h"
#include "tables/planet_config.h"
#include "tables/planet_line_config.h"

namespace pelundo::standin {
namespace {

/// One scattered object for each square of this side, if there is room for it.
constexpr float kScatterCell = 950;
// Distance from a landmark below which `scatter` leaves its square empty.
constexpr float kElbowRoom = 430;
constexpr int kDepositRange = 200;
constexpr int kPowerPerSquaredLevel = 580;
// A ship's id is its class times 100 plus its rank, so raiders are 51xx and 52xx in turn.
constexpr int kFirstRaiderClass = 51;
constexpr int kRaiderClasses = 2;
/// The classes of ship that commanders fly.
constexpr int kPlayerClasses = 16;
constexpr int kCommanderShips = 5;
/// The stations that a battle has for one side's flagships.
constexpr int kMostGuards = 5;
/// Gates stand on a circle this far towards the area's border.
constexpr float kGateReach = 0.36F;
// Multiplied by the lane's id, this spreads gates round the circle without lining up: lanes 1, 2
// and 3 stand at 137.5, 275 and 52.5 degrees.
constexpr float kGoldenAngle = 137.5F;
constexpr int kFortAtWar = 2;

Vec2 sizeOf(int areaId) {
  const auto row = map_area_config::GetObj(areaId);
  return Vec2(row->Width, row->Height);
}

// Depends only on the lane's id and the area's size, so a gate can name its far end without that
// area being made. The reach of 0.36 from the middle keeps it between 14% and 86% of the width and
// height.
Ref<proto_area_x_y_info> gateEnd(int laneId, int areaId) {
  const Vec2 place = sizeOf(areaId) * (0.5F + kGateReach * directionOf(kGoldenAngle * static_cast<float>(laneId)));
  return makeRef(proto_area_x_y_info{.map_area_id = areaId, .x = toInt(place.x), .y = toInt(place.y)});
}

/// Fills in what the object's row says, where a fixture has not.
void applyRow(proto_map_info& object) {
  const auto row = map_res_config::find(object.res_id);
  if (!row) return;
  if (object.sort_id == 0) object.sort_id = row->Map_Sort_Id;
  if (object.lv == 0) object.lv = row->Lv;
  const int sort = object.sort_id;
  // Reads the sort settled just above, so the sort must be filled in first. Deposits get a state
  // and a range here, and no power.
  if (sort == MapItemSort::Metal || sort == MapItemSort::Particle || sort == MapItemSort::Money) {
    object.state = ArmyState::Mine;
    object.atk_area = kDepositRange;
  } else if (object.power == 0) {
    // A level 10 object without a power of its own gets 580 * 10 * 10 = 58000.
    object.power = kPowerPerSquaredLevel * object.lv * object.lv;
  }
}

/// A commander's city of the map.
bool isCommandersCity(const proto_map_info& object) {
  return object.sort_id == MapItemSort::City && object.user_id > 0 && !object.team_info;
}

// This pair lets `leftAtHome` work both on lists of ids and on lists of ship records.
int rigOf(int rigId) { return rigId; }
int rigOf(const Ref<proto_rig_info>& ship) { return ship->rig_id; }

/// The ships of the list that are away, each taken out once.
template <class Ship>
List<Ship> leftAtHome(List<Ship> ships, const List<int>& away) {
  // Returns what remains. Each entry of `away` takes out one match, so 101, 101, 202 less 101
  // leaves 101, 202. An entry that matches nothing is ignored.
  for (const int rigId : away) {
    const int index = ships.findIndex([&](const Ship& ship) { return rigOf(ship) == rigId; });
    if (index >= 0) ships.removeAt(index);
  }
  return ships;
}

// The order of the cases matters: a fleet is read from its own team, then a commander's city from
// its ships, and whatever else is no box gets made-up raiders. A box yields an empty list.
List<Ref<proto_rig_info>> allGuardsOf(const proto_map_info& object) {
  List<Ref<proto_rig_info>> guards;
  if (object.team_info) {
    for (const auto& place : object.team_info->rig_list) {
      if (guards.size() == kMostGuards) break;
      guards.push_back(makeShip(place->rig_id));
      guards.back()->hero_info = makeCaptain(place->posi);
    }
  } else if (isCommandersCity(object)) {
    // A commander's city is held by a fleet of his own, each ship under a captain of its class.
    for (const int rigId : World::cityShips(object)) {
      guards.push_back(makeShip(rigId));
      // Dividing by 100 drops the rank and leaves the class: ship 302 gets the captain of class 3.
      guards.back()->hero_info = makeCaptain(rigId / 100);
    }
  } else if (object.sort_id != MapItemSort::Box) {
    // Rank and number both grow every three levels, up to rank 4 and five ships at level 9. Level
    // 7 gives rank 3 and four ships: 5103, 5203, 5103, 5203.
    const int rank = std::clamp(1 + object.lv / 3, 1, 4);
    for (int index = 0; index < std::min(2 + object.lv / 3, kMostGuards); ++index) {
      guards.push_back(makeShip(100 * (kFirstRaiderClass + index % kRaiderClasses) + rank));
    }
  }
  return guards;
}

/// The ships of a fleet of the map, one entry each.
List<int> shipsInFleet(const proto_map_info& fleet) {
  // Needs an object with `team_info`; callers test for it first. Unlike the guards, this list is
  // not cut to five.
  List<int> ships;
  for (const auto& place : fleet.team_info->rig_list) ships.push_back(place->rig_id);
  return ships;
}

/// What a fleet of the player's that the fixtures place is worth: the ships of his that it holds, each one of his once,
/// at their own powers. Fails for a ship that he does not have.
int playersFleetPower(const Player& player, const proto_map_info& fleet) {
  // A matched ship leaves `spare`, so a fleet that lists the same id twice needs two such ships of
  // the player's.
  List<Ref<proto_rig_info>> spare = player.ships;
  int power = 0;
  for (const int rigId : shipsInFleet(fleet)) {
    const int index = spare.findIndex([&](const auto& ship) { return ship->rig_id == rigId; });
    if (index < 0) fail(concat("the player's fleet ", fleet.id, " holds a ship ", rigId, " that he does not have"));
    power += spare[index]->power;
    spare.removeAt(index);
  }
  return power;
}

}  // namespace

List<Ref<proto_rig_info>> guardsOf(const proto_map_info& object) {
  auto guards = allGuardsOf(object);
  // At power 0 the ships keep the powers that `makeShip` gave them.
  if (object.power > 0) sharePower(guards, object.power);
  return guards;
}

// A city's power from `restCity` covers just the ships at home, so it must be shared among those
// alone. The overload without `game` would spread it over the absent ships too.
List<Ref<proto_rig_info>> guardsOf(Game& game, const proto_map_info& object) {
  if (!isCommandersCity(object)) return guardsOf(object);
  auto guards = leftAtHome(allGuardsOf(object), game.state<World>().shipsAway(object));
  if (object.power > 0) sharePower(guards, object.power);
  return guards;
}

namespace {

// `isPrize` is true unless a row says otherwise, so a new salvage row must set it to false or
// `bossSpoils` will draw it as a prize.
struct Drop {
  int sort;
  int id;
  int num;
  bool isPrize = true;
};

/// The rarer rolls come first, and the salvage last.
constexpr Drop kBossDrops[] = {
    {GoodsSort::Material, 116, 5},       {GoodsSort::Material, 114, 3},   {GoodsSort::Item, 20, 1},
    {GoodsSort::Material, 305, 8},       {GoodsSort::Material, 115, 3},   {GoodsSort::Material, 306, 8},
    {GoodsSort::Item, 243, 1},           {GoodsSort::Material, 114, 2},   {GoodsSort::Material, 1, 40, false},
    {GoodsSort::Material, 2, 30, false}, {GoodsSort::Item, 72, 1, false},
};

}  // namespace

List<Ref<proto_goods_info>> bossDrops(const proto_map_info& boss) {
  List<Ref<proto_goods_info>> drops;
  // A boss without a level counts as level 1.
  const int level = std::max(1, boss.lv);
  int order = 0;
  for (const Drop& drop : kBossDrops) {
    auto goods = makeGoods(drop.sort, drop.id, drop.num);
    // The rarer rolls carry the higher level in the server's list.
    goods->lv = level + static_cast<int>(std::size(kBossDrops)) - order++;
    drops.push_back(goods);
  }
  return drops;
}

List<Ref<proto_goods_info>> bossSpoils(const proto_map_info& boss, Random& random) {
  const List<Ref<proto_goods_info>> drops = bossDrops(boss);
  List<Ref<proto_goods_info>> spoils;
  List<Ref<proto_goods_info>> prizes;
  // Pairs each drop with the table row of the same index, so `bossDrops` must keep one entry for
  // each row, in table order.
  for (int index = 0; index < drops.size(); ++index)
    (kBossDrops[index].isPrize ? prizes : spoils).push_back(drops[index]);
  // The drawn prize goes in front of the three salvage goods, which makes four entries.
  spoils.insert(0, prizes[random.range(0, prizes.size())]);
  return spoils;
}

std::vector<World::ShipsAway>& World::awaySources() {
  // A local static is built on first use, so `addShipsAway` may run during the static
  // initialisation of another source file, whatever the order. The list is shared by the whole
  // process, not held by one `World`.
  static std::vector<ShipsAway> sources;
  return sources;
}

List<int> World::cityShips(const proto_map_info& city) {
  if (!isCommandersCity(city)) return {};
  // A rostered member with no ships listed falls through to the five computed ones.
  if (const Guildmate* mate = findRostered(city.user_id); mate && !std::empty(mate->ships))
    return List<int>(mate->ships);
  return commanderShips(city.user_id, city.lv);
}

List<int> World::commanderShips(std::int64_t userId, int cityLevel) {
  List<int> ships;
  // His classes differ from one commander to the next.
  const int rank = std::clamp(1 + cityLevel / 3, 1, 4);
  for (int index = 0; index < kCommanderShips; ++index) {
    // Steps of 5 modulo 16 give five different classes, and the same user and level give the same
    // ships each time. User 1003 at level 4 has rank 2 and ships 1202, 102, 602, 1102, 1602.
    ships.push_back(100 * (1 + static_cast<int>((userId + 5 * index) % kPlayerClasses)) + rank);
  }
  return ships;
}

List<int> World::shipsAwayOf(std::int64_t userId, int homeAreaId) {
  List<int> away;
  // Sources and fleets are simply joined, duplicates included, because `leftAtHome` takes out one
  // ship for each entry.
  for (const auto& source : awaySources()) away.append(source(game, userId));
  // His fleets out of his city's system, as in the relic or a boss's area, are some of its ships.
  for (const MapObject& fleet : placed) {
    if (fleet->team_info && fleet->user_id == userId && fleet->map_area_id != homeAreaId)
      away.append(shipsInFleet(*fleet));
  }
  return away;
}

List<int> World::shipsAway(const proto_map_info& city) {
  if (!isCommandersCity(city)) return {};
  return shipsAwayOf(city.user_id, city.map_area_id);
}

List<int> World::homeShips(const proto_map_info& city) { return leftAtHome(cityShips(city), shipsAway(city)); }

List<int> World::shipsOf(std::int64_t userId) {
  // The player's own ships live in his player record, so he gets an empty list here.
  if (userId == game.player().user.user_id) return {};
  if (const MapObject city = cityOf(userId)) return cityShips(*city);
  const Guildmate* mate = findRostered(userId);
  return mate ? List<int>(mate->ships) : List<int>{};
}

List<int> World::homeShipsOf(std::int64_t userId) {
  if (userId == game.player().user.user_id) return {};
  if (const MapObject city = cityOf(userId)) return homeShips(*city);
  // With no city there is no home area; 0 is passed so that a fleet of his in any area counts as
  // away.
  return leftAtHome(shipsOf(userId), shipsAwayOf(userId, 0));
}

List<MapObject> World::fleetsOf(const proto_map_info& city) const {
  return placed.filter([&](const MapObject& each) {
    return each->team_info && each->user_id == city.user_id && each->map_area_id == city.map_area_id;
  });
}

MapObject World::placedCityOf(std::int64_t userId) {
  if (userId == game.player().user.user_id) return nullptr;
  // Searches `placed` directly and so makes no area, which lets the constructor call it.
  return placed.find([&](const MapObject& each) { return each->user_id == userId && isCommandersCity(*each); });
}

List<MapObject> World::placedCities() const {
  const std::int64_t player = game.player().user.user_id;
  return placed.filter([&](const MapObject& each) { return isCommandersCity(*each) && each->user_id != player; });
}

List<MapObject> World::placedFleetsOf(std::int64_t userId) const {
  return placed.filter([&](const MapObject& each) { return each->team_info && each->user_id == userId; });
}

MapObject World::cityOf(std::int64_t userId) {
  if (const MapObject city = placedCityOf(userId)) return city;
  // A city made later is found by its object id, which must be the commander's user id. The check
  // after it rejects another kind of object with that id.
  const MapObject found = find(userId);
  return found && isCommandersCity(*found) ? found : nullptr;
}

int World::powerOf(std::int64_t userId) {
  const MapObject city = cityOf(userId);
  if (!city || userId == game.player().user.user_id) return 0;
  int power = tablePower(cityShips(*city));
  // Fleets in the city's own system are extra to the city's ships. Those outside it are some of
  // those ships, already counted above, and adding them would count them twice.
  for (const MapObject& fleet : fleetsOf(*city)) power += tablePower(shipsInFleet(*fleet));
  return power;
}

void World::restCity(proto_map_info& city) {
  // The player's city is worth his own power.
  if (!isCommandersCity(city) || city.user_id == game.player().user.user_id) return;
  // Covers only ships at home, so it can be lower than `powerOf`, which also counts those away.
  city.power = tablePower(homeShips(city));
}

void World::showCityOf(std::int64_t userId) {
  const MapObject city = find(userId);
  if (!city || !isCommandersCity(*city)) return;
  const int before = city->power;
  restCity(*city);
  // `restCity` leaves the player's own city alone, so nothing is sent for him.
  if (city->power != before) publish(city);
}

World::World(Game& game) : game(game), placed(game.namedList<proto_map_info>("@map_objects")) {
  const proto_user_info& user = game.player().user;
  // Has to finish for the whole list before the loops below, which test the sort that it may fill
  // in and derive ships from the level.
  for (const MapObject& object : placed) applyRow(*object);
  for (const MapObject& object : placed) {
    // Every fleet out is worth its ships: another commander's at their tables' powers, the player's at their own.
    if (!object->team_info) continue;
    // Replaces whatever power the fixture or `applyRow` gave the fleet.
    object->power =
        object->user_id == user.user_id ? playersFleetPower(game.player(), *object) : tablePower(shipsInFleet(*object));
  }
  for (const MapObject& object : placed) {
    if (object->sort_id == MapItemSort::City && object->user_id != user.user_id) restCity(*object);
    // The map's battles give each commander of the map the power of all his ships.
    if (object->battle_info.peek()) {
      for (const auto& fighter : object->battle_info->battle_user_list) {
        // The test limits this to placed cities, for which `powerOf` finds the city without making
        // an area. An area made here could be filled before the player's city has its place.
        if (placedCityOf(fighter->user_id)) fighter->user_power = powerOf(fighter->user_id);
      }
    }
    if (object->sort_id != MapItemSort::City || object->user_id != user.user_id) continue;
    // `populate` picks objects by this id, so it must be set before the player's home area is
    // first made.
    object->map_area_id = user.my_area_id;
    put(*object, Vec2(user.my_x, user.my_y));
    object->short_guild_info = user.short_guild_info;
    object->city_info->short_user_name = game.player().shortName();
    // The map shows the base as it is: a new commander's of his first day, a veteran's as far as he has brought it.
    object->lv = game.state<Base>().coreLevel();
    object->power = user.fire_power;
  }
}

recv_map_ui_get_city_list& World::area(int areaId) {
  const auto [entry, isNew] = areas.try_emplace(areaId);
  // Set before `populate`, which reads it. References into a `std::map` survive later insertions,
  // so a caller may hold one area while others are made.
  entry->second.map_area_id = areaId;
  if (isNew) populate(entry->second);
  return entry->second;
}

void World::populate(recv_map_ui_get_city_list& area) {
  const auto row = map_area_config::GetObj(area.map_area_id);
  area.width = row->Width;
  area.height = row->Height;
  area.world_camp_id = row->World_Camp_Id;
  // A camp fortress at war here makes the camp it fights the area's rival.
  for (const auto& fort : game.namedList<proto_world_camp_fort_detailed_info>("@camp_forts")) {
    const proto_world_camp_fort_info& here = *fort->base_info;
    if (here.area_id == area.map_area_id && here.state == kFortAtWar && here.battle_fort_info) {
      area.t_world_camp_id = here.battle_fort_info->world_camp_id;
    }
  }
  area.is_unlock = row->Area_Sort != AreaSort::Danger;
  // The list refers to the same records as `placed`, so an edit through either is seen in both.
  area.map_list = placed.filter([&](const MapObject& object) { return object->map_area_id == area.map_area_id; });
  // Planets and gates go in before the scatter, which keeps its distance from what the list
  // already holds.
  addBodies(area);
  addGates(area);
  if (row->Area_Sort != AreaSort::Active) scatter(area);
}

// A fixture may give a planet its owner; the table says where it is.
void World::addBodies(recv_map_ui_get_city_list& area) {
  for (const auto& row :
       planet_config::findAll([&](const auto& each) { return each.Map_Area_Id == area.map_area_id; })) {
    // A fixture with the planet's id is reused, keeping its other fields, while sort and position
    // are overwritten from the row.
    MapObject body = area.map_list.find([&](const MapObject& object) { return object->id == row->Id; });
    if (!body) area.map_list.push_back(body = makeRef(proto_map_info{.id = row->Id, .map_area_id = area.map_area_id}));
    body->sort_id = row->Map_Sort_Id;
    put(*body, Vec2(row->MapX, row->MapY));
  }
}

void World::addGates(recv_map_ui_get_city_list& area) {
  const int here = area.map_area_id;
  for (const auto lane : planet_line_config::GetList()) {
    // A lane gives a gate to both of its areas under one id, so a gate's id alone does not tell
    // which end is meant.
    if (lane->FromAreaId != here && lane->ToAreaId != here) continue;
    const auto end = gateEnd(lane->Id, here);
    area.map_list.push_back(makeRef(
        proto_map_info{.id = lane->Id,
                       .sort_id = MapItemSort::StarGate,
                       .map_area_id = here,
                       .x = end->x,
                       .y = end->y,
                       .area_x_y_list = {gateEnd(lane->Id, lane->FromAreaId), gateEnd(lane->Id, lane->ToAreaId)}}));
  }
}

void World::scatter(recv_map_ui_get_city_list& area) {
  const auto kinds = split(map_area_config::GetObj(area.map_area_id)->AreaRes, ',');
  // Taken before anything is scattered, so new objects are checked against landmarks and not
  // against each other.
  const List<MapObject> landmarks = area.map_list;
  const Vec2 cells = sizeOf(area.map_area_id) / kScatterCell;
  // Seeded by the area, so that it is the same whichever was visited first.
  Random random(area.map_area_id);
  for (int row = 0; row < toInt(cells.y); ++row) {
    for (int column = 0; column < toInt(cells.x); ++column) {
      // Staying 15% off each edge of the square keeps objects in neighbouring squares about 285
      // apart: 0.3 * 950.
      const Vec2 place =
          (Vec2(column, row) + Vec2{random.range(0.15F, 0.85F), random.range(0.15F, 0.85F)}) * kScatterCell;
      // Drawn before the landmark test, so a skipped square uses up as many random numbers as a
      // filled one and a new landmark does not shift the squares after it.
      const int resId = parseInt(kinds[random.range(0, static_cast<int>(kinds.size()))]);
      if (landmarks.any([&](const MapObject& each) { return glm::distance(whereIs(*each), place) < kElbowRoom; }))
        continue;
      area.map_list.push_back(make(resId, area.map_area_id, place));
    }
  }
}

MapObject World::make(int resId, int areaId, Vec2 place) {
  // Ids come from a running counter, so unlike the layout of a scattered area they depend on the
  // order in which areas are made.
  const MapObject object = makeRef(proto_map_info{.id = newId(), .res_id = resId, .map_area_id = areaId});
  put(*object, place);
  applyRow(*object);
  return object;
}

MapObject World::find(int areaId, std::int64_t id) {
  // Goes through `area`, so looking into an area not yet visited makes it.
  return area(areaId).map_list.find([&](const MapObject& object) { return object->id == id; });
}

MapObject World::find(std::int64_t id) {
  // The shown area comes first, or the player's home area before the client has asked for one, so
  // a gate's id finds the end on show. The loop below visits only areas already made, so the map
  // does not grow while it is walked.
  if (const MapObject object = find(shownAreaId != 0 ? shownAreaId : game.player().user.my_area_id, id)) return object;
  for (const auto& [areaId, area] : areas) {
    if (const MapObject object = find(areaId, id)) return object;
  }
  return nullptr;
}

// Relies on the player's city having his user id as its object id.
MapObject World::myCity() { return find(game.player().user.my_area_id, game.player().user.user_id); }

void World::showMyCity() {
  const MapObject city = myCity();
  if (!city) return;
  city->lv = game.state<Base>().coreLevel();
  city->power = game.player().user.fire_power;
  publish(city);
}

void World::publish(const MapObject& object) {
  recv_map_ui_get_city_list& home = area(object->map_area_id);
  // Looks only in the area that the object names now. To move an object to another area, `remove`
  // it before changing `map_area_id`, or the old list keeps it.
  if (!home.map_list.contains(object)) home.map_list.push_back(object);
  game.send(recv_ref_map_data_list{.map_area_id = home.map_area_id,
                                   .map_list = {object},
                                   .world_camp_id = home.world_camp_id,
                                   .t_world_camp_id = home.t_world_camp_id});
}

void World::remove(const MapObject& object) {
  // An object that its area does not hold is ignored, and the client is told nothing.
  if (!area(object->map_area_id).map_list.remove(object)) return;
  game.send(recv_ref_hide{.hide_list = {makeRef(proto_map_hide_info{.id = object->id, .sort_id = object->sort_id})}});
}

Vec2 World::whereIs(const proto_map_info& object) {
  const Vec2 start(object.x, object.y);
  const auto along = [&](const auto& info) {
    // `x`, `y` stay at the start while time supplies the rest: from (0, 0) to (1000, 0) between
    // seconds 100 and 110, second 104 gives (400, 0). The clamp holds it at the start before
    // departure and at the target after arrival.
    return glm::mix(start, Vec2(info.tx, info.ty),
                    clamp01(ratio(now() - info.begin_time, info.end_time - info.begin_time)));
  };
  if (object.sort_id == MapItemSort::ArmyTeam) return along(*object.team_info);
  // A city moves only while it has a mission; otherwise its `city_info` is not read.
  return object.sort_id == MapItemSort::City && object.mission_id > 0 ? along(*object.city_info) : start;
}

// Stores whole numbers and sends nothing; call `publish` for the client to see the move.
void World::put(proto_map_info& object, Vec2 place) {
  object.x = toInt(place.x);
  object.y = toInt(place.y);
}

}  // namespace pelundo::standin
