// The camps' fortresses: their figures run on with the server's clock, as the client counts them between its asks.

#include "protocol/112_missions.h"
#include "protocol/124_camp_forts.h"
#include "protocol/128_map_info.h"
#include "protocol/deep_copy.h"
#include "protocol/proto_world_camp_fort_detailed_info.h"
#include "protocol/proto_world_camp_fort_info.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

struct CampForts {
  List<Ref<proto_world_camp_fort_detailed_info>> forts;
  int since = 0;
};

CampForts& fortsOf(Game& game) {
  CampForts& state = game.state<CampForts>();
  if (state.forts.empty()) {
    state.forts = game.namedList<proto_world_camp_fort_detailed_info>("@camp_forts");
    state.since = now();
  }
  return state;
}

/// A fortress's value runs down, its army's experience grows and its army countdown comes round, a step a second.
void runOn(proto_world_camp_fort_info& fort, int seconds) { fort.now_num = std::max(0, fort.now_num - seconds); }

Ref<proto_world_camp_fort_detailed_info> asNow(const CampForts& state,
                                               const Ref<proto_world_camp_fort_detailed_info>& fort) {
  const int seconds = now() - state.since;
  auto shown = deepCopy(fort);
  runOn(*shown->base_info, seconds);
  if (const auto& enemy = shown->base_info->battle_fort_info) runOn(*enemy, seconds);
  if (shown->max_army_exp > 0) shown->now_army_exp = (shown->now_army_exp + seconds) % shown->max_army_exp;
  if (shown->base_info->state == 2 && shown->need_army_time > 0) {
    shown->last_army_time =
        ((shown->last_army_time - seconds) % shown->need_army_time + shown->need_army_time) % shown->need_army_time;
  }
  return shown;
}

void fortInfo(Game& game, const send_get_world_camp_fort_info& request) {
  const CampForts& state = fortsOf(game);
  const auto fort = state.forts.find([&](const auto& each) {
    return each->base_info->area_id == request.map_area_id && each->base_info->world_camp_id == request.world_camp_id;
  });
  // A fortress that is not there any more has nothing left.
  if (!fort) return game.send(recv_get_world_camp_fort_info{});
  game.send(recv_get_world_camp_fort_info{.world_camp_info = asNow(state, fort)});
}

void fortList(Game& game, const send_get_world_camp_fort_list& request) {
  const CampForts& state = fortsOf(game);
  recv_get_world_camp_fort_list reply;
  for (const auto& fort : state.forts) {
    if (fort->base_info->world_camp_id == request.world_camp_id)
      reply.fort_list.push_back(asNow(state, fort)->base_info);
  }
  game.send(reply);
}

/// The fortresses that stand in one area, of every camp, as the fleet list shows them.
void areaForts(Game& game, const send_get_area_world_camp_fort_list& request) {
  const CampForts& state = fortsOf(game);
  recv_get_area_world_camp_fort_list reply;
  for (const auto& fort : state.forts) {
    if (fort->base_info->area_id == request.map_area_id) reply.fort_list.push_back(asNow(state, fort)->base_info);
  }
  game.send(reply);
}

const Rules kRules{fortInfo, fortList, areaForts};

}  // namespace
}  // namespace pelundo::standin
