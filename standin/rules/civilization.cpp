// Ascension to the next civilization: its experience, the guild's members and the move to the next server.

#include "app/constants/guild.h"
#include "protocol/145_civilization.h"
#include "protocol/proto_civilization_type_info.h"
#include "protocol/proto_user_info.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"

namespace pelundo::standin {
namespace {

/// How long the server says the move takes, and how long it really takes before it names the new server.
constexpr int kEstimatedSeconds = 20;
constexpr int kMoveSeconds = 6;

/// The move goes to the stand-in's second port, the next civilization's server; the login there names the server
/// that the role comes from.
void startMove(Game& game) {
  // The estimate comes first, in the player's record: it opens the wait for the new server's address.
  game.player().user.estimate_time = kEstimatedSeconds;
  game.jobs.after(kMoveSeconds,
                  [&game] { game.send(recv_up_civilization{.ip = "127.0.0.1", .service_port = game.nextPort}); });
}

void ascend(Game& game, const send_up_civilization&) { startMove(game); }

/// The experience is the commander's own, as his record holds it; its sources keep their shares of it.
void listSources(Game& game, const send_get_civilization_type_list&) {
  const auto& kept = game.kept<recv_get_civilization_type_list>();
  const proto_user_info& user = game.player().user;
  recv_get_civilization_type_list reply{.max_exp = user.exp_max, .now_exp = user.exp, .state = kept.state};
  std::int64_t total = 0;
  for (const auto& source : kept.civilization_type_list) total += source->num;
  std::int64_t given = 0;
  for (const auto& source : kept.civilization_type_list) {
    // The last takes what the rounding down of the others left, so that the shares add up to the whole.
    std::int64_t share = total > 0 ? std::int64_t{source->num} * user.exp / total : 0;
    if (total > 0 && &source == &kept.civilization_type_list.back()) share = user.exp - given;
    given += share;
    reply.civilization_type_list.push_back(
        makeRef(proto_civilization_type_info{.type = source->type, .num = static_cast<int>(share)}));
  }
  game.send(reply);
}

/// The guild's list of the ascension, which holds every member of the player's guild now and him: those whom the
/// fixture tells of as it tells, while they are of it, and the others ready for the move, signed up while they are
/// online. A guild that he joins lists its own members, and with no guild he stands alone in it.
recv_look_guild_up_info& ascensionList(Game& game) {
  constexpr int kMemberExp = 10000;
  auto& members = game.kept<recv_look_guild_up_info>();
  if (!followGuild(game, members.user_list) || !isInGuild(game)) return members;
  for (const auto& member : guildMembers(game)) {
    const std::int64_t id = member->user_id;
    if (members.user_list.any([&](const auto& each) { return each->user_id == id; })) continue;
    members.user_list.push_back(makeRef(proto_guild_up_member_info{.user_id = id,
                                                                   .now_exp = kMemberExp,
                                                                   .max_exp = kMemberExp,
                                                                   .is_sign = member->is_online,
                                                                   .short_user_name = member->short_user_name}));
  }
  return members;
}

/// The guild's list shows the commander with the experience of his record.
void listMembers(Game& game, const send_look_guild_up_info&) {
  auto& members = ascensionList(game);
  const proto_user_info& user = game.player().user;
  if (const auto own = members.user_list.find([&](const auto& each) { return each->user_id == user.user_id; })) {
    own->now_exp = user.exp;
    own->max_exp = user.exp_max;
  }
  game.send(members);
}

/// Signs the player up; the head of the guild starts the guild's ascension with the same request, and the whole guild
/// moves.
void ascendWithGuild(Game& game, const send_guild_up_civilization&) {
  auto& members = ascensionList(game);
  const std::int64_t me = game.player().user.user_id;
  if (const auto own = members.user_list.find([&](const auto& each) { return each->user_id == me; })) {
    own->is_sign = true;
  }
  if (game.player().user.guild_post == LeaguePost::Head) {
    members.is_set = true;
    startMove(game);
  }
  game.send(recv_guild_up_civilization{});
}

void removeMember(Game& game, const send_guild_kick_user& request) {
  auto& members = ascensionList(game);
  members.user_list = members.user_list.filter([&](const auto& each) { return each->user_id != request.user_id; });
  game.send(recv_guild_kick_user{.user_id = request.user_id});
}

const Rules kRules{ascend, listSources, ascendWithGuild, listMembers, removeMember};

}  // namespace
}  // namespace pelundo::standin
