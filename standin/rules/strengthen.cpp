// The shipyard: the player's ships, raising their modules and rank, scrapping and recasting them.

#include "app/constants/goods.h"
#include "protocol/115_ships.h"
#include "protocol/proto_hero_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/equip_config.h"
#include "tables/log_type_config.h"
#include "tables/rig_config.h"
#include "tables/rig_sort_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// Changes the player's ships in place and tells the client of the result. Raising, promoting and
// recasting follow one path: find the ship, check the rules, spend the price, alter the modules or
// rank, refit the ship, push it to the client and then send the reply. A refusal is sent as the
// result of the reply before anything on the ship changes. Scrapping instead pays out, releases
// the captains and removes the ship, so it has nothing to refit or push.
constexpr int kMostShips = 60;
/// The highest level that equipment reaches here.
constexpr int kTopEquipLv = 45;
constexpr int kTopSkillLv = 18;
/// Quick upgrades stop after this many levels, if metal or materials do not stop them first.
constexpr int kMostQuickLevels = 10;
constexpr int kMostMultiple = 5;

void pushShip(Game& game, const Ref<proto_rig_info>& ship) {
  game.send(recv_ref_rig_info{.rig_list = {game.player().withCaptain(ship)}});
}

// A captain counts as busy when assigned to this ship with a state other than 0. An idle captain
// does not hold the ship back.
bool hasBusyCaptain(const Player& player, const proto_rig_info& ship) {
  return player.captains.any([&](auto& each) { return each->user_rig_id == ship.user_rig_id && each->state != 0; });
}

// The ship's rank limits its modules until the fixed top takes over. At rank 3 a module with a
// skill stops at 6 and another at 15; at rank 10 the tops of 18 and 45 apply instead of 20 and 50.
int capOf(const proto_goods_info& fitted, int shipRank) {
  return fitted.skill_id > 0 ? std::min(2 * shipRank, kTopSkillLv) : std::min(5 * shipRank, kTopEquipLv);
}

/// One level more, paid for; 0 or the refusal.
int raiseOnce(Player& player, const proto_rig_info& ship, proto_goods_info& fitted) {
  const auto row = equip_config::find(fitted.goods_id);
  // Levels of one module are separate table rows joined by ParentEquipId, so raising a level means
  // moving to another row.
  const auto next = equip_config::findFirst(
      [&](auto& other) { return other.ParentEquipId == row->ParentEquipId && other.Lv == row->Lv + 1; });
  // One refusal covers three cases: no higher row exists, the module needs a higher ship rank than
  // this one has, or its level is at the cap.
  if (!next || fitted.rig_rank > ship.rig_rank || fitted.lv >= capOf(fitted, ship.rig_rank)) {
    return text::ShipRankTooLow;
  }
  List<Amount> price{{GoodsSort::Metal, 0, fitted.up_game_money}};
  if (fitted.up_mat_info)
    price.push_back({GoodsSort::Material, fitted.up_mat_info->goods_id, fitted.up_mat_info->need_num});
  if (const int refusal = player.spend(price, log_type_config_lib::UpUserRigEquip)) return refusal;
  // The assignment below overwrites the whole module, so its slot and the rank that unlocks it are
  // kept aside and put back.
  const int position = fitted.position;
  const int unlocksAt = fitted.rig_rank;
  fitted = *makeGoods(GoodsSort::Equip, next->Id, 1);
  fitted.position = position;
  fitted.rig_rank = unlocksAt;
  // Comes after the overwrite, as it has to work on the new level; the next round of a quick
  // upgrade reads its price from this module.
  priceNextLevel(fitted);
  return 0;
}

void listShips(Game& game, const send_get_user_rig_list&) {
  recv_get_user_rig_list reply{.max_rig_num = kMostShips, .max_equip_lv = kTopEquipLv};
  for (const auto& ship : game.player().ships) reply.rig_list.push_back(game.player().withCaptain(ship));
  game.send(reply);
}

void raiseModule(Game& game, const send_up_user_rig_equip& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  // Stays null both for an unknown ship and for a position that holds no module, so a single check
  // covers the two.
  const auto fitted =
      ship ? ship->base_info->equip_list.find([&](auto& each) { return each->position == request.posi; }) : nullptr;
  if (!fitted) return game.send(recv_up_user_rig_equip{text::BadRequest});
  int raised = 0;
  int refusal = 0;
  // Runs at least once, then goes on only for a quick upgrade, until a refusal or ten levels.
  do {
    refusal = raiseOnce(player, *ship, *fitted);
    if (refusal == 0) ++raised;
  } while (request.is_auto && refusal == 0 && raised < kMostQuickLevels);
  // A refusal is reported only if no level was gained. If three levels succeed and the fourth
  // cannot be paid, the reply is a plain success.
  if (raised == 0) return game.send(recv_up_user_rig_equip{refusal});
  // One refit after the loop serves all the levels raised.
  refit(*ship);
  pushShip(game, ship);
  game.send(recv_up_user_rig_equip{});
}

