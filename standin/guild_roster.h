#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "app/constants/guild.h"
#include "standin/player.h"
#include "standin/rows.h"
#include "support/fault.h"
#include "support/strings.h"

namespace pelundo::standin {

/// A member of the player's guild, as every window that names one shows him: the guild window's roster, the guild
/// chat, the civilization window, the camp war, raids, the map, the fortress battle, the guild's competition, help and
/// planets, the relic and the ether gift's log. A fixture names one as `@mate_` and his id.
struct Guildmate {
  std::int64_t id;
  const char* name;
  /// What a client of another language shows.
  const char* nickname;
  const char* pic;
  int post;
  int lv;
  /// What every list that names him gives: all of his ships at their tables' powers.
  int power;
  int vipLv;
  int weekHonor;
  /// The civilization points that he takes of his guild's; the guild's own are the sum of its members'.
  int civilization;
  /// What the team raids' rooms show: the raid score that a room may ask of those who join it.
  int raidScore;
  bool online;
  /// The ships of his city, one entry each, of the rank of its level and more of them the higher his, be it one that
  /// the server makes for him or one that the map places; none for one whose city the map places with its commander's
  /// five.
  std::initializer_list<int> ships;
};

// clang-format off
/// The leader first, the guild window's order; the player is added among them.
inline constexpr Guildmate kGuildmates[] = {
    {100601, "Vega Solenne", "E1VGS0912", "10005", LeaguePost::Head, 34, 51001, 7, 4820, 1220, 60, true, {1003, 1503, 403, 903, 1403}},
    {100102, "Vega Marsh", "Vega Marsh", "10003", LeaguePost::Cabinet, 18, 45371, 6, 3900, 880, 30, true, {}},
    {100603, "Ilsa Reyes", "E1ILR7781", "10008", LeaguePost::General, 29, 41259, 4, 3120, 1040, 50, true, {1203, 103, 603, 1103, 1603}},
    {100103, "Oren Vale", "Oren Vale", "10004", LeaguePost::Assistant, 22, 31196, 3, 2950, 760, 20, true, {102, 1202, 1302, 1502}},
    {100605, "Kade Arwell", "E1KDA1207", "10006", LeaguePost::Assistant, 24, 14312, 2, 2410, 660, 40, false, {103, 203, 303, 403, 603}},
    {100606, "Juno Halvard", "E1JNH6608", "10009", LeaguePost::Member, 21, 11797, 2, 2260, 580, 30, true, {102, 202, 402, 802}},
    {100607, "Pax Everly", "E1PXE4431", "10001", LeaguePost::Member, 23, 12450, 1, 1980, 700, 20, false, {102, 202, 302, 602, 702}},
    {100608, "Rhea Calloway", "E1RHC2290", "10003", LeaguePost::Member, 19, 10407, 1, 1750, 540, 10, true, {102, 402, 602, 702}},
    {100205, "Tess Moravi", "Tess Moravi", "10008", LeaguePost::Member, 26, 18661, 3, 1520, 480, 70, false, {303, 403, 503, 603, 703}},
    {100610, "Mira Okafor", "E1MRO3372", "10008", LeaguePost::Member, 20, 9886, 0, 1410, 620, 10, false, {102, 302, 402, 702}},
    {100611, "Dax Penrose", "E1DXP9051", "10004", LeaguePost::Member, 17, 8643, 0, 1190, 380, 20, true, {402, 502, 602}},
    {100105, "Tess Quill", "Tess Quill", "10002", LeaguePost::Member, 15, 12604, 1, 980, 440, 10, true, {302, 502, 902}},
    {100209, "Yuri Kass", "Yuri Kass", "10010", LeaguePost::Member, 14, 6764, 0, 760, 320, 10, false, {202, 402, 602}},
    {100614, "Nell Ashgrove", "E1NLA5508", "10001", LeaguePost::Member, 12, 5293, 0, 540, 240, 10, false, {202, 502}},
};

/// The guild of the server that takes any commander who asks, and that a guildless player may join at once: its
/// leader first, as the table of other guilds names him; the player is added among them when he joins.
inline constexpr std::int64_t kOpenGuildId = 100511;
inline constexpr Guildmate kOpenGuildmates[] = {
    {100811, "Hale Corwin", "E1HLC3390", "10004", LeaguePost::Head, 31, 24620, 6, 4310, 1044, 50, true, {103, 303, 503, 703, 1103}},
    {100831, "Sable Ortiz", "E1SBO2204", "10009", LeaguePost::Cabinet, 27, 19812, 4, 3640, 846, 40, true, {103, 203, 403, 603, 1003}},
    {100832, "Idris Faulk", "E1IDF7713", "10006", LeaguePost::General, 25, 17290, 3, 3080, 738, 40, false, {103, 303, 403, 503, 703}},
    {100833, "Lyra Tennant", "E1LYT5520", "10002", LeaguePost::Assistant, 24, 15912, 3, 2870, 702, 30, true, {103, 203, 403, 503, 603}},
    {100834, "Bram Okoro", "E1BRK3318", "10010", LeaguePost::Assistant, 22, 14233, 2, 2540, 630, 30, false, {202, 302, 402, 1102}},
    {100835, "Cass Wilder", "E1CSW8804", "10001", LeaguePost::Member, 23, 13600, 2, 2310, 594, 30, true, {102, 202, 502, 602, 702}},
    {100836, "Noor Haddad", "E1NRH1179", "10008", LeaguePost::Member, 21, 12875, 2, 2150, 540, 20, false, {202, 302, 402, 1002}},
    {100837, "Felix Brandt", "E1FXB6642", "10003", LeaguePost::Member, 20, 12133, 1, 1990, 504, 20, true, {102, 202, 302, 802}},
    {100838, "Saoirse Lane", "E1SOL4027", "10005", LeaguePost::Member, 19, 11372, 1, 1820, 486, 20, false, {102, 302, 502, 702}},
    {100839, "Tomas Rye", "E1TMY9350", "10004", LeaguePost::Member, 19, 10843, 1, 1700, 468, 10, false, {302, 402, 602, 702}},
    {100840, "Anya Petrov", "E1ANP2281", "10009", LeaguePost::Member, 18, 10250, 1, 1560, 432, 10, true, {102, 202, 502, 602}},
    {100841, "Jory Blake", "E1JRB7036", "10006", LeaguePost::Member, 17, 9372, 0, 1410, 396, 10, false, {302, 502, 702}},
    {100842, "Maren Holt", "E1MRH5513", "10002", LeaguePost::Member, 16, 8743, 0, 1270, 360, 10, false, {302, 602, 702}},
    {100843, "Quinn Asher", "E1QNA3390", "10010", LeaguePost::Member, 15, 8122, 0, 1130, 324, 10, true, {302, 402, 502}},
    {100844, "Elio Marchetti", "E1ELM8468", "10001", LeaguePost::Member, 14, 7393, 0, 960, 288, 10, false, {202, 402, 502}},
    {100845, "Petra Lund", "E1PTL1925", "10008", LeaguePost::Member, 13, 6543, 0, 820, 252, 10, false, {502, 602}},
    {100846, "Rafe Dunmore", "E1RFD6071", "10005", LeaguePost::Member, 12, 5786, 0, 640, 216, 10, false, {302, 702}},
    {100847, "Wynn Castell", "E1WYC4402", "10003", LeaguePost::Member, 11, 5252, 0, 480, 180, 10, false, {501, 701}},
};
// clang-format on

/// The members of a guild whose roster the server keeps: the open guild's its own, any other the player's first
/// guild's, which is the one that he is given.
constexpr std::span<const Guildmate> rosterOf(std::int64_t guildId) {
  if (guildId == kOpenGuildId) return kOpenGuildmates;
  return kGuildmates;
}

/// Those of a roster who are about, by their ids: they talk in the guild's chat, the first two speed up the player's
/// work when he asks the guild for help, and the last would like to be his friend. All of them are online.
inline constexpr std::int64_t kGuildTalkers[] = {100102, 100103, 100105};
inline constexpr std::int64_t kOpenGuildTalkers[] = {100831, 100833, 100837};

constexpr std::span<const std::int64_t> talkersOf(std::int64_t guildId) {
  if (guildId == kOpenGuildId) return kOpenGuildTalkers;
  return kGuildTalkers;
}

/// Absent for anyone who is no member of the guild.
constexpr const Guildmate* findGuildmate(std::int64_t guildId, std::int64_t id) {
  return findById(rosterOf(guildId), id);
}

/// A commander of any roster that the server keeps, whichever guild the player is in now: absent for anyone else.
constexpr const Guildmate* findRostered(std::int64_t id) {
  const Guildmate* found = findById(kGuildmates, id);
  return found ? found : findById(kOpenGuildmates, id);
}

/// Fails for anyone whom no roster keeps.
constexpr const Guildmate& guildmate(std::int64_t id) {
  const Guildmate* found = findRostered(id);
  if (!found) fail(concat(id, " is of no guild's roster"));
  return *found;
}

/// Whether the player's friend or fellow commander is online: a commander of a guild's roster as the roster gives
/// him, whether or not the player is of that guild; anyone else, of the cast who talk on every channel, always is.
constexpr bool isOnline(std::int64_t id) {
  const Guildmate* mate = findRostered(id);
  return !mate || mate->online;
}

inline Ref<proto_short_user_name> shortNameOf(const Guildmate& mate) { return shortUserName(mate.name, mate.nickname); }

}  // namespace pelundo::standin
