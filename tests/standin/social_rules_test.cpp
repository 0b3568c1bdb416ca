#include "standin_fixture.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/goods.h"
#include "protocol/100_login.h"
#include "protocol/114_mail.h"
#include "protocol/119_promotion.h"
#include "protocol/122_guild.h"
#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/149_ranks.h"
#include "protocol/181_world_camps.h"
#include "protocol/188_guild_join.h"
#include "protocol/200_main.h"
#include "standin/guild_roster.h"
#include "standin/rules/other_guilds.h"
#include "support/strings.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

// What a mail gives changes the stocks and the bag for the mail's reason (row 11 of the reasons), where it came with
// none.
TEST_F(StandinTest, GoodsTakenFromAMailComeWithTheMailsReason) {
  constexpr int kMailReason = 11;
  ask(send_login{});
  ask(send_receive_mail_goods{.id_list = {9001}});
  EXPECT_EQ(newest[recv_ref_user_info::kId]["log_type"], kMailReason);
  const WireJson bag = newest[recv_ref_user_bag::kId]["goods_list"];
  ASSERT_EQ(bag.size(), 1);
  EXPECT_EQ(std::pair(bag[0]["goods_id"], bag[0]["log_type"]), std::pair(WireJson(101), WireJson(kMailReason)));
}

// A mail is deleted a week after it was sent: a mail of two hours has six days and 22 hours left, where it counted six
// whole days whatever its age; its age and its time left make a week for every mail, however old.
TEST_F(StandinTest, AMailsTimeLeftToDeletionIsAWeekLessItsAge) {
  constexpr int kWeek = 7 * 86400;
  ask(send_login{});
  const int serverNow = newest[20001]["user_info"]["system_time"];
  ask(send_get_mail_list{});
  const WireJson& mails = newest[recv_get_mail_list::kId]["mail_list"];
  ASSERT_EQ(mails.size(), 5);
  EXPECT_EQ(mails[0]["id"], 9001);
  EXPECT_EQ(mails[0]["delete_time"].get<int>() - serverNow, 6 * 86400 + 22 * 3600);
  for (const WireJson& mail : mails) {
    EXPECT_EQ(mail["delete_time"].get<int>() - mail["time"].get<int>(), kWeek) << mail["id"];
  }
}

// The calendar's day and time of day of each event are those at which the event opens, on the game's clock (UTC+8),
// whenever the stand-in starts.
TEST_F(StandinTest, AnEventShowsTheDayAndTheTimeAtWhichItOpens) {
  clock.advance(3 * 3600 + 17 * 60);
  ask(send_login{});
  ask(20086);
  std::map<int, WireJson> events;
  for (const WireJson& event : newest[20086]["type_list"]) events[event["id"]] = event;
  // It is Saturday 15:17 on the game's clock: the relic opens five minutes later, the guild competition a day later.
  const struct {
    int id;
    const char* opens;
    int weekday;
  } cases[] = {{1701, "15:22", 6}, {201, "14:57", 6}, {801, "15:17", 6}, {901, "15:17", 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.id);
    EXPECT_EQ(events[each.id]["open_begin_time"], std::string(each.opens));
    EXPECT_THAT(events[each.id]["open_week"], testing::Contains(each.weekday));
  }
  EXPECT_EQ(events[1701]["open_week"].size(), 7);
}

// The cast never says one line twice in a row in one channel, from the history on into the live talk.
TEST_F(StandinTest, ChatNeverRepeatsTheChannelsPreviousLine) {
  ask(send_login{});
  ask(send_get_chat_list{});
  std::map<int, std::string> previous;
  int repeats = 0;
  int said = 0;
  const auto hear = [&](const WireJson& line) {
    if (line.value("user_id", std::int64_t{0}) == 0 || line.value("chat_type", 0) != 0) return;
    const std::string content = line["content"];
    const int sort = line.value("chat_sort", 0);
    if (previous.contains(sort) && previous[sort] == content) ++repeats;
    previous[sort] = content;
    ++said;
  };
  for (const WireJson& line : newest[12300]["chat_list"]) hear(line);
  for (int second = 0; second < 1200; ++second) {
    clock.advance(1);
    const std::vector<int> came = arrivals();
    if (std::ranges::find(came, 20017) == came.end()) continue;
    for (const WireJson& line : newest[20017]["content_list"]) hear(line);
  }
  EXPECT_GT(said, 250);
  EXPECT_EQ(repeats, 0);
}

