// The guild's sign-up for the ancient relic: the leader shares out the guild's power points, a member whose post
// allows it picks the block where the guild starts. Each change reaches the ready room as a member push.

#include <cstdint>

#include "app/constants/guild.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/proto_ancient_member_info.h"
#include "standin/rules.h"
#include "tables/guild_post_config.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

int ownPost(Game& game) { return game.player().user.guild_post; }

bool maySetBlock(int post) {
  const auto row = guild_post_config::findFirst([&](const auto& each) { return each.Id == post; });
  return row && row->Set_AncientRelicArea;
}

/// The player's own row carries the post the player holds now.
void listMembers(Game& game, const send_get_ancient_member_list&) {
  auto& room = game.kept<recv_get_ancient_member_list>();
  const auto& user = game.player().user;
  const auto self = room.user_list.find([&](const auto& each) { return each->user_id == user.user_id; });
  if (self) self->post = static_cast<std::int16_t>(user.guild_post);
  game.send(room);
}

void setShare(Game& game, const send_set_ancient_user_power& request) {
  auto& room = game.kept<recv_get_ancient_member_list>();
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
  auto& room = game.kept<recv_get_ancient_member_list>();
  const bool isOffered = room.block_id_list.any([&](auto id) { return id == request.block_id; });
  if (!maySetBlock(ownPost(game)) || !isOffered) {
    return game.send(recv_set_ancient_area_block{.result = text::GuildNoPermission});
  }
  room.block_id = request.block_id;
  game.send(recv_set_ancient_area_block{});
  game.send(recv_ref_ancient_member_info{.block_id = room.block_id});
}

void leaveRoom(Game&, const send_out_ancient&) {}

const Rules kRules{listMembers, setShare, setBlock, leaveRoom};

}  // namespace
}  // namespace pelundo::standin
