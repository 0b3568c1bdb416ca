// The repair dock: the player's damaged ships, the bays that repair them, and the quick finishes.

#include <map>

#include "app/constants/goods.h"
#include "protocol/116_repair.h"
#include "standin/base/base.h"
#include "standin/rules.h"
#include "support/numbers.h"
#include "tables/log_type_config.h"
#include "texts/results/base.h"

namespace pelundo::standin {
namespace {

/// Hull points that a bay gives back each second.
constexpr int kHullPerSecond = 4;
/// Repair kits that finish a whole hull.
constexpr int kKitsPerHull = 32;
// Charged for each minute begun: 61 seconds left count as two minutes and cost 4 gems.
constexpr int kGemsPerMinute = 2;
constexpr int kMostBays = 5;
constexpr int kBayGems = 120;
constexpr int kBayPermits = 2;
// The most quick finishes between two renewals.
constexpr int kQuickFinishes = 5;
constexpr int kQuickFinishesRenewIn = 4 * 3600;
/// The base's Repair Dock, whose bays these are.
constexpr int kDockBuildId = 6;

// The number of repairs under way is the number of busy bays; no repair belongs to a particular
// bay. Repair jobs hold this object by reference, so it must stay in place while they wait.
struct Dock {
  int bays = 2;
  // Counts the finishes used, not those left: starting at 1 of 5 leaves four.
  int quickFinishes = 1;
  int renewAt = 0;
  bool isAuto = false;
  /// The repairs under way, by ship.
  std::map<std::int64_t, Jobs::Id> repairs;
  bool isSetUp = false;
};

// Hull points missing now, which are also the metal that a repair costs. Zero means a whole ship.
int damageOf(const proto_rig_info& ship) { return ship.base_info->max_hp - ship.now_hp; }

/// A dock that the base has not built yet repairs nothing: its bays open with the building.
bool isBuilt(Game& game) {
  const auto dock = game.state<Base>().withBuildId(kDockBuildId);
  return dock && dock->lv > 0;
}

// The count in the dock stands even while the building does not; whoever checks for a free bay has
// to ask here and not read dock.bays.
int baysOf(Game& game, const Dock& dock) { return isBuilt(game) ? dock.bays : 0; }

// Declared ahead because dockOf starts the first repair.
void startRepair(Game& game, Dock& dock, const Ref<proto_rig_info>& ship, double seconds);

/// The dock as the session finds it: one bay already busy with the worst damaged ship, half done.
Dock& dockOf(Game& game) {
  Dock& dock = game.state<Dock>();
  // The exchange returns the old flag and sets it at once, so the steps below run only on the
  // first call. Handlers must reach the dock through here, or they may find it without a renewal
  // time.
  if (std::exchange(dock.isSetUp, true)) return dock;
  dock.renewAt = now() + kQuickFinishesRenewIn;
  auto damaged = game.player().ships.filter([](const auto& ship) { return damageOf(*ship) > 0; });
  // Negated, so that the greatest damage comes first.
  damaged.sortBy([](const auto& ship) { return -damageOf(*ship); });
  // Twice the rate halves the time: 400 points take 50 seconds instead of 100. No metal is taken
  // for this repair.
  if (!damaged.empty() && isBuilt(game))
    startRepair(game, dock, damaged.front(), ratio(damageOf(*damaged.front()), 2 * kHullPerSecond));
  return dock;
}

Ref<proto_rig_repair_info> repairOf(Game& game, const Dock& dock, const proto_rig_info& ship) {
  const int damage = damageOf(ship);
  // Rounded up to whole seconds: 401 points at 4 a second take 101.
  const int whole = ceilToInt(ratio(damage, kHullPerSecond));
  const auto repair = dock.repairs.find(ship.user_rig_id);
  const bool isRepair = repair != dock.repairs.end();
  // A ship that waits for a bay shows the full time as its time left.
  const int left = isRepair ? game.jobs.secondsLeft(repair->second) : whole;
  // Kits are priced by the time left, not by the whole damage: with 100 seconds left on a hull of
  // 3200, 400 points are an eighth of it, so 4 of the 32 kits. The price falls as the repair goes
  // on.
  return makeRef(
      proto_rig_repair_info{.rig_need_time = whole,
                            .need_num = ceilToInt(kKitsPerHull * ratio(left * kHullPerSecond, ship.base_info->max_hp)),
                            .rig_time = left,
                            .end_time = now() + left,
                            .is_repair = isRepair,
                            .need_metal = damage});
}

// Both the end of a job and a quick finish come here. The hull becomes whole in one step, so until
// then the ship keeps its full damage. A ship that is no longer there is passed over, but its bay
// is still freed.
void mend(Game& game, Dock& dock, std::int64_t shipId) {
  if (const auto ship = game.player().ship(shipId)) ship->now_hp = ship->base_info->max_hp;
  if (const auto repair = dock.repairs.find(shipId); repair != dock.repairs.end()) {
    // Without this, the job of a repair finished early would still run and mend the ship again,
    // even after new damage.
    game.jobs.cancel(repair->second);
    dock.repairs.erase(repair);
  }
}

void startRepair(Game& game, Dock& dock, const Ref<proto_rig_info>& ship, double seconds) {
  const std::int64_t shipId = ship->user_rig_id;
  // The job keeps the ship's id and looks the ship up at the end.
  dock.repairs[shipId] = game.jobs.after(seconds, [&game, &dock, shipId] { mend(game, dock, shipId); });
}

void startRepair(Game& game, Dock& dock, const Ref<proto_rig_info>& ship) {
  startRepair(game, dock, ship, ceilToInt(ratio(damageOf(*ship), kHullPerSecond)));
}

/// With automatic repair on, the free bays take the most damaged ships that the player can pay for.
void fillBays(Game& game, Dock& dock) {
  if (!dock.isAuto) return;
  auto waiting = game.player().ships.filter(
      [&](const auto& ship) { return damageOf(*ship) > 0 && !dock.repairs.contains(ship->user_rig_id); });
  waiting.sortBy([](const auto& ship) { return -damageOf(*ship); });
  for (const auto& ship : waiting) {
    // Asked again for each ship, since every repair started takes a bay.
    if (static_cast<int>(dock.repairs.size()) >= baysOf(game, dock)) return;
    // A ship too dear is skipped, not waited for: with 300 metal, one that needs 500 is passed
    // over and the next, needing 200, gets the bay.
    if (game.player().spend({{GoodsSort::Metal, 0, damageOf(*ship)}}) == 0) startRepair(game, dock, ship);
  }
}

// Besides showing the dock, this renews the quick finishes and fills free bays. Other handlers
// call it with the default request after a change.
void sendDock(Game& game, const send_get_repair_rig_list& = {}) {
  Dock& dock = dockOf(game);
  // The renewal is noticed only when the dock is sent, and the next period runs from that moment,
  // not from the time that was due.
  if (now() >= dock.renewAt) {
    dock.quickFinishes = 0;
    dock.renewAt = now() + kQuickFinishesRenewIn;
  }
  // Comes before the list is built, so that repairs started here already show as under way.
  fillBays(game, dock);
  recv_get_repair_rig_list reply{.max_num = baysOf(game, dock),
                                 .need_item_num = kBayPermits,
                                 .now_times = dock.quickFinishes,
                                 .max_times = kQuickFinishes,
                                 .last_time = dock.renewAt - now(),
                                 .is_auto_repair = dock.isAuto};
  Player& player = game.player();
  for (const auto& ship : player.ships) {
    if (damageOf(*ship) <= 0) continue;
    // A copy takes the repair figures, which hold only for this moment.
    const auto shown = makeRef(*player.withCaptain(ship));
    shown->repair_info = repairOf(game, dock, *ship);
    reply.rig_list.push_back(shown);
  }
  game.send(reply);
}

void repair(Game& game, const send_repair_rig& request) {
  Dock& dock = dockOf(game);
  const auto ship = game.player().ship(request.user_rig_id);
  const bool mayStart = ship && damageOf(*ship) > 0 && !dock.repairs.contains(ship->user_rig_id) &&
                        static_cast<int>(dock.repairs.size()) < baysOf(game, dock);
  // Payment comes last in the condition, so no metal is taken for a repair that may not start. A
  // refusal has no message of its own: the dock is sent either way.
  if (mayStart && game.player().spend({{GoodsSort::Metal, 0, damageOf(*ship)}}) == 0) startRepair(game, dock, ship);
  sendDock(game);
}

void finishRepair(Game& game, const send_over_repair_rig& request) {
  Dock& dock = dockOf(game);
  recv_over_repair_rig reply{.user_rig_id = request.user_rig_id, .max_times = kQuickFinishes};
  const auto repair = dock.repairs.find(request.user_rig_id);
  // Takes a payment's result as it is: 0 mends the ship, and anything else goes back as the
  // refusal with nothing used up. The count is raised before it is copied into the reply.
  const auto finish = [&](int result, bool isQuick = true) {
    reply.result = result;
    if (result == 0) {
      if (isQuick) ++dock.quickFinishes;
      mend(game, dock, request.user_rig_id);
    }
    reply.now_times = dock.quickFinishes;
    game.send(reply);
  };
  if (repair == dock.repairs.end()) return finish(text::NoRepairBay);
  // A repair that is nearly done finishes for free, and takes none of the day's quick finishes.
  const int left = game.jobs.secondsLeft(repair->second);
  if (left < game.player().user.free_repair_time) return finish(0, false);
  if (dock.quickFinishes >= kQuickFinishes) return finish(text::NoQuickFinishesLeft);
  const auto ship = game.player().ship(request.user_rig_id);
  const int kits = repairOf(game, dock, *ship)->need_num;
  // Kits are used only when there are enough for the whole rest; they are never mixed with gems.
  if (!request.is_money && game.player().count(GoodsSort::Item, GoodsIdEum::Repair) >= kits) {
    return finish(game.player().spend({{GoodsSort::Item, GoodsIdEum::Repair, kits}}, log_type_config_lib::Repair));
  }
  // Without enough kits, and with gems not yet agreed to, the reply only names the price: 125
  // seconds left are three minutes begun, so 6 gems. The repair goes on.
  if (!request.is_money) {
    reply.need_money = ceilToInt(ratio(left, 60)) * kGemsPerMinute;
    reply.now_times = dock.quickFinishes;
    return game.send(reply);
  }
  finish(game.player().spend({{GoodsSort::Money, 0, ceilToInt(ratio(left, 60)) * kGemsPerMinute}},
                             log_type_config_lib::Repair));
}

void switchAutomatic(Game& game, const send_auto_repair& request) {
  Dock& dock = dockOf(game);
  dock.isAuto = request.is_repair;
  game.send(recv_auto_repair{.is_repair = dock.isAuto});
  // Sending the dock is what fills the free bays. With none free, the switch alone is answered.
  if (dock.isAuto && static_cast<int>(dock.repairs.size()) < baysOf(game, dock)) sendDock(game);
}

void addBay(Game& game, const send_etie_repair_rig_line& request) {
  Dock& dock = dockOf(game);
  if (!isBuilt(game) || dock.bays >= kMostBays)
    return game.send(recv_etie_repair_rig_line{.result = text::DockLevelTooLow});
  Player& player = game.player();
  int result = 0;
  if (request.is_money) {
    result = player.spend({{GoodsSort::Money, 0, kBayGems}}, log_type_config_lib::Repair);
  } else if (player.count(GoodsSort::Item, GoodsIdEum::AddRepair) >= kBayPermits) {
    result = player.spend({{GoodsSort::Item, GoodsIdEum::AddRepair, kBayPermits}}, log_type_config_lib::Repair);
  } else {
    // Too few permits and no consent to gems: the reply names both prices and nothing is spent.
    return game.send(recv_etie_repair_rig_line{.need_money = kBayGems, .need_item_num = kBayPermits});
  }
  // The bay opens only once it is paid for.
  if (result == 0) ++dock.bays;
  game.send(recv_etie_repair_rig_line{.result = result});
}

// Leaving changes nothing: repairs are jobs of the game and run on without the window.
void leaveDock(Game&, const send_repair_rig_ui_log_out&) {}

const Rules kRules{sendDock, repair, finishRepair, switchAutomatic, addBay, leaveDock};

}  // namespace
}  // namespace pelundo::standin