// A refusal of the friend lists or of private talk is a text that the client can show, where it was the number 1.
TEST_F(StandinTest, FriendsAndPrivateTalkAreRefusedWithTextsThatExist) {
  ask(send_login{});
  ask(send_get_chat_list{});
  std::int64_t speaker = 0;
  for (const WireJson& line : newest[12300]["chat_list"]) speaker = std::max(speaker, line.value("user_id", speaker));
  ASSERT_GT(speaker, 0);
  const struct {
    send_add_friend request;
    int result;
  } changes[] = {
      {{.user_id = speaker}, 0},
      {{.user_id = speaker}, text::AlreadyFriends},
      {{.user_id = speaker, .type = 1}, 0},
      {{.user_id = speaker, .type = 1}, text::AlreadyBlocked},
      {{.user_id = 987'654'321}, text::BadRequest},
  };
  for (const auto& [request, result] : changes) {
    ask(request);
    EXPECT_EQ(newest[recv_add_friend::kId]["result"], result) << request.user_id << " on list " << request.type;
  }
  // The blacklist took the speaker off the friends, who can no longer be written to.
  ask(send_private_chat{.user_id = speaker, .content = "hello"});
  EXPECT_EQ(newest[recv_private_chat::kId]["result"], text::BadRequest);
}

// The friends window holds friends who are away, commanders of the guild who talk on no channel, after those online,
// by when each was last seen; and a friend who is away does not answer in private, where every friend was one who
// talked and so was online, and a friend added online stood below those before him.
TEST_F(StandinTest, AFriendWhoIsAwayIsAwayAndDoesNotAnswer) {
  const struct {
    std::int64_t id;
    bool online;
  } friends[] = {{100102, true}, {100103, true}, {100607, false}, {100614, false}, {100105, true}};
  ask(send_login{});
  ask(send_add_friend{.user_id = 100105});  // Tess Quill, online, a friend from now on
  ask(send_get_chat_list{});
  std::set<std::int64_t> talkers;
  for (const WireJson& line : newest[recv_get_chat_list::kId]["chat_list"]) {
    talkers.insert(line.value("user_id", std::int64_t{0}));
  }
  ask(send_get_friend_list{});
  std::map<std::int64_t, bool> listed;
  int lastSeenOnline = std::numeric_limits<int>::max();
  int lastSeenAway = 0;
  for (const WireJson& each : newest[recv_get_friend_list::kId]["friend_list"]) {
    const bool online = each["is_online"];
    const int seen = each["time"];
    listed[each["user_id"]] = online;
    if (online) lastSeenOnline = std::min(lastSeenOnline, seen);
    if (!online) lastSeenAway = std::max(lastSeenAway, seen);
  }
  ASSERT_EQ(listed.size(), std::size(friends));
  EXPECT_GT(lastSeenOnline, lastSeenAway) << "the window lists those online first, by when each was last seen";
  for (const auto& [id, online] : friends) {
    SCOPED_TRACE(guildmate(id).name);
    ASSERT_TRUE(listed.contains(id));
    EXPECT_EQ(listed[id], online);
    EXPECT_EQ(guildmate(id).online, online) << "as the roster gives him";
    if (!online) {
      EXPECT_FALSE(talkers.contains(id)) << "talks on no channel";
    }
    ask(send_private_chat{.user_id = id, .content = "Around tonight?"});
    ASSERT_EQ(newest[recv_private_chat::kId]["result"], 0);
    newest.erase(recv_ref_private_chat_info::kId);
    passSeconds(5);
    const WireJson& answer = newest[recv_ref_private_chat_info::kId];
    if (online) {
      ASSERT_FALSE(answer.is_null());
      EXPECT_EQ(answer["chat_info"]["user_id"].get<std::int64_t>() == id || listed[answer["chat_info"]["user_id"]],
                true)
          << "only friends who are online write";
    } else {
      EXPECT_TRUE(answer.is_null()) << "answered " << answer.dump();
    }
  }
}

