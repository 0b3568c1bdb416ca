// Cores: made and raised in the core workshop, fitted to ships in the shipyard, and their lines rerolled.

#include <algorithm>

#include "app/constants/goods.h"
#include "protocol/115_ships.h"
#include "protocol/177_cores.h"
#include "protocol/proto_baptize_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_magic_info.h"
#include "protocol/proto_master_info.h"
#include "protocol/proto_rig_num_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/log_type_config.h"
#include "tables/magic_config.h"
#include "tables/magic_master_config.h"
#include "tables/magic_up_config.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// Answers requests about cores from one list of core records in the game's state. A core aboard a
// ship is the same record that the ship points to, so a raise or a reroll reaches both, while
// fitting must keep the links on either side in step. Raising and rerolling check, then pay, then
// alter the record. A reroll takes two requests: the first leaves new lines pending, and the
// second keeps or drops them before another can start.
constexpr int kMasterExpPerLevel = 500;
constexpr int kNoFurtherBound = 99999999;
constexpr int kMasterExpPerWash = 35;
/// The level of the workshop, which caps the cores' levels.
constexpr int kWorkshopLevel = 12;
/// The cores that the player has made, besides those aboard ships: their levels.
constexpr std::pair<int, int> kSpareCores[] = {{4, 7}, {5, 0}, {6, 0}};

/// Every core of the player, made or not. Those aboard ships are the ships' own records.
struct Workshop {
  explicit Workshop(Game& game) {
    for (const auto& row : magic_config::GetList()) {
      const auto fitted = game.player().ships.find(
          [&](auto& ship) { return ship->magic_info && ship->magic_info->magic_id == row->MagicId; });
      if (fitted) {
        // The ship's own record goes in, not a copy, since fitting later finds a core's ship by
        // comparing these references.
        cores.push_back(fitted->magic_info);
        continue;
      }
      // Core 4 starts at level 7 this way; an id that the table doesn't hold starts at 0.
      const auto spare = std::ranges::find(kSpareCores, row->MagicId, &std::pair<int, int>::first);
      cores.push_back(makeCore(row->MagicId, spare == std::end(kSpareCores) ? 0 : spare->second));
    }
  }

  Ref<proto_magic_info> find(int magicId) const {
    return cores.find([&](auto& core) { return core->magic_id == magicId; });
  }

  List<Ref<proto_magic_info>> cores;
};

// A core not yet made has no current-level record and counts as level 0, so that raising it gives
// level 1.
int levelOf(const proto_magic_info& core) { return core.now_magic_info ? core.now_magic_info->lv : 0; }

bool fits(const proto_magic_info& core, int rigTypeId) { return core.rig_type_id_list.contains(rigTypeId); }

// Gives each row a band of 500 points from its Lv: an Lv of 3 runs from 1000 to 1500. The highest
// Lv, whose band gets the huge upper bound, is sought in a pass of its own, so the rows may stand
// in any order.
List<Ref<proto_master_info>> masterLevels() {
  List<Ref<proto_master_info>> levels;
  int top = 0;
  for (const auto& row : magic_master_config::GetList()) top = std::max(top, row->Lv);
  for (const auto& row : magic_master_config::GetList()) {
    levels.push_back(
        makeRef(proto_master_info{.lv = row->Id,
                                  .min_exp = (row->Lv - 1) * kMasterExpPerLevel,
                                  .max_exp = row->Lv == top ? kNoFurtherBound : row->Lv * kMasterExpPerLevel}));
  }
  return levels;
}

void pushCore(Game& game, const Ref<proto_magic_info>& core) { game.send(recv_ref_magic_info{.magic_info = core}); }

void pushShips(Game& game, const List<Ref<proto_rig_info>>& ships) {
  recv_ref_rig_info push;
  for (const auto& ship : ships) push.rig_list.push_back(game.player().withCaptain(ship));
  game.send(push);
}

void listCoresOfType(Game& game, const send_get_rig_magic_list& request) {
  recv_get_rig_magic_list reply;
  for (const auto& core : game.state<Workshop>().cores) {
    if (fits(*core, request.rig_type_id)) reply.magic_list.push_back(core);
  }
  game.send(reply);
}

void checkCores(Game& game, const send_check_equip_magic& request) {
  // A core counts here only if it is made, sits aboard no ship and suits the asked type.
  const bool isSpare = game.state<Workshop>().cores.any(
      [&](auto& core) { return core->now_magic_info && !core->rig_info && fits(*core, request.rig_type_id); });
  game.send(recv_check_equip_magic{.is_equip = isSpare});
}

