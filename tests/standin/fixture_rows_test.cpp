#include "standin_fixture.h"

#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/constants/goods.h"
#include "platform/device.h"
#include "protocol/100_login.h"
#include "protocol/109_lottery.h"
#include "protocol/113_battle_report.h"
#include "protocol/114_mail.h"
#include "protocol/117_exploration.h"
#include "protocol/122_guild.h"
#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/128_map_info.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/145_civilization.h"
#include "protocol/149_ranks.h"
#include "protocol/152_fortress_battle.h"
#include "protocol/162_guild_competition.h"
#include "protocol/164_manors.h"
#include "protocol/170_guild_help.h"
#include "protocol/175_guild_fort.h"
#include "protocol/176_gatherings.h"
#include "protocol/180_arena.h"
#include "protocol/181_world_camps.h"
#include "protocol/183_wanted.h"
#include "protocol/186_raid_hall.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/200_main.h"
#include "standin/fixtures.h"
#include "standin/guild_roster.h"
#include "standin/rules/other_guilds.h"
#include "standin/standin.h"
#include "support/files.h"
#include "tables/build_config.h"
#include "tables/equip_config.h"
#include "tables/hero_config.h"
#include "tables/item_config.h"
#include "tables/map_area_config.h"
#include "tables/material_config.h"
#include "tables/rig_config.h"
#include "tables/science_config.h"

namespace pelundo::standin {
namespace {

using HasRow = bool (*)(int id);

template <class Table>
bool hasRow(int id) {
  return static_cast<bool>(Table::find(id));
}

const std::map<std::string, HasRow> kTableOfField = {
    {"build_id", hasRow<build_config>},      {"hero_id", hasRow<hero_config>}, {"map_area_id", hasRow<map_area_config>},
    {"my_area_id", hasRow<map_area_config>}, {"rig_id", hasRow<rig_config>},   {"science_id", hasRow<science_config>},
};

const std::map<int, HasRow> kTableOfGoodsSort = {
    {GoodsSort::Equip, hasRow<equip_config>},       {GoodsSort::Item, hasRow<item_config>},
    {GoodsSort::Material, hasRow<material_config>}, {GoodsSort::Hero, hasRow<hero_config>},
    {GoodsSort::Rig, hasRow<rig_config>},
};

HasRow tableOf(const WireJson& object, const std::string& field) {
  if (kTableOfField.contains(field)) return kTableOfField.at(field);
  const int sort = field == "goods_id" ? object.value("goods_sort_id", 0) : 0;
  return kTableOfGoodsSort.contains(sort) ? kTableOfGoodsSort.at(sort) : nullptr;
}

void expectRows(const WireJson& json, const std::string& where) {
  if (!json.is_structured()) return;
  for (const auto& [field, value] : json.items()) {
    const HasRow table = value.is_number() && value > 0 ? tableOf(json, field) : nullptr;
    EXPECT_TRUE(!table || table(value)) << where << "/" << field << ": no table row " << value;
    expectRows(value, where + "/" + field);
  }
}

// The client shows a table's first row for an unknown id, so a wrong id in a fixture would look almost right.
TEST(FixtureFiles, NameOnlyRowsThatExist) {
  platform::device().assetFolder = platform::detectDevice().assetFolder;
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    expectRows(WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true), file.path().filename());
  }
}

/// Whoever a record names: the commander's id, with the name and portrait that it carries, wherever it is nested.
struct Person {
  std::int64_t id;
  std::string name;
  std::string pic;
  int server = 0;          ///< The server that the record names, 0 where it names none.
  bool hasCity = false;    ///< The record is the commander's city on the map.
  std::int64_t guild = 0;  ///< The guild that the record names, 0 where it names none.
};

std::string nameIn(const WireJson& object, const char* field) {
  const auto found = object.find(field);
  return found != object.end() && found->is_object() ? found->value("user_name", "") : "";
}

