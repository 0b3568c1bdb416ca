// The server's rankings: commanders by battle power, guilds by power, and single fleets by power. The player and his
// guild stand among them, the cities near the base belong to some of the commanders, and the guilds that the camps list
// stand among made-up ones.

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "app/constants/guild.h"
#include "protocol/149_ranks.h"
#include "protocol/proto_guild_rank_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rank_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_world_camp_info.h"
#include "standin/goods.h"
#include "standin/guild_roster.h"
#include "standin/rules.h"
#include "standin/rules/camp_guilds.h"
#include "standin/rules/guild.h"
#include "standin/rules/other_guilds.h"
#include "standin/world/world.h"
#include "support/strings.h"
#include "tables/rig_config.h"

namespace pelundo::standin {
namespace {

constexpr int kCommanders = 50;
constexpr int kGuilds = 30;
constexpr int kFleets = 20;
constexpr int kShipsInFleet = 5;
constexpr int kPlayerClasses = 16;
constexpr int kFirstRankId = 100400;
/// The leaders of the other ranked guilds are the commanders next below the top fifty, with ids of their own.
constexpr int kFirstGuildLeaderId = 100700;
constexpr int kFirstGuildLeaderName = kCommanders;
constexpr int kTopPower = 160000;
constexpr int kPowerStep = 3000;
/// The made-up guilds stand between the known ones and below them, each a fifth weaker than the one before, from the
/// strongest known guild down.
constexpr int kGuildStepPercent = 80;
constexpr int kTopGuildPower = 600000;
/// A made-up guild has a commander for each part of its power, and a level for each larger part, as the known ones do.
constexpr int kPowerPerMember = 17000;
constexpr int kPowerPerLevel = 60000;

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

Ref<proto_rank_info> commanderAt(int rank) {
  auto entry = makeRef(proto_rank_info{.rank = rank, .power = powerAt(rank), .user_id = kFirstRankId + rank});
  entry->short_user_info =
      makeRef(proto_short_user_info{.user_id = entry->user_id,
                                    .short_user_name = shortUserName(commanderName(rank)),
                                    .world_camp_id = static_cast<std::int8_t>(rank % (kCamps + 1))});
  return entry;
}

/// A commander at his power, of his guild as it is now and of its camp.
Ref<proto_rank_info> rankedCommander(std::int64_t id, Ref<proto_short_user_name> name, int power,
                                     const Ref<proto_short_guild_info>& guild) {
  const bool hasGuild = guild && guild->guild_id != 0;
  auto entry = makeRef(proto_rank_info{.power = power, .user_id = id});
  entry->short_user_info =
      makeRef(proto_short_user_info{.user_id = id,
                                    .short_user_name = std::move(name),
                                    .world_camp_id = static_cast<std::int8_t>(hasGuild ? guild->world_camp_id : 0)});
  if (hasGuild) entry->short_guild_name = guildNameOf(*guild);
  return entry;
}

/// The commanders of the server whom its windows name, each once: the player, the members of the guilds whose rosters
/// it keeps, at the powers that their rosters give, and the commanders whose cities stand on the map, worth all of
/// their ships, as every list that names them gives them.
std::vector<Ref<proto_rank_info>> serversCommanders(Game& game) {
  const proto_user_info& player = game.player().user;
  std::vector<Ref<proto_rank_info>> entries;
  entries.push_back(rankedCommander(player.user_id, game.player().shortName(), player.fire_power,
                                    isInGuild(game) ? player.short_guild_info : nullptr));
  for (const std::span<const Guildmate> roster : {std::span<const Guildmate>(kGuildmates), rosterOf(kOpenGuildId)}) {
    for (const Guildmate& mate : roster) {
      entries.push_back(rankedCommander(mate.id, shortNameOf(mate), mate.power, guildOfPerson(game, mate.id)));
    }
  }
  World& world = game.state<World>();
  for (const MapObject& city : world.placedCities()) {
    const bool isListed =
        std::ranges::any_of(entries, [&](const auto& entry) { return entry->user_id == city->user_id; });
    if (isListed || !city->city_info) continue;
    entries.push_back(rankedCommander(city->user_id, city->city_info->short_user_name, world.powerOf(city->user_id),
                                      city->short_guild_info));
  }
  return entries;
}

/// The server's commanders by power, at most fifty. The player stands last where he is weaker than all of them.
void rankCommanders(Game& game, const send_get_rank_info&) {
  const proto_user_info& player = game.player().user;
  std::vector<Ref<proto_rank_info>> entries = serversCommanders(game);
  std::ranges::stable_sort(entries, std::greater{}, [](const auto& entry) { return entry->power; });
  const auto isMe = [&](const auto& entry) { return entry->user_id == player.user_id; };
  if (std::ssize(entries) > kCommanders) {
    auto me = std::ranges::find_if(entries, isMe);
    if (me - entries.begin() >= kCommanders) std::rotate(entries.begin() + kCommanders - 1, me, me + 1);
    entries.resize(kCommanders);
  }
  recv_get_rank_info reply;
  for (const auto& entry : entries) {
    entry->rank = static_cast<int>(reply.user_list.size()) + 1;
    if (isMe(entry)) reply.my_rank = entry->rank;
    reply.user_list.push_back(entry);
  }
  game.send(reply);
}

/// A guild of the ranking, by its figures.
struct RankedGuild {
  Ref<proto_short_guild_info> guild;
  Ref<proto_short_user_name> leader;
  std::int64_t leaderId = 0;
  int lv = 0;
  int power = 0;
  int members = 0;
};

/// The id of the commander who leads a guild of the camp's list that no record gives: the camp's head, where he leads
/// it, or another of the leaders that the fixtures name by the name that the list gives him.
std::int64_t leaderOfListed(Game& game, int camp, const proto_user_guild_info& row) {
  const std::string name = row.short_user_name->user_name();
  const auto campInfo = game.named<proto_world_camp_info>(concat("@camp_", camp));
  const proto_short_user_info& head = *campInfo->head_user_info;
  if (head.short_guild_info->guild_id == row.id && head.short_user_name->user_name() == name) return head.user_id;
  const auto leader = game.namedList<proto_short_user_info>("@camp_guild_leaders").find([&](const auto& each) {
    return each->short_user_name->user_name() == name;
  });
  return leader ? leader->user_id : 0;
}

/// The guilds of the server that the camps list, as the camp window names, levels and counts them; and the player's
/// guild where no camp lists it, one that he has founded, by the power of its members.
std::vector<RankedGuild> knownGuilds(Game& game) {
  const proto_user_info& player = game.player().user;
  const std::int64_t ownId = isInGuild(game) ? player.short_guild_info->guild_id : 0;
  std::vector<RankedGuild> known;
  bool isOwnListed = false;
  for (int camp = 1; camp <= kCamps; ++camp) {
    for (const auto& row : campGuilds(game, camp)) {
      if (row->short_guild_name->guild_name().empty()) continue;
      RankedGuild ranked{.leader = row->short_user_name, .lv = row->lv, .power = row->power, .members = row->now_num};
      const auto kept = keptGuildRecord(game, row->id);
      const auto head =
          kept ? kept->member_list.find([](const auto& each) { return each->post == LeaguePost::Head; }) : nullptr;
      if (head) ranked.leaderId = head->user_id;
      if (row->id == ownId) {
        isOwnListed = true;
        ranked.guild = makeRef(proto_short_guild_info(*player.short_guild_info));
      } else if (const OtherGuild* other = findOtherGuild(row->id)) {
        ranked.guild = shortGuildOf(*other);
        ranked.leaderId = other->leaderId;
      } else {
        const proto_short_guild_name& name = *row->short_guild_name;
        ranked.guild = makeRef(proto_short_guild_info{.is_no_key = name.is_no_key,
                                                      .guild_id = row->id,
                                                      .stored_guild_name = name.stored_guild_name,
                                                      .stored_guild_nickname = name.stored_guild_nickname,
                                                      .guild_icon_id = static_cast<std::int16_t>(row->icon_id),
                                                      .server_language = name.server_language,
                                                      .world_camp_id = camp});
        if (!head) ranked.leaderId = leaderOfListed(game, camp, *row);
      }
      known.push_back(ranked);
    }
  }
  if (ownId && !isOwnListed) {
    RankedGuild own{.guild = makeRef(proto_short_guild_info(*player.short_guild_info)),
                    .lv = guildLevel(game),
                    .members = static_cast<int>(guildMembers(game).size())};
    if (const auto head = guildHead(game)) {
      own.leader = head->short_user_name;
      own.leaderId = head->user_id;
    }
    own.power = membersPower(game, ownId).value_or(0);
    known.push_back(own);
  }
  return known;
}

/// A made-up guild of no camp, with the level and members of its power, led by a commander next below the top fifty.
RankedGuild madeUpGuild(int index, const std::string& name, int power) {
  auto guild = makeRef(proto_short_guild_info{.is_no_key = true,
                                              .guild_id = 100600 + index,
                                              .guild_icon_id = static_cast<std::int16_t>((index * 5) % 25),
                                              .server_language = "en"});
  guild->stored_guild_name = name;
  guild->stored_guild_nickname = name;
  return {.guild = guild,
          .leader = shortUserName(commanderName(kFirstGuildLeaderName + index)),
          .leaderId = kFirstGuildLeaderId + index,
          .lv = std::clamp(1 + power / kPowerPerLevel, 1, 10),
          .power = power,
          .members = std::clamp(power / kPowerPerMember, 3, 30)};
}

/// The known guilds, and made-up ones below and between them, by power; a made-up guild never takes a known one's
/// name.
std::vector<RankedGuild> rankedGuilds(Game& game) {
  std::vector<RankedGuild> guilds = knownGuilds(game);
  std::set<std::string> taken;
  std::int64_t power = kTopGuildPower;
  if (!guilds.empty()) power = std::ranges::max(guilds, {}, &RankedGuild::power).power;
  for (const RankedGuild& each : guilds) taken.insert(each.guild->guild_name());
  for (int index = 1; std::ssize(guilds) < kGuilds; ++index) {
    const std::string name = concat(pick(kGuildWords, index * 3), " ", pick(kGuildNouns, index));
    if (taken.contains(name)) continue;
    power = power * kGuildStepPercent / 100;
    guilds.push_back(madeUpGuild(index, name, static_cast<int>(power / 100 * 100)));
  }
  std::ranges::stable_sort(guilds, std::greater{}, &RankedGuild::power);
  return guilds;
}

void rankGuilds(Game& game, const send_get_guild_rank_info&) {
  recv_get_guild_rank_info reply;
  int rank = 0;
  for (const RankedGuild& each : rankedGuilds(game)) {
    reply.guild_list.push_back(makeRef(proto_guild_rank_info{.short_guild_info = each.guild,
                                                             .short_user_name = each.leader,
                                                             .user_id = each.leaderId,
                                                             .rank = ++rank,
                                                             .lv = each.lv,
                                                             .power = each.power,
                                                             .user_num = each.members}));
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
    auto fleet = commanderAt(rank * 2);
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
