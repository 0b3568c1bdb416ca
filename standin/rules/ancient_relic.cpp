// The guild's sign-up for the ancient relic: the leader shares out the guild's power points, a member whose post
// allows it picks the block where the guild starts. Each change reaches the ready room as a member push. A fleet that
// signs up is taken to the relic's area, next to the safe haven of the guild's start block, where the event's
// numbers run: score, energy, attacks and the event's end.

#include <cstdint>

#include "app/constants/battle.h"
#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_ancient_member_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_team_atk.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/ancient_relic.h"
#include "standin/rules/guild.h"
#include "standin/world/marches.h"
#include "tables/guild_post_config.h"
#include "tables/map_area_block_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

int ownPost(Game& game) { return game.player().user.guild_post; }

bool maySetBlock(int post) {
  const auto row = guild_post_config::findFirst([&](const auto& each) { return each.Id == post; });
  return row && row->Set_AncientRelicArea;
}

/// The commander's own row carries the post that he holds now.
void listMembers(Game& game, const send_get_ancient_member_list&) {
  auto& room = relicRoom(game);
  const auto& user = game.player().user;
  const auto self = room.user_list.find([&](const auto& each) { return each->user_id == user.user_id; });
  if (self) self->post = static_cast<std::int16_t>(user.guild_post);
  game.send(room);
}

void setShare(Game& game, const send_set_ancient_user_power& request) {
  auto& room = relicRoom(game);
  if (ownPost(game) != LeaguePost::Head) {
    return game.send(recv_set_ancient_user_power{.result = text::GuildNoPermission});
  }
  const auto member = room.user_list.find([&](const auto& each) { return each->user_id == request.user_id; });
  int othersHold = 0;
  for (const auto& each : room.user_list) {
    if (each != member) othersHold += each->power;
  }
  if (!member || request.power < 0 || othersHold + request.power > room.power) {
    return game.send(recv_set_ancient_user_power{.result = text::GuildNoPermission});
  }
  member->power = request.power;
  game.send(recv_set_ancient_user_power{});
  game.send(recv_ref_ancient_member_info{.user_id = member->user_id, .power = member->power});
}

void setBlock(Game& game, const send_set_ancient_area_block& request) {
  auto& room = relicRoom(game);
  const bool isOffered = room.block_id_list.any([&](auto id) { return id == request.block_id; });
  if (!maySetBlock(ownPost(game)) || !isOffered) {
    return game.send(recv_set_ancient_area_block{.result = text::GuildNoPermission});
  }
  room.block_id = request.block_id;
  game.send(recv_set_ancient_area_block{});
  game.send(recv_ref_ancient_member_info{.block_id = room.block_id});
}

void leaveRoom(Game&, const send_out_ancient&) {}

// The event.

constexpr int kEventSeconds = 30 * 60;
constexpr int kAttackEverySeconds = 90;

}  // namespace

RelicEvent& eventOf(Game& game) {
  auto& event = game.state<RelicEvent>();
  if (event.info.mp_max == 0) {
    event.info = recv_get_ancient_info{.score = 1260,
                                       .mp = 40,
                                       .mp_max = 100,
                                       .mp_speed = 0.5F,
                                       .mp_use_time = now(),
                                       .num = 3,
                                       .time_num = now() + kAttackEverySeconds,
                                       .active_end_time = now() + kEventSeconds,
                                       .safe_space_less_min = 0.01F,
                                       .team_rank = 0,
                                       .pick_speed = 24,
                                       .greater_than = 0.25F,
                                       .less_than = 0.2F};
  }
  return event;
}

namespace {

/// The safe haven of a block: the first one that the area holds within the block's stripe.
MapObject havenOf(Game& game, int blockId) {
  const auto block = map_area_block_config::GetObj(blockId);
  if (!block) return nullptr;
  return game.state<World>().area(MapAreaId::AncientRelic).map_list.find([&](const auto& object) {
    return object->sort_id == MapItemSort::AncientRelicsSafeSpace && block->MinX <= object->x &&
           object->x <= block->MaxX;
  });
}

void joinMap(Game& game, const send_ancient_join_map& request) {
  auto& marches = game.state<Marches>();
  const auto march = request.team_atk ? marches.fleetFor(*request.team_atk) : nullptr;
  const int blockId = relicRoom(game).block_id;
  const MapObject haven = havenOf(game, blockId);
  if (!march || !haven) return game.send(recv_ancient_join_map{.result = text::GuildNoPermission});
  World& world = game.state<World>();
  proto_map_info& fleet = *march->fleet;
  world.remove(march->fleet);
  fleet.map_area_id = MapAreaId::AncientRelic;
  World::put(fleet, Vec2(haven->x + haven->atk_area / 3, haven->y - haven->atk_area / 3));
  fleet.sort_id = MapItemSort::StandArmy;
  fleet.state = ArmyState::AncientRelicsSafe;
  fleet.team_info->mission_type = MissionType::Battle_Stand;
  world.publish(march->fleet);
  eventOf(game).fleetId = fleet.id;
  startArrivalRepairs(game, *march);
  game.send(recv_ancient_join_map{.map_area_id = MapAreaId::AncientRelic});
  game.send(recv_ref_map_area{.map_area_id = MapAreaId::AncientRelic});
}

void sendInfo(Game& game, const send_get_ancient_info&) { game.send(eventOf(game).info); }

void sendTeamState(Game& game, const send_get_ancient_team_state&) {
  const auto fleet = game.state<World>().find(eventOf(game).fleetId);
  recv_get_ancient_team_state state{.map_area_id = MapAreaId::AncientRelic, .max_rank = 3};
  if (fleet) {
    const Vec2 at = World::whereIs(*fleet);
    state.x = static_cast<int>(at.x);
    state.y = static_cast<int>(at.y);
  }
  state.repair_list = relicRepairs(game);
  game.send(state);
}

/// Giving up takes the fleet off the relic's map; the player goes home by the reply.
void giveUp(Game& game, const send_out_ancient_map&) {
  auto& event = eventOf(game);
  if (const auto fleet = game.state<World>().find(event.fleetId)) game.state<World>().remove(fleet);
  event.fleetId = 0;
  game.send(recv_out_ancient_map{});
}

const Rules kRules{listMembers, setShare, setBlock, leaveRoom, joinMap, sendInfo, sendTeamState, giveUp};

}  // namespace
recv_get_ancient_member_list& relicRoom(Game& game) {
  auto& room = game.kept<recv_get_ancient_member_list>();
  if (!followGuild(game, room.user_list)) return room;
  // A guild of which the fixture tells nobody signs up those of it who are about.
  const std::int64_t me = game.player().user.user_id;
  if (room.user_list.any([&](const auto& each) { return each->user_id != me; })) return room;
  for (const Guildmate* mate : guildTalkers(game)) {
    room.user_list.push_back(makeRef(proto_ancient_member_info{
        .user_id = mate->id, .short_user_name = shortNameOf(*mate), .user_pic = mate->pic, .post = mate->post}));
  }
  return room;
}

}  // namespace pelundo::standin