void collectPeople(const WireJson& json, std::vector<std::pair<Person, std::string>>& people,
                   const std::string& where) {
  if (!json.is_structured()) return;
  if (json.is_object() && json.value("user_id", std::int64_t{0}) > 0) {
    Person person{.id = json["user_id"],
                  .name = {},
                  .pic = json.value("user_pic", ""),
                  .server = json.value("server_id", 0),
                  .hasCity = json.contains("city_info")};
    if (const auto guild = json.find("short_guild_info"); guild != json.end() && guild->is_object()) {
      person.guild = guild->value("guild_id", std::int64_t{0});
    }
    for (const WireJson* holder : {&json, json.contains("city_info") ? &json["city_info"] : nullptr,
                                   json.contains("team_info") ? &json["team_info"] : nullptr}) {
      if (!holder || !holder->is_object()) continue;
      for (const char* field : {"short_user_name", "atk_short_user_name"}) {
        if (person.name.empty()) person.name = nameIn(*holder, field);
      }
      if (person.pic.empty()) person.pic = holder->value("user_pic", "");
    }
    people.emplace_back(person, where);
  }
  for (const auto& [field, value] : json.items()) collectPeople(value, people, where + "/" + field);
}

using People = std::vector<std::pair<Person, std::string>>;

/// Everyone whom the fixture files name, with where each is named.
People fixturePeople() {
  platform::device().assetFolder = platform::detectDevice().assetFolder;
  const Fixtures fixtures(fixtureFolder());
  People people;
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    const WireJson json = WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true);
    collectPeople(fixtures.expand(json), people, file.path().filename());
  }
  return people;
}

// A commander is one person wherever the server names him: one id, one name and one portrait, in the guild, on the
// map, in a war and in a raid, so that a player who meets a name twice meets the same commander.
TEST(FixtureFiles, NameEachCommanderOnce) {
  std::map<std::int64_t, std::pair<Person, std::string>> byId;
  std::map<std::string, std::pair<Person, std::string>> byName;
  for (const auto& [person, where] : fixturePeople()) {
    auto& first = byId.try_emplace(person.id, person, where).first->second;
    if (first.first.name.empty()) first.first.name = person.name;
    if (first.first.pic.empty()) first.first.pic = person.pic;
    EXPECT_TRUE(person.name.empty() || person.name == first.first.name)
        << person.id << " is " << first.first.name << " at " << first.second << " but " << person.name << " at "
        << where;
    EXPECT_TRUE(person.pic.empty() || person.pic == first.first.pic)
        << person.id << " (" << first.first.name << ") has the portrait " << first.first.pic << " at " << first.second
        << " but " << person.pic << " at " << where;
    if (person.name.empty()) continue;
    const auto& named = byName.try_emplace(person.name, person, where).first->second;
    EXPECT_EQ(named.first.id, person.id) << person.name << " is " << named.first.id << " at " << named.second << " but "
                                         << person.id << " at " << where;
  }
  EXPECT_GT(byName.size(), 10u);
}

// A guild's code tells it apart where codes stand alone, as in the agreements' list: no two guilds share one, be they
// named by a fixture or by the table of the server's other guilds.
TEST(FixtureFiles, GiveEachGuildItsOwnCode) {
  std::map<std::string, std::pair<std::int64_t, std::string>> guildOf;
  const auto note = [&](const std::string& code, std::int64_t id, const std::string& where) {
    const auto& [first, firstWhere] = guildOf.try_emplace(code, id, where).first->second;
    EXPECT_EQ(first, id) << code << " is the code of " << first << " at " << firstWhere << " and of " << id << " at "
                         << where;
  };
  for (const OtherGuild& guild : kOtherGuilds) note(guild.code, guild.id, "the other guilds");
  const Fixtures fixtures(fixtureFolder());
  const std::function<void(const WireJson&, const std::string&)> walk = [&](const WireJson& json,
                                                                            const std::string& where) {
    if (!json.is_structured()) return;
    if (json.is_object() && json.value("guild_id", std::int64_t{0}) > 0 && !json.value("guild_nickname", "").empty()) {
      note(json["guild_nickname"], json["guild_id"], where);
    }
    for (const auto& [field, value] : json.items()) walk(value, where + "/" + field);
  };
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    const WireJson json = WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true);
    walk(fixtures.expand(json), file.path().filename());
  }
  EXPECT_GT(guildOf.size(), 8u);
}

/// Checks every commander whom a reply or a fixture names against the roster of the player's guild: one of the guild
/// is in it, and a member is named, pictured, placed and ranked as it says, wherever he is named.
class RosterCheck {
 public:
  void walk(const WireJson& json, const std::string& where, const WireJson* parent = nullptr) {
    if (!json.is_structured()) return;
    if (json.is_object()) {
      if (json.value("user_id", std::int64_t{0}) > 0) check(json, parent, where);
      for (const char* field : {"short_user_name", "atk_short_user_name"}) {
        if (const auto name = json.find(field); !json.contains("user_id") && name != json.end()) {
          checkName(*name, json, where);
        }
      }
    }
    for (const auto& [field, value] : json.items()) walk(value, where + "/" + field, &json);
  }

