// Special production: flagships built point by point, five ways of adding points, and cases of offers for a while.

#include <algorithm>

#include "app/constants/goods.h"
#include "protocol/132_special_make.h"
#include "protocol/200_main.h"
#include "standin/goods.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "support/numbers.h"
#include "tables/log_type_config.h"
#include "tables/rig_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// Runs a workshop where flagships gather points in five ways until they can be built, and sells
// time-limited cases of offers. `workshopOf` fills the state at the first request, and every
// handler goes through it. Each ship holds its own copy of the five ways with its locks and
// counts; the workshop holds the account's entries, which count for a way marked `is_all`. The
// handlers check a request first, then take the payment, and only then change ships or offers, so
// a refusal leaves all as it was. A full ship is built by `makeSpecial` and starts again from
// nothing.
enum MakeSort { Blueprint = 1, Ruin = 2, Resources = 3, Materials = 4, Gems = 5 };

constexpr int kUnlockKey = 140;
constexpr int kKeysToUnlock = 2;
constexpr int kBlueprintPoints = 50;
constexpr int kRuinPoints = 50;
/// Resources: this much of any of the three buys `kResourcePoints` points.
constexpr int kResourcePrice = 1000;
// With a price of 1000 for 10 points, each 100 units of a resource are worth one point.
constexpr int kResourcePoints = 10;
// Serves twice: as the limit of the account's count and as the most that one part of a payment may
// hold.
constexpr int kGemsCap = 1000;
/// What each material gives, before the pack that doubles it.
constexpr std::pair<int, int> kMaterialPoints[] = {{1, 10}, {2, 20}, {3, 40}, {5, 60}, {4, 80}, {6, 120}};
// How often each single material may be used on a ship. It is no limit on points, although it
// fills the same `max_num` field as the point limits of the other ways.
constexpr int kMaterialsCap = 3;
/// The packs of the pay boxes are month cards of the activity window, which opens on the one a box stands for: the
/// monthly card (bought) doubles the materials' points, the admiral's card raises a limit, the fleet medal the odds.
constexpr int kMonthlyCard = 10;
constexpr int kAdmiralsCard = 11;
constexpr int kFleetMedal = 42;

using Sort = Ref<proto_rig_make_sort_info>;

// In a `multiple_pay_info`, `num` is the factor on the points; `addMakeNum` reads it for materials
// only.
Ref<proto_rig_make_sort_pay_game_info> pack(int id, bool isBought, int num) {
  return makeRef(proto_rig_make_sort_pay_game_info{.pay_game_id = id, .is_buy = isBought, .num = num});
}

// `num` has two meanings: in a price it is the amount needed, in the list of materials it counts
// the uses so far and starts at 0. `points` is what one use is worth.
Ref<proto_goods_info> goods(int sort, int id, int num, int points = 0) {
  auto made = makeGoods(sort, id, num);
  made->rig_make_num = points;
  return made;
}

/// The account's own entry of each way: what a payment gives, its odds and its packs, shared by every ship.
List<Sort> accountSorts() {
  List<Sort> sorts;
  sorts.push_back(makeRef(proto_rig_make_sort_info{.sort_id = Blueprint,
                                                   .max_num = 1000,
                                                   .add_num = kBlueprintPoints,
                                                   .limit_pay_info = pack(0, false, 1),
                                                   .multiple_pay_info = pack(0, false, 1)}));
  sorts.push_back(makeRef(proto_rig_make_sort_info{.sort_id = Ruin,
                                                   .max_num = 1000,
                                                   .add_num = kRuinPoints,
                                                   .limit_pay_info = pack(0, false, 1),
                                                   .multiple_pay_info = pack(0, false, 1)}));
  sorts.push_back(makeRef(proto_rig_make_sort_info{.sort_id = Resources,
                                                   .max_num = 400,
                                                   .add_num = kResourcePoints,
                                                   .need_num = kResourcePrice,
                                                   .limit_pay_info = pack(0, false, 1),
                                                   .multiple_pay_info = pack(0, false, 1)}));
  auto materials = makeRef(proto_rig_make_sort_info{.sort_id = Materials,
                                                    .max_num = kMaterialsCap,
                                                    .limit_pay_info = pack(kAdmiralsCard, false, 1),
                                                    .multiple_pay_info = pack(kMonthlyCard, true, 2)});
  for (const auto& [id, points] : kMaterialPoints) {
    materials->need_list.push_back(goods(GoodsSort::Material, id, 0, points));
  }
  sorts.push_back(materials);
  // The only way with `is_all`, so its count is shared by all ships. The three chances add up to 1
  // and give 1.38 times the points on average: 0.7 + 2 * 0.22 + 3 * 0.08.
  sorts.push_back(makeRef(
      proto_rig_make_sort_info{.sort_id = Gems,
                               .now_num = 0,
                               .max_num = kGemsCap,
                               .add_num = 1,
                               .is_all = true,
                               .pro_list = {makeRef(proto_rig_make_pro{1, 0.7F}), makeRef(proto_rig_make_pro{2, 0.22F}),
                                            makeRef(proto_rig_make_pro{3, 0.08F})},
                               .limit_pay_info = pack(kAdmiralsCard, false, 1),
                               .multiple_pay_info = pack(kFleetMedal, false, 1)}));
  return sorts;
}

