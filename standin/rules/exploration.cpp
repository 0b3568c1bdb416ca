// Star exploration: the areas' small planets, their rewards, the unlock of an area and the treasure chart.

#include "standin/world/exploration.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/106_dispatch.h"
#include "protocol/117_exploration.h"
#include "protocol/120_star_map.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// Runs on one Exploration state, whose areas and planets the handlers change in place. A planet
// goes from idle to travel to exploring and back by two timed jobs, the second of which adds a
// step of progress; enough steps make its reward due, and all planets together make the area's
// due. Unlocking an area hangs on its tasks instead. The chart is apart from this: it is paid for
// with fragments from the player's bag.
constexpr int kFragments[] = {GoodsIdEum::TreasureFragmentsA, GoodsIdEum::TreasureFragmentsA + 1,
                              GoodsIdEum::TreasureFragmentsA + 2, GoodsIdEum::TreasureFragmentsA + 3};
constexpr int kTravelSeconds = 4;

// A planet that needs no steps counts as explored from the start.
bool isExplored(const proto_explore_planet_info& planet) { return planet.now_num >= planet.max_num; }

void listAreas(Game& game, const send_get_explore_info&) {
  game.send(recv_get_explore_info{.area_list = game.state<Exploration>().areas});
}

void describeArea(Game& game, const send_get_area_explore_info& request) {
  game.send(recv_get_area_explore_info{.explore_area_info = game.state<Exploration>().area(request.area_id)});
}

void describePlanet(Game& game, const send_get_explore_planet_info& request) {
  game.send(recv_get_explore_planet_info{.explore_planet_info = game.state<Exploration>().planet(request.planet_id)});
}

/// A reward goes out once: an area's when all its planets are explored, a planet's when it is.
void takeReward(Game& game, const send_receive_explore& request) {
  Exploration& exploration = game.state<Exploration>();
  // An area id decides the kind of claim; the planet id of the request is then ignored.
  if (request.area_id > 0) {
    const auto area = exploration.area(request.area_id);
    // An empty planet list would pass the test for unexplored planets, so it is ruled out on its
    // own. That also guarantees the first planet read below.
    const bool isDue = area && !area->is_receive && !area->explore_info_list.empty() &&
                       !area->explore_info_list.any([](const auto& planet) { return !isExplored(*planet); });
    // An unknown area, an unfinished one and one already paid all get this same answer.
    if (!isDue) return game.send(recv_receive_explore{.area_id = request.area_id, .result = text::TaskAlreadyClaimed});
    area->is_receive = true;
    game.player().gain(area->goods_list, log_type_config_lib::Explore_Aarea);
    const int firstPlanet = area->explore_info_list.front()->planet_id;
    return game.send(recv_receive_explore{.area_id = request.area_id, .planet_id = firstPlanet});
  }
  const auto planet = exploration.planet(request.planet_id);
  if (!planet || planet->is_receive || !isExplored(*planet)) {
    return game.send(recv_receive_explore{.planet_id = request.planet_id, .result = text::TaskAlreadyClaimed});
  }
  // Marked before the goods are given, so a repeated claim is turned away above.
  planet->is_receive = true;
  // Every planet pays this same sum, while an area pays its own list.
  game.player().gain({GoodsSort::Metal, 0, 20000}, log_type_config_lib::Explore);
  game.send(recv_receive_explore{.planet_id = request.planet_id});
}

/// A fleet flies out, explores for the planet's time and comes back with one step of the planet explored.
void explore(Game& game, const send_team_begin_explore& request) {
  // The order carries the planet's id in one2.
  const auto planet = game.state<Exploration>().planet(static_cast<int>(request.atk_info->one2));
  // Mission type 0 means idle. A planet takes one fleet at a time, since a second would start
  // overlapping jobs on the same fields.
  if (!planet || planet->mission_type != 0)
    return game.send(recv_team_begin_explore{.result = text::TaskAlreadyClaimed});
  planet->mission_type = MissionType::Exploration_Move;
  planet->last_time = kTravelSeconds;
  game.send(recv_team_begin_explore{});
  // The job holds its own reference to the planet, so it needs no lookup when it runs.
  game.jobs.after(kTravelSeconds, [planet] {
    planet->mission_type = MissionType::Exploration;
    planet->last_time = planet->time;
  });
  // Both jobs are counted from now, so this delay includes the flight: with a planet time of 60,
  // exploring starts at 4 seconds and ends at 64.
  game.jobs.after(kTravelSeconds + planet->time, [planet] {
    planet->mission_type = 0;
    planet->last_time = 0;
    // The cap keeps a fully explored planet at its maximum when it is explored again.
    planet->now_num = std::min(planet->now_num + 1, planet->max_num);
  });
}

void claimUnlock(Game& game, const send_receive_unlock_goods& request) {
  const auto area = game.state<Exploration>().area(request.area_id);
  // Unlike a reward's planets, an empty task list is accepted: an area without tasks can be
  // unlocked at once.
  const bool isDue =
      area && !area->is_unlock && !area->unlock_task_list.any([](const auto& task) { return !task->is_finish; });
  if (!isDue)
    return game.send(recv_receive_unlock_goods{.result = text::TaskAlreadyClaimed, .area_id = request.area_id});
  // Must come before the area message below, which asks for the area's state after the unlock.
  area->is_unlock = true;
  game.player().gain(area->unlock_goods_list, log_type_config_lib::receive_unlock_goods);
  game.send(recv_receive_unlock_goods{.area_id = request.area_id});
  // The claim's reply names just the area; this second message carries its new state.
  game.send(recv_ref_planet_area_list{
      .area_info = makeRef(
          proto_area_info{.area_id = request.area_id, .state = game.state<Exploration>().stateOf(request.area_id)})});
}

void showTreasure(Game& game, const send_get_map_treasure_info&) {
  game.send(recv_get_map_treasure_info{.map_treasure_list = game.state<Exploration>().treasures});
}

/// Four fragments, one of each, make a chart.
void compose(Game& game, const send_compose_goods&) {
  // The four fragments are charged in one call, and any refusal returns before the chart is given.
  // Four of one kind do not do.
  List<Amount> price;
  for (const int fragment : kFragments) price.push_back({GoodsSort::Item, fragment, 1});
  if (const int result = game.player().spend(price, log_type_config_lib::compose_goods))
    return game.send(recv_compose_goods{.result = result});
  game.player().gain({GoodsSort::Item, GoodsIdEum::Treasure, 1}, log_type_config_lib::compose_goods);
  game.send(recv_compose_goods{});
}

// Drops every treasure held, whatever the request says, and sends no reply.
void giveUpTreasure(Game& game, const send_map_treasure_give_up&) { game.state<Exploration>().treasures.clear(); }

const Rules kRules{listAreas,   describeArea, describePlanet, takeReward,    explore,
                   claimUnlock, showTreasure, compose,        giveUpTreasure};

}  // namespace
}  // namespace pelundo::standin
