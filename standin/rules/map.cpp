// The world map: its areas, the player's city on the move, and the orders for fleets.

#include "app/constants/map.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/108_map.h"
#include "standin/rules.h"
#include "standin/rules/ancient_relic_map.h"
#include "standin/world/marches.h"
#include "tables/log_type_config.h"
#include "texts/results/fleets.h"

namespace pelundo::standin {
namespace {

// Answers requests about the world map by changing the shared World and Marches state, then
// sending a reply or publishing the changed object. Showing an area first brings up HomeLife,
// whose constructor puts traffic and a damaged fleet on the home map. City moves are priced by
// moveCost and end in settleCity, either at once or through a timed job whose id Relocation keeps
// for cancelling. Fleet orders are turned into a March by Marches, which then carries them out.
// The table at the end lists the handlers.
constexpr float kCitySpeed = 40;
// Floor for a move within one area: a hop of 50 points still costs 200, one of 500 costs 500.
constexpr int kLeastMoveCost = 200;
// Flat price for changing areas, whatever the coordinates, since a distance between two areas'
// grids would mean nothing.
constexpr int kBorderMoveCost = 8000;
constexpr int kJumpPrice = 200;
constexpr int kTeleporterId = 8;
constexpr float kTrafficSpeed = 22;
/// Where the fleet that is out from the start stands, from the city.
constexpr Vec2 kPicketPlace{150, 240};
// One more than the entries of kPicketHulls, so the last captain's ship keeps the hull it has.
constexpr int kPicketSize = 3;
/// What a skirmish has left of its first ships.
constexpr double kPicketHulls[] = {0.55, 0.7};

/// Sends another commander's fleet to and fro between its record's two ends, until it is beaten.
void shuttle(Game& game, const MapObject& fleet) {
  proto_map_team_info& team = *fleet->team_info;
  const Vec2 from(fleet->x, fleet->y);
  const Vec2 to(team.tx, team.ty);
  // The job holds its own handle on the fleet, and the two ends by value, because this call has
  // returned by the time it runs.
  game.jobs.after(setCourse(team, from, to, kTrafficSpeed), [&game, fleet, from, to] {
    World& world = game.state<World>();
    // A fleet that has left the world ends its loop here, as no further leg is scheduled.
    if (!world.find(fleet->map_area_id, fleet->id)) return;
    World::put(*fleet, to);
    // The old start becomes the next target. With the fleet now placed at the old target, the next
    // call reads the same two ends the other way round.
    fleet->team_info->tx = toInt(from.x);
    fleet->team_info->ty = toInt(from.y);
    // The next course is set before publishing, so that the published record already belongs to
    // the new leg.
    shuttle(game, fleet);
    world.publish(fleet);
  });
}

/// What makes the home area look lived in when it is first seen: traffic, and a fleet of the player's last captains.
struct HomeLife {
  explicit HomeLife(Game& game) {
    World& world = game.state<World>();
    const MapObject city = world.myCity();
    for (const MapObject& object : world.area(city->map_area_id).map_list) {
      if (object->sort_id == MapItemSort::ArmyTeam && object->user_id != city->user_id) shuttle(game, object);
    }

    List<std::int64_t> crew;
    for (const auto& captain : game.player().captains) {
      // Inserting at the front puts the latest captains first. With free captains 1 to 7 the list
      // is 7, 6, 5 and so on; the cut to three and the reversal below leave 5, 6, 7.
      if (captain->user_rig_id != 0 && captain->state == ArmyState::Free) crew.insert(0, captain->user_hero_id);
    }
    // At least six must be free, so that sending three out leaves the player three more to
    // command.
    if (crew.size() < 2 * kPicketSize) return;
    crew.resize(kPicketSize);
    crew.reverse();
    for (int index = 0; index < std::ssize(kPicketHulls); ++index) {
      const auto ship = game.player().ship(game.player().captain(crew[index])->user_rig_id);
      // Written to the player's own ship, so the damage also shows outside the map and has to be
      // repaired.
      ship->now_hp = toInt(kPicketHulls[index] * ship->base_info->max_hp);
    }
    const Ref<March> picket = game.state<Marches>().muster(crew);
    World::put(*picket->fleet, World::whereIs(*city) + kPicketPlace);
    game.state<Marches>().halt(picket);
  }
};

void showArea(Game& game, const send_map_ui_get_city_list& request) {
  // Called for the constructor's effects alone. It has to come before the area is sent, or the
  // first reply would lack the fleet it puts out.
  game.state<HomeLife>();
  World& world = game.state<World>();
  // joinBattle searches this area later, as its request names a battle and no area.
  world.shownAreaId = request.map_area_id;
  if (request.map_area_id == MapAreaId::AncientRelic) wakeRelicRivals(game);
  game.send(world.area(request.map_area_id));
}

// The city

struct Relocation {
  // The pending arrival of a city on its way.
  Jobs::Id job = 0;
};

int moveCost(Game& game, int areaId, Vec2 spot) {
  const MapObject city = game.state<World>().myCity();
  if (areaId != city->map_area_id) return kBorderMoveCost;
  // Measured from where the city is at this moment, which for a city under way is not its starting
  // point.
  return std::max(kLeastMoveCost, toInt(glm::distance(World::whereIs(*city), spot)));
}

// The common end of arrivals, stops, jumps and area changes. The city's map object and the
// player's user record both hold its place and are updated together here.
void settleCity(Game& game, int areaId, Vec2 spot) {
  World& world = game.state<World>();
  const MapObject city = world.myCity();
  // Without this, a city stopped or jumped on its way would still be carried to its old
  // destination when the job falls due.
  game.jobs.cancel(game.state<Relocation>().job);
  // Done while the record still names the old area; the new area id is written below.
  if (areaId != city->map_area_id) world.remove(city);
  city->mission_id = 0;
  World::put(*city, spot);
  proto_user_info& user = game.player().user;
  user.my_area_id = city->map_area_id = areaId;
  user.my_x = city->x;
  user.my_y = city->y;
  world.publish(city);
}

void tellMoveCost(Game& game, const send_map_ui_move_user_city_res& request) {
  game.send(recv_map_ui_move_user_city_res{moveCost(game, request.map_area_id, Vec2(request.x, request.y))});
}

void moveCity(Game& game, const send_map_ui_move_user_city& request) {
  World& world = game.state<World>();
  const MapObject city = world.myCity();
  int areaId = request.map_area_id;
  Vec2 spot(request.x, request.y);
  // If the request names an object in the city's area, that object is taken as a gate, and its far
  // end replaces the requested coordinates. The price below is then that of the gate's exit.
  if (const MapObject gate = world.find(city->map_area_id, request.map_goods_id)) {
    const auto farEnd = gate->area_x_y_list.find([&](auto& end) { return end->map_area_id != city->map_area_id; });
    areaId = farEnd->map_area_id;
    // The offset sets the city beside the gate's exit instead of on top of it.
    spot = Vec2(farEnd->x, farEnd->y) + kPicketPlace;
  }
  const int result = game.player().spend({{GoodsSort::Particle, 0, moveCost(game, areaId, spot)}});
  game.send(recv_map_ui_move_user_city{result});
  if (result != 0) return;
  // A change of area takes effect at once; a move within the area takes travel time.
  if (areaId != city->map_area_id) return settleCity(game, areaId, spot);

  const int seconds = setCourse(*city->city_info, Vec2(city->x, city->y), spot, kCitySpeed);
  // The job's id doubles as the city's mission id, which settleCity sets back to 0.
  city->mission_id = game.jobs.after(seconds, [&game, areaId, spot] { settleCity(game, areaId, spot); });
  game.state<Relocation>().job = city->mission_id;
  world.publish(city);
}

void stopCity(Game& game, const send_user_city_move_stop&) {
  const MapObject city = game.state<World>().myCity();
  // The city stays where it has got to, and the price already paid is not returned.
  settleCity(game, city->map_area_id, World::whereIs(*city));
}

void jumpCity(Game& game, const send_move_user_city_paymoney& request) {
  const Amount price =
      request.is_money ? Amount{GoodsSort::Money, 0, kJumpPrice} : Amount{GoodsSort::Item, kTeleporterId, 1};
  const int result = game.player().spend({price}, log_type_config_lib::MoveUser_City);
  // Failing to pay with the item is answered with the price in money, so that the player can be
  // offered that way instead.
  if (result != 0 && !request.is_money) return game.send(recv_move_user_city_paymoney{.need_money = kJumpPrice});
  game.send(recv_move_user_city_paymoney{.result = result});
  if (result == 0) settleCity(game, request.map_area_id, Vec2(request.x, request.y));
}

// Fleets

/// Sends the order's fleet, be it dragged on the map or new from the base, and gives the reply's `result`.
int attack(Game& game, const proto_team_atk& order, const MapObject& target) {
  Marches& marches = game.state<Marches>();
  // The fleet is looked up only for a target that exists, so an order against a vanished object
  // musters nothing from the base.
  const Ref<March> march = target ? marches.fleetFor(order) : nullptr;
  if (!march) return text::TargetNotAttackable;
  marches.sendTo(march, target);
  return 0;
}

template <class Request, class Reply>
void attackObject(Game& game, const Request& request) {
  // In these orders one2 is the id of the target object; in joinBattle it is a battle id.
  game.send(Reply{.result = attack(game, *request.atk_info, game.state<World>().find(request.atk_info->one2))});
}

void attackMapGoods(Game& game, const send_team_atk_map_goods& request) {
  if (!jumpThroughPlatform(game, request))
    attackObject<send_team_atk_map_goods, recv_team_atk_map_goods>(game, request);
}

void joinBattle(Game& game, const send_team_add_battle& request) {
  World& world = game.state<World>();
  const auto isTheBattle = [&](const auto& object) { return object->battle_info->battle_id == request.atk_info->one2; };
  game.send(
      recv_team_add_battle{attack(game, *request.atk_info, world.area(world.shownAreaId).map_list.find(isTheBattle))});
}

void moveFleet(Game& game, const send_team_move& request) {
  const proto_team_atk& order = *request.atk_info;
  Marches& marches = game.state<Marches>();
  const Ref<March> march = marches.fleetFor(order);
  game.send(recv_team_move{march ? 0 : text::NoMoveOut});
  if (!march) return;
  // For a move, one3 and one4 are the destination, and one2 may name a deposit, which turns the
  // move into gathering.
  const Vec2 spot(order.one3, order.one4);
  if (const MapObject deposit = game.state<World>().find(order.one2)) return marches.sendToGather(march, deposit, spot);
  marches.sendTo(march, march->fleet->map_area_id, spot);
}

void pick(Game& game, const send_map_pick& request) {
  const Ref<March> march = game.state<Marches>().find(request.team_id);
  const MapObject deposit = game.state<World>().find(request.map_goods_id);
  // One result covers both a missing fleet and a missing deposit.
  game.send(recv_map_pick{march && deposit ? 0 : text::DepositExhausted});
  if (march && deposit) game.state<Marches>().gather(march, deposit);
}

void haltFleet(Game& game, const send_mission_garrison& request) {
  // The mission id is used as the march id. An unknown one is ignored without a reply.
  if (const Ref<March> march = game.state<Marches>().find(request.mission_id)) game.state<Marches>().halt(march);
}

const Rules kRules{showArea,       tellMoveCost,
                   moveCity,       stopCity,
                   jumpCity,       attackObject<send_team_atk_city, recv_team_atk_city>,
                   attackMapGoods, attackObject<send_team_atk_head_off, recv_team_atk_head_off>,
                   joinBattle,     moveFleet,
                   pick,           haltFleet};

}  // namespace
}  // namespace pelundo::standin