/// A ship's own progress in each way; the locked ones wait for a key.
Ref<proto_rig_make_special_info> project(int rigId, int points, int most, std::initializer_list<int> open,
                                         std::initializer_list<std::pair<int, int>> progress = {}) {
  auto ship = makeRef(proto_rig_make_special_info{.rig_info = makeShip(rigId), .now_num = points, .max_num = most});
  ship->lock_need_list = {goods(GoodsSort::Material, kUnlockKey, kKeysToUnlock)};
  for (const Sort& shared : accountSorts()) {
    // Each ship gets entries of its own, because locks and counts are written to them later.
    auto own = makeRef(*shared);
    // A way is locked unless the caller names it in `open`; an empty list locks all five.
    own->is_lock = std::ranges::find(open, own->sort_id) == open.end();
    own->now_num = 0;
    // The list is built anew for each ship: a blueprint way asks for the blueprint that the ship's
    // table row names, and the materials get fresh entries, so that their uses are counted ship by
    // ship.
    own->need_list = {};
    if (own->sort_id == Blueprint) {
      own->need_list = {goods(GoodsSort::Material, rig_config::GetObj(rigId)->MakeMatId1, 1)};
    }
    if (own->sort_id == Materials) {
      for (const auto& each : shared->need_list) {
        own->need_list.push_back(goods(GoodsSort::Material, each->goods_id, 0, each->rig_make_num));
      }
    }
    // A way that `progress` does not name stays at 0.
    for (const auto& [sort, num] : progress) {
      if (sort == own->sort_id) own->now_num = num;
    }
    ship->sort_list.push_back(own);
  }
  return ship;
}

Ref<proto_shop_info> offer(int id, int sort, int goodsId, int num, int price, float rebate) {
  return makeRef(proto_shop_info{.goods_info = makeGoods(sort, goodsId, num),
                                 .num = num,
                                 .id = id,
                                 .price_goods_sort = GoodsSort::Money,
                                 .price = price,
                                 .rebate = rebate});
}

// Gives null when the ship has no such way; the entry found is the ship's own, not the account's.
Sort sortOf(const Ref<proto_rig_make_special_info>& ship, int sortId) {
  return ship->sort_list.find([&](auto& sort) { return sort->sort_id == sortId; });
}

struct FlagshipWorkshop {
  List<Ref<proto_rig_make_special_info>> ships;
  List<Sort> sorts;
  List<Ref<proto_special_shop>> cases;
  bool isSetUp = false;
};

FlagshipWorkshop& workshopOf(Game& game) {
  FlagshipWorkshop& shop = game.state<FlagshipWorkshop>();
  // `exchange` sets the flag and returns its old value, so the setup below runs at the first call
  // only and later calls keep the progress made since.
  if (std::exchange(shop.isSetUp, true)) return shop;
  shop.ships = {
      project(1401, 1240, 2000, {Blueprint, Resources, Materials, Gems},
              {{Blueprint, 300}, {Resources, 170}, {Materials, 20}}),
      project(1501, 380, 2400, {Ruin, Gems}, {{Ruin, 250}}),
      project(1601, 0, 3000, {}),
      project(1301, 1600, 1600, {Blueprint, Gems}, {{Blueprint, 1000}}),
  };
  // The last ship, its ways all open, needs no key; the first has used its light alloy as often as it may.
  shop.ships.back()->lock_need_list.clear();
  // Material 1 is first in the list. With 3 uses it is at its limit, and `addMakeNum` refuses a
  // further one.
  sortOf(shop.ships.front(), Materials)->need_list.front()->num = kMaterialsCap;
  shop.sorts = accountSorts();
  // The end times count from the first request to the workshop: the first case lasts 2 hours and
  // 14 minutes, the second 45 seconds, the third 26 hours.
  shop.cases = {
      makeRef(proto_special_shop{.id = 1,
                                 .shop_time = now() + 2 * 3600 + 14 * 60,
                                 .shop_list = {offer(11, GoodsSort::Material, kUnlockKey, 4, 300, 0.6F),
                                               offer(12, GoodsSort::Material, 114, 10, 980, 0.7F)}}),
      makeRef(proto_special_shop{.id = 2,
                                 .shop_time = now() + 45,
                                 .shop_list = {offer(21, GoodsSort::Material, 5, 20, 450, 0.5F),
                                               offer(22, GoodsSort::Material, 6, 5, 600, 0.75F)}}),
      makeRef(proto_special_shop{
          .id = 3, .shop_time = now() + 26 * 3600, .shop_list = {offer(31, GoodsSort::Material, 115, 15, 1280, 0.8F)}}),
  };
  return shop;
}

