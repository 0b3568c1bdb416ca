/*
 * Answers requests to use goods, to claim a share gift and to find where goods may be had. Using
 * goods spends them first; only if that succeeds do the effects follow, and the reply with the
 * spend's result comes last. Effects on the map change the player's city in the shared world state
 * and publish it again, while contents go to the player as gains. Share gifts are marked as
 * claimed in the kept share info, so that state decides whether a claim still pays.
 */
#include "app/constants/goods.h"

#include "protocol/117_exploration.h"
#include "protocol/127_bag.h"
#include "protocol/184_share.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "standin/world/exploration.h"
#include "standin/world/world.h"
#include "tables/item_config.h"
#include "tables/log_type_config.h"
#include "tables/map_res_config.h"
#include "tables/map_sort_config.h"

namespace pelundo::standin {
namespace {

constexpr int kCrateMetal = 5000;
constexpr int kChestMaterialKinds = 3;
constexpr int kChestMaterials = 5;
/// Where a blind jump may land: the open areas of the first galaxy.
constexpr int kJumpAreas[] = {2, 7, 8, 9};
/// A chart's cache lies this far from the base, in map units.
constexpr int kCacheOffset = 1800;

/// What one piece gives.
List<Amount> contentsOf(Game& game, const send_use_goods& request) {
  const auto item = item_config::find(request.goods_id);
  switch (item->Item_Sort_Id) {
    case ItemSort::GameMoneyBag: return {{GoodsSort::GameMoney, 0, item->Num}};
    case ItemSort::MetalBag: return {{GoodsSort::Metal, 0, item->Num}};
    case ItemSort::ParticleBag: return {{GoodsSort::Particle, 0, item->Num}};
    case ItemSort::Gift: return {{GoodsSort::Metal, 0, kCrateMetal}, {GoodsSort::Item, GoodsIdEum::BuildSpeedUp1, 2}};
    case ItemSort::GiftRandom:
      // The upper bound is exclusive, so the kind is 1, 2 or 3. It is drawn once per request: four
      // chests used together give 4 * 5 = 20 of a single kind.
      return {{GoodsSort::Material, game.random.range(1, kChestMaterialKinds + 1), kChestMaterials}};
    case ItemSort::ChooseGift: return {{request.my_goods_sort_id, request.my_goods_id, item->Num}};
    default: return {};
  }
}

void raiseShield(Game& game, int seconds) {
  World& world = game.state<World>();
  const MapObject city = world.myCity();
  // A running shield is lengthened, while a lapsed one counts from now. At time 1000 with 3600
  // seconds to add, a shield ending at 1600 then ends at 5200, and one that ended at 400 ends at
  // 4600.
  city->city_info->shield_time = std::max<int>(now(), city->city_info->shield_time) + seconds;
  world.publish(city);
}

/// A blind jump lands in another open area than the base's, and the base goes with it.
void jumpBase(Game& game) {
  proto_user_info& user = game.player().user;
  World& world = game.state<World>();
  const MapObject city = world.myCity();
  List<int> choices;
  for (const int area : kJumpAreas) {
    if (area != user.my_area_id) choices.push_back(area);
  }
  // The list is never empty: the four areas differ, so at least three remain once the player's own
  // is left out.
  user.my_area_id = choices[game.random.range(0, static_cast<int>(choices.size()))];
  if (!city) return;
  // The city is taken off the map while it still carries its old area, and published once it
  // carries the new one.
  world.remove(city);
  city->map_area_id = user.my_area_id;
  world.publish(city);
}

/// A chart shows a cache near the base, and the server tells of it at once.
void readChart(Game& game) {
  const proto_user_info& user = game.player().user;
  Exploration& exploration = game.state<Exploration>();
  exploration.hideTreasure(user.my_area_id, user.my_x + kCacheOffset, user.my_y - kCacheOffset);
  game.send(recv_get_map_treasure_info{.map_treasure_list = exploration.treasures});
}

void useGoods(Game& game, const send_use_goods& request) {
  // A request that names no sort (0) means an item.
  const int sort = request.goods_sort_id != 0 ? request.goods_sort_id : GoodsSort::Item;
  const int result = game.player().spend({{sort, request.goods_id, request.num}}, GetItemWayType::UseItem);
  if (result == 0 && sort == GoodsSort::Item) {
    const auto item = item_config::find(request.goods_id);
    if (item->Item_Sort_Id == ItemSort::Shield) raiseShield(game, item->Num * request.num);
    if (request.goods_id == GoodsIdEum::RandomMoveCity) jumpBase(game);
    if (request.goods_id == GoodsIdEum::Treasure) readChart(game);
    // Goods whose whole effect is a shield have no contents here, so the loop adds nothing for
    // them.
    for (const Amount& each : contentsOf(game, request)) {
      game.player().gain({each.sort, each.id, each.num * request.num}, GetItemWayType::UseItem);
    }
  }
  game.send(recv_use_goods{.result = result});
}

void claimShareGift(Game& game, const send_receive_share_goods& request) {
  const auto& gifts = game.kept<recv_get_share_info>().share_list;
  const auto gift = gifts.find([&](auto& each) { return each->need_num == request.need_num; });
  // The exchange tests and marks in one step, so a repeated claim gains nothing yet is still
  // answered.
  if (!std::exchange(gift->is_receive, true))
    game.player().gain(gift->goods_list, log_type_config_lib::receive_share_goods);
  game.send(recv_receive_share_goods{});
}

/// Looks for an object of the guild in the home area. A task's target is any raider.
void findSource(Game& game, const send_get_goods_x_y& request) {
  const auto& objects = game.state<World>().area(game.player().user.my_area_id).map_list;
  const auto found = objects.find([&](const MapObject& object) {
    const auto row = map_res_config::find(object->res_id);
    return row && object->sort_id == map_sort_config_lib::Foe &&
           (request.task_id > 0 || row->GuildId == request.guild_id);
  });
  // Coordinates of -1 tell that nothing was found; a hit is given by its area, id and sort
  // instead.
  if (!found) return game.send(recv_get_goods_x_y{.x = -1, .y = -1});
  game.send(recv_get_goods_x_y{.map_area_id = found->map_area_id, .id = found->id, .sort_id = found->sort_id});
}

const Rules kRules{useGoods, claimShareGift, findSource};

}  // namespace
}  // namespace pelundo::standin
