#pragma once

#include <cstdint>

#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_guild_name.h"
#include "protocol/proto_user_guild_info.h"
#include "standin/player.h"
#include "standin/rows.h"

namespace pelundo::standin {

/// Another guild of the server, as every window that names it shows it: the guild list, the agreements, the guilds
/// that a planet may be handed to, the leader's invitation and the camp's knockout. A fixture names one as `@guild_`
/// and its id.
struct OtherGuild {
  std::int64_t id;
  const char* name;
  const char* code;
  const char* language;
  /// The camp of the camp war that it fights for; all of them are of the player's.
  int camp;
  int icon, lv, condition;
  /// The civilization points left to take, of `kGuildCivilizationLimit`.
  int room;
  /// How many commanders it has.
  int members;
  std::int64_t leaderId;
  const char* leader;
  const char* leaderNickname;
  const char* note;
  /// Its funds and the activity gathered towards its next level, within what its level allows.
  int funds, activity;
  /// Whether it recruits, and so stands in the guild list and among the guilds that may take a planet.
  bool listed;
};

/// The civilization points that any guild can take, among which each member takes his own.
inline constexpr int kGuildCivilizationLimit = 20000;

inline constexpr OtherGuild kOtherGuilds[] = {
    {100511, "Orion Vanguard", "ORV", "en", 1, 2, 5, 0, 11000, 18, 100811, "Hale Corwin", "E1HLC3390",
     "Friendly and active. Help requests answered within minutes; no fleet left alone.", 61800, 4310, true},
    {100512, "Iron Meridian", "IRM", "en", 1, 7, 7, 1, 9400, 16, 100812, "Sera Vantis", "E1SRV2718",
     "We fight for the north gate every weekend. Power 20,000 and above, please apply.", 121400, 7250, true},
    {100513, "Ashen Crown", "ASH", "en", 1, 11, 9, 0, 3000, 27, 100813, "Dorin Kael", "E1DRK5093",
     "A full roster of veterans. A place opens now and then.", 246000, 15200, true},
    {100514, "Sternenwacht", "SNW", "de", 1, 4, 6, 1, 12600, 12, 100814, "Lena Kraus", "E1LNK8046",
     "Wir spielen jeden Abend. Alle sind willkommen.", 58300, 3980, true},
    {100515, "Void Lanterns", "VDL", "en", 1, 15, 10, 1, 0, 30, 100815, "Ayla Brook", "E1AYB3361",
     "Full. Thank you for asking.", 352000, 0, false},
    {100521, "Gilded Route", "GLR", "en", 1, 5, 6, 1, 0, 20, 100821, "Tamsin Roe", "E1TMR4410",
     "Traders first, fighters second.", 133500, 6870, false},
    {100522, "Copper Sails", "CPS", "en", 1, 9, 4, 1, 0, 14, 100822, "Brennan Oake", "E1BRO7720",
     "A quiet guild of old friends.", 27600, 2140, false},
    {100523, "Серебряный путь", "SRP", "ru", 1, 14, 5, 1, 0, 15, 100823, "Инга Соколова", "E1ING3092",
     "Играем вечером по Москве.", 49800, 3360, false},
};

inline Ref<proto_short_guild_name> guildNameOf(const OtherGuild& guild) {
  return makeRef(proto_short_guild_name{.is_no_key = true,
                                        .stored_guild_name = guild.name,
                                        .stored_guild_nickname = guild.code,
                                        .server_language = guild.language});
}

inline Ref<proto_short_guild_info> shortGuildOf(const OtherGuild& guild) {
  return makeRef(proto_short_guild_info{.is_no_key = true,
                                        .guild_id = guild.id,
                                        .stored_guild_name = guild.name,
                                        .stored_guild_nickname = guild.code,
                                        .guild_icon_id = static_cast<std::int16_t>(guild.icon),
                                        .server_language = guild.language,
                                        .world_camp_id = guild.camp});
}

inline Ref<proto_short_user_name> leaderOf(const OtherGuild& guild) {
  return shortUserName(guild.leader, guild.leaderNickname);
}

/// The guild's civilization as a list of guilds shows it: the points taken and the points it can take.
inline void showCivilization(proto_user_guild_info& shown, const OtherGuild& guild) {
  shown.now_civilization_num = kGuildCivilizationLimit - guild.room;
  shown.max_civilization_num = kGuildCivilizationLimit;
}

/// Absent for a guild that is none of them.
constexpr const OtherGuild* findOtherGuild(std::int64_t id) { return findById(kOtherGuilds, id); }

/// The guild as a list of guilds shows it: its name, leader, level, emblem and members; a list adds what it shows
/// besides.
inline Ref<proto_user_guild_info> userGuildOf(const OtherGuild& guild) {
  return makeRef(proto_user_guild_info{.id = guild.id,
                                       .short_guild_name = guildNameOf(guild),
                                       .short_user_name = leaderOf(guild),
                                       .lv = guild.lv,
                                       .icon_id = static_cast<std::int16_t>(guild.icon),
                                       .now_num = guild.members});
}

}  // namespace pelundo::standin