/// Fits a core, taking it from the ship that had it; a core of 0 takes the ship's own off.
void fitToShip(Game& game, const send_rig_equip_magic& request) {
  Player& player = game.player();
  const auto ship = player.ship(request.user_rig_id);
  if (!ship) return game.send(recv_rig_equip_magic{text::BadRequest});
  // A captain aboard whose state isn't 0 blocks any change to the ship's core, taking it off
  // included.
  const bool isBusy =
      player.captains.any([&](auto& each) { return each->user_rig_id == ship->user_rig_id && each->state != 0; });
  if (isBusy) return game.send(recv_rig_equip_magic{text::CaptainNotFree});
  const auto core = request.magic_id == 0 ? nullptr : game.state<Workshop>().find(request.magic_id);
  // All refusals come before the first change, so a refused request leaves ships and cores as they
  // were. Id 0 skips the test, since it names no core.
  if (request.magic_id != 0 && (!core || !core->now_magic_info || !fits(*core, ship->rig_type_id))) {
    return game.send(recv_rig_equip_magic{text::BadRequest});
  }
  List<Ref<proto_rig_info>> changed{ship};
  // The ship's old link goes first, on both sides. If the asked core is already aboard, the search
  // below then finds no former ship, and the ship is not listed twice.
  if (ship->magic_info) ship->magic_info->rig_info = nullptr;
  ship->magic_info = nullptr;
  ship->magic_id = 0;
  if (core) {
    if (const auto former = player.ships.find([&](auto& each) { return each->magic_info == core; })) {
      former->magic_info = nullptr;
      former->magic_id = 0;
      refit(*former);
      changed.push_back(former);
    }
    fitCore(*ship, core);
  }
  refit(*ship);
  pushShips(game, changed);
  game.send(recv_rig_equip_magic{});
}

void listCores(Game& game, const send_get_magic_list&) {
  game.send(recv_get_magic_list{
      .magic_list = game.state<Workshop>().cores, .master_list = masterLevels(), .build_lv = kWorkshopLevel});
}

/// Makes a core from its shards, or raises it a level.
void raiseCore(Game& game, const send_up_magic& request) {
  const auto core = game.state<Workshop>().find(request.magic_id);
  if (!core || !core->next_magic_info) return game.send(recv_up_magic{text::BadRequest});
  // The level tested is the one to be reached: with a workshop of 12, a core at 11 can rise and
  // one at 12 can't.
  if (core->next_magic_info->lv > kWorkshopLevel) return game.send(recv_up_magic{text::BadRequest});
  List<Amount> price;
  for (const auto& goods : core->up_goods_list) price.push_back({goods->goods_sort_id, goods->goods_id, goods->num});
  if (const int refusal = game.player().spend(price, log_type_config_lib::up_magic))
    return game.send(recv_up_magic{refusal});
  setCoreLevel(*core, levelOf(*core) + 1);
  if (const auto ship = game.player().ships.find([&](auto& each) { return each->magic_info == core; })) {
    refit(*ship);
    pushShips(game, {ship});
  }
  game.send(recv_up_magic{});
  pushCore(game, core);
}

/// New values for the chosen lines, kept aside until the player keeps or drops them.
void rerollCore(Game& game, const send_baptize_magic& request) {
  const auto core = game.state<Workshop>().find(request.magic_id);
  const auto lineAt = [&](int posi) { return core->baptize_list.find([&](auto& each) { return each->posi == posi; }); };
  // Only open slots have a line to reroll, and each is paid for once.
  const auto isUnfit = [&](int posi) { return !lineAt(posi) || std::ranges::count(request.posi_list, posi) > 1; };
  // The null test stands first because both lambdas read through core. Rolls still pending also
  // refuse the request, and a list like 2, 2 fails as a repeat.
  if (!core || request.posi_list.empty() || !core->new_baptize_list.empty() || request.posi_list.any(isUnfit)) {
    return game.send(recv_baptize_magic{text::BadRequest});
  }
  const auto& item = core->baptize_goods_info;
  const int lines = request.posi_list.size();
  if (const int refusal = game.player().spend({{item->goods_sort_id, item->goods_id, item->num * lines}},
                                              log_type_config_lib::baptize_magic)) {
    return game.send(recv_baptize_magic{refusal});
  }
  for (const int posi : request.posi_list) {
    // The roll goes into a new record made from the line, so the line keeps its old number until
    // the player accepts.
    auto rolled = makeRef(*lineAt(posi));
    rolled->num = game.random.range(0.01F, rolled->max_num);
    core->new_baptize_list.push_back(rolled);
  }
  // Master experience comes with the paid roll, 105 for three lines, and dropping the rolls later
  // doesn't take it back.
  core->master_exp += kMasterExpPerWash * lines;
  game.send(recv_baptize_magic{.baptize_list = core->new_baptize_list});
  pushCore(game, core);
}

void keepReroll(Game& game, const send_save_baptize_magic& request) {
  const auto core = game.state<Workshop>().find(request.magic_id);
  if (!core || core->new_baptize_list.empty()) return game.send(recv_save_baptize_magic{text::BadRequest});
  if (request.is_ok) {
    for (const auto& rolled : core->new_baptize_list) {
      for (auto& line : core->baptize_list) {
        if (line->posi == rolled->posi) line = rolled;
      }
    }
  }
  // Cleared on either answer, because rerollCore refuses while rolls are pending.
  core->new_baptize_list.clear();
  game.send(recv_save_baptize_magic{});
  pushCore(game, core);
}

const Rules kRules{listCoresOfType, checkCores, fitToShip, listCores, raiseCore, rerollCore, keepReroll};

}  // namespace
}  // namespace pelundo::standin
