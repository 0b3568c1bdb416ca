// The dispatch window: who can go, and what the journey costs.

#include "app/constants/goods.h"
#include "protocol/106_dispatch.h"
#include "protocol/137_trading.h"
#include "standin/rules.h"
#include "standin/world/lanes.h"
#include "standin/world/marches.h"
#include "texts/results/fleets.h"

namespace pelundo::standin {
namespace {

// Answers the dispatch window from the player's captains, the marches under way and the world's
// objects. The price of a journey is worked out afresh for each request and kept nowhere, so
// garrison does not rely on an earlier quote: it builds its fleet from the order itself. Repair
// acts on the player's own ship and needs no march.
constexpr int kMostCaptainsOut = 10;
constexpr int kParticlesPerShipSecond = 4;
/// What each gate after the first adds to a journey.
constexpr int kSecondsPerGate = 40;
/// The `state` of a cost request for a trading run.
constexpr int kTradingRun = 1;

void listCaptains(Game& game, const send_team_hero_list&) {
  recv_team_hero_list reply{.max_num = kMostCaptainsOut};
  for (const auto& captain : game.player().captains) reply.hero_list.push_back(game.player().withShip(captain));
  // Counts captains, not marches: two marches with three and two captains give 5, to be read
  // against max_num.
  for (const auto& march : game.state<Marches>().all()) reply.now_num += march->captainIds.size();
  game.send(reply);
}

void listTeams(Game& game, const send_get_team_list&) {
  game.send(recv_get_team_list{.team_list = game.state<Marches>().teams()});
}

void tellCost(Game& game, const send_team_get_battle_res& request) {
  const int areaId = request.team_atk ? request.team_atk->map_area_id : 0;
  // Without an area, or with neither an object sort nor an x, there is nothing to price, and the
  // reply goes out with its defaults.
  const bool isJourney = areaId != 0 && (request.map_sort_id != 0 || request.x != 0);
  if (!isJourney) return game.send(recv_team_get_battle_res{});
  const MapObject target = game.state<World>().find(request.map_goods_id);
  // An object that is found gives its own position; the request's coordinates count only when the
  // id finds none.
  const Vec2 spot = target ? World::whereIs(*target) : Vec2(request.x, request.y);
  const int homeAreaId = game.player().user.my_area_id;
  const List<int>& asked = request.team_atk->to_map_area_id_list;
  // A route chosen by the client is taken as it stands; otherwise the shortest one from the home
  // area is used.
  const List<int> route = asked.empty() ? shortestRoute(homeAreaId, areaId) : asked;
  // With 100 seconds of flight and a route of three areas, this gives 100 + 40 * 2 = 180. The max
  // keeps an empty route from taking time off.
  const int seconds = game.state<Marches>().secondsTo(areaId, spot) + kSecondsPerGate * std::max(0, route.size() - 1);
  // An empty crew is priced as one ship, so the window can show a cost before captains are picked.
  // Two ships over 180 seconds need 180 * 2 * 4 = 1440 particles.
  const int ships = std::max(1, request.team_atk->hero_id_list.size());
  recv_team_get_battle_res reply{.x = toInt(spot.x),
                                 .y = toInt(spot.y),
                                 .need_particle = seconds * ships * kParticlesPerShipSecond,
                                 .time = seconds,
                                 .max_pick_num = Marches::kHold,
                                 .pick_speed_num = Marches::kGatheredPerSecond};
  // A trading run takes the trip that the trading window gives its planet.
  const auto& tradePlanets = game.kept<recv_get_cargo_info>().planet_list;
  const auto tradePlanet = tradePlanets.find([&](const auto& each) { return each->id == request.map_goods_id; });
  if (request.state == kTradingRun && tradePlanet) {
    reply.need_particle = tradePlanet->need_par;
    reply.time = tradePlanet->time;
  }
  // Within the home area the route stays out of the reply.
  if (areaId != homeAreaId) reply.to_map_area_id_list = route;
  game.send(reply);
}

void garrison(Game& game, const send_team_garrison& request) {
  const proto_team_atk& order = *request.atk_info;
  Marches& marches = game.state<Marches>();
  const Ref<March> march = marches.fleetFor(order);
  // The answer goes out before the fleet is sent; a null march means refusal, and nothing moves.
  game.send(recv_team_garrison{march ? 0 : text::NoMoveOut});
  if (!march) return;
  // A known object id wins over the coordinates, which the order carries in one3 and one4.
  if (const MapObject deposit = game.state<World>().find(order.wormhole_end_id)) return marches.sendTo(march, deposit);
  marches.sendTo(march, order.map_area_id, Vec2(order.one3, order.one4));
}

void finishRepair(Game& game, const send_team_over_repair_rig& request) {
  if (const auto ship = game.player().ship(request.user_rig_id)) {
    // Both fields change together: full hull and no repair left running. An unknown ship changes
    // nothing, and its id is still echoed.
    ship->now_hp = ship->base_info->max_hp;
    ship->repair_info = nullptr;
  }
  game.send(recv_team_over_repair_rig{.user_rig_id = request.user_rig_id});
}

void leave(Game&, const send_team_log_out&) {}

const Rules kRules{listCaptains, listTeams, tellCost, garrison, finishRepair, leave};

}  // namespace
}  // namespace pelundo::standin