// The guild ranking goes down by power. It holds every guild of the server that the camps list, each at the power of
// its camp window, led, levelled and counted as the guild window and the table of the server's other guilds give it,
// and made-up guilds between and below them, falling in level with their power. The ranking was made up throughout:
// the player's guild stood 18th at 3,180,000, none of the server's other guilds stood in it, and its first, Void
// Lanterns, took the name of one of them.
TEST_F(StandinTest, TheGuildRankingHoldsTheServersGuildsByTheirFigures) {
  ask(send_login{});
  ask(send_get_guild_info{});
  ask(send_get_world_camp_guild_list{});
  ask(send_get_guild_rank_info{});
  const WireJson& guild = newest[recv_get_guild_info::kId]["user_guild_info"];
  const WireJson& rows = newest[recv_get_guild_rank_info::kId]["guild_list"];
  std::map<std::int64_t, int> campPower;
  for (const WireJson& each : newest[recv_get_world_camp_guild_list::kId]["guild_list"]) {
    campPower[each["id"]] = each["power"];
  }
  // The player's, the table's other guilds of his camp, and the map's and the other camps' guilds.
  std::set<std::int64_t> known{guild["id"], 100502, 100503, 100504, 100505, 100506, 100507};
  for (const OtherGuild& other : kOtherGuilds) known.insert(other.id);
  ASSERT_EQ(rows.size(), 30);
  std::map<std::int64_t, WireJson> byId;
  std::set<std::string> names;
  int madeUpLevel = 99;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const WireJson& row = rows[index];
    const std::int64_t id = row["short_guild_info"]["guild_id"];
    SCOPED_TRACE(concat(row["rank"].get<int>(), " ", row["short_guild_info"]["guild_name"].get<std::string>()));
    EXPECT_EQ(row["rank"], index + 1);
    EXPECT_TRUE(byId.emplace(id, row).second) << "twice";
    names.insert(row["short_guild_info"]["guild_name"]);
    if (index > 0) {
      EXPECT_LT(row["power"], rows[index - 1]["power"]);
    }
    if (!known.contains(id)) {
      EXPECT_LE(row["lv"], madeUpLevel);
      madeUpLevel = row["lv"];
    }
  }
  EXPECT_EQ(names.size(), rows.size()) << "no made-up guild takes a known one's name";
  for (const std::int64_t id : known) EXPECT_TRUE(byId.contains(id)) << id << " is not ranked";
  // The Void Lanterns lead the server, and the player's guild is eighth, by its power in the camp window.
  EXPECT_EQ(rows[0]["short_guild_info"]["guild_id"], 100515);
  EXPECT_EQ(rows[0]["power"], 618900);
  const WireJson& own = byId[guild["id"]];
  EXPECT_EQ(own["rank"], 8);
  EXPECT_EQ(own["power"], 328244);
  EXPECT_EQ(own["power"], campPower[guild["id"]]);
  EXPECT_EQ(own["lv"], guild["lv"]);
  EXPECT_EQ(own["user_num"], guild["now_num"]);
  EXPECT_EQ(own["short_user_name"], guild["short_user_name"]);
  for (const OtherGuild& other : kOtherGuilds) {
    const WireJson& row = byId[other.id];
    SCOPED_TRACE(other.name);
    EXPECT_EQ(row["power"], campPower[other.id]);
    EXPECT_EQ(row["lv"], other.lv);
    EXPECT_EQ(row["user_num"], other.members);
    EXPECT_EQ(row["user_id"], other.leaderId);
    EXPECT_EQ(row["short_user_name"]["user_name"], other.leader);
  }
}

// The player's guild in the rankings is the one the guild window shows: its head, level and roster size. The other
// guilds' leaders are commanders of their own, with ids and names that no other ranked commander has, and no two ranked
// commanders share a name.
TEST_F(StandinTest, TheGuildRankingNamesTheGuildsOwnLeader) {
  ask(send_login{});
  ask(send_get_guild_info{});
  ask(send_get_rank_info{});
  ask(send_get_guild_rank_info{});
  const WireJson& guild = newest[recv_get_guild_info::kId]["user_guild_info"];
  const WireJson& members = guild["member_list"];
  const auto head =
      std::find_if(members.begin(), members.end(), [](const WireJson& each) { return each["post"] == 3; });
  ASSERT_NE(head, members.end());
  EXPECT_EQ((*head)["short_user_name"], guild["short_user_name"]);

  std::map<std::int64_t, std::string> commanders;
  std::set<std::string> names;
  for (const WireJson& each : newest[recv_get_rank_info::kId]["user_list"]) {
    commanders[each["user_id"]] = each["short_user_info"]["short_user_name"]["user_name"];
    names.insert(commanders[each["user_id"]]);
  }
  // Fifty commanders, fifty names.
  EXPECT_EQ(names.size(), newest[recv_get_rank_info::kId]["user_list"].size());
  int own = 0;
  for (const WireJson& row : newest[recv_get_guild_rank_info::kId]["guild_list"]) {
    SCOPED_TRACE(row["rank"].get<int>());
    const std::string leader = row["short_user_name"]["user_name"];
    if (row["short_guild_info"]["guild_id"] == guild["id"]) {
      ++own;
      EXPECT_EQ(row["user_id"], (*head)["user_id"]);
      EXPECT_EQ(row["short_user_name"], (*head)["short_user_name"]);
      EXPECT_EQ(row["lv"], guild["lv"]);
      EXPECT_EQ(row["user_num"], guild["now_num"]);
      continue;
    }
    // A leader whom the commanders' ranking lists, as a commander of the map, stands there under his own id.
    for (const auto& [id, name] : commanders) {
      EXPECT_EQ(name == leader, id == row["user_id"]) << id;
    }
  }
  EXPECT_EQ(own, 1);
}

