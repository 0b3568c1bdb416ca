/*
 * Runs a player's buildings on the game's job clock: charges for a level, waits for the job, then
 * works the record out again from the tables. applyLevel fills in what follows from build_id and
 * lv, and must run after a change of lv; bringUpToDate fills in what follows from the time, and
 * runs before a record is sent or its output is taken. Upgrades and towers going up are marked by
 * a mission_id that is 0 when idle, while repairs are jobs kept apart in a map keyed by place.
 */
#include "standin/base/base.h"

#include "app/constants/goods.h"
#include "protocol/103_buildings.h"
#include "protocol/200_main.h"
#include "standin/rules/main_tasks.h"
#include "standin/world/world.h"
#include "support/numbers.h"
#include "tables/build_config.h"
#include "tables/build_up_config.h"
#include "tables/equip_config.h"
#include "tables/log_type_config.h"
#include "tables/unlock_fun_config.h"
#include "texts/results/base.h"

namespace pelundo::standin {
namespace {

constexpr int kFirstBuildingId = 3000;
constexpr int kCoreSort = 1;
constexpr int kMetalStoreSort = 10;
constexpr int kDefenceSort = 18;
constexpr int kTopLevel = 10;
constexpr int kOpenFunction = 1;
/// Jobs run this much faster than the tables say, so that a visitor sees them end.
constexpr int kHaste = 10;
constexpr int kShortestJob = 10;
constexpr int kTowerSeconds = 30;
constexpr int kRepairedPerSecond = 4;
// The producers' rows in kGrowths follow this figure: sort 8 makes 1200 an hour, and its second
// effect is 9600, eight times as much. A change here calls for the same change there.
constexpr int kHoursOfOutputHeld = 8;
constexpr double kSecondsPerHour = 3600;

/// What each level of a kind of building adds to its two effects.
struct Growth {
  int sort;
  int effId1;
  float perLevel1;
  int effId2 = 0;
  float perLevel2 = 0;
};

constexpr Growth kGrowths[] = {
    {1, 701, 800, 704, 6400},
    {2, 707, 150},
    {3, 708, 4},
    {4, 709, 4},
    {5, 710, 3},
    {6, 711, 5},
    {8, 702, 1200, 704, 9600},
    {9, 703, 320, 704, 2560},
    {10, 705, 70000, 706, 14000},
    {11, 705, 24000, 706, 4800},
    {15, 712, 1},
    {17, 705, 100000, 706, 20000},
    {18, 713, 5, 714, 1},
};

/// Where a resource comes from and where it is kept.
struct Resource {
  int goodsSort;
  int producerSort;
  int storeSort;
  int proto_user_info::*capacity;
};

// Sort 1 is both the core and the source of game money, so code that treats the core unlike other
// producers must test for the core first, as requirementsOf does.
constexpr Resource kResources[] = {
    {GoodsSort::GameMoney, 1, 17, &proto_user_info::game_money_max},
    {GoodsSort::Metal, 8, 10, &proto_user_info::metal_max},
    {GoodsSort::Particle, 9, 11, &proto_user_info::particle_max},
};

template <class Entry, std::size_t Size>
const Entry* entryOf(const Entry (&table)[Size], int Entry::*key, int sort) {
  const Entry* found = std::ranges::find(table, sort, key);
  return found == std::end(table) ? nullptr : found;
}

/// All zero for a level that does not exist.
build_up_config levelRow(int sort, int level) {
  const auto row =
      build_up_config::findFirst([&](auto& each) { return each.Build_Sort_Id == sort && each.Lv == level; });
  return row ? *row : build_up_config();
}

bool isArmament(const proto_build_info& building) { return building.build_sort_id >= Base::kModuleSort; }

// These are the prices of the next level, as applyLevel left them, so they hold from the charge
// until finishUpgrade raises lv.
List<Amount> upgradePrice(const proto_build_info& building) {
  return {{GoodsSort::GameMoney, 0, building.need_game_money},
          {GoodsSort::Metal, 0, building.need_met},
          {GoodsSort::Particle, 0, building.need_par}};
}

void applyEffects(proto_build_info& building) {
  const Growth* growth = entryOf(kGrowths, &Growth::sort, building.build_sort_id);
  if (!growth) return;
  const auto level = static_cast<float>(building.lv);
  // Capped, so that at the top level the next value equals the present one. Sort 8 at level 3
  // gives 3600 now, 4800 next and 12000 at most.
  const auto next = static_cast<float>(std::min(building.lv + 1, kTopLevel));
  building.eff_id1 = growth->effId1;
  building.eff_num1 = growth->perLevel1 * level;
  building.eff_next_num1 = growth->perLevel1 * next;
  building.eff_num_max1 = growth->perLevel1 * kTopLevel;
  building.eff_id2 = growth->effId2;
  building.eff_num2 = growth->perLevel2 * level;
  building.eff_next_num2 = growth->perLevel2 * next;
  building.eff_num_max2 = growth->perLevel2 * kTopLevel;
  building.store_num = toInt(building.eff_num1) * kHoursOfOutputHeld;
}

/// A tower's or a module's equipment is of the building's own level.
void applyEquipment(proto_build_info& building) {
  if (building.equip_id_list.empty()) return;
  // Counts from the parent id, not from the id now in the list, so that running this again after
  // each level does not add up. A parent id of 500 gives 502 at level 3; level 0 shows the same
  // equipment as level 1.
  const int equipId = equip_config::find(building.equip_id_list.front())->ParentEquipId + std::max(building.lv, 1) - 1;
  building.equip_id_list = {equipId};
  building.equip_num = 1;
  const auto valuesOf = [&](int id) {
    const auto values = makeGoods(GoodsSort::Equip, id, 1)->now_equip_info;
    // A tower's hull is the building's own; a second one among its weapon's values would contradict it.
    if (building.build_sort_id == Base::kTowerSort) values->hp = 0;
    return values;
  };
  building.now_equip_info = valuesOf(equipId);
  if (equip_config::find(equipId + 1)) building.now_equip_info->next_equip_info = valuesOf(equipId + 1);
}

/// No building outgrows the core, and no armament the defence centre. The core waits for its defence and its store.
List<Ref<proto_build_front_info>> requirementsOf(const proto_build_info& building) {
  const auto need = [](int sort, int level) {
    return makeRef(proto_build_front_info{.build_sort_id = sort, .need_lv = std::max(level, 1)});
  };
  const int level = building.lv;
  if (level >= kTopLevel) return {};
  if (isArmament(building)) return {need(kDefenceSort, level + 1)};
  // At level 5 the core asks for the store at 4 and the defence at 2; at level 1 both fall below 1
  // and are raised to it.
  if (building.build_sort_id == kCoreSort) return {need(kMetalStoreSort, level - 1), need(kDefenceSort, level - 3)};
  const Resource* resource = entryOf(kResources, &Resource::producerSort, building.build_sort_id);
  if (resource) return {need(kCoreSort, level + 1), need(resource->storeSort, level - 1)};
  return {need(kCoreSort, level + 1)};
}

}  // namespace

Base::Base(Game& game)
    : buildings(game.namedList<proto_build_info>(game.player().user.new_step > 0 ? "@newBuildings" : "@buildings")),
      wreckage(game.namedList<proto_wreckage_info>("@wreckage")),
      game(game) {
  for (const Building& building : buildings) {
    applyLevel(*building);
    // A zero would count as output gathered since the clock's own start and fill the store at
    // once.
    if (building->ref_time == 0) building->ref_time = now();
    if (!isArmament(*building)) building->posi_list = {makeRef<proto_build_posi_info>()};
    for (const Place& place : building->posi_list) {
      // The job does nothing when it ends; it serves as a timer, from which bringUpToDate works
      // out the hit points.
      if (place->last_time > 0) repairs[place.get()] = game.jobs.after(place->last_time, [] {});
    }
  }
}

void Base::applyLevel(proto_build_info& building) const {
  // The sort comes first, since isArmament, requirementsOf and both apply steps below read it from
  // the record.
  const int sort = building.build_sort_id = build_config::find(building.build_id)->BuildSortId;
  const build_up_config level = levelRow(sort, building.lv);
  const build_up_config next = levelRow(sort, building.lv + 1);
  // A negative id says that the building can be unlocked; 0, that an armament is locked.
  const int id = kFirstBuildingId + building.build_id;
  // A build_id of 7 becomes 3007 once built and -3007 at level 0. withId undoes both by taking the
  // absolute value.
  building.id = building.lv > 0 ? id : isArmament(building) ? 0 : -id;
  building.max_hp = level.Hp;
  // The next level's whole hull: the upgrade form shows what it adds.
  building.next_max_hp = next.Hp;
  // The haste comes before the lower bound: a table time of 600 gives 60, 45 gives 10, and 0 stays
  // 0.
  building.next_need_time = next.NeedTime > 0 ? std::max(kShortestJob, next.NeedTime / kHaste) : 0;
  building.need_game_money = next.NeedGameMoney;
  building.need_met = next.NeedMetal;
  building.need_par = next.NeedParticle;
  building.front_list = requirementsOf(building);
  if (sort == kTowerSort) {
    building.make_game_money = level.NeedGameMoney;
    building.make_met = level.NeedMetal;
    building.make_time = kTowerSeconds;
  }
  applyEffects(building);
  applyEquipment(building);
}

List<Ref<proto_fun_info>> Base::functions() const {
  List<Ref<proto_fun_info>> functions;
  for (const auto row : unlock_fun_config::GetList()) {
    const Building building = row->BuildId > 0 ? withBuildId(row->BuildId) : nullptr;
    const bool isOpen = row->BuildId <= 0 || (building && building->lv >= row->BuildLv);
    functions.push_back(makeRef(proto_fun_info{.fun_id = row->FunId, .state = isOpen ? kOpenFunction : 0}));
  }
  return functions;
}

int Base::coreLevel() const {
  const Building core = buildings.find([](auto& each) { return each->build_sort_id == kCoreSort; });
  return core ? core->lv : 1;
}

Base::Building Base::withBuildId(int buildId) const {
  return buildings.find([&](auto& each) { return each->build_id == buildId; });
}

Base::Building Base::withId(std::int64_t id) const { return withBuildId(clampToInt(std::abs(id) - kFirstBuildingId)); }

Base::Building Base::withJob(Jobs::Id job) const {
  // An idle building has mission_id 0, so without this test a job of 0 would match it. Repairs are
  // not found here, as their ids are kept in the map alone.
  if (!game.jobs.isPending(job)) return nullptr;
  const auto runsIt = [&](auto& each) { return each->mission_id == job; };
  return buildings.find([&](auto& each) { return runsIt(each) || each->posi_list.any(runsIt); });
}

Jobs::Id Base::repairOf(const Place& place) const {
  const auto found = repairs.find(place.get());
  return found == repairs.end() ? 0 : found->second;
}

void Base::bringUpToDate(proto_build_info& building) const {
  building.need_time = game.jobs.secondsLeft(building.mission_id);
  for (const Place& place : building.posi_list) {
    const int repairSeconds = game.jobs.secondsLeft(repairOf(place));
    // Works back from the time left: with max_hp 1000 and 50 seconds to go, 200 points are missing
    // and 800 are shown.
    place->now_hp = std::max(0, building.max_hp - repairSeconds * kRepairedPerSecond);
    place->last_time = place->mission_id > 0 ? game.jobs.secondsLeft(place->mission_id) : repairSeconds;
  }
  if (entryOf(kResources, &Resource::producerSort, building.build_sort_id)) {
    const double hours = (now() - building.ref_time) / kSecondsPerHour;
    // Sort 8 at level 1 makes 1200 an hour: 90 minutes give 1800, and from eight hours on it stays
    // at 9600.
    building.now_res_num = std::min(building.store_num, toInt(building.eff_num1 * hours));
  }
}

const List<Base::Building>& Base::current() {
  for (const Building& building : buildings) bringUpToDate(*building);
  return buildings;
}

void Base::publish(const Building& building) {
  bringUpToDate(*building);
  game.send(recv_build_ref{.build_list = {building}});
}

bool Base::isLineFree() const {
  int busy = 0;
  for (const Building& building : buildings) {
    // An armament's own upgrade takes up no line, yet a tower going up does, through the
    // mission_id of its place.
    busy += !isArmament(*building) && building->mission_id > 0;
    for (const Place& place : building->posi_list) busy += place->mission_id > 0;
  }
  return busy < game.player().user.now_build_line;
}

int Base::refusalOfUpgrade(const proto_build_info& building) const {
  const auto isUnmet = [this](auto& need) { return withBuildId(need->build_sort_id)->lv < need->need_lv; };
  if (building.mission_id > 0) return text::BuildingUpgrading;
  if (building.lv >= kTopLevel) return text::BuildingAtMaxLevel;
  if (building.front_list.any(isUnmet)) return text::PrerequisiteBuildingLow;
  return building.build_sort_id == kModuleSort || isLineFree() ? 0 : text::BuildQueueBusy;
}

int Base::upgrade(const Building& building) {
  if (const int refusal = refusalOfUpgrade(*building)) return refusal;
  if (const int lack = game.player().spend(upgradePrice(*building))) return lack;
  building->need_time = building->build_sort_id == kModuleSort ? 0 : building->next_need_time;
  // A module's job has no length but still goes through the queue, so it too gains its level in
  // finishUpgrade. The job holds on to this Base, which has to outlive it.
  building->mission_id = game.jobs.after(building->need_time, [this, building] { finishUpgrade(building); });
  building->is_help_push = false;
  return 0;
}

void Base::finishUpgrade(const Building& building) {
  // Read before applyLevel overwrites it. The capacity grows by the difference alone, so whatever
  // else it holds stays: sort 10 going from level 2 to 3 adds 210000 - 140000 = 70000.
  const float storageBefore = building->eff_num1;
  building->mission_id = 0;
  ++building->lv;
  applyLevel(*building);
  openFunctionsOf(*building);
  recountMainTasks(game);
  if (const Resource* resource = entryOf(kResources, &Resource::storeSort, building->build_sort_id)) {
    game.player().user.*resource->capacity += toInt(building->eff_num1 - storageBefore);
  }
  // A building asks by itself when its countdown ends. An armament has no countdown in the base.
  if (isArmament(*building)) publish(building);
  if (building->build_sort_id == kCoreSort) game.state<World>().showMyCity();
}

void Base::openFunctionsOf(const proto_build_info& building) {
  recv_ref_fun_list opened;
  for (const auto row : unlock_fun_config::GetList()) {
    // Levels rise one at a time, so an exact match meets each row once and later levels do not
    // announce it again.
    if (row->BuildId != building.build_id || row->BuildLv != building.lv) continue;
    const auto closed = game.player().user.fun_list.find(
        [&](const auto& each) { return each->fun_id == row->FunId && each->state != kOpenFunction; });
    if (closed) {
      closed->state = kOpenFunction;
      opened.fun_list.push_back(closed);
    }
    if (row->NewGuideSortId == 0) continue;
    game.send(recv_send_step{.new_step = row->NewGuideStep, .new_step_sort_id = row->NewGuideSortId});
  }
  if (!opened.fun_list.empty()) game.send(opened);
}

void Base::cancel(const Building& building) {
  game.jobs.cancel(std::exchange(building->mission_id, 0));
  for (const Amount& cost : upgradePrice(*building))
    game.player().gain({cost.sort, 0, cost.num / 2}, log_type_config_lib::CancelUp);
}

int Base::addTower(const Building& kind, int position) {
  if (!isLineFree()) return text::BuildQueueBusy;
  const List<Amount> price{{GoodsSort::GameMoney, 0, kind->make_game_money}, {GoodsSort::Metal, 0, kind->make_met}};
  if (const int lack = game.player().spend(price)) return lack;
  const Place place = makeRef(proto_build_posi_info{.id = position});
  place->mission_id = game.jobs.after(kind->make_time, [place] { place->mission_id = 0; });
  // The map is keyed by address, and a new place can land where a freed one lay; an old entry
  // would make it look under repair.
  repairs.erase(place.get());
  kind->posi_list.push_back(place);
  return 0;
}

void Base::hasten(const Building& building, Jobs::Id job, int seconds) {
  game.jobs.hasten(job, seconds);
  // As a job of its own, so that a job that is now over has ended first.
  game.jobs.after(0, [this, building] { publish(building); });
}

void Base::collect(const Building& building) {
  const Resource* resource = entryOf(kResources, &Resource::producerSort, building->build_sort_id);
  if (!resource) return;
  bringUpToDate(*building);
  Player& player = game.player();
  const int room = std::max(0, player.user.*resource->capacity - player.count(resource->goodsSort));
  const int amount = std::min(building->now_res_num, room);
  // Leaves behind what did not fit, as if it had been made since an earlier moment. With 1200 an
  // hour, 3000 waiting and room for 1800, the other 1200 are an hour's work, so ref_time is set
  // 3600 seconds back. When everything fits, it is set to now.
  building->ref_time = now() - toInt(ratio(building->now_res_num - amount, building->eff_num1) * kSecondsPerHour);

  // The client adds the amount itself as the icons arrive, so it is not pushed.
  game.sendChanges();
  player.gain({resource->goodsSort, 0, amount});
  player.markAllSent();
}

}  // namespace pelundo::standin
