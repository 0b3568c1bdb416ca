#include "standin/world/exploration.h"

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "standin/game.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"

namespace pelundo::standin {
namespace {

constexpr int kExplorationsToFinish = 3;
constexpr int kTreasureId = 9001;
/// The areas open to explorers from the start, and the one whose unlock tasks are done.
constexpr int kOpenAreas[] = {2, 7};
constexpr int kClaimableArea = 8;
/// Unlock tasks of the task table: wreckage to collect, and power to reach. The power asked lies below the player's
/// for the area whose tasks are done and above it elsewhere, since that task counts the player's power as it stands.
struct UnlockTask {
  int taskId;
  int sortId;
  int need;
  int needWhenDone;
};
constexpr int kPowerTaskSort = 53;
constexpr UnlockTask kUnlockTasks[] = {{2001, 13, 5, 5}, {3001, kPowerTaskSort, 80000, 40000}};

bool isExplorable(const map_area_config& row) {
  return row.Civilization_Lv == 0 && row.Area_Sort != AreaSort::NewGuide && row.Area_Sort != AreaSort::Exile &&
         row.Area_Sort != AreaSort::Active;
}

Ref<proto_goods_info> goods(int sort, int id, int num) {
  return makeRef(proto_goods_info{.goods_id = id, .goods_sort_id = sort, .num = num});
}

/// The planets of an area in the stages that a player meets: the first two half explored, one of them with a gift,
/// the third explored to the end and waiting for its reward, the fourth under exploration.
List<Ref<proto_explore_planet_info>> planetsOf(int areaId, bool isOpen) {
  List<Ref<proto_explore_planet_info>> planets;
  int index = 0;
  for (const auto row : planet_config::GetList()) {
    if (row->Map_Area_Id != areaId || row->Map_Sort_Id != MapItemSort::SmallPlanet) continue;
    auto planet = makeRef(proto_explore_planet_info{.max_num = kExplorationsToFinish,
                                                    .planet_id = row->Id,
                                                    .power = 12000 + 4000 * index,
                                                    .power_max = 40000,
                                                    .time = 600 + 300 * index});
    if (isOpen) {
      planet->now_num = index == 2 ? kExplorationsToFinish : index % 2 + 1;
      planet->is_have = index == 1;
      if (index == 3) {
        planet->mission_type = MissionType::Exploration;
        planet->last_time = 40;
      }
    }
    planets.push_back(planet);
    ++index;
  }
  return planets;
}

}  // namespace

Exploration::Exploration(Game& game) {
  const int power = game.player().user.fire_power;
  for (const auto row : map_area_config::GetList()) {
    if (!isExplorable(*row)) continue;
    const bool isOpen = std::ranges::find(kOpenAreas, row->Id) != std::end(kOpenAreas);
    auto area = makeRef(proto_explore_area_info{.area_id = row->Id, .is_unlock = isOpen});
    for (const UnlockTask& task : kUnlockTasks) {
      const bool isDone = row->Id == kClaimableArea;
      const int need = isDone ? task.needWhenDone : task.need;
      const int done = task.sortId == kPowerTaskSort ? power : isDone ? need : need / 2;
      area->unlock_task_list.push_back(makeRef(proto_task_info{.now_num = done,
                                                               .need_num = need,
                                                               .is_finish = done >= need,
                                                               .task_id = task.taskId,
                                                               .task_sort_id = task.sortId}));
    }
    area->unlock_goods_list = {goods(GoodsSort::GameMoney, 0, 50000), goods(GoodsSort::Item, 239, 1)};
    area->goods_list = {goods(GoodsSort::Metal, 0, 80000), goods(GoodsSort::Item, 240, 1),
                        goods(GoodsSort::Item, 241, 1)};
    area->explore_info_list = planetsOf(row->Id, isOpen);
    areas.push_back(area);
  }
}

Ref<proto_explore_area_info> Exploration::area(int areaId) const {
  return areas.find([&](const auto& each) { return each->area_id == areaId; });
}

Ref<proto_explore_area_info> Exploration::areaOfPlanet(int planetId) const {
  return areas.find([&](const auto& each) {
    return each->explore_info_list.any([&](const auto& planet) { return planet->planet_id == planetId; });
  });
}

Ref<proto_explore_planet_info> Exploration::planet(int planetId) const {
  const auto holder = areaOfPlanet(planetId);
  return holder ? holder->explore_info_list.find([&](const auto& each) { return each->planet_id == planetId; })
                : nullptr;
}

int Exploration::stateOf(int areaId) const {
  const auto found = area(areaId);
  if (!found) return 0;
  if (!found->is_unlock) return 0;
  const bool isDone = found->is_receive && !found->explore_info_list.any([](const auto& planet) {
    return planet->now_num < planet->max_num || !planet->is_receive;
  });
  return isDone ? 2 : 1;
}

Ref<proto_area_x_y_info> Exploration::hideTreasure(int areaId, int x, int y) {
  treasures = {makeRef(proto_area_x_y_info{.map_area_id = areaId, .x = x, .y = y, .id = kTreasureId})};
  return treasures.front();
}

}  // namespace pelundo::standin
