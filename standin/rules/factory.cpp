// The shipyard's factory: every ship that can be built, what one costs, and the building of one.

#include <algorithm>

#include "app/constants/goods.h"
#include "protocol/107_factory.h"
#include "protocol/200_main.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

/// The hangar's size, as the shipyard's list tells it.
constexpr int kMostShips = 60;
constexpr int kCreditsPerType = 8000;
constexpr int kMetalPerType = 12000;
/// The factory level that each type of ship needs, from frigates to flagships.
constexpr int kFactoryLevelOfType[] = {0, 1, 3, 5, 7, 9};

int typeOf(const rig_config& row) { return std::clamp(row.RigTypeId, 1, 5); }

/// The first rank of a ship class, as the factory builds it, with what one costs and how many the player has.
Ref<proto_rig_info> offerOf(Game& game, const rig_config& row) {
  auto ship = makeShip(row.Id);
  const int type = typeOf(row);
  ship->have_num = game.player().ships.filter([&](auto& each) { return each->rig_sort_id == row.RigSortId; }).size();
  ship->build_lv = kFactoryLevelOfType[type];
  ship->make_game_money = kCreditsPerType * type;
  ship->make_metal = kMetalPerType * type;
  ship->make_particle = 0;
  ship->mat_list = {makeRef(
      proto_drop_goods_info{.goods_id = row.MakeMatId1, .goods_sort_id = GoodsSort::Material, .num = row.MakeMatNum1})};
  return ship;
}

List<RowRef<rig_config>> buildable() {
  return rig_config::findAll(
      [](auto& row) { return row.Rank == 1 && rig_sort_config::GetObj(row.RigSortId)->IsAllowMake; });
}

void sendList(Game& game, const send_get_make_list&) {
  recv_get_make_list reply{.now_rig_num = static_cast<int>(game.player().ships.size()), .max_rig_num = kMostShips};
  for (const auto& row : buildable()) {
    const auto offer = offerOf(game, *row);
    reply.rig_list.push_back(makeRef(proto_make_rig_info{.min_rig = offer, .max_rig = offer}));
  }
  game.send(reply);
}

void refuse(Game& game, int result) { game.send(recv_show_message{.result = result}); }

/// The reply names a captain without a ship who may board the new one: one of the ship's own type.
void makeRig(Game& game, const send_make_rig& request) {
  Player& player = game.player();
  const auto row = rig_config::find(request.rig_id);
  if (!row || row->Rank != 1) return refuse(game, text::BadRequest);
  if (static_cast<int>(player.ships.size()) >= kMostShips) return refuse(game, text::HangarFull);
  const auto offer = offerOf(game, *row);
  const int result = player.spend({{GoodsSort::GameMoney, 0, offer->make_game_money},
                                   {GoodsSort::Metal, 0, offer->make_metal},
                                   {GoodsSort::Material, row->MakeMatId1, row->MakeMatNum1}});
  if (result != 0) return refuse(game, result);
  player.gain({GoodsSort::Rig, row->Id, 1}, log_type_config_lib::Make);
  const auto idle = player.captains.find(
      [&](auto& captain) { return captain->user_rig_id == 0 && captain->rig_type_id == row->RigTypeId; });
  game.send(recv_make_rig{.rig_id = row->Id,
                          .have_num = offer->have_num + 1,
                          .now_rig_num = static_cast<int>(player.ships.size()),
                          .user_hero_id = idle ? idle->user_hero_id : 0});
}

const Rules kRules{sendList, makeRig};

}  // namespace
}  // namespace pelundo::standin
