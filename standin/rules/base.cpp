// The player's base.

#include "standin/base/base.h"

#include <algorithm>
#include <vector>

#include "app/constants/goods.h"
#include "protocol/103_buildings.h"
#include "protocol/131_hud.h"
#include "protocol/170_guild_help.h"
#include "standin/guild_roster.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "tables/item_config.h"
#include "tables/log_type_config.h"
#include "texts/results/base.h"

namespace pelundo::standin {
namespace {

constexpr int kSecondsUntilHelp = 3;
// Taken off the job once per request for help, however many members answer: two helpers still make
// 20 seconds, not 40.
constexpr int kSecondsOfHelp = 20;
// Counted from the moment a piece is picked up, for each piece on its own.
constexpr int kSecondsUntilNewWreckage = 120;
constexpr Amount kSalvage{GoodsSort::Metal, 0, 1500};

void listBuildings(Game& game, const send_get_build_list&) {
  Base& base = game.state<Base>();
  game.send(recv_get_build_list{.build_list = base.current(), .wreckage_list = base.wreckage});
}

// An id that matches no building gets no answer.
void sendBuilding(Game& game, const send_build_ref& request) {
  Base& base = game.state<Base>();
  if (const auto building = base.withId(request.user_build_id)) base.publish(building);
}

void upgrade(Game& game, const send_build_up& request) {
  Base& base = game.state<Base>();
  const auto building = base.withBuildId(request.build_id);
  const int result = base.upgrade(building);
  // Filled in after the attempt, so the time and the mission are those the building holds once the
  // upgrade has been accepted or refused.
  game.send(recv_build_up{.user_build_id = building->id,
                          .build_sort_id = building->build_sort_id,
                          .time = building->need_time,
                          .result = result,
                          .mission_id = building->mission_id});
}

// The building is published after the cancelling, so the client gets its new state before the
// reply. A mission that no building holds changes nothing and gets the same reply.
void cancelUpgrade(Game& game, const send_build_cancel_up& request) {
  Base& base = game.state<Base>();
  if (const auto building = base.withJob(request.mission_id)) {
    base.cancel(building);
    base.publish(building);
  }
  game.send(recv_build_cancel_up{});
}

/// Spends the request's items on a job, for the `reason` of its kind of job, and gives the `result`.
template <class Request>
int useItems(Game& game, const Request& request, const Base::Building& building, Jobs::Id job, int reason) {
  // Checked before the spending, so that a job which has already ended costs no items.
  if (!game.jobs.isPending(job)) return text::BuildingUpgraded;
  // A nonzero result is the refusal itself: it goes back to the client and the job keeps its time.
  if (const int lack = game.player().spend({{GoodsSort::Item, request.item_id, request.item_num}}, reason)) return lack;
  // The item's Num is the seconds that one of them takes off: three items with a Num of 60 shorten
  // the job by 180.
  game.state<Base>().hasten(building, job, item_config::find(request.item_id)->Num * request.item_num);
  return 0;
}

void speedUpJob(Game& game, const send_fast_build_up& request) {
  const auto building = game.state<Base>().withJob(request.mission_id);
  game.send(recv_fast_build_up{
      .result = useItems(game, request, building, request.mission_id, log_type_config_lib::FastBuildUp)});
}

// The request names a building and a place on it instead of a job, so the job is looked up from
// the place.
void speedUpRepair(Game& game, const send_fast_repair_build& request) {
  Base& base = game.state<Base>();
  const auto building = base.withId(request.id);
  const auto place = building->posi_list.find([&](auto& each) { return each->id == request.build_posi_id; });
  game.send(recv_fast_repair_build{
      .result = useItems(game, request, building, base.repairOf(place), log_type_config_lib::fast_repair_build)});
}

void askGuildForHelp(Game& game, const send_send_build_help& request) {
  Base& base = game.state<Base>();
  const Jobs::Id job = request.mission_id;
  const auto building = base.withJob(job);
  if (!building) return;
  // The job may be the building's own or that of one of its places, and only its holder is marked.
  // Or-ing keeps a mark that was set before for another job.
  building->is_help_push |= building->mission_id == job;
  for (const auto& place : building->posi_list) place->is_help_push |= place->mission_id == job;
  // The request is gone when this runs, so the job and the building are captured by value.
  game.jobs.after(kSecondsUntilHelp, [&game, &base, building, job] {
    // Two members of the guild that the player is of by then answer, each with a notice of his own; with no guild,
    // nobody does.
    std::vector<const Guildmate*> helpers = guildTalkers(game);
    // Leaves before the job is shortened, so without helpers it keeps its full time.
    if (helpers.empty()) return;
    // The minimum keeps the resize from growing the list with null pointers: five helpers become
    // two, a single one stays one.
    helpers.resize(std::min<std::size_t>(helpers.size(), 2));
    base.hasten(building, job, kSecondsOfHelp);
    for (const Guildmate* helper : helpers) {
      game.send(recv_push_build_help_user{.short_user_name = shortNameOf(*helper)});
    }
  });
}

void collectOutput(Game& game, const send_get_build_res& request) {
  Base& base = game.state<Base>();
  base.collect(base.withId(request.user_build_id));
  game.send(recv_get_build_res{});
}

void buildTower(Game& game, const send_make_build& request) {
  Base& base = game.state<Base>();
  const auto kind = base.withBuildId(request.build_id);
  // The request has no reply of its own to carry a refusal.
  if (const int result = base.addTower(kind, request.build_posi_id)) return game.send(recv_build_up{.result = result});
  // Towers are places of one building, so the new one reaches the client with its whole kind.
  base.publish(kind);
}

// Only the place goes; the building that stands for the kind stays.
void removeTower(Game& game, const send_remove_build& request) {
  const auto kind = game.state<Base>().withId(request.id);
  kind->posi_list.removeIf([&](auto& place) { return place->id == request.build_posi_id; });
}

void salvage(Game& game, const send_pick_wreckage& request) {
  auto& wreckage = game.state<Base>().wreckage;
  const auto piece = wreckage.find([&](auto& each) { return each->position == request.posi; });
  // The gain hangs on the removal, so a piece already taken pays nothing until it is back.
  if (!wreckage.remove(piece)) return;
  game.player().gain(kSalvage, log_type_config_lib::pick_wreckage);
  // The same piece returns to its old position. Until then it is missing from the building list's
  // reply too, and afterwards only this piece is sent, not the whole list.
  game.jobs.after(kSecondsUntilNewWreckage, [&game, &wreckage, piece] {
    wreckage.push_back(piece);
    game.send(recv_ref_wreckage_list{.wreckage_list = {piece}});
  });
}

// The handlers are local to this file and are reached through this object alone, so a new one must
// be added here.
const Rules kRules{listBuildings,   sendBuilding,  upgrade,    cancelUpgrade, speedUpJob, speedUpRepair,
                   askGuildForHelp, collectOutput, buildTower, removeTower,   salvage};

}  // namespace
}  // namespace pelundo::standin