  std::set<std::int64_t> found;
  std::string playerName;

 private:
  static constexpr std::int64_t kPlayer = 100101, kStarward = 100501;

  static std::int64_t guildOf(const WireJson& json) {
    const auto guild = json.find("short_guild_info");
    if (guild != json.end() && guild->is_object()) return guild->value("guild_id", std::int64_t{0});
    return json.value("user_guild_id", std::int64_t{0});
  }

  static const Guildmate* byName(const std::string& name) {
    for (const Guildmate& mate : kGuildmates) {
      if (name == mate.name) return &mate;
    }
    return nullptr;
  }

  /// A record of a commander: his name, picture and guild, and, where the record holds them, his post, level, VIP
  /// level and power. A chat line's speaker has his post and VIP level beside him, in the record that holds him.
  void check(const WireJson& json, const WireJson* parent, const std::string& where) {
    const std::int64_t id = json["user_id"];
    if (id == kPlayer) return;
    const Guildmate* mate = findById(kGuildmates, id);
    std::string name;
    for (const WireJson* holder : {&json, json.contains("city_info") ? &json["city_info"] : nullptr,
                                   json.contains("team_info") ? &json["team_info"] : nullptr}) {
      if (!holder || !holder->is_object()) continue;
      for (const char* field : {"short_user_name", "atk_short_user_name"}) {
        if (const auto named = holder->find(field); name.empty() && named != holder->end() && named->is_object()) {
          name = named->value("user_name", "");
          if (mate) {
            EXPECT_EQ(named->value("user_nickname", ""), std::string(mate->nickname)) << where;
          }
        }
      }
      if (mate && holder->contains("user_pic")) {
        EXPECT_EQ((*holder)["user_pic"], std::string(mate->pic)) << where;
      }
    }
    if (!mate) {
      EXPECT_NE(guildOf(json), kStarward) << id << " (" << name << ") is of the player's guild at " << where;
      EXPECT_EQ(byName(name), nullptr) << id << " goes by the name of a member at " << where;
      return;
    }
    found.insert(id);
    EXPECT_EQ(name.empty() ? mate->name : name, std::string(mate->name)) << where;
    // A record with room for his guild names it: a window would show him as of none, or take him for a stranger.
    if (json.contains("short_guild_info") || json.contains("user_guild_id")) {
      EXPECT_EQ(guildOf(json), kStarward) << id << " (" << mate->name << ") is of no guild at " << where;
    }
    // A city on the map stands with its commander's power.
    if (json.contains("city_info") && json.contains("power")) {
      EXPECT_EQ(json["power"], mate->power) << where;
    }
    const WireJson& ranked = parent && parent->contains("short_user_info") ? *parent : json;
    for (const auto& [field, value] : {std::pair{"post", mate->post}, std::pair{"user_lv", mate->lv},
                                       std::pair{"vip_lv", mate->vipLv}, std::pair{"user_power", mate->power}}) {
      if (ranked.contains(field)) {
        EXPECT_EQ(ranked[field], value) << where << " " << field;
      }
    }
  }

  /// A name without an id: a member's is his.
  void checkName(const WireJson& name, const WireJson& json, const std::string& where) {
    if (!name.is_object()) return;
    if (name.value("user_name", "") == playerName) return;
    const Guildmate* mate = byName(name.value("user_name", ""));
    if (!mate) {
      EXPECT_NE(guildOf(json), kStarward) << name.value("user_name", "") << " is of the player's guild at " << where;
      return;
    }
    found.insert(mate->id);
    EXPECT_EQ(name.value("user_nickname", ""), std::string(mate->nickname)) << where;
    if (json.contains("user_pic")) {
      EXPECT_EQ(json["user_pic"], std::string(mate->pic)) << where;
    }
  }
};