// A guild's power is the sum of its commanders' powers, the player's among them, in the camp window and the ranking
// alike, and follows the player's own; the camp ranks its guilds by it. Every guild of the ranking has the power of
// commanders like the roster's, and a guild two levels above another is the stronger. Starward stood at 1,482,000
// where its fifteen commanders had 277,900, and the Void Lanterns, of level 10 and thirty commanders, at 288,400
// below guilds of levels 7 to 9.
TEST_F(StandinTest, AGuildsPowerIsThatOfItsCommanders) {
  constexpr std::int64_t kStarward = 100501;
  constexpr int kOthersPower = 279644;  // Starward's fourteen commanders of the roster
  ask(send_login{});
  ask(send_get_guild_info{});
  int rosterPower = 0;
  for (const WireJson& member : newest[recv_get_guild_info::kId]["user_guild_info"]["member_list"]) {
    if (const Guildmate* mate = findRostered(member["user_id"])) rosterPower += mate->power;
  }
  EXPECT_EQ(rosterPower, kOthersPower);
  for (const int playerPower : {48600, 91000}) {
    SCOPED_TRACE(playerPower);
    server.editPlayer(json(concat(R"({"fire_power": )", playerPower, "}")));
    ask(send_get_world_camp_guild_list{});
    ask(send_get_guild_rank_info{});
    const WireJson& camp = newest[recv_get_world_camp_guild_list::kId]["guild_list"];
    std::map<std::int64_t, WireJson> inCamp;
    for (const WireJson& row : camp) inCamp[row["id"]] = row;
    EXPECT_EQ(inCamp[kStarward]["power"], kOthersPower + playerPower);
    for (const WireJson& row : camp) {
      int stronger = 0;
      for (const WireJson& other : camp) stronger += other["power"] > row["power"] ? 1 : 0;
      EXPECT_EQ(row["rank"], stronger + 1) << row["short_guild_name"]["guild_name"];
    }
    const WireJson& ranked = newest[recv_get_guild_rank_info::kId]["guild_list"];
    const auto own = std::ranges::find_if(
        ranked, [&](const WireJson& row) { return row["short_guild_info"]["guild_id"] == kStarward; });
    ASSERT_NE(own, ranked.end());
    EXPECT_EQ((*own)["power"], kOthersPower + playerPower);
  }

  const WireJson& ranked = newest[recv_get_guild_rank_info::kId]["guild_list"];
  for (const WireJson& row : ranked) {
    const std::string name = row["short_guild_info"]["guild_name"];
    const int power = row["power"];
    const int commanders = row["user_num"];
    EXPECT_GE(power, 5000 * commanders) << name;
    EXPECT_LE(power, 25000 * commanders) << name;
    for (const WireJson& other : ranked) {
      if (row["lv"].get<int>() >= other["lv"].get<int>() + 2) {
        EXPECT_GT(power, other["power"].get<int>()) << name << " against " << other["short_guild_info"]["guild_name"];
      }
    }
  }
}

