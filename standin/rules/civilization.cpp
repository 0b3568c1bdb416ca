// Ascension to the next civilization: its experience, the guild's members and the move to the next server.

#include "app/constants/guild.h"
#include "protocol/145_civilization.h"
#include "standin/rules.h"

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

/// Signs the player up; the head of the guild starts the guild's ascension with the same request, and the whole guild
/// moves.
void ascendWithGuild(Game& game, const send_guild_up_civilization&) {
  auto& members = game.kept<recv_look_guild_up_info>();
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
  auto& members = game.kept<recv_look_guild_up_info>();
  members.user_list = members.user_list.filter([&](const auto& each) { return each->user_id != request.user_id; });
  game.send(recv_guild_kick_user{.user_id = request.user_id});
}

const Rules kRules{ascend, ascendWithGuild, removeMember};

}  // namespace
}  // namespace pelundo::standin