// A member of the player's guild is one person in every window that names him, as the guild window's roster gives
// him: the guild window, its chat, help, competition and log, the fortress battle, the guild's planets and the
// civilization window's ascension, and every fixture, be it the camp war's, a raid's or the map's. The guild window and
// the ascension list the whole roster, where the ascension listed four of the fifteen.
TEST_F(StandinTest, AGuildmateIsTheSameInEveryWindowThatNamesHim) {
  RosterCheck roster;
  const Fixtures fixtures(fixtureFolder());
  roster.playerName = fixtures.expand("@my_name")["user_name"];
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    const WireJson json = WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true);
    roster.walk(fixtures.expand(json), file.path().filename());
  }
  const std::size_t inFixtures = roster.found.size();
  EXPECT_GE(inFixtures, 8U);

  ask(send_login{});
  ask(send_get_guild_info{});
  ask(send_get_user_score_list{});
  ask(send_get_build_help_list{});
  ask(send_get_pond_goods{});
  ask(send_get_chat_list{});
  ask(send_get_battle_fort_list{});
  ask(send_get_planet_user_team{.map_goods_id = 201});
  ask(send_look_guild_up_info{});
  ask(send_get_arena_service_rank{.type = 1, .interval = 2});
  ask(send_get_room_list{.fb_type_id = 21});
  passSeconds(60);
  for (const auto& [id, reply] : newest) roster.walk(reply, std::to_string(id));
  EXPECT_EQ(roster.found.size(), std::size(kGuildmates)) << "every member is named somewhere";

  // The guild window lists the roster, and the player among it.
  std::set<std::int64_t> listed;
  for (const auto& member : newest[recv_get_guild_info::kId]["user_guild_info"]["member_list"]) {
    listed.insert(member["user_id"].get<std::int64_t>());
  }
  std::set<std::int64_t> expected{newest[20001]["user_info"]["user_id"].get<std::int64_t>()};
  for (const Guildmate& mate : kGuildmates) expected.insert(mate.id);
  EXPECT_EQ(listed, expected);
  // So does the civilization window's list of the guild's ascension.
  std::set<std::int64_t> ascending;
  for (const auto& member : newest[recv_look_guild_up_info::kId]["user_list"]) {
    ascending.insert(member["user_id"].get<std::int64_t>());
  }
  EXPECT_EQ(ascending, expected);
}

/// The member of the player's guild whom a fixture's record names, by his id or as "@mate_" and his id, itself or in
/// the commander's record that it holds; 0 for anyone else.
std::int64_t mateNamedBy(const WireJson& record) {
  const auto held = record.find("short_user_info");
  for (const WireJson* holder : {&record, held != record.end() ? &*held : nullptr}) {
    if (!holder || !holder->is_object()) continue;
    if (const auto id = holder->find("user_id");
        id != holder->end() && id->is_number_integer() && findById(kGuildmates, id->get<std::int64_t>())) {
      return id->get<std::int64_t>();
    }
    const auto name = holder->find("short_user_name");
    if (name != holder->end() && name->is_string() && name->get<std::string>().starts_with("@mate_")) {
      return std::stoll(name->get<std::string>().substr(std::string_view("@mate_").size()));
    }
  }
  return 0;
}

/// Every figure of a member that a fixture types where it should name the roster's, with where it stands.
void findTypedFigures(const WireJson& json, std::int64_t mate, const std::string& where,
                      std::vector<std::string>& typed) {
  if (json.is_array()) {
    for (const WireJson& element : json) findTypedFigures(element, 0, where + "[]", typed);
  }
  if (!json.is_object()) return;
  if (const std::int64_t named = mateNamedBy(json)) mate = named;
  // A city on the map stands with its commander's power; any other power is of a fleet or of a share.
  const bool isCity = json.contains("city_info");
  for (const char* field : {"user_pic", "post", "user_lv", "vip_lv", "user_power", "power", "fb_score"}) {
    const auto value = json.find(field);
    if (!mate || value == json.end() || (field == std::string_view("power") && !isCity)) continue;
    if (!value->is_string() || !value->get<std::string>().starts_with(concat("@mate_", mate, "."))) {
      typed.push_back(concat(where, "/", field, " of ", mate, " is ", value->dump()));
    }
  }
  for (const auto& [field, value] : json.items()) {
    const bool holdsHim = field == "city_info" || field == "team_info" || field == "short_user_info";
    findTypedFigures(value, holdsHim ? mate : 0, where + "/" + field, typed);
  }
}