Ref<proto_rig_make_special_info> shipOf(FlagshipWorkshop& shop, int rigSortId) {
  return shop.ships.find([&](auto& ship) { return ship->rig_info->rig_sort_id == rigSortId; });
}

void sendState(Game& game, const send_get_rig_make_special_info& = {}) {
  FlagshipWorkshop& shop = workshopOf(game);
  // Cases that have run out are dropped only when the state is sent, so `buyOffer` has to check
  // the time by itself.
  shop.cases.removeIf([](auto& each) { return each->shop_time <= now(); });
  game.send(recv_get_rig_make_special_info{.make_list = shop.ships, .sort_list = shop.sorts, .shop_list = shop.cases});
}

/// Points go to the ship, and to the way's own count: the account's for a shared way.
int addPoints(FlagshipWorkshop& shop, const Ref<proto_rig_make_special_info>& ship, const Sort& sort, int points) {
  const Sort shared = shop.sorts.find([&](auto& each) { return each->sort_id == sort->sort_id; });
  // From here on the limit and the count are those of the account for a shared way, and those of
  // the ship for any other.
  const Sort counted = sort->is_all ? shared : sort;
  // The tighter limit wins. A ship at 380 of 2400 has room for 2020, but with the way at 900 of
  // 1000 only 100 of 300 points are given. The ship must not be over its maximum, or the bounds of
  // `clamp` would be reversed.
  const int room = std::min(ship->max_num - ship->now_num, std::max(counted->max_num - counted->now_num, 0));
  const int given = std::clamp(points, 0, room);
  ship->now_num += given;
  counted->now_num += given;
  // The ship's entry repeats the account's count, so that the ship sent in the reply shows it.
  if (sort->is_all) sort->now_num = counted->now_num;
  return given;
}

void addMakeNum(Game& game, const send_add_make_special_num& request) {
  FlagshipWorkshop& shop = workshopOf(game);
  recv_add_make_special_num reply{.make_sort_id = request.make_sort_id, .multiple = 1};
  const auto ship = shipOf(shop, request.rig_sort_id);
  const Sort sort = ship ? sortOf(ship, request.make_sort_id) : Sort{};
  const auto refuse = [&](int result) {
    reply.result = result;
    game.send(reply);
  };
  // An unknown ship gives a null `sort`, so this one test covers a missing ship, a missing way, a
  // locked way and an empty payment.
  if (!sort || sort->is_lock || request.goods_list.empty()) return refuse(text::BadRequest);
  if (ship->now_num >= ship->max_num) return refuse(text::BadRequest);

  List<Amount> price;
  int points = 0;
  for (const auto& part : request.goods_list) {
    price.push_back({part->goods_sort_id, part->goods_id, part->num});
    switch (sort->sort_id) {
      case Blueprint: points += kBlueprintPoints * part->num; break;
      // Whole hundreds count: 250 units give 2 points.
      case Resources: points += part->num / (kResourcePrice / kResourcePoints); break;
      case Materials: {
        const auto listed = sort->need_list.find([&](auto& each) { return each->goods_id == part->goods_id; });
        // Each part must be a single unit of a material on the ship's list that has uses left.
        if (!listed || listed->num >= sort->max_num || part->num != 1) return refuse(text::BadRequest);
        // This search finds an entry whenever the one above did, because the ship's list was made
        // from the same table.
        const auto worth = std::ranges::find(kMaterialPoints, part->goods_id, &std::pair<int, int>::first);
        // The pack's factor is 2, so material 3, worth 40, gives 80 points.
        points += worth->second * sort->multiple_pay_info->num;
        break;
      }
      case Gems:
        if (part->goods_sort_id != GoodsSort::Money || part->num % 100 != 0 || part->num > kGemsCap) {
          return refuse(text::BadRequest);
        }
        points += part->num * sort->add_num;
        break;
      // A ruin way ends here too: its points cannot be bought by this request.
      default: return refuse(text::BadRequest);
    }
  }
  // All parts have been checked by now, and no count has changed yet, so a failed payment can
  // simply be refused.
  if (const int result = game.player().spend(price, log_type_config_lib::add_make_special_num)) return refuse(result);
  if (sort->sort_id == Gems) {
    float roll = game.random.range(0.0F, 1.0F);
    for (const auto& chance : sort->pro_list) {
      // Set before the test, so the last entry holds even if rounding leaves the roll just above
      // zero. A roll of 0.75 is 0.05 after the first chance and below zero after the second: the
      // points are doubled.
      reply.multiple = chance->multiple;
      if ((roll -= chance->pro) < 0) break;
    }
    // The points are multiplied before `addPoints` cuts them to the room left, so a lucky roll
    // cannot pass the limits.
    points *= reply.multiple;
  }
  if (sort->sort_id == Materials) {
    for (const auto& part : request.goods_list) {
      ++sort->need_list.find([&](auto& each) { return each->goods_id == part->goods_id; })->num;
    }
    // `addPoints` would take the limit of 3 uses for a limit of points, so materials are cut only
    // by the ship's own room: at 1990 of 2000, 40 points give 10.
    reply.add_num = std::min(points, ship->max_num - ship->now_num);
    sort->now_num += reply.add_num;
    ship->now_num += reply.add_num;
  } else {
    reply.add_num = addPoints(shop, ship, sort, points);
  }
  reply.ref_make_info = ship;
  // A shared way also sends the account's entry, whose count has changed for every ship.
  if (sort->is_all) reply.sort_info = shop.sorts.find([&](auto& each) { return each->sort_id == sort->sort_id; });
  game.send(reply);
}

