// Build help in the guild: the members' open requests, the player's daily count of helps, and a member who asks
// for help a little after the start.

#include <span>

#include "protocol/131_hud.h"
#include "protocol/170_guild_help.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

constexpr int kSecondsUntilNewRequest = 25;
constexpr int kHelpsPerDay = 10;
constexpr int kSecondsUntilRenewal = 5 * 3600 + 42 * 60;

/// A member who asks for help with a building: the member at his place in the guild's roster, which building, at what
/// level, and how much help it has had of how much.
struct Asker {
  int place;
  int buildId, lv, now, max;
};

constexpr Asker kAskers[] = {
    {2, 2, 12, 3, 8},
    {7, 6, 9, 5, 5},
    {10, 4, 7, 0, 6},
};
/// Requests open when the player is first of a guild; the next comes on a timer, with the HUD's notice.
constexpr int kFirstRequests = 2;

struct BuildHelp {
  explicit BuildHelp(Game& game) : game(game) { renewAt = now() + kSecondsUntilRenewal; }

  /// The requests of the player's guild now, which asks through its own members: a guild that he has joined since
  /// has two open and one more a little later, and with no guild there are none. His helps of the day stay counted.
  List<Ref<proto_build_help_info>>& open() {
    const std::int64_t current = game.player().user.short_guild_info->guild_id;
    if (isSeeded && guildId == current) return requests;
    isSeeded = true;
    guildId = current;
    requests.clear();
    added = 0;
    game.jobs.cancel(nextRequest);
    if (guildPeople(game).empty()) return requests;
    for (int index = 0; index < kFirstRequests; ++index) add(kAskers[index]);
    nextRequest = game.jobs.after(kSecondsUntilNewRequest, [this] {
      // He asks of the guild that he is of, and not of one that the player has left meanwhile.
      if (guildId != game.player().user.short_guild_info->guild_id) return;
      add(kAskers[kFirstRequests]);
      game.send(recv_push_build_help{});
    });
    return requests;
  }

  void add(const Asker& asker) {
    const std::span<const Guildmate> roster = guildPeople(game);
    const Guildmate& mate = roster[static_cast<std::size_t>(asker.place) % roster.size()];
    requests.push_back(makeRef<proto_build_help_info>(proto_build_help_info{
        .short_user_name = shortNameOf(mate),
        .user_pic = mate.pic,
        .lv = asker.lv,
        .max_num = asker.max,
        .now_num = asker.now,
        .build_id = asker.buildId,
        .mission_id = 400800 + static_cast<std::int64_t>(added),
    }));
    ++added;
  }

  Game& game;
  bool isSeeded = false;
  std::int64_t guildId = 0;
  List<Ref<proto_build_help_info>> requests;
  /// How many of the askers have asked.
  int added = 0;
  /// The member who asks next, while he is due.
  Jobs::Id nextRequest = 0;
  int given = 3;
  int renewAt = 0;
};

void getHelpList(Game& game, const send_get_build_help_list&) {
  auto& help = game.state<BuildHelp>();
  game.send(recv_get_build_help_list{
      .build_list = help.open(), .now_num = help.given, .max_num = kHelpsPerDay, .ref_time = help.renewAt});
}

/// One help for each request that still takes one, while the player has helps left; a finished request is over.
void helpAll(Game& game, const send_build_help&) {
  auto& help = game.state<BuildHelp>();
  const auto open = help.open().filter([](const auto& each) { return each->now_num < each->max_num; });
  if (open.empty()) return game.send(recv_build_help{.result = text::GuildNobodyToHelp});
  if (help.given >= kHelpsPerDay) return game.send(recv_build_help{.result = text::GuildHelpsUsedUp});
  List<Ref<proto_build_help_info>> changed;
  for (const auto& request : open) {
    if (help.given >= kHelpsPerDay) break;
    request->now_num += 1;
    help.given += 1;
    auto shown = makeRef(*request);
    if (request->now_num >= request->max_num) {
      shown->build_id = 0;
      help.requests.remove(request);
    }
    changed.push_back(shown);
  }
  game.send(recv_build_help{});
  game.send(recv_ref_build_help_list{
      .build_list = changed, .now_num = help.given, .max_num = kHelpsPerDay, .user_id = game.player().user.user_id});
}

void closeHelp(Game&, const send_close_build_help&) {}

const Rules kRules{getHelpList, helpAll, closeHelp};

}  // namespace

void openGuildHelp(Game& game) { game.state<BuildHelp>().open(); }

}  // namespace pelundo::standin
