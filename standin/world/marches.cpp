/*
 * Moves the player's fleets over the map as a chain of timed steps. An order first calls `leave`,
 * which ends the current activity and banks what was gathered, then `travel`, which sets a course
 * and books one job; when that job fires, the fleet gathers, halts, fights, garrisons or disbands.
 * Fights and full holds lead to `recall`, and `disband` at the base unloads the cargo and frees
 * the captains. Each march holds at most one pending job, and its target, battle id and cargo have
 * to agree with the fleet's state, so the order of the steps matters. `setState` keeps the fleet,
 * its captains and the map in line.
 */
#include "standin/world/marches.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "support/fault.h"
#include "support/strings.h"
#include "tables/map_res_config.h"
#include "tables/planet_config.h"

namespace pelundo::standin {
namespace {

// How long a fight lasts when no `onFight` hook is set; it then ends as a win.
constexpr double kFightSeconds = 10;
// Metal for beating anything but a boss. Level 4 brings 3600, and level 0 still counts as level 1
// and brings 900.
constexpr int kLootPerLevel = 900;
/// A hold of crystal makes far fewer gems.
constexpr int kCrystalPerGem = 200;
/// How far from its object a fleet stands or gathers.
constexpr Vec2 kBerth{-105, 85};
constexpr Vec2 kWedgeStep{-95, 100};

// Sorts that `sendTo` gathers at rather than fights.
bool isDeposit(int sortId) {
  using namespace MapItemSort;
  return sortId == Metal || sortId == Particle || sortId == Money || sortId == AncientRelicsWarDebris;
}

// What is not listed, such as a city, a planet or a boss, stays on the map after a defeat.
bool isGoneWhenBeaten(int sortId) {
  using namespace MapItemSort;
  return sortId == NPC || sortId == Box || sortId == AncientRelicsEnemy || sortId == StandArmy || sortId == ArmyTeam;
}

// The division drops the remainder: a full hold of 6000 crystal gives 30 gems, and 199 gives none.
// War debris falls through to metal.
Amount yieldOf(const proto_map_info& deposit, int gathered) {
  if (deposit.sort_id == MapItemSort::Money) return {GoodsSort::Money, 0, gathered / kCrystalPerGem};
  return {deposit.sort_id == MapItemSort::Particle ? GoodsSort::Particle : GoodsSort::Metal, 0, gathered};
}

/// The camps' tasks on the map know who has set out for them.
bool isTask(int sortId) { return sortId == MapItemSort::Event || sortId == MapItemSort::FortressEvent; }

// Nothing is counted up while gathering; the amount follows from the time since `begin_time`. Ten
// seconds give 2000, and from 30 seconds on the hold's 6000 is the cap. It gives 0 in any state
// but Mine, so it has to be read before the state changes.
int gatheredBy(const March& march) {
  if (march.fleet->state != ArmyState::Mine) return 0;
  return std::min(Marches::kHold, toInt((now() - march.fleet->team_info->begin_time) * Marches::kGatheredPerSecond));
}

int missionAgainst(int sortId) {
  switch (sortId) {
    case MapItemSort::City: return MissionType::Battle_AtkCity;
    case MapItemSort::Planet: return MissionType::Battle_AtkGarrison;
    case MapItemSort::SmallPlanet: return MissionType::Exploration_Move;
    case MapItemSort::Battle: return MissionType::Battle_AddBattle;
    case MapItemSort::ArmyTeam:
    case MapItemSort::StandArmy: return MissionType::Battle_AtkHeadOff;
    default: return MissionType::Battle_AtkMapGoods;
  }
}

/// The leader in front, and the others in pairs behind it.
Ref<proto_rig_posi_info> wedgePlace(int rigId, int index) {
  // Index 0 has rank 0, 1 and 2 have rank 1, 3 and 4 rank 2. The leader lands at about (57, 0),
  // the first pair at about (-38, 100) and (-38, -100), the next at about (-133, 200) and (-133,
  // -200).
  const int rank = (index + 1) / 2;
  const Vec2 place = kWedgeStep * Vec2(rank - 0.6F, index % 2 == 0 ? -rank : rank);
  return makeRef(proto_rig_posi_info{.rig_id = rigId, .posi = index + 1, .x = toInt(place.x), .y = toInt(place.y)});
}

// A player's own name goes before the tables: first a city's owner, then a fleet's, then the
// resource row, and last the planet's row by the object's id.
std::string nameOf(const proto_map_info& object) {
  if (object.city_info) return object.city_info->short_user_name->user_name();
  if (object.team_info) return object.team_info->short_user_name->user_name();
  if (const auto row = map_res_config::find(object.res_id)) return row->Name();
  return planet_config::GetObj(object.id)->Name();
}

}  // namespace

int battleTypeAgainst(int sortId) {
  switch (sortId) {
    case MapItemSort::City: return BattleType::Server_MapCity;
    case MapItemSort::Event: return BattleType::Server_Event;
    case MapItemSort::FortressEvent: return BattleType::Server_Fortress;
    default: return BattleType::Server_MapRes;
  }
}

Marches::Marches(Game& game) : game(game), world(game.state<World>()) {
  for (const MapObject& fleet : world.placedFleetsOf(game.player().user.user_id)) adopt(fleet);
}

// Rebuilds the crew from the ships. Each ship takes the first captain who flies that `rig_id` and
// is not in the crew yet, so two ships of one kind get two different captains. A ship that no
// captain fits is a failure.
void Marches::adopt(const MapObject& fleet) {
  const Player& player = game.player();
  List<std::int64_t> crew;
  for (const auto& place : fleet->team_info->rig_list) {
    const auto captain = player.captains.find([&](const auto& each) {
      const auto ship = player.ship(each->user_rig_id);
      return ship && ship->rig_id == place->rig_id && !crew.contains(each->user_hero_id);
    });
    if (!captain) fail(concat("the player's fleet ", fleet->id, " holds a ship ", place->rig_id, " under no captain"));
    crew.push_back(captain->user_hero_id);
    captain->state = fleet->state;
  }
  proto_map_team_info& team = *fleet->team_info;
  // Keeps the fleet's own number if it is free and not 0, else counts up. With 1 and 2 taken, a
  // fleet numbered 0 becomes 3.
  while (marches.any([&](const auto& march) { return march->fleet->team_info->team_num == team.team_num; }) ||
         team.team_num == 0) {
    ++team.team_num;
  }
  marches.push_back(makeRef(March{.fleet = fleet, .captainIds = crew}));
}

// The new march has no job and its captains' states stay as they are; the first order changes both
// and publishes the fleet. Being in `marches` is already enough for `isOut` to hold its captains
// back.
Ref<March> Marches::muster(const List<std::int64_t>& captainIds) {
  Player& player = game.player();
  proto_map_team_info team{.team_num = 1, .user_pic = player.user.user_pic, .short_user_name = player.shortName()};
  // Takes the lowest free number, so the number of a disbanded fleet is used again.
  while (marches.any([&](const auto& march) { return march->fleet->team_info->team_num == team.team_num; })) {
    ++team.team_num;
  }
  // It is worth its ships, as the captains' cards add them up.
  int power = 0;
  for (const std::int64_t captainId : captainIds) {
    const auto captain = player.captain(captainId);
    const auto ship = captain ? player.ship(captain->user_rig_id) : nullptr;
    // A captain who is unknown or has no ship adds no ship and no power, but his id stays in
    // `captainIds`.
    if (!ship) continue;
    team.rig_list.push_back(wedgePlace(ship->rig_id, team.rig_list.size()));
    power += ship->power;
  }

  // It carries no guild: the action ring takes whatever does for a friend's, and would not offer to recall it.
  const MapObject fleet = world.make(0, player.user.my_area_id, World::whereIs(*world.myCity()));
  fleet->sort_id = MapItemSort::StandArmy;
  // One id serves as the fleet's, the mission's and the march's, which is how `find` gets from an
  // order to its march. The first is 400001.
  fleet->mission_id = fleet->id = ++lastId;
  fleet->user_id = player.user.user_id;
  fleet->power = power;
  fleet->team_info = makeRef(team);
  marches.push_back(makeRef(March{.fleet = fleet, .captainIds = captainIds}));
  return marches.back();
}

// An order for an existing fleet ignores the captain list, and an unknown `team_id` gives null
// rather than a new fleet. Ids of 0 or less in the list are dropped as empty places; one captain
// who is out refuses the whole order, before anything is created.
Ref<March> Marches::fleetFor(const proto_team_atk& order) {
  if (order.team_id != 0) return find(order.team_id);
  const auto captainIds = order.hero_id_list.filter([](std::int64_t id) { return id > 0; });
  if (captainIds.empty() || captainIds.any([&](std::int64_t id) { return isOut(id); })) return nullptr;
  return muster(captainIds);
}

// Both tests are needed: a fleet just mustered has captains whose state is still Free, and a
// captain busy elsewhere has a state but no march.
bool Marches::isOut(std::int64_t captainId) const {
  const auto captain = game.player().captain(captainId);
  return (captain && captain->state != ArmyState::Free) ||
         marches.any([&](const auto& march) { return march->captainIds.contains(captainId); });
}

Ref<March> Marches::find(std::int64_t id) const {
  return marches.find([&](const auto& march) { return march->fleet->id == id; });
}

Ref<March> Marches::findByBattle(std::int64_t battleId) const {
  // 0 stands for no fight, so asking for 0 must not find the first idle march.
  return marches.find([&](const auto& march) { return battleId != 0 && march->battleId == battleId; });
}

// Orders

void Marches::sendTo(const Ref<March>& march, const MapObject& target) {
  const Vec2 place = World::whereIs(*target);
  if (isDeposit(target->sort_id)) return sendToGather(march, target, place + kBerth);
  // `leave` clears the target, so the new one is set after it, and before `travel`, which copies
  // its id and sort into the team's record.
  leave(*march);
  march->target = target;
  // Lists the player among those who have set out for the task, once at most. `leave` takes the
  // entry out again.
  if (isTask(target->sort_id) && !target->atk_info->atk_user_list.contains(game.player().user.user_id)) {
    target->atk_info->atk_user_list.push_back(game.player().user.user_id);
    world.publish(target);
  }
  // A planet of the player's own guild is garrisoned, so it must be told apart before the mission
  // is chosen by sort, which would make it an attack.
  const int mission = isStation(*target) ? MissionType::Battle_Garrison_Planet : missionAgainst(target->sort_id);
  travel(march, target->map_area_id, place, ArmyState::Move, mission, [this, march] { arrive(march); });
}

void Marches::sendTo(const Ref<March>& march, int areaId, Vec2 spot) {
  leave(*march);
  travel(march, areaId, spot, ArmyState::Move, MissionType::Battle_Stand, [this, march] { halt(march); });
}

void Marches::sendToGather(const Ref<March>& march, const MapObject& deposit, Vec2 berth) {
  leave(*march);
  travel(march, deposit->map_area_id, berth, ArmyState::Move, MissionType::Map_Res,
         [this, march, deposit] { gather(march, deposit); });
  // Set only after `travel`, so on this trip the team's `tid` and `tsort_id` are 0, while
  // `missionOf` can still name the deposit.
  march->target = deposit;
}

void Marches::gather(const Ref<March>& march, const MapObject& deposit) {
  // Banks anything gathered at an earlier deposit before the clock below starts anew.
  leave(*march);
  // 6000 at 200 a second fill the hold in 30 seconds.
  const int seconds = toInt(kHold / kGatheredPerSecond);
  march->target = deposit;
  // The times have to stand before `setState` publishes the fleet, as the amount gathered is
  // worked out from `begin_time`.
  march->fleet->team_info->begin_time = now();
  march->fleet->team_info->end_time = now() + seconds;
  setState(*march, MapItemSort::StandArmy, ArmyState::Mine);
  // Marks the deposit as being worked by this fleet; `leave` removes the id.
  deposit->pick_id_list.push_back(march->fleet->id);
  world.publish(deposit);
  // In the relic a fleet holds its debris or platform until it is ordered away: what it gathers there is score. Its
  // own record names what it holds.
  if (deposit->map_area_id == MapAreaId::AncientRelic) {
    // Returning here books no job, so the fleet stays until the next order.
    march->fleet->pick_id_list = {deposit->id};
    return world.publish(march->fleet);
  }
  // The recall goes through `leave`, and there the full hold becomes cargo.
  march->job = game.jobs.after(seconds, [this, march] { recall(march); });
}

// Books no job: the fleet rests here until it is ordered on.
void Marches::halt(const Ref<March>& march) {
  leave(*march);
  march->fleet->team_info->mission_type = MissionType::Battle_Stand;
  setState(*march, MapItemSort::StandArmy, isInHaven(*march->fleet) ? ArmyState::AncientRelicsSafe : ArmyState::Stand);
}

bool Marches::isInHaven(const proto_map_info& fleet) {
  if (fleet.map_area_id != MapAreaId::AncientRelic) return false;
  const Vec2 here = World::whereIs(fleet);
  return world.area(fleet.map_area_id).map_list.any([&](const MapObject& each) {
    // `atk_area` is the haven's radius, and a fleet exactly on its edge is inside.
    return each->sort_id == MapItemSort::AncientRelicsSafeSpace &&
           glm::distance(here, Vec2(each->x, each->y)) <= static_cast<float>(each->atk_area);
  });
}

void Marches::escort(const Ref<March>& march, int areaId, Vec2 spot, int seconds) {
  leave(*march);
  // The way home gets what the halving leaves, so 7 seconds split into 3 and 4 and the run keeps
  // its total. `travel` takes 0 seconds to mean its normal speed, so both legs are timed from a
  // run of 2 seconds up.
  const int there = seconds / 2;
  travel(
      march, areaId, spot, ArmyState::Trading, MissionType::Battle_Cargo,
      [this, march, seconds, there] {
        const MapObject city = world.myCity();
        travel(
            march, city->map_area_id, World::whereIs(*city), ArmyState::Trading, MissionType::Battle_Cargo,
            [this, march] { disband(march); }, seconds - there);
      },
      there);
}

void Marches::recall(const Ref<March>& march) {
  leave(*march);
  // The base becomes the target after `leave` has cleared the old one, so the fleet's record
  // points home.
  const MapObject city = march->target = world.myCity();
  travel(march, city->map_area_id, World::whereIs(*city), ArmyState::Back, MissionType::Battle_ComeBack,
         [this, march] { disband(march); });
}

void Marches::hasten(const Ref<March>& march, int seconds) {
  proto_map_info& fleet = *march->fleet;
  // Only a fleet under way has a journey to shorten; standing, gathering and garrisoned ones are
  // left alone.
  if (fleet.sort_id != MapItemSort::ArmyTeam) return;
  proto_map_team_info& team = *fleet.team_info;
  const Vec2 here = World::whereIs(fleet);
  const Vec2 goal(team.tx, team.ty);
  const int left = game.jobs.secondsLeft(march->job);
  World::put(fleet, here);
  // The rest of the way is to be done in the time that remains, at least one second. With 1200 to
  // go, 20 seconds left and 10 taken off, the speed is 120; taking 30 off 8 seconds leaves 1.
  const float speed = ratio(glm::distance(here, goal), std::max(1, left - seconds));
  // `setCourse` returns the new duration, and the job is moved up by the difference, so that the
  // step fires as the fleet gets there.
  game.jobs.hasten(march->job, left - setCourse(team, here, goal, std::max(speed, 1.0F)));
  world.publish(march->fleet);
}

// Plots the course on a throwaway record, so no fleet changes. In another area it starts at the
// gate, as `travel` does: crossing between areas takes no time, however far apart they are.
int Marches::secondsTo(int areaId, Vec2 spot) {
  const MapObject city = world.myCity();
  const Vec2 start = areaId == city->map_area_id ? World::whereIs(*city) : entryOf(areaId, city->map_area_id);
  proto_map_team_info trial;
  return setCourse(trial, start, spot, kSpeed);
}

// Steps

/// Ends whatever the fleet is doing, where it is now.
void Marches::leave(March& march) {
  // Cancelled first, so that the step of the old order cannot fire into the new one. This changes
  // neither the captains nor the published fleet; each caller goes on to a `setState` that does.
  game.jobs.cancel(march.job);
  proto_map_info& fleet = *march.fleet;
  if (fleet.state == ArmyState::Mine) {
    // Has to come before the state is overwritten below, or `gatheredBy` would give 0. A fleet
    // called off after 10 seconds keeps its 2000.
    march.cargo.push_back(yieldOf(*march.target, gatheredBy(march)));
    // There is one reason for the whole cargo, so the latest gathering or victory decides it.
    march.cargoReason = reasonOfFight(BattleType::Server_MapRes);
    march.target->pick_id_list.remove(fleet.id);
    fleet.pick_id_list.clear();
    world.publish(march.target);
  }
  // Zeroing the id is what makes a later `endFight` do nothing. The target is published only if it
  // is still on the map, since `endFight` may just have removed it.
  if (std::exchange(march.battleId, 0) != 0) {
    march.target->battle_info = nullptr;
    if (world.find(march.target->map_area_id, march.target->id)) world.publish(march.target);
  }
  if (march.target && isTask(march.target->sort_id)) {
    march.target->atk_info->atk_user_list.remove(game.player().user.user_id);
    if (world.find(march.target->map_area_id, march.target->id)) world.publish(march.target);
  }
  // The present place is fixed before the sort and state that describe the movement are replaced.
  World::put(fleet, World::whereIs(fleet));
  fleet.sort_id = MapItemSort::StandArmy;
  fleet.state = ArmyState::Stand;
  fleet.team_info->tid = fleet.team_info->tsort_id = 0;
  // Last, because the blocks above still need the target.
  march.target = nullptr;
}

/// Where a fleet from another area appears: at the gate between the two, or at any.
Vec2 Marches::entryOf(int areaId, int fromAreaId) {
  const auto gates =
      world.area(areaId).map_list.filter([](const auto& each) { return each->sort_id == MapItemSort::StarGate; });
  // A gate lists the areas it leads to, and the one that leads to the area left behind is
  // preferred. Failing that it is the first gate listed, and in an area without gates the point
  // (1, 1).
  const auto direct = gates.find([&](const MapObject& gate) {
    return gate->area_x_y_list.any([&](const auto& end) { return end->map_area_id == fromAreaId; });
  });
  if (direct) return World::whereIs(*direct);
  return gates.empty() ? Vec2{1} : World::whereIs(*gates.front());
}

// Overwrites `job` without cancelling it, so the old job must have been cancelled by `leave` or
// have fired already.
void Marches::travel(const Ref<March>& march, int areaId, Vec2 spot, int state, int missionType, Step arrive,
                     int seconds) {
  proto_map_info& fleet = *march->fleet;
  if (fleet.map_area_id != areaId) {
    // The order matters: the fleet is taken off the map while it still bears the old area's id,
    // and `entryOf` needs that id to choose the gate.
    world.remove(march->fleet);
    World::put(fleet, entryOf(areaId, fleet.map_area_id));
    fleet.map_area_id = areaId;
  }
  proto_map_team_info& team = *fleet.team_info;
  team.mission_type = missionType;
  team.tid = march->target ? march->target->id : 0;
  team.tsort_id = march->target ? march->target->sort_id : 0;
  const Vec2 from(fleet.x, fleet.y);
  // A timed trip fits its speed to the distance: 300 in 30 seconds is 10 a second. The lower bound
  // keeps a trip of no length from having a speed of 0. Its job waits the seconds given, not the
  // time the course works out to.
  const float speed = seconds > 0 ? std::max(ratio(glm::distance(from, spot), seconds), 0.01F) : kSpeed;
  const int course = setCourse(team, from, spot, speed);
  march->job = game.jobs.after(seconds > 0 ? seconds : course, std::move(arrive));
  // Publishes the fleet, so the course has to be in its record by now.
  setState(*march, MapItemSort::ArmyTeam, state);
}

void Marches::arrive(const Ref<March>& march) {
  const proto_map_info& target = *march->target;
  // The target may have been removed while the fleet was under way; it then turns back with
  // whatever it carries.
  if (!world.find(target.map_area_id, target.id)) return recall(march);
  if (isStation(target)) {
    // The team stays at the planet as one of its garrison, until it is called back.
    const MapObject planet = march->target;
    // `planet` keeps hold of the target, which `leave` clears.
    leave(*march);
    march->target = planet;
    march->fleet->team_info->mission_type = MissionType::Battle_Garrison_Planet;
    return setState(*march, MapItemSort::StandArmy, ArmyState::StandPlanet);
  }
  const std::int64_t guildId = target.short_guild_info->guild_id;
  // Without a guild on the target there is no friend to spare, even if the player has none either.
  if (guildId == 0 || guildId != game.player().user.short_guild_info->guild_id) return beginFight(march);
  // A friend's object is not fought: the fleet goes on to a spot (-210, 170) from it and halts
  // there.
  sendTo(march, target.map_area_id, World::whereIs(target) + 2.0F * kBerth);
}

bool Marches::isStation(const proto_map_info& target) const {
  const std::int64_t guildId = target.short_guild_info->guild_id;
  // The lower bound also keeps a planet without a guild from matching a player without one, as
  // both ids would be 0.
  return target.sort_id == MapItemSort::Planet && guildId > 99999 &&
         guildId == game.player().user.short_guild_info->guild_id;
}

void Marches::beginFight(const Ref<March>& march) {
  const proto_user_info& user = game.player().user;
  World::put(*march->fleet, World::whereIs(*march->fleet));
  // Takes the fleet off the map; from here the fight shows on the target through its
  // `battle_info`.
  setState(*march, MapItemSort::StandArmy, ArmyState::Battle);

  march->battleId = world.newId();
  // The spoils are settled as the fight begins, so a boss's random prize is drawn once and
  // `endFight` just hands it over.
  march->spoils = spoilsOf(*march->target);
  const proto_user_ask_info attacker{.user_id = user.user_id,
                                     .world_camp_id = user.world_camp_id,
                                     .short_user_name = game.player().shortName(),
                                     .user_pic = user.user_pic,
                                     .user_power = march->fleet->power,
                                     .short_guild_info = user.short_guild_info};
  march->target->battle_info = makeRef(proto_map_battle_info{march->battleId, {makeRef(attacker)}});
  world.publish(march->target);
  // The hook replaces the timer: no job is booked, and the fight lasts until `endFight` is called
  // or another order makes the fleet leave.
  if (onFight) return onFight(game, march);
  const int battleType = battleTypeAgainst(march->target->sort_id);
  march->job = game.jobs.after(kFightSeconds, [this, march, battleType] { endFight(march, true, battleType); });
}

/// A boss's salvage and one of its prizes; anything else's metal by its level.
List<Amount> Marches::spoilsOf(const proto_map_info& target) {
  if (target.sort_id != MapItemSort::Boss) return {{GoodsSort::Metal, 0, kLootPerLevel * std::max(1, target.lv)}};
  List<Amount> spoils;
  for (const auto& goods : bossSpoils(target, game.random))
    spoils.push_back({goods->goods_sort_id, goods->goods_id, goods->num});
  return spoils;
}

void Marches::endFight(const Ref<March>& march, bool isWon, int battleType) {
  // The id is 0 once the fleet has been ordered away or the fight has ended, so a late or second
  // call brings no second booty.
  if (march->battleId == 0) return;
  if (isWon) {
    // Added to what the fleet already carries; a defeat adds nothing but does not cost the earlier
    // cargo.
    for (const Amount& amount : march->spoils) march->cargo.push_back(amount);
    march->cargoReason = reasonOfFight(battleType);
    // Removed before `recall`, so that `leave` finds it gone and does not publish it again.
    if (isGoneWhenBeaten(march->target->sort_id)) world.remove(march->target);
  }
  recall(march);
}

// The cargo reaches the player's stocks here and not before. The captains are set free while the
// march still lists them, and then it is dropped, after which `isOut` no longer holds them.
void Marches::disband(const Ref<March>& march) {
  for (const Amount& amount : march->cargo) game.player().gain(amount, march->cargoReason);
  setState(*march, MapItemSort::ArmyTeam, ArmyState::Free);
  marches.remove(march);
}

/// A fleet in a fight or at home is not on the map.
void Marches::setState(March& march, int sortId, int state) {
  march.fleet->sort_id = sortId;
  march.fleet->state = state;
  for (const std::int64_t captainId : march.captainIds) {
    // A captain the player no longer has is passed over.
    if (const auto captain = game.player().captain(captainId)) captain->state = state;
  }
  if (state == ArmyState::Battle || state == ArmyState::Free) return world.remove(march.fleet);
  world.publish(march.fleet);
}

Ref<proto_mission_info> Marches::missionOf(const March& march) const {
  const proto_map_info& fleet = *march.fleet;
  const proto_map_team_info& team = *fleet.team_info;
  // The timer of a fight is a job too, but its remaining seconds are not shown as travel time.
  const bool isTimed = game.jobs.isPending(march.job) && march.battleId == 0;
  const Vec2 here = World::whereIs(fleet);
  // A fleet that is not under way has its own place as its goal, not the end of an old course.
  const Vec2 goal = fleet.sort_id == MapItemSort::ArmyTeam ? Vec2(team.tx, team.ty) : here;
  proto_mission_info mission{.target_name = makeRef(proto_parameter_info{.is_no_key = true}),
                             .id = fleet.id,
                             .team_num = team.team_num,
                             .sort_id = fleet.sort_id,
                             .user_id = fleet.user_id,
                             .mission_type = team.mission_type,
                             .atk_short_user_name = team.short_user_name,
                             .battle_id = march.battleId,
                             .x = toInt(here.x),
                             .y = toInt(here.y),
                             .map_area_id = fleet.map_area_id,
                             .need_time = isTimed ? game.jobs.secondsLeft(march.job) : 0,
                             .start_time = team.begin_time,
                             .state = fleet.state,
                             .now_pick_num = gatheredBy(march),
                             .max_pick_num = kHold,
                             .pick_speed_num = kGatheredPerSecond,
                             .tx = toInt(goal.x),
                             .ty = toInt(goal.y),
                             .tmap_area_id = fleet.map_area_id};
  if (march.target) mission.target_name->stored_name = nameOf(*march.target);
  for (const std::int64_t captainId : march.captainIds) {
    if (const auto captain = game.player().captain(captainId))
      mission.hero_list.push_back(game.player().withShip(captain));
  }
  return makeRef(mission);
}

List<Ref<proto_team_info>> Marches::teams() const {
  List<Ref<proto_team_info>> teams;
  for (const Ref<March>& march : marches) {
    const proto_map_info& fleet = *march->fleet;
    const Vec2 here = World::whereIs(fleet);
    auto team = makeRef(proto_team_info{.team_id = fleet.id,
                                        .team_num = fleet.team_info->team_num,
                                        .mission_type = fleet.team_info->mission_type,
                                        .map_area_id = fleet.map_area_id,
                                        .x = toInt(here.x),
                                        .y = toInt(here.y)});
    for (const std::int64_t captainId : march->captainIds) {
      if (const auto captain = game.player().captain(captainId))
        team->hero_list.push_back(game.player().withShip(captain));
    }
    teams.push_back(team);
  }
  // Marches are kept in the order they were added, which need not be that of their numbers: if
  // fleet 1 of three disbands, the next fleet is number 1 but comes last in the list.
  teams.sortBy([](const auto& team) { return team->team_num; });
  return teams;
}

}  // namespace pelundo::standin
