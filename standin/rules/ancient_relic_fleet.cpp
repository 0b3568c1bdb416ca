// The ancient relic's fleet matters: the skills paid with the event's energy, the exploration tasks and score
// targets, the fleet hired for the event, and the repairs of the player's own ships while they rest in the relic.

#include <algorithm>
#include <cmath>

#include "app/constants/goods.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_ancient_skill_info.h"
#include "protocol/proto_hire_team_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "standin/goods.h"
#include "standin/jobs.h"
#include "standin/player.h"
#include "standin/rules.h"
#include "standin/rules/ancient_relic.h"
#include "standin/world/marches.h"
#include "standin/world/world.h"
#include "texts/results/fleets.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// The skills.

constexpr int kSpeedUpSeconds = 120;
constexpr int kShieldSeconds = 90;
constexpr int kReinforcements = 3;
/// The exploration task that counts the skills used.
constexpr int kUseSkillsTask = 71;

void countSkillUse(Game& game) {
  auto& tasks = game.kept<recv_get_ancient_task_list>().task_list;
  const auto task = tasks.find([](const auto& each) { return each->task_sort_id == kUseSkillsTask; });
  if (!task || task->is_finish) return;
  task->now_num = std::min(task->now_num + 1, task->need_num);
  task->is_finish = task->now_num >= task->need_num;
}

float energyNow(const recv_get_ancient_info& info) {
  const int elapsed = now() - info.mp_use_time;
  const float grown = static_cast<float>(info.mp) + (elapsed >= 1 ? info.mp_speed * static_cast<float>(elapsed) : 0);
  return std::min(grown, static_cast<float>(info.mp_max));
}

/// A skill is paid from the energy that has grown by now; the event's numbers go out again with what is left, and the
/// exploration task of skills counts it. Too little energy, or reinforcements outside a fight, change nothing.
void useSkill(Game& game, const send_use_ancient_skill& request) {
  RelicEvent& event = eventOf(game);
  const auto& prices = game.kept<recv_get_ancient_skill_list>().ancient_skill_list;
  const auto skill = prices.find([&](const auto& each) { return each->id == request.id; });
  const float energy = energyNow(event.info);
  if (!skill || energy < static_cast<float>(skill->need_mp)) return;
  if (request.id == kReinforcements && request.battle_id <= 0) return;
  event.info.mp = static_cast<int>(energy) - skill->need_mp;
  event.info.mp_use_time = now();
  countSkillUse(game);
  World& world = game.state<World>();
  if (const MapObject fleet = world.find(event.fleetId); fleet && fleet->team_info && request.id != kReinforcements) {
    if (request.id == 1) fleet->team_info->speed_time = now() + kSpeedUpSeconds;
    if (request.id == 2) fleet->team_info->shield_time = now() + kShieldSeconds;
    world.publish(fleet);
  }
  game.send(event.info);
}

// The hired fleet.

constexpr int kHiredShips = 5;
constexpr int kShipClasses = 16;

/// One offer for each rank: its price in gems, and what drawing new ships of that rank costs in credits.
const proto_hire_team_info kOffers[] = {
    {.rank = 1, .need_money = 200, .ref_team_game_money = 10000},
    {.rank = 2, .need_money = 500, .ref_team_game_money = 20000},
    {.rank = 3, .need_money = 900, .ref_team_game_money = 40000},
};

struct HiredFleet {
  int rank = 0;
  List<Ref<proto_rig_info>> ships;
  bool isAutoRepair = false;
};

const proto_hire_team_info* offerOf(int rank) {
  const auto offer =
      std::find_if(std::begin(kOffers), std::end(kOffers), [&](const auto& each) { return each.rank == rank; });
  return offer == std::end(kOffers) ? nullptr : &*offer;
}

/// Five ships of the rank, of classes drawn at random.
void drawShips(Game& game, HiredFleet& hired) {
  hired.ships.clear();
  for (int n = 0; n < kHiredShips; ++n) {
    auto ship = makeShip(100 * game.random.range(1, kShipClasses + 1) + hired.rank);
    ship->user_rig_id = 9'100'000 + hired.rank * 100 + n;
    hired.ships.push_back(ship);
  }
}

recv_get_hire_team_list hireList(Game& game) {
  const HiredFleet& hired = game.state<HiredFleet>();
  recv_get_hire_team_list list{.hero_list = hired.ships, .is_auto_repair = hired.isAutoRepair};
  for (const auto& offer : kOffers) list.hire_team_list.push_back(makeRef(offer));
  return list;
}

/// The fleet's rank changed: the HUD learns it with the event's numbers, the ships window with the list.
void tellHired(Game& game) {
  RelicEvent& event = eventOf(game);
  event.info.team_rank = game.state<HiredFleet>().rank;
  game.send(event.info);
  game.send(hireList(game));
}

void sendHireList(Game& game, const send_get_hire_team_list&) { game.send(hireList(game)); }

void hire(Game& game, const send_ancient_recruit_team& request) {
  HiredFleet& hired = game.state<HiredFleet>();
  const auto* offer = offerOf(request.rank);
  if (!offer || hired.rank > 0) return game.send(recv_ancient_recruit_team{.result = text::BadRequest});
  if (const int result = game.player().spend({{GoodsSort::Money, 0, offer->need_money}})) {
    return game.send(recv_ancient_recruit_team{.result = result});
  }
  hired.rank = offer->rank;
  drawShips(game, hired);
  game.send(recv_ancient_recruit_team{});
  tellHired(game);
}