// A member's portrait, post, levels and power are the roster's, which a fixture names ("@mate_100102.pic"), so that
// one change to the roster shows in every window: a figure typed beside his name would stay behind.
TEST(FixtureFiles, TakeAGuildmatesFiguresFromTheRoster) {
  std::vector<std::string> typed;
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    const WireJson json = WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true);
    findTypedFigures(json, 0, file.path().filename(), typed);
  }
  EXPECT_THAT(typed, testing::IsEmpty());
  // The roster's figures are what a fixture gets.
  const Fixtures fixtures(fixtureFolder());
  const Guildmate& vega = guildmate(100102);
  EXPECT_EQ(fixtures.expand("@mate_100102.pic"), vega.pic);
  EXPECT_EQ(fixtures.expand("@mate_100102.post"), vega.post);
  EXPECT_EQ(fixtures.expand("@mate_100102.lv"), vega.lv);
  EXPECT_EQ(fixtures.expand("@mate_100102.vip_lv"), vega.vipLv);
  EXPECT_EQ(fixtures.expand("@mate_100102.power"), vega.power);
  EXPECT_EQ(fixtures.expand("@mate_100102.fb_score"), vega.raidScore);
}

/// Checks that every guild and every commander whom replies name is named alike everywhere: a guild by one name, code,
/// emblem, language and camp, a commander by one name and nickname and one portrait.
class NameCheck {
 public:
  void walk(const WireJson& json, const std::string& where) {
    if (!json.is_structured()) return;
    if (json.is_object()) {
      if (json.value("guild_id", std::int64_t{0}) > 0 && json.contains("guild_name")) {
        note(guilds, json["guild_id"], guildOf(json), where);
      }
      if (json.value("user_id", std::int64_t{0}) > 0) {
        if (const auto name = json.find("short_user_name"); name != json.end() && name->is_object()) {
          note(names, json["user_id"], {(*name)["user_name"], (*name)["user_nickname"]}, where);
        }
        if (!json.value("user_pic", "").empty()) note(pictures, json["user_id"], json["user_pic"], where);
        const auto guild = json.find("short_guild_info");
        if (guild != json.end() && guild->is_object() && guild->value("guild_id", std::int64_t{0}) > 0) {
          note(memberships, json["user_id"], (*guild)["guild_id"], where);
        }
        for (const char* field : {"user_lv", "user_power"}) {
          if (json.value(field, 0) > 0) note(figures[field], json["user_id"], json[field], where);
        }
      }
    }
    for (const auto& [field, value] : json.items()) walk(value, where + "/" + field);
  }

  std::size_t guildCount() const { return guilds.size(); }
  std::size_t commanderCount() const { return names.size(); }

 private:
  using Seen = std::map<std::int64_t, std::pair<WireJson, std::string>>;

  static WireJson guildOf(const WireJson& guild) {
    WireJson shown;
    for (const char* field : {"guild_name", "guild_nickname", "guild_icon_id", "server_language", "world_camp_id"}) {
      shown[field] = guild.value(field, WireJson());
    }
    return shown;
  }

  static void note(Seen& seen, std::int64_t id, const WireJson& record, const std::string& where) {
    const auto& [first, firstWhere] = seen.try_emplace(id, record, where).first->second;
    EXPECT_EQ(record, first) << id << " at " << where << " is not as at " << firstWhere;
  }

  Seen guilds, names, pictures, memberships;
  std::map<std::string, Seen> figures;
};