/// The server picks which locked way the key opens: the first, from blueprints to gems.
void unlockSort(Game& game, const send_rig_make_sort_unlock& request) {
  FlagshipWorkshop& shop = workshopOf(game);
  recv_rig_make_sort_unlock reply;
  const auto ship = shipOf(shop, request.rig_sort_id);
  // The list keeps the order in which `accountSorts` builds it, so the first match is the way the
  // key opens. It is null when the ship is unknown or has nothing locked.
  const Sort locked = ship ? ship->sort_list.find([](auto& sort) { return sort->is_lock; }) : Sort{};
  if (!locked) {
    reply.result = text::BadRequest;
    return game.send(reply);
  }
  if (const int result = game.player().spend({{GoodsSort::Material, kUnlockKey, kKeysToUnlock}},
                                             log_type_config_lib::rig_make_unlock)) {
    reply.result = result;
    return game.send(reply);
  }
  locked->is_lock = false;
  reply.ref_make_info = ship;
  reply.sort_id = locked->sort_id;
  game.send(reply);
}

/// The ship is built and starts over: its points and own counts go back to nothing.
void makeSpecial(Game& game, const send_rig_make_special& request) {
  FlagshipWorkshop& shop = workshopOf(game);
  const auto ship = shipOf(shop, request.rig_sort_id);
  if (!ship || ship->now_num < ship->max_num) return game.send(recv_rig_make_special{.result = text::BadRequest});
  game.player().gain({GoodsSort::Rig, ship->rig_info->rig_id, 1}, log_type_config_lib::rig_make_special);
  ship->now_num = 0;
  for (const Sort& sort : ship->sort_list) {
    // The count of a shared way belongs to the account and outlasts the ship.
    if (!sort->is_all) sort->now_num = 0;
  }
  game.send(recv_goods_list_message{.goods_list = {makeGoods(GoodsSort::Rig, ship->rig_info->rig_id, 1)}});
  game.send(recv_rig_make_special{.ref_make_info = ship});
}

/// A case's offers are sold once each, for a while, as the activities' once-only offers are.
constexpr int kOfferReason = log_type_config_lib::buy_shop_once;

void buyOffer(Game& game, const send_special_buy_shop& request) {
  FlagshipWorkshop& shop = workshopOf(game);
  recv_special_buy_shop reply{.id_num = request.id_num, .id = request.id};
  // A case may have run out since the state was last sent; then it is refused here although it is
  // still in the list.
  const auto box = shop.cases.find([&](auto& each) { return each->id == request.id_num && each->shop_time > now(); });
  const auto bought = box ? box->shop_list.find([&](auto& each) { return each->id == request.id; }) : nullptr;
  if (!bought || bought->isbuy) {
    reply.result = text::BadRequest;
    return game.send(reply);
  }
  if (const int result = game.player().spend({{GoodsSort::Money, 0, bought->price}}, kOfferReason)) {
    reply.result = result;
    return game.send(reply);
  }
  // The mark is set on the kept offer, so the next state shows it as sold and a second purchase is
  // refused above.
  bought->isbuy = true;
  game.player().gain({bought->goods_info->goods_sort_id, bought->goods_info->goods_id, bought->num}, kOfferReason);
  game.send(reply);
}

const Rules kRules{sendState, addMakeNum, unlockSort, makeSpecial, buyOffer};

}  // namespace
}  // namespace pelundo::standin