// The commanders' ranking lists the server's own commanders, each once and no one else, by power: the player by his
// own, every member of the two guilds whose rosters the server keeps at his roster's power, and the commanders whose
// cities the map places at all of their ships, where fifty stood with made-up commanders such as Kael Rourke beside
// Kael Draven, and the open guild's members in none.
TEST_F(StandinTest, TheCommandersRankingListsTheServersOwnCommandersByTheirPowers) {
  std::map<std::int64_t, std::pair<std::string, int>> expected;
  for (const auto roster : {std::span<const Guildmate>(kGuildmates), rosterOf(kOpenGuildId)}) {
    for (const Guildmate& mate : roster) expected[mate.id] = {mate.name, mate.power};
  }
  expected[100201] = {"Kael Draven", 85209};
  expected[100202] = {"Ione Tarn", 51326};
  expected[100203] = {"Oren Kask", 41259};
  expected[100208] = {"Rusk Malloy", 0};
  ask(send_login{});
  for (const int power : {48600, 200000, 1250}) {
    SCOPED_TRACE(power);
    server.editPlayer(json(concat(R"({"fire_power": )", power, "}")));
    expected[100101] = {"Nova Hale", power};
    ask(send_get_rank_info{});
    const WireJson& reply = newest[recv_get_rank_info::kId];
    std::map<std::int64_t, std::pair<std::string, int>> listed;
    int stronger = 0;
    for (std::size_t index = 0; index < reply["user_list"].size(); ++index) {
      const WireJson& row = reply["user_list"][index];
      EXPECT_EQ(row["rank"], index + 1);
      if (index > 0) {
        EXPECT_LE(row["power"], reply["user_list"][index - 1]["power"]);
      }
      if (row["power"] > power) ++stronger;
      listed[row["user_id"]] = {row["short_user_info"]["short_user_name"]["user_name"], row["power"]};
    }
    // Rusk Malloy's power is his ships', which the map counts.
    expected[100208].second = listed[100208].second;
    EXPECT_GT(expected[100208].second, 0);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(reply["my_rank"], stronger + 1);
  }
}

// Every guild of the ranking is led by a commander with an id of his own, one for each name: the leaders of the
// other camps' second guilds, Wren Talli, Seren Vayle and Ilse Norrow, stood with the id 0.
TEST_F(StandinTest, EveryRankedGuildIsLedByACommanderWithAnId) {
  ask(send_login{});
  ask(send_get_guild_rank_info{});
  std::map<std::string, std::int64_t> leaders;
  std::set<std::int64_t> ids;
  for (const WireJson& row : newest[recv_get_guild_rank_info::kId]["guild_list"]) {
    const std::string leader = row["short_user_name"]["user_name"];
    EXPECT_GT(row["user_id"], 0) << leader << " of " << row["short_guild_info"]["guild_name"];
    leaders[leader] = row["user_id"];
    ids.insert(row["user_id"].get<std::int64_t>());
  }
  EXPECT_EQ(ids.size(), leaders.size()) << "one id for each leader";
  for (const char* name : {"Wren Talli", "Seren Vayle", "Ilse Norrow"}) EXPECT_TRUE(leaders.contains(name)) << name;
}

// A guildmate whom the chat has heard speaks as of his guild as it stands now: Vega Marsh of Starward Reach after the
// player renamed Starward, there still after he left it, and his guild's new line names it so, where both kept the
// "Starward" of the first line heard.
TEST_F(StandinTest, AChatSpeakerIsOfHisGuildAsItIsNow) {
  constexpr std::int64_t kVegaMarsh = 100102;
  const auto guildOfVega = [&] {
    ask(send_search_user_list{.name = "Vega Marsh"});
    for (const WireJson& each : newest[recv_search_user_list::kId]["user_list"]) {
      if (each["user_id"] == kVegaMarsh) return each["short_guild_info"].value("guild_name", "");
    }
    return std::string("not found");
  };
  ask(send_login{});
  ask(send_get_chat_list{});
  EXPECT_EQ(guildOfVega(), "Starward");
  server.editPlayer(json(R"({"guild_post": 3})"));
  ask(send_buy_shop{.id = GoodsIdEum::ChangeLeagueName, .num = 1});
  ask(send_update_guild_name{.guild_name = "Starward Reach", .guild_nickname = "STW", .icon_id = 20});
  ASSERT_EQ(newest[recv_update_guild_name::kId]["result"], 0);
  EXPECT_EQ(guildOfVega(), "Starward Reach");

  // His next line in the guild's channel carries the new name.
  std::string named;
  for (int second = 0; second < 120 && named.empty(); ++second) {
    passSeconds(1);
    for (const WireJson& line : newest[recv_world_chat::kId]["content_list"]) {
      if (line["chat_sort"] == 1 && line.value("user_id", 0LL) == kVegaMarsh) {
        named = line["user_info"]["short_user_info"]["short_guild_info"].value("guild_name", "");
      }
    }
    newest.erase(recv_world_chat::kId);
  }
  EXPECT_EQ(named, "Starward Reach");

  server.editPlayer(json(R"({"guild_post": 2})"));
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  EXPECT_EQ(guildOfVega(), "Starward Reach");
}

}  // namespace
}  // namespace pelundo::standin