void promote(Game& game, const send_up_rig_rank& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  if (!ship) return game.send(recv_up_rig_rank{text::BadRequest});
  // The next rank is a row of its own with the same RigSortId, so promotion changes the rig id
  // along with the rank.
  const auto next = rig_config::findFirst(
      [&](auto& row) { return row.RigSortId == ship->rig_sort_id && row.Rank == ship->rig_rank + 1; });
  // Even where a higher row exists, the rank may not pass the player's civilization_max_rank.
  if (!next || ship->rig_rank >= player.user.civilization_max_rank)
    return game.send(recv_up_rig_rank{text::ShipRankTooLow});
  if (hasBusyCaptain(player, *ship)) return game.send(recv_up_rig_rank{text::CaptainNotFree});
  List<Amount> price{{GoodsSort::GameMoney, 0, ship->up_game_money}};
  for (const auto& material : ship->mat_list)
    price.push_back({material->goods_sort_id, material->goods_id, material->num});
  // Payment is the last check, so a ship held back by its rank or a busy captain costs nothing.
  if (const int refusal = player.spend(price, log_type_config_lib::UpRigRank))
    return game.send(recv_up_rig_rank{refusal});
  // Id and rank are set before refit, so that it works on the promoted ship.
  ship->rig_id = next->Id;
  ship->rig_rank = next->Rank;
  refit(*ship);
  pushShip(game, ship);
  game.send(recv_up_rig_rank{});
}

/// Pays out what the ship returns, by a multiple of one to five, and takes it from the hangar.
void scrap(Game& game, const send_rig_cabin_ui_out& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  if (!ship) return game.send(recv_rig_cabin_ui_out{.result = text::BadRequest});
  if (hasBusyCaptain(player, *ship)) return game.send(recv_rig_cabin_ui_out{.result = text::CaptainNotFree});
  if (rig_sort_config::GetObj(ship->rig_sort_id)->IsSpecialLimit) {
    return game.send(recv_rig_cabin_ui_out{.result = text::BadRequest});
  }
  // Drawn once for the whole ship, so every kind of goods returned has the same factor: with 3, a
  // return of 200 pays 600. The reply carries it as dou_num.
  const int multiple = game.random.range(1, kMostMultiple);
  // The window turns its wheel and announces the return itself: the reason of scrapping keeps the client from doing so
  // again.
  for (const auto& goods : ship->dec_goods_list) {
    player.gain({goods->goods_sort_id, goods->goods_id, goods->num * multiple}, log_type_config_lib::Decompose);
  }
  // Captains are released before the ship goes; otherwise they would still point to a ship that is
  // no longer in the list.
  for (const auto& captain : player.captains) {
    if (captain->user_rig_id == ship->user_rig_id) captain->user_rig_id = 0;
  }
  player.ships.remove(ship);
  game.send(recv_rig_cabin_ui_out{.dou_num = multiple, .user_rig_id = request.user_rig_id});
}

/// The modules start again at their first levels, and what they cost comes back.
void recast(Game& game, const send_rig_recasting& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  if (!ship) return game.send(recv_rig_recasting{.result = text::BadRequest});
  // The recasting fee must go through before any goods are returned or modules reset.
  if (const int refusal = player.spend({{GoodsSort::Money, 0, ship->recast_money}})) {
    return game.send(recv_rig_recasting{.result = refusal});
  }
  // As with scrapping, the window announces what comes back.
  player.gain(ship->recast_goods_list, log_type_config_lib::rig_recasting);
  // Taken by reference, because each list entry is replaced by a new module rather than
  // overwritten in place.
  for (auto& fitted : ship->base_info->equip_list) {
    const auto row = equip_config::find(fitted->goods_id);
    // Takes the first row found for the module's family, so the table has to list the lowest level
    // first.
    const auto first = equip_config::findFirst([&](auto& other) { return other.ParentEquipId == row->ParentEquipId; });
    // Slot and unlocking rank belong to the ship's layout, not to the level, and so carry over to
    // the new module.
    const int position = fitted->position;
    const int unlocksAt = fitted->rig_rank;
    fitted = makeGoods(GoodsSort::Equip, first->Id, 1);
    fitted->position = position;
    fitted->rig_rank = unlocksAt;
    priceNextLevel(*fitted);
  }
  refit(*ship);
  pushShip(game, ship);
  game.send(recv_rig_recasting{.user_rig_id = request.user_rig_id});
}

const Rules kRules{listShips, raiseModule, promote, scrap, recast};

}  // namespace
}  // namespace pelundo::standin