// The fortress battles, the rankings, the arena, the raid rooms, the guild window and its invitations, the camp war,
// the mail and the reports name a guild or a commander by the one record of him, so a player who meets one twice meets
// the same: the fortress typed Starward and the Iron Veil without their camps and the player without his nickname,
// the invitation of another guild came from an id that the guild ranking gives another commander, and the camp's
// knockout typed the other guilds of the server over again, in a camp that no other window gave them.
TEST_F(StandinTest, AGuildOrACommanderIsTheSameInEveryWindowThatNamesHim) {
  NameCheck check;
  ask(send_login{});
  check.walk(newest[20001], "20001");
  ask(send_get_guild_info{});
  ask(send_get_battle_fort_list{});
  ask(send_get_guild_battle_fort_list{});
  ask(send_get_rank_info{});
  ask(send_get_guild_rank_info{});
  ask(send_get_arena_service_rank{.type = 1, .interval = 2});
  ask(send_get_room_list{.fb_type_id = 21});
  ask(send_get_chat_list{});
  ask(send_get_friend_list{});
  ask(send_get_mail_list{});
  ask(send_get_battle_report_list{});
  ask(send_guild_report_list{});
  ask(send_get_world_camp_guild_list{});
  ask(send_get_world_user_list{});
  ask(send_get_ancient_member_list{});
  ask(send_get_my_arena_log_list{.type = 1});
  ask(send_get_world_camp_sign_up_list{});
  ask(send_get_world_camp_info_list{});
  ask(send_get_wanted_user_list{});
  ask(send_get_team_power_rank_list{});
  ask(send_get_mass_mission_list{});
  ask(send_get_battle_report{.battle_id = 7002});
  ask(send_get_video_report{.battle_id = 7101});
  for (const int area : {2, 10000, 10001}) {
    ask(send_map_ui_get_city_list{.map_area_id = area});
    check.walk(newest[recv_map_ui_get_city_list::kId], concat("the map's area ", area));
  }
  ask(send_map_ui_probe{.id = 100201, .map_sort_id = 1});
  passSeconds(60);
  for (const auto& [id, reply] : newest) check.walk(reply, std::to_string(id));
  EXPECT_GT(check.guildCount(), 5U);
  EXPECT_GT(check.commanderCount(), 20U);
}

/// The guilds and commanders that a record gives: the server's other guilds and every guild of the fixtures, by name
/// and code; the members of the player's guild and every commander of the fixtures, by name and by the guild of the
/// first of his records that names one.
struct Records {
  Records() {
    for (const OtherGuild& guild : kOtherGuilds) guilds[guild.id] = {guild.name, guild.code};
    for (const Guildmate& mate : kGuildmates) commanders[mate.id] = {mate.name, kStarward};
    const Fixtures fixtures(fixtureFolder());
    for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
      if (file.path().extension() != ".json") continue;
      walk(fixtures.expand(WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true)));
    }
  }

  void walk(const WireJson& json) {
    if (!json.is_structured()) return;
    if (json.is_object() && json.value("guild_id", std::int64_t{0}) > 0 && json.contains("guild_name")) {
      guilds.try_emplace(json["guild_id"], json["guild_name"], json.value("guild_nickname", ""));
    }
    if (json.is_object() && json.value("user_id", std::int64_t{0}) > 0) {
      const auto name = json.find("short_user_name");
      const auto guild = json.find("short_guild_info");
      if (name != json.end() && name->is_object()) {
        auto& [named, of] = commanders.try_emplace(json["user_id"], (*name)["user_name"], 0).first->second;
        // Some records of a commander have no room for his guild.
        if (!of && guild != json.end() && guild->is_object()) of = guild->value("guild_id", 0LL);
      }
    }
    for (const auto& [field, value] : json.items()) walk(value);
  }

  static constexpr std::int64_t kStarward = 100501;
  std::map<std::int64_t, std::pair<std::string, std::string>> guilds;
  std::map<std::int64_t, std::pair<std::string, std::int64_t>> commanders;
};

