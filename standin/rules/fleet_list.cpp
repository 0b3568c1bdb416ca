// The fleet list: the player's marches, and calling them home.

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/112_missions.h"
#include "protocol/200_main.h"
#include "standin/rules.h"
#include "standin/world/marches.h"
#include "tables/log_type_config.h"

namespace pelundo::standin {
namespace {

// Both replies below carry this as max_num beside the count of marches, so the full list and a
// single update show the same limit.
constexpr int kMostFleetsOut = 4;

void listMissions(Game& game, const send_get_mission_list&) {
  const Marches& marches = game.state<Marches>();
  recv_get_mission_list reply{.now_num = marches.all().size(), .max_num = kMostFleetsOut};
  for (const Ref<March>& march : marches.all()) reply.mission_list.push_back(marches.missionOf(*march));
  game.send(reply);
}

/// A mission that is over goes out with its id alone.
void sendMission(Game& game, std::int64_t id) {
  // The march is looked up and counted only now, so a caller must change it before calling this,
  // or the reply shows the old state.
  const Marches& marches = game.state<Marches>();
  const Ref<March> march = marches.find(id);
  game.send(
      recv_ref_mission_list{.user_id = game.player().user.user_id,
                            .mission_list = {march ? marches.missionOf(*march) : makeRef(proto_mission_info{.id = id})},
                            .now_num = marches.all().size(),
                            .max_num = kMostFleetsOut});
}

void refreshMission(Game& game, const send_ref_mission_list& request) { sendMission(game, request.mission_id); }

void recallFleet(Game& game, const send_re_call& request) {
  // An id that matches no march recalls nothing, yet the reply below still goes out, holding that
  // id alone.
  if (const Ref<March> march = game.state<Marches>().find(request.mission_id)) game.state<Marches>().recall(march);
  sendMission(game, request.mission_id);
}

void returnAtOnce(Game& game, const send_come_back_fast& request) {
  const Ref<March> march = game.state<Marches>().find(request.mission_id);
  const bool isReturning = march && march->fleet->state == ArmyState::Back;
  // The order of the tests matters: spend takes the item as it succeeds, so a march that is
  // unknown or not on its way back must fail first and cost nothing.
  if (isReturning &&
      game.player().spend({{GoodsSort::Item, GoodsIdEum::CallBackQuick, 1}}, log_type_config_lib::ComeBack) == 0) {
    // The whole time left on the march's job is passed: with 40 s to go, it is hastened by 40.
    game.state<Marches>().hasten(march, game.jobs.secondsLeft(march->job));
  }
  sendMission(game, request.mission_id);
}

const Rules kRules{listMissions, refreshMission, recallFleet, returnAtOnce};

}  // namespace
}  // namespace pelundo::standin
