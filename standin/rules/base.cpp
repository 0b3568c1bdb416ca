// The player's base.

#include "protocol/103_buildings.h"
#include "standin/rules.h"
#include "tables/build_config.h"
#include "tables/build_up_config.h"

namespace pelundo::standin {
namespace {

constexpr int kFirstBuildingId = 3000;

RowRef<build_up_config> levelRow(int buildSortId, int level) {
  return build_up_config::findFirst([&](auto& row) { return row.Build_Sort_Id == buildSortId && row.Lv == level; });
}

/// Fills in what the tables say of a building of this `build_id` and `lv`.
void applyLevel(proto_build_info& building) {
  building.build_sort_id = build_config::find(building.build_id)->BuildSortId;
  building.max_hp = levelRow(building.build_sort_id, building.lv)->Hp;
  for (const auto& position : building.posi_list) position->now_hp = building.max_hp;

  const auto found = levelRow(building.build_sort_id, building.lv + 1);
  const build_up_config next = found ? *found : build_up_config();
  building.next_max_hp = next.Hp;
  building.next_need_time = next.NeedTime;
  building.need_game_money = next.NeedGameMoney;
  building.need_met = next.NeedMetal;
  building.need_par = next.NeedParticle;
}

struct Base {
  explicit Base(Game& game) : buildings(game.namedList<proto_build_info>("@buildings")) {
    for (const auto& building : buildings) {
      building->id = kFirstBuildingId + building->build_id;
      building->ref_time = now();
      if (building->posi_list.empty()) building->posi_list = {makeRef<proto_build_posi_info>()};
      applyLevel(*building);
    }
  }

  List<Ref<proto_build_info>> buildings;
};

void listBuildings(Game& game, const send_get_build_list&) {
  game.send(recv_get_build_list{.build_list = game.state<Base>().buildings});
}

const Rules kRules{listBuildings};

}  // namespace
}  // namespace pelundo::standin