// The fortress battles name no guild and no commander of their own: each is the player, a member of his guild as the
// roster gives him, or a guild or commander of a record, by its name and in its guild, so that one met there is met
// again as the same elsewhere. The fortress typed Nightfall and three commanders of it and of the Iron Veil, Mae Sutter
// among them, whom no record held.
TEST_F(StandinTest, AFortressNamesTheGuildsAndCommandersOfTheRecords) {
  const Records records;
  ask(send_login{});
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  ask(send_get_battle_fort_list{.is_index = true});
  ask(send_get_guild_battle_fort_list{});
  passSeconds(120);
  int guilds = 0;
  std::set<std::int64_t> commanders;
  const std::function<void(const WireJson&, const std::string&)> walk = [&](const WireJson& json,
                                                                            const std::string& where) {
    if (!json.is_structured()) return;
    // A computer's guild is a row of its table, and no player's.
    if (json.is_object() && json.value("guild_id", std::int64_t{0}) > 99999) {
      ++guilds;
      const auto record = records.guilds.find(json["guild_id"]);
      if (record == records.guilds.end()) {
        ADD_FAILURE() << json["guild_id"] << " (" << json.value("guild_name", "") << ") has no record at " << where;
      } else {
        EXPECT_EQ(json.value("guild_name", ""), record->second.first) << where;
        EXPECT_EQ(json.value("guild_nickname", ""), record->second.second) << where;
      }
    }
    if (json.is_object() && json.value("user_id", std::int64_t{0}) > 0 && json["user_id"] != me &&
        json.contains("short_user_name")) {
      const std::string name = json["short_user_name"].value("user_name", "");
      commanders.insert(json["user_id"].get<std::int64_t>());
      const auto record = records.commanders.find(json["user_id"]);
      if (record == records.commanders.end()) {
        ADD_FAILURE() << json["user_id"] << " (" << name << ") has no record at " << where;
      } else {
        EXPECT_EQ(name, record->second.first) << where;
        EXPECT_EQ(json["short_guild_info"].value("guild_id", 0LL), record->second.second) << name << " at " << where;
      }
    }
    for (const auto& [field, value] : json.items()) walk(value, where + "/" + field);
  };
  for (const int id : {recv_get_battle_fort_list::kId, recv_get_guild_battle_fort_list::kId,
                       recv_battle_fort_lib_ref_battle_fort_info::kId, recv_ref_guild_battle_fort_info::kId}) {
    ASSERT_TRUE(newest.contains(id)) << id;
    walk(newest[id], std::to_string(id));
  }
  EXPECT_GT(guilds, 10);
  EXPECT_EQ(commanders.size(), 6U) << "two members, two of the Iron Veil and two of Nightfall";
}

// A mail that tells of a fleet intercepted and the report of that fight name one fight: the commander whom the mail
// names is the other side of a clash of fleets of the same time that the player lost, where the report named the
// computer's raiders.
TEST_F(StandinTest, AnInterceptionMailAndItsReportNameOneFight) {
  constexpr int kInterceptedMail = 5;
  constexpr int kFleetClash = 2;
  ask(send_login{});
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  ask(send_get_mail_list{});
  ask(send_get_battle_report_list{});
  const WireJson& reports = newest[recv_get_battle_report_list::kId]["report_list"];
  int told = 0;
  for (const auto& mail : newest[recv_get_mail_list::kId]["mail_list"]) {
    if (mail["mail_id"] != kInterceptedMail) continue;
    ++told;
    const auto report =
        std::ranges::find_if(reports, [&](const WireJson& each) { return each["time"] == mail["time"]; });
    ASSERT_NE(report, reports.end()) << "no report of the time of mail " << mail["id"];
    EXPECT_EQ((*report)["battle_type"], kFleetClash) << mail["id"];
    std::vector<std::string> others;
    for (const auto& side : (*report)["user_list"]) {
      if (side["user_id"] == me) {
        EXPECT_NE(side["user_camps"], (*report)["win_camps"]) << "the player lost the fight of mail " << mail["id"];
      } else if (side.value("user_id", std::int64_t{0}) > 0) {
        others.push_back(side["short_user_name"]["user_name"]);
      }
    }
    EXPECT_THAT(others, testing::ElementsAre(mail["parameter_list"][0].get<std::string>())) << mail["id"];
  }
  EXPECT_EQ(told, 1);
}

// The player's guild is named as the player's record names it now, renamed or not, in the fortress battle and in the
// guild chat's notices, where both typed "Starward".
TEST_F(StandinTest, TheFortressAndTheGuildChatNameThePlayersGuildAsHisRecordDoes) {
  server.editPlayer(json(R"({"short_guild_info": {"is_no_key": true, "guild_id": 100501, "guild_name": "Starfall",
                             "guild_nickname": "SFL", "guild_icon_id": 1, "server_language": "en", "world_camp_id": 1}})"));
  ask(send_login{});
  ask(send_get_battle_fort_list{});
  int held = 0;
  for (const auto& fort : newest[recv_get_battle_fort_list::kId]["battle_fort_list"]) {
    if (fort["short_guild_info"]["guild_id"] != 100501) continue;
    ++held;
    EXPECT_EQ(fort["short_guild_info"]["guild_name"], "Starfall") << fort["id"];
  }
  EXPECT_EQ(held, 2);
  constexpr int kGuildChat = 1;
  ask(send_get_chat_list{});
  std::set<std::string> named;
  for (int second = 0; second < 300 && named.empty(); ++second) {
    newest.erase(recv_world_chat::kId);
    passSeconds(1);
    for (const auto& line : newest[recv_world_chat::kId]["content_list"]) {
      const int notice = line["notice_id"];
      if (line["chat_sort"] == kGuildChat && (notice == 51 || notice == 52)) {
        named.insert(line["parameter_list"][1]["name"].get<std::string>());
      }
    }
  }
  EXPECT_EQ(named, std::set<std::string>{"Starfall"});
}

