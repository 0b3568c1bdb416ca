// The server's rankings: commanders by battle power, guilds by power, and single fleets by power. The player and his
// guild stand among them, and the cities near the base belong to some of the commanders.

#include <iterator>

#include "app/constants/guild.h"
#include "protocol/149_ranks.h"
#include "protocol/proto_guild_rank_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rank_info.h"
#include "protocol/proto_short_user_info.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "support/strings.h"
#include "tables/rig_config.h"

namespace pelundo::standin {
namespace {

constexpr int kCommanders = 50;
constexpr int kGuilds = 30;
constexpr int kFleets = 20;
constexpr int kShipsInFleet = 5;
constexpr int kPlayerClasses = 16;
constexpr int kCamps = 5;
constexpr int kFirstRankId = 100400;
/// The leaders of the other ranked guilds are the commanders next below the top fifty, with ids of their own.
constexpr int kFirstGuildLeaderId = 100700;
constexpr int kFirstGuildLeaderName = kCommanders;
constexpr int kTopPower = 160000;
constexpr int kPowerStep = 3000;
constexpr int kTopGuildLevel = 12;
constexpr int kGuildsOfALevel = 3;

constexpr const char* kFirstNames[] = {"Kael",   "Ione", "Oren", "Sable",  "Tor", "Vega",   "Mira", "Dace", "Lio",
                                       "Rhea",   "Juno", "Cass", "Bram",   "Nyx", "Pell",   "Aric", "Zara", "Fen",
                                       "Hollis", "Ezra", "Wren", "Tamsin", "Ivo", "Sorrel", "Quill"};
constexpr const char* kLastNames[] = {"Rourke", "Tarn",  "Kask",   "Quinn", "Vanek", "Marsh", "Oduya", "Halloran",
                                      "Strand", "Ashby", "Corvin", "Lenz",  "Mbeki", "Sato",  "Ferro", "Vale"};
constexpr const char* kGuildWords[] = {"Iron",  "Far",    "Rim",    "Void", "Solar",  "Crimson", "Silent", "Ember",
                                       "Azure", "Hollow", "Broken", "Last", "Bright", "Deep",    "Outer",  "Grey"};
constexpr const char* kGuildNouns[] = {"Veil",    "Lanterns", "Sentinels", "Wardens", "Compact", "Talons",
                                       "Reavers", "Choir",    "Armada",    "Spiral",  "Covenant"};

template <std::size_t N>
const char* pick(const char* const (&words)[N], int index) {
  return words[index % N];
}

/// Each time the first names come round again, the last names move on by four, so that no two commanders of the
/// rankings share a name.
std::string commanderName(int index) {
  constexpr int kFirsts = std::size(kFirstNames);
  return concat(pick(kFirstNames, index), " ", pick(kLastNames, index * 7 + index / kFirsts * 4));
}

int powerAt(int rank) { return kTopPower - kPowerStep * rank; }

/// The stronger a ranked guild, the higher its level.
int guildLevelAt(int rank) { return std::max(1, kTopGuildLevel - rank / kGuildsOfALevel); }

/// The player's guild stands first among the ranked guilds of its level, or is not ranked when the guilds of the last
/// rank are of a higher one.
int ownGuildRank(int level) {
  for (int rank = 1; rank <= kGuilds; ++rank) {
    if (guildLevelAt(rank) <= level) return rank;
  }
  return 0;
}

Ref<proto_rank_info> commanderAt(Game& game, int rank, int myRank) {
  const proto_user_info& player = game.player().user;
  auto entry = makeRef(proto_rank_info{.rank = rank, .power = powerAt(rank), .user_id = kFirstRankId + rank});
  auto info = makeRef(proto_short_user_info{.user_id = entry->user_id, .world_camp_id = rank % kCamps});
  info->short_user_name = shortUserName(commanderName(rank));
  if (rank == myRank) {
    entry->user_id = info->user_id = player.user_id;
    entry->power = player.fire_power;
    info->short_user_name = game.player().shortName();
    info->world_camp_id = player.world_camp_id;
  }
  entry->short_user_info = info;
  return entry;
}

/// Where the player's power puts him.
int myRankIn(Game& game) {
  int rank = 1;
  while (rank < kCommanders && powerAt(rank) > game.player().user.fire_power) ++rank;
  return rank;
}

void rankCommanders(Game& game, const send_get_rank_info&) {
  recv_get_rank_info reply{.my_rank = myRankIn(game)};
  for (int rank = 1; rank <= kCommanders; ++rank) reply.user_list.push_back(commanderAt(game, rank, reply.my_rank));
  game.send(reply);
}

void rankGuilds(Game& game, const send_get_guild_rank_info&) {
  const proto_user_info& player = game.player().user;
  recv_get_guild_rank_info reply;
  const int ownRank = isInGuild(game) ? ownGuildRank(guildLevel(game)) : 0;
  for (int rank = 1; rank <= kGuilds; ++rank) {
    auto guild = makeRef(proto_short_guild_info{.is_no_key = true,
                                                .guild_id = 100600 + rank,
                                                .guild_icon_id = (rank * 5) % 25,
                                                .server_language = "en",
                                                .world_camp_id = (rank + 2) % kCamps});
    guild->stored_guild_name = concat(pick(kGuildWords, rank * 3), " ", pick(kGuildNouns, rank));
    guild->stored_guild_nickname = guild->stored_guild_name;
    auto entry =
        makeRef(proto_guild_rank_info{.short_guild_info = guild,
                                      .short_user_name = shortUserName(commanderName(kFirstGuildLeaderName + rank)),
                                      .user_id = kFirstGuildLeaderId + rank,
                                      .rank = rank,
                                      .lv = guildLevelAt(rank),
                                      .power = 30 * powerAt(rank),
                                      .user_num = std::max(8, 50 - rank)});
    // The player's guild is led, sized and levelled as the guild window shows it.
    if (rank == ownRank) {
      entry->short_guild_info = player.short_guild_info;
      if (const auto leader = guildHead(game)) {
        entry->user_id = leader->user_id;
        entry->short_user_name = leader->short_user_name;
      }
      entry->lv = guildLevel(game);
      entry->user_num = static_cast<int>(guildMembers(game).size());
    }
    reply.guild_list.push_back(entry);
  }
  game.send(reply);
}

/// A ship as a ranking lists it: its kind, rank and power, without its fittings.
Ref<proto_rig_info> listedShip(int rigId, int power) {
  const auto row = rig_config::GetObj(rigId);
  return makeRef(proto_rig_info{.rig_id = rigId,
                                .rig_sort_id = row->RigSortId,
                                .rig_type_id = row->RigTypeId,
                                .power = power,
                                .rig_rank = row->Rank});
}

/// The server ranks its fleets once an hour, so the powers of now no longer quite follow the ranks.
void rankFleets(Game& game, const send_get_team_power_rank_list&) {
  recv_get_team_power_rank_list reply;
  for (int rank = 1; rank <= kFleets; ++rank) {
    auto fleet = commanderAt(game, rank * 2, 0);
    fleet->rank = rank;
    fleet->power = powerAt(rank) / 2 + (rank % 4 == 1 ? 9000 : 0);
    const int grade = std::clamp(6 - rank / 4, 2, 6);
    for (int slot = 0; slot < kShipsInFleet; ++slot) {
      const int kind = 1 + (rank * 3 + slot * 5) % kPlayerClasses;
      auto captain = makeCaptain(kind, 40 - rank);
      captain->user_rig_info = listedShip(100 * kind + grade, fleet->power / kShipsInFleet);
      fleet->hero_list.push_back(captain);
    }
    reply.user_list.push_back(fleet);
  }
  game.send(reply);
}

const Rules kRules{rankCommanders, rankGuilds, rankFleets};

}  // namespace
}  // namespace pelundo::standin