/// Raising the rank costs the difference between the two offers' prices.
void raise(Game& game, const send_ancient_up_recruit_team& request) {
  HiredFleet& hired = game.state<HiredFleet>();
  const auto* now = offerOf(request.now_rank);
  const auto* next = offerOf(request.rank);
  if (!now || !next || hired.rank != request.now_rank || request.rank != request.now_rank + 1) {
    return game.send(recv_ancient_up_recruit_team{.result = text::BadRequest});
  }
  if (const int result = game.player().spend({{GoodsSort::Money, 0, next->need_money - now->need_money}})) {
    return game.send(recv_ancient_up_recruit_team{.result = result});
  }
  hired.rank = next->rank;
  drawShips(game, hired);
  game.send(recv_ancient_up_recruit_team{});
  tellHired(game);
}

void redraw(Game& game, const send_ancient_ref_sort_recruit_team&) {
  HiredFleet& hired = game.state<HiredFleet>();
  const auto* offer = offerOf(hired.rank);
  if (!offer) return game.send(recv_ancient_ref_sort_recruit_team{.result = text::BadRequest});
  if (const int result = game.player().spend({{GoodsSort::GameMoney, 0, offer->ref_team_game_money}})) {
    return game.send(recv_ancient_ref_sort_recruit_team{.result = result});
  }
  drawShips(game, hired);
  game.send(recv_ancient_ref_sort_recruit_team{.hero_list = hired.ships});
}

void switchAutoRepair(Game& game, const send_team_auto_repair& request) {
  game.state<HiredFleet>().isAutoRepair = request.is_auto_repair;
  game.send(recv_team_auto_repair{});
}

/// Hired ships come whole and are mended where they stand: repairing them now costs nothing more.
void repairHired(Game& game, const send_team_repair_rig&) {
  for (const auto& ship : game.state<HiredFleet>().ships) ship->now_hp = ship->base_info->max_hp;
  game.send(recv_team_repair_rig{});
}

// The repairs of the player's own ships.

/// A whole hull takes eight minutes in the safe haven.
constexpr int kWholeRepairSeconds = 480;
/// The share of its hit points that each ship of the fleet, in order, loses on the crossing.
constexpr float kCrossingWear[] = {0.4F, 0, 0.25F, 0.6F, 0};

struct RelicRepairs {
  List<Ref<proto_rig_info>> ships;
};

void finishRepair(const Ref<proto_rig_info>& ship) {
  ship->now_hp = ship->base_info->max_hp;
  ship->repair_info = makeRef<proto_rig_repair_info>();
}

void quickRepair(Game& game, const send_fast_repair_rig&) {
  auto& repairs = game.state<RelicRepairs>().ships;
  int metal = 0;
  for (const auto& ship : repairs) {
    // A ship that was mended from the dispatch window meanwhile has no repair left.
    if (ship->repair_info && ship->repair_info->end_time > now()) metal += ship->base_info->max_hp - ship->now_hp;
  }
  if (metal == 0) return game.send(recv_fast_repair_rig{.result = text::NothingToSpeedUp});
  if (const int result = game.player().spend({{GoodsSort::Metal, 0, metal}})) {
    return game.send(recv_fast_repair_rig{.result = result});
  }
  for (const auto& ship : repairs) finishRepair(ship);
  repairs.clear();
  game.send(recv_fast_repair_rig{});
}

const Rules kRules{useSkill, sendHireList, hire, raise, redraw, switchAutoRepair, repairHired, quickRepair};

}  // namespace

void startArrivalRepairs(Game& game, const March& march) {
  Player& player = game.player();
  auto& repairs = game.state<RelicRepairs>().ships;
  repairs.clear();
  for (int n = 0; n < march.captainIds.size() && n < static_cast<int>(std::size(kCrossingWear)); ++n) {
    const auto ship = player.ship(player.captain(march.captainIds[n])->user_rig_id);
    if (!ship || kCrossingWear[n] <= 0) continue;
    const int maxHp = ship->base_info->max_hp;
    ship->now_hp = maxHp - static_cast<int>(static_cast<float>(maxHp) * kCrossingWear[n]);
    const int seconds = static_cast<int>(std::ceil(kWholeRepairSeconds * kCrossingWear[n]));
    ship->repair_info = makeRef(proto_rig_repair_info{.rig_need_time = seconds,
                                                      .rig_time = seconds,
                                                      .end_time = now() + seconds,
                                                      .is_repair = true,
                                                      .need_metal = maxHp - ship->now_hp});
    repairs.push_back(ship);
    game.jobs.after(seconds, [ship, end = ship->repair_info->end_time] {
      // A quick repair may have finished it already, or the fleet's return home have mended it.
      if (ship->repair_info && ship->repair_info->end_time == end) finishRepair(ship);
    });
  }
}

List<Ref<proto_rig_repair_info>> relicRepairs(Game& game) {
  List<Ref<proto_rig_repair_info>> running;
  for (const auto& ship : game.state<RelicRepairs>().ships) {
    if (ship->repair_info && ship->repair_info->end_time > now()) running.push_back(ship->repair_info);
  }
  return running;
}

}  // namespace pelundo::standin