// The cities on the map stand on the player's server, so whoever has a city there, and whoever is of a guild with a
// city there, plays on it wherever else a server is named: in a raid room or on the arena's ladder, a neighbour or a
// guild mate is never named as a guest from elsewhere.
TEST(FixtureFiles, CitiesOnTheMapShareTheirOwnersServer) {
  const People people = fixturePeople();
  std::set<std::int64_t> citizens;
  std::set<std::int64_t> guilds;
  for (const auto& [person, where] : people) {
    if (!person.hasCity) continue;
    citizens.insert(person.id);
    if (person.guild > 0) guilds.insert(person.guild);
  }
  std::map<int, std::string> servers;
  for (const auto& [person, where] : people) {
    if (person.server != 0 && (citizens.contains(person.id) || guilds.contains(person.guild))) {
      servers.try_emplace(person.server, where);
    }
  }
  constexpr int kPlayersServer = 1001;
  EXPECT_THAT(servers, testing::ElementsAre(testing::Key(kPlayersServer))) << testing::PrintToString(servers);
  EXPECT_GT(citizens.size(), 3u);
}

// The guild ranking makes up the leaders of guilds below the known ones, and none of them, nor any ranked commander,
// may take the name of one whom the player meets elsewhere as someone else.
TEST_F(StandinTest, RankedCommandersAreNoNamesakes) {
  std::map<std::string, std::int64_t> idOf;
  for (const auto& [person, where] : fixturePeople()) {
    if (!person.name.empty()) idOf.emplace(person.name, person.id);
  }
  ask(send_login{});
  ask(send_get_rank_info{});
  ask(send_get_guild_rank_info{});
  int named = 0;
  for (const auto& entry : newest[recv_get_rank_info::kId]["user_list"]) {
    const std::string name = entry["short_user_info"]["short_user_name"]["user_name"];
    const std::int64_t id = entry["user_id"];
    ++named;
    EXPECT_TRUE(!idOf.contains(name) || idOf.at(name) == id) << name << " ranks as " << id << " but is " << idOf[name];
  }
  // A guild of the server is led by its own leader, as his records name him.
  for (const auto& entry : newest[recv_get_guild_rank_info::kId]["guild_list"]) {
    const std::string leader = entry["short_user_name"]["user_name"];
    const std::int64_t id = entry["user_id"];
    ++named;
    EXPECT_TRUE(!idOf.contains(leader) || idOf.at(leader) == id || leader == "Nova Hale")
        << leader << " leads a ranked guild as " << id << " but is " << idOf[leader];
  }
  EXPECT_EQ(named, 67);
}

// The task of reaching a power counts the player's power as it stands, so that no list tells of a power that the HUD
// does not show, nor of a power reached that is not.
TEST_F(StandinTest, TasksOfPowerCountThePlayersPower) {
  constexpr int kPowerTaskSort = 53;
  ask(send_login{});
  const int power = newest[20001]["user_info"]["fire_power"];
  int tasks = 0;
  const std::function<void(const WireJson&, const std::string&)> walk = [&](const WireJson& json,
                                                                            const std::string& where) {
    if (!json.is_structured()) return;
    if (json.is_object() && json.value("task_sort_id", 0) == kPowerTaskSort) {
      ++tasks;
      const int done = json.value("now_num", 0);
      EXPECT_EQ(done, power) << where;
      EXPECT_EQ(json.value("is_finish", false), done >= json.value("need_num", 0)) << where;
    }
    for (const auto& [field, value] : json.items()) walk(value, where + "/" + field);
  };
  for (const auto& file : std::filesystem::recursive_directory_iterator(fixtureFolder())) {
    if (file.path().extension() != ".json") continue;
    walk(WireJson::parse(readFile(file.path()), nullptr, true, /*ignore_comments=*/true), file.path().filename());
  }
  ask(send_get_explore_info{});
  walk(newest[recv_get_explore_info::kId], "recv_get_explore_info");
  EXPECT_GE(tasks, 4);
}

}  // namespace
}  // namespace pelundo::standin
