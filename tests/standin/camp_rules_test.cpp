#include "standin_fixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/guild.h"
#include "app/constants/map.h"
#include "protocol/100_login.h"
#include "protocol/102_battle.h"
#include "protocol/103_buildings.h"
#include "protocol/122_guild.h"
#include "protocol/123_chat.h"
#include "protocol/128_map_info.h"
#include "protocol/131_hud.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/145_civilization.h"
#include "protocol/149_ranks.h"
#include "protocol/162_guild_competition.h"
#include "protocol/164_manors.h"
#include "protocol/170_guild_help.h"
#include "protocol/171_guild_gifts.h"
#include "protocol/181_world_camps.h"
#include "protocol/183_wanted.h"
#include "protocol/188_guild_join.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/200_main.h"
#include "standin/fixtures.h"
#include "standin/guild_roster.h"
#include "standin/rules/other_guilds.h"
#include "support/strings.h"
#include "tables/map_area_config.h"
#include "texts/results/camp_knockout.h"
#include "texts/results/campwar.h"
#include "texts/results/guild.h"

namespace pelundo::standin {
namespace {

using testing::ElementsAre;

// The camp shop sells only what the camp's money, its fame and the stock allow; the exchange takes no more than the
// player has; the day's wage pays once.
TEST_F(StandinTest, TheCampShopExchangeAndWageRefuseWhatThePlayerCannotHave) {
  ask(send_login{});
  ask(send_get_world_camp_info_list{});
  const struct {
    int id;
    int result;
  } purchases[] = {
      {105, text::CampGoodsSoldOut}, {106, text::CampGoodsLocked}, {103, 0}, {104, text::CampMoneyShort}, {108, 0}};
  for (const auto& each : purchases) {
    ask(send_buy_world_shop{.id = each.id, .num = 1, .world_camp_id = 1});
    EXPECT_EQ(newest[18101]["result"], each.result) << each.id;
  }
  EXPECT_EQ(newest[18101]["money"], 1850 - 1500 - 250);
  EXPECT_EQ(newest[18101]["shop_info"]["num"], 7);

  ask(send_exchange_camp_money{.camp_money_1 = -1});
  EXPECT_EQ(newest[18109]["result"], text::CampExchangeInvalid);
  ask(send_exchange_camp_money{.camp_money_3 = 121});
  EXPECT_EQ(newest[18109]["result"], text::CampExchangeInvalid);
  ask(send_exchange_camp_money{.camp_money_2 = 480, .camp_money_3 = 20});
  EXPECT_EQ(newest[18109]["result"], 0);
  ask(send_world_camp_shop_list{});
  const auto shops = newest[18100]["world_shop_list"];
  ASSERT_EQ(shops.size(), 1U);
  EXPECT_EQ(shops[0]["money"], 100);
  EXPECT_EQ(shops[0]["shop_list"][2]["num"], 1);

  // Six hours on, the shop is stocked anew and counts down to the next six; the money stays spent.
  clock.advance(6 * 3600);
  ask(send_world_camp_shop_list{});
  const auto restocked = newest[18100];
  EXPECT_EQ(restocked["last_time"], 6 * 3600);
  EXPECT_EQ(restocked["world_shop_list"][0]["shop_list"][2]["num"], 2);
  EXPECT_EQ(restocked["world_shop_list"][0]["money"], 100);

  EXPECT_THAT(ask(send_receive_world_camp_wage{}), testing::Contains(20002));
  EXPECT_EQ(newest[18107]["result"], 0);
  ask(send_receive_world_camp_wage{});
  EXPECT_EQ(newest[18107]["result"], text::CampWageTaken);
  ask(send_get_world_user_list{});
  EXPECT_EQ(newest[18108]["is_receive"], true);
}

// The knockout's challenge asks for the post's power and a challenge left; its support is given once.
TEST_F(StandinTest, TheKnockoutRefusesWhatThePlayerMayNotDo) {
  ask(send_login{});
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  EXPECT_EQ(newest[14200]["active_remind_type_id"], 22);
  ask(send_world_camp_guild_sign_up{.posi = 3});
  EXPECT_EQ(newest[14201]["result"], text::KnockoutNotInPhase);
  clock.advance(60);
  arrivals();
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  ASSERT_EQ(newest[14200]["active_remind_type_id"], 18);
  EXPECT_EQ(newest[14200]["atk_max_num"], 3);

  server.editPlayer(json(R"({"guild_post": 1})"));
  arrivals();
  ask(send_world_camp_guild_sign_up{.posi = 3});
  EXPECT_EQ(newest[14201]["result"], text::KnockoutNoPower);
  server.editPlayer(json(R"({"guild_post": 2})"));
  arrivals();
  for (const int posi : {1, 2, 4}) {
    ask(send_world_camp_guild_sign_up{.posi = posi});
    EXPECT_EQ(newest[14201]["result"], 0) << posi;
  }
  ask(send_world_camp_guild_sign_up{.posi = 6});
  EXPECT_EQ(newest[14201]["result"], text::KnockoutNoChallengesLeft);
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  EXPECT_EQ(newest[14200]["atk_num"], 3);
}

// The player's guild fights a slot's holder with the fleet that the holder has in the replay of that fight, and the
// holders of the first slots are strong enough to keep them.
TEST_F(StandinTest, AChallengeForAHeldSlotMeetsTheHoldersFleet) {
  ask(send_login{});
  server.editPlayer(json(R"({"guild_post": 2})"));
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  clock.advance(60);
  arrivals();
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  const WireJson holder = newest[14200]["sign_up_list"][3]["def_short_guild_info"];
  ASSERT_EQ(holder["guild_name"], "Ashen Crown");

  ask(send_world_camp_guild_sign_up{.posi = 4});
  ASSERT_EQ(newest[14201]["result"], 0);
  const std::int64_t battleId = newest[14206]["sign_up_list"][0]["battle_id"];
  const auto enemyFlagships = [](const WireJson& battle) {
    std::vector<int> classes;
    for (const WireJson& ship : battle["army_list"]) {
      if (ship["is_hero"] && ship["camps"] == 2) classes.push_back(ship["rig_id"]);  // the defenders' flagships
    }
    std::ranges::sort(classes);
    return classes;
  };
  ask(send_get_battle_info{.battle_id = battleId});
  const std::vector<int> met = enemyFlagships(newest[10200]["battle_info"]);
  EXPECT_THAT(met, ElementsAre(504, 703, 903, 1203, 1402)) << "the five classes from the Ashen Crown's id";

  ask(send_close_battle{.battle_id = battleId});
  arrivals();
  ask(send_world_camp_report_list{.world_camp_id = 1, .posi = 4});
  EXPECT_EQ(newest[14207]["report_list"][0]["win_guild_id"], holder["guild_id"]);
  ask(send_get_battle_video{.battle_id = battleId});
  EXPECT_EQ(enemyFlagships(newest[10252]["battle_info"]), met);
}

TEST_F(StandinTest, TheKnockoutTakesOneSupportOfAGuildWithoutASlot) {
  ask(send_login{});
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  for (int minute = 0; minute < 2; ++minute) {
    clock.advance(60);
    arrivals();
  }
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  ASSERT_EQ(newest[14200]["active_remind_type_id"], 19);
  const int before = newest[14200]["sign_up_list"][1]["support_num"];
  EXPECT_THAT(ask(send_support_world_camp{.posi = 2}), ElementsAre(14208, 14206));
  EXPECT_EQ(newest[14208]["result"], 0);
  EXPECT_EQ(newest[14206]["sign_up_list"][0]["support_num"], before + 1);
  ask(send_support_world_camp{.posi = 3});
  EXPECT_EQ(newest[14208]["result"], text::KnockoutAlreadySupporting);
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  EXPECT_EQ(newest[14200]["support_guild_id"], newest[14200]["sign_up_list"][1]["def_short_guild_info"]["guild_id"]);
}

// The knockout's sign-up of a guild that the player joins holds none of the guild that he left, where Vega Marsh,
// Oren Vale and Tess Quill of Starward signed up for Orion Vanguard, the first while the player was of no guild.
TEST_F(StandinTest, TheKnockoutsSignUpOfAJoinedGuildHoldsNoneOfTheOneHeLeft) {
  ask(send_login{});
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  ASSERT_EQ(newest[14200]["active_remind_type_id"], 22) << "the sign-up";
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  passSeconds(24);
  ask(send_get_guild_sign_up_list{});
  EXPECT_TRUE(newest[recv_get_guild_sign_up_list::kId]["member_list"].empty())
      << newest[recv_get_guild_sign_up_list::kId];
}

// The knockout of a player who has joined Orion Vanguard sets other guilds against it, eight of them in the slots of
// the support, where Orion Vanguard held the first slot as a rival of its own.
TEST_F(StandinTest, TheKnockoutOfAJoinedGuildHasItAmongNoneOfItsRivals) {
  ask(send_login{});
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
  ASSERT_EQ(newest[14200]["active_remind_type_id"], 22) << "the sign-up";
  const auto holders = [&] {
    ask(send_get_world_camp_sign_up_list{.world_camp_id = 1});
    std::set<std::int64_t> ids;
    for (const auto& slot : newest[14200]["sign_up_list"]) {
      for (const char* side : {"def_short_guild_info", "atk_short_guild_info"}) {
        if (const std::int64_t id = slot[side]["guild_id"]; id != 0) ids.insert(id);
      }
    }
    return ids;
  };
  passSeconds(60 + 55);
  const std::set<std::int64_t> challenging = holders();
  ASSERT_EQ(newest[14200]["active_remind_type_id"], 18) << "the challenge";
  EXPECT_EQ(challenging.size(), 6U) << "five holders, the one that took the empty slot and the one that won a slot";
  EXPECT_FALSE(challenging.contains(kOpenGuildId));
  passSeconds(10);
  const std::set<std::int64_t> supported = holders();
  ASSERT_EQ(newest[14200]["active_remind_type_id"], 19) << "the support";
  EXPECT_EQ(supported.size(), 7U) << "the seven other guilds of the camp, one slot left empty";
  EXPECT_FALSE(supported.contains(kOpenGuildId));
}

// The camp window lists the guilds of the player's camp as every other window names them: the player's guild led and
// levelled as the guild window shows it, and the camp's other guilds, those of its knockout, as the table of the
// server's guilds gives them; the list named four guilds that no other window knew, and none of the knockout's.
TEST_F(StandinTest, TheCampWindowListsTheGuildsOfTheCampsKnockout) {
  ask(send_login{});
  ask(send_get_guild_info{});
  const WireJson own = newest[recv_get_guild_info::kId]["user_guild_info"];
  ask(send_get_world_camp_guild_list{});
  std::map<std::int64_t, WireJson> listed;
  for (const auto& row : newest[recv_get_world_camp_guild_list::kId]["guild_list"]) listed[row["id"]] = row;
  const Fixtures fixtures(fixtureFolder());
  std::set<std::int64_t> expected{own["id"].get<std::int64_t>()};
  for (const auto& guild : fixtures.expand("@knockout_guilds")) {
    const std::int64_t id = guild["guild_id"];
    expected.insert(id);
    ASSERT_TRUE(listed.contains(id)) << guild["guild_name"];
    EXPECT_EQ(listed[id]["short_guild_name"]["guild_name"], guild["guild_name"]);
    EXPECT_EQ(listed[id]["icon_id"], guild["guild_icon_id"]);
    const OtherGuild* other = findOtherGuild(id);
    ASSERT_NE(other, nullptr) << id;
    EXPECT_EQ(listed[id]["lv"], other->lv);
    EXPECT_EQ(listed[id]["short_user_name"]["user_name"], other->leader);
  }
  std::set<std::int64_t> ids;
  for (const auto& [id, row] : listed) ids.insert(id);
  EXPECT_EQ(ids, expected);
  const WireJson& mine = listed[own["id"]];
  EXPECT_EQ(mine["short_guild_name"], own["short_guild_name"]);
  EXPECT_EQ(mine["lv"], own["lv"]);
  EXPECT_EQ(mine["short_user_name"]["user_name"], "Vega Solenne");

  // Another camp's list begins with the guild that heads the camp, named as the camp choice and the map name it.
  for (const int camp : {2, 3, 4}) {
    SCOPED_TRACE(camp);
    const WireJson head = fixtures.expand(concat("@camp_", camp))["head_user_info"]["short_guild_info"];
    server.editPlayer(json(concat(R"({"world_camp_id": )", camp, "}")));
    ask(send_get_world_camp_guild_list{});
    const WireJson first = newest[recv_get_world_camp_guild_list::kId]["guild_list"][0];
    EXPECT_EQ(first["id"], head["guild_id"]);
    EXPECT_EQ(first["short_guild_name"]["guild_name"], head["guild_name"]);
    EXPECT_EQ(first["short_guild_name"]["guild_nickname"], head["guild_nickname"]);
    EXPECT_EQ(first["icon_id"], head["guild_icon_id"]);
  }
}

// A guild that the player has left is still of his camp, and the camp window and the guild ranking name, lead and level
// it as before, and go on doing so once he has founded another, where its row stood blank in the camp window, with no
// name, no leader and level 0, and the ranking left it out.
TEST_F(StandinTest, AGuildThatThePlayerLeftIsStillNamedInHisCamp) {
  ask(send_login{});
  ask(send_get_guild_info{});
  const WireJson own = newest[recv_get_guild_info::kId]["user_guild_info"];
  ask(send_get_world_camp_guild_list{});
  const WireJson before = newest[recv_get_world_camp_guild_list::kId]["guild_list"];
  ask(send_get_guild_rank_info{});
  const WireJson ranked = newest[recv_get_guild_rank_info::kId]["guild_list"];
  ask(send_quit_guild{});
  ask(send_get_guild_info{});
  ASSERT_TRUE(newest[recv_get_guild_info::kId]["user_guild_info"].is_null()) << "the player is of no guild";
  ask(send_get_world_camp_guild_list{});
  const WireJson after = newest[recv_get_world_camp_guild_list::kId]["guild_list"];
  const auto rowOf = [&](const WireJson& rows) {
    const auto found = std::ranges::find_if(rows, [&](const WireJson& row) { return row["id"] == own["id"]; });
    return found != rows.end() ? *found : WireJson();
  };
  const WireJson left = rowOf(after);
  EXPECT_EQ(left["short_guild_name"]["guild_name"], "Starward");
  EXPECT_EQ(left["short_user_name"]["user_name"], "Vega Solenne");
  EXPECT_EQ(left["lv"], own["lv"]);
  EXPECT_EQ(left["icon_id"], rowOf(before)["icon_id"]);
  EXPECT_EQ(left["now_num"], rowOf(before)["now_num"].get<int>() - 1) << "all but the player";
  ask(send_get_guild_rank_info{});
  const WireJson& now = newest[recv_get_guild_rank_info::kId]["guild_list"];
  ASSERT_EQ(now.size(), ranked.size());
  const auto starward = [](const WireJson& rows) {
    const auto found = std::ranges::find_if(
        rows, [](const WireJson& row) { return row["short_guild_info"]["guild_name"] == "Starward"; });
    return found != rows.end() ? *found : WireJson();
  };
  // Its power is its commanders' but the player's 48,600.
  EXPECT_EQ(starward(now)["power"], starward(ranked)["power"].get<int>() - 48600);
  EXPECT_EQ(starward(now)["short_user_name"], starward(ranked)["short_user_name"]);

  // So it stays once he has founded a guild of his own.
  passSeconds(31);
  ask(send_create_guild{.guild_name = "Night Owls", .guild_icon = 20, .nickname = "NOWL"});
  ASSERT_EQ(newest[recv_create_guild::kId]["result"], 0);
  ask(send_get_world_camp_guild_list{});
  const WireJson founded = rowOf(newest[recv_get_world_camp_guild_list::kId]["guild_list"]);
  EXPECT_EQ(founded["short_guild_name"]["guild_name"], "Starward");
  EXPECT_EQ(founded["short_user_name"]["user_name"], "Vega Solenne");
  EXPECT_EQ(founded["lv"], own["lv"]);
  EXPECT_EQ(founded["now_num"], left["now_num"]);
}

// A guild that the player joins after leaving his own is itself in the guild window, the camp window and the guild
// ranking: its name, level, leader and members are its own, and the guild that he left stays as it was, where the
// joined guild was filled with the left one's roster, led by its head and levelled 6 for its own 5.
TEST_F(StandinTest, AGuildThatThePlayerJoinsIsItselfAndTheOneHeLeftStaysAsItWas) {
  ask(send_login{});
  ask(send_get_world_camp_guild_list{});
  const auto rowOf = [&](std::int64_t id) {
    const WireJson& rows = newest[recv_get_world_camp_guild_list::kId]["guild_list"];
    const auto found = std::ranges::find_if(rows, [&](const WireJson& row) { return row["id"] == id; });
    return found != rows.end() ? *found : WireJson();
  };
  const WireJson starward = rowOf(100501);
  ask(send_quit_guild{});
  passSeconds(31);
  const OtherGuild& joined = *findOtherGuild(100511);
  ask(send_get_guild_list{});
  const WireJson& listed = newest[recv_get_guild_list::kId]["guild_list"];
  const auto open = std::ranges::find_if(listed, [&](const WireJson& row) { return row["id"] == joined.id; });
  ASSERT_NE(open, listed.end());
  const WireJson room = *open;
  ask(send_app_join_guild{.user_guild_id = joined.id});
  ASSERT_EQ(newest[recv_app_join_guild::kId]["result"], 0);

  ask(send_get_guild_info{});
  const WireJson guild = newest[recv_get_guild_info::kId]["user_guild_info"];
  EXPECT_EQ(guild["short_guild_name"]["guild_name"], "Orion Vanguard");
  EXPECT_EQ(guild["lv"], 5);
  EXPECT_EQ(guild["short_user_name"]["user_name"], "Hale Corwin");
  EXPECT_EQ(guild["info_des"], joined.note);
  // The room that the list showed, less the player's own civilization: 9000 and 6400 of 20000.
  EXPECT_EQ(guild["now_civilization_num"], 15400);
  EXPECT_EQ(guild["now_civilization_num"], room["now_civilization_num"].get<int>() + 6400);
  EXPECT_EQ(guild["max_civilization_num"], room["max_civilization_num"]);
  const WireJson& members = guild["member_list"];
  EXPECT_EQ(guild["now_num"], joined.members + 1) << "its commanders and the player";
  ASSERT_EQ(members.size(), joined.members + 1);
  std::set<std::int64_t> ids;
  for (const WireJson& member : members) ids.insert(member["user_id"].get<std::int64_t>());
  EXPECT_TRUE(ids.contains(joined.leaderId));
  EXPECT_FALSE(ids.contains(100601)) << "Starward's head is none of them";
  const auto head =
      std::ranges::find_if(members, [](const WireJson& member) { return member["post"] == LeaguePost::Head; });
  ASSERT_NE(head, members.end());
  EXPECT_EQ((*head)["user_id"], joined.leaderId);
  for (const WireJson& entry : guild["log_list"]) {
    for (const WireJson& name : entry["parameter_list"]) EXPECT_NE(name, "Vega Solenne");
  }

  ask(send_get_world_camp_guild_list{});
  const WireJson orion = rowOf(joined.id);
  EXPECT_EQ(orion["short_guild_name"]["guild_name"], "Orion Vanguard");
  EXPECT_EQ(orion["short_user_name"]["user_name"], "Hale Corwin");
  EXPECT_EQ(orion["lv"], 5);
  EXPECT_EQ(orion["now_num"], joined.members + 1);
  EXPECT_EQ(orion["power"], 214151 + 48600) << "its commanders' and the player's";
  const WireJson left = rowOf(100501);
  EXPECT_EQ(left["short_guild_name"]["guild_name"], "Starward");
  EXPECT_EQ(left["short_user_name"]["user_name"], "Vega Solenne");
  EXPECT_EQ(left["lv"], 6);
  EXPECT_EQ(left["now_num"], starward["now_num"].get<int>() - 1) << "all but the player";

  ask(send_get_guild_rank_info{});
  const WireJson& ranked = newest[recv_get_guild_rank_info::kId]["guild_list"];
  const auto ranks = [&](const char* name) {
    return std::ranges::find_if(ranked,
                                [&](const WireJson& row) { return row["short_guild_info"]["guild_name"] == name; });
  };
  ASSERT_NE(ranks("Orion Vanguard"), ranked.end());
  EXPECT_EQ((*ranks("Orion Vanguard"))["short_user_name"]["user_name"], "Hale Corwin");
  ASSERT_NE(ranks("Starward"), ranked.end());
  EXPECT_EQ((*ranks("Starward"))["short_user_name"]["user_name"], "Vega Solenne");
}

// Each guild keeps the figures of its own level and members: its funds, activity, donations, applicants, the guild
// competition's scores and rivals and its gift level and chest, where a guild that the player joined or founded showed
// the first guild's 84200 of 150000, 6420 of 9000, its applicants Corin Vale and Wren Hollis, Ilsa Reyes ahead of him
// in its contest and its gift level 4 with 480 in the chest.
TEST_F(StandinTest, AGuildThatThePlayerJoinsOrFoundsHasItsOwnFundsActivityApplicantsAndContest) {
  struct Figures {
    const char* guild;
    int funds, maxFunds, activity, needActivity, donations;
    std::size_t applicants;
    int guildScore, myScore;
    std::vector<std::string> ranked;
    int giftLevel, giftExp, chestScore;
  };
  const std::vector<std::string> starward{"Ilsa Reyes",   "Vega Solenne", "Oren Vale",
                                          "Juno Halvard", "Nova Hale",    "Pax Everly"};
  const std::vector<std::string> orion{"Hale Corwin", "Lyra Tennant", "Sable Ortiz", "Felix Brandt",
                                       "Quinn Asher", "Anya Petrov",  "Nova Hale"};
  const Figures expected[] = {
      {"Starward", 84200, 150000, 6420, 9000, 5, 2, 1850, 120, starward, 4, 620, 480},
      {"Orion Vanguard", 61800, 110000, 4310, 7000, 4, 0, 2340, 0, orion, 3, 410, 200},
      {"Night Owls", 0, 30000, 0, 1200, 3, 0, 0, 0, {"Nova Hale"}, 1, 0, 0},
  };

  const auto check = [&](const Figures& figures) {
    SCOPED_TRACE(figures.guild);
    ask(send_get_guild_info{});
    const WireJson guild = newest[recv_get_guild_info::kId]["user_guild_info"];
    EXPECT_EQ(guild["short_guild_name"]["guild_name"], figures.guild);
    EXPECT_EQ(guild["now_league_money"], figures.funds);
    EXPECT_EQ(guild["max_league_money"], figures.maxFunds);
    EXPECT_EQ(guild["now_active"], figures.activity);
    EXPECT_EQ(guild["need_active"], figures.needActivity);
    EXPECT_EQ(guild["donate_num_max"], figures.donations);
    EXPECT_EQ(guild["donate_game_money"], 10000);
    ask(send_get_user_guild_app_list{});
    EXPECT_EQ(newest[recv_get_user_guild_app_list::kId]["app_list"].size(), figures.applicants);
    ask(send_get_user_guild_task_list{});
    EXPECT_EQ(newest[recv_get_user_guild_task_list::kId]["guild_score"], figures.guildScore);
    EXPECT_EQ(newest[recv_get_user_guild_task_list::kId]["my_score"], figures.myScore);
    ask(send_get_guild_task_reward{});
    EXPECT_EQ(newest[recv_get_guild_task_reward::kId]["guild_score"], figures.guildScore);
    ask(send_get_user_score_list{});
    std::vector<std::string> ranked;
    for (const WireJson& entry : newest[recv_get_user_score_list::kId]["score_list"]) {
      ranked.push_back(entry["short_user_name"]["user_name"]);
    }
    EXPECT_EQ(ranked, figures.ranked);
    ask(send_get_guild_gift_info{});
    const WireJson& gifts = newest[recv_get_guild_gift_info::kId];
    EXPECT_EQ(gifts["gift_lv"], figures.giftLevel);
    EXPECT_EQ(gifts["gift_exp"], figures.giftExp);
    EXPECT_EQ(gifts["gift_score"], figures.chestScore);
  };

  ask(send_login{});
  check(expected[0]);
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  check(expected[1]);
  // A guild that anyone may join has nobody waiting on it later either.
  passSeconds(30);
  ask(send_get_user_guild_app_list{});
  EXPECT_TRUE(newest[recv_get_user_guild_app_list::kId]["app_list"].empty());

  ask(send_quit_guild{});
  passSeconds(31);
  ask(send_create_guild{.guild_name = "Night Owls", .guild_icon = 20, .nickname = "NOWL"});
  ASSERT_EQ(newest[recv_create_guild::kId]["result"], 0);
  check(expected[2]);
}

// The guild planets are their guilds': the joined guild lists its own planet, governed by its own Sable Ortiz, with
// its own head and general in garrison and its own officer giving to the defence; the home planet that the player
// governed in the guild that he left has no lord once he has gone, and the guild that he left keeps its officers
// there, where the joined guild listed no planet for its one, the player stayed lord of the planet that he left and
// every planet, Iron Veil's among them, held Starward's Vega Solenne and Ilsa Reyes in garrison.
TEST_F(StandinTest, TheGuildPlanetsOfAGuildThatThePlayerJoinsAreItsOwn) {
  ask(send_login{});
  const auto lordOf = [&](int planetId) {
    ask(send_map_planet_info{.map_goods_id = planetId});
    ask(send_close_map_planet_info{});
    return newest[recv_map_planet_info::kId]["planet_info"]["user_id"].get<std::int64_t>();
  };
  const auto garrisonedBy = [&](int planetId) {
    ask(send_get_planet_user_team{.map_goods_id = planetId});
    std::vector<std::int64_t> ids;
    for (const WireJson& each : newest[recv_get_planet_user_team::kId]["user_list"]) ids.push_back(each["user_id"]);
    return ids;
  };
  const auto donorTo = [&](int planetId) {
    ask(send_map_planet_info{.map_goods_id = planetId});
    ask(send_get_planet_equip_list{.map_goods_id = planetId});
    newest.erase(recv_ref_planet_equip::kId);
    passSeconds(8);
    ask(send_planet_close_equip{});
    ask(send_close_map_planet_info{});
    return newest.contains(recv_ref_planet_equip::kId)
               ? newest[recv_ref_planet_equip::kId]["user_id"].get<std::int64_t>()
               : std::int64_t{0};
  };
  const std::int64_t player = lordOf(201);
  ASSERT_GT(player, 0);
  EXPECT_EQ(donorTo(201), 100603) << "Ilsa Reyes";

  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));

  ask(send_get_guild_planet_list{});
  const WireJson& held = newest[recv_get_guild_planet_list::kId]["planet_list"];
  ASSERT_EQ(held.size(), 1U);
  EXPECT_EQ(held[0]["id"], 1001);
  ask(send_get_guild_info{});
  const WireJson guild = newest[recv_get_guild_info::kId]["user_guild_info"];
  EXPECT_EQ(guild["planet_num"], held.size());
  std::map<std::int64_t, int> titles;
  for (const WireJson& member : guild["member_list"]) {
    if (member["planet_map_area_id"] > 0) titles[member["user_id"]] = member["planet_map_area_id"];
  }
  EXPECT_EQ(titles, (std::map<std::int64_t, int>{{100831, 10}})) << "Sable Ortiz governs Penance, the player nothing";

  const struct {
    int planet;
    std::int64_t lord;
    std::vector<std::int64_t> garrison;
    std::int64_t donor;
  } planets[] = {
      {1001, 100831, {100811, 100832}, 100831},  // Orion Vanguard's: Sable Ortiz; Hale Corwin and Idris Faulk
      {201, 0, {100601, 100603}, 100603},        // Starward's home, which the player governed
      {901, 100605, {100601, 100603}, 100603},   // Starward's, Kade Arwell's
      {501, 100201, {}, 0},                      // Iron Veil's, Kael Draven's
  };
  for (const auto& each : planets) {
    EXPECT_EQ(lordOf(each.planet), each.lord) << each.planet;
    EXPECT_EQ(garrisonedBy(each.planet), each.garrison) << each.planet;
    EXPECT_EQ(donorTo(each.planet), each.donor) << each.planet;
  }
  EXPECT_NE(lordOf(201), player);
}

}  // namespace
// A member of a guild that the player joins is himself wherever he is named: online or away as his roster gives him,
// his city visited from the roster at his level and power, the guild's help asked through its own members, and its
// ascension and its sign-up for the relic listing them, where the help, the ascension and the sign-up kept naming the
// guild that the player had left and the joined guild's absent counted as online.
TEST_F(StandinTest, AMemberOfAGuildThatThePlayerJoinsIsAsItsRosterGivesHim) {
  ask(send_login{});
  ask(send_get_build_help_list{});
  const auto askers = [&] {
    std::vector<std::string> names;
    for (const WireJson& request : newest[recv_get_build_help_list::kId]["build_list"]) {
      names.push_back(request["short_user_name"]["user_name"]);
    }
    return names;
  };
  EXPECT_THAT(askers(), ElementsAre("Ilsa Reyes", "Rhea Calloway"));
  const auto ascending = [&] {
    ask(send_look_guild_up_info{});
    std::set<std::int64_t> ids;
    for (const WireJson& member : newest[recv_look_guild_up_info::kId]["user_list"])
      ids.insert(member["user_id"].get<std::int64_t>());
    return ids;
  };
  EXPECT_TRUE(ascending().contains(100102)) << "Vega Marsh of the first guild";
  const auto signedUp = [&] {
    ask(send_get_ancient_member_list{});
    std::set<std::int64_t> ids;
    for (const WireJson& member : newest[recv_get_ancient_member_list::kId]["user_list"]) {
      ids.insert(member["user_id"].get<std::int64_t>());
    }
    return ids;
  };
  EXPECT_TRUE(signedUp().contains(100102)) << "Vega Marsh of the first guild";
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));

  ask(send_get_guild_info{});
  std::map<std::int64_t, bool> online;
  for (const WireJson& member : newest[recv_get_guild_info::kId]["user_guild_info"]["member_list"]) {
    online[member["user_id"]] = member["is_online"];
  }
  for (const Guildmate& mate : kOpenGuildmates) {
    EXPECT_EQ(online[mate.id], mate.online) << mate.name << " in the roster";
    EXPECT_EQ(isOnline(mate.id), mate.online) << mate.name << " among friends and in chat";
  }
  EXPECT_FALSE(isOnline(100832)) << "Idris Faulk is away";
  EXPECT_FALSE(isOnline(100605)) << "Kade Arwell of the guild that the player left stays away";
  // The civilization window's ascension lists the joined guild's members and the player.
  std::set<std::int64_t> members;
  for (const auto& [id, isOnline] : online) members.insert(id);
  EXPECT_EQ(ascending(), members);
  EXPECT_EQ(members.size(), std::size(kOpenGuildmates) + 1);
  // The relic's sign-up holds the player and the joined guild's Sable Ortiz, Lyra Tennant and Felix Brandt.
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  EXPECT_EQ(signedUp(), (std::set<std::int64_t>{me, 100831, 100833, 100837}));

  // Idris Faulk, away: his city is his record's, level 25 read as the map's 6, and worth its five ships.
  ask(send_get_user_city_info{.user_id = 100832});
  const WireJson& city = newest[recv_get_user_city_info::kId];
  EXPECT_EQ(city["user_info"]["short_user_name"]["user_name"], "Idris Faulk");
  EXPECT_EQ(city["map_info"]["lv"], 6);
  EXPECT_EQ(city["map_info"]["power"], 17290);
  EXPECT_EQ(city["map_info"]["short_guild_info"]["guild_name"], "Orion Vanguard");

  // Two who have asked by the time the player joins, and a third a little later.
  ask(send_get_build_help_list{});
  EXPECT_THAT(askers(), ElementsAre("Idris Faulk", "Felix Brandt"));
  passSeconds(25);
  ask(send_get_build_help_list{});
  EXPECT_THAT(askers(), ElementsAre("Idris Faulk", "Felix Brandt", "Anya Petrov"));
  const WireJson& requests = newest[recv_get_build_help_list::kId]["build_list"];
  std::set<std::int64_t> missions;
  for (const WireJson& request : requests) missions.insert(request["mission_id"].get<std::int64_t>());
  EXPECT_EQ(missions.size(), requests.size()) << "each request is its own";
}

namespace {

/// What came each second: every frame's id, and the lines of the guild's channel, as who said them.
struct Heard {
  std::vector<int> ids;
  std::vector<std::int64_t> guildSpeakers;
  std::vector<WireJson> guildNotices;

  long count(int id) const { return std::ranges::count(ids, id); }
};

}  // namespace

// A guild that the player joins talks to him and asks him through its own people alone: its chat's history and talk,
// its calls for help, the member who would like to be his friend, those who ask for build help and those who answer
// his, where the left guild's Vega Marsh, Oren Vale and Tess Quill talked, Oren Vale answered and Tess Quill asked to
// be friends as of Starward, the joined guild's third request never came, and the left guild's donation came on its
// old clock into the joined guild's record besides its own.
TEST_F(StandinTest, AGuildThatThePlayerJoinsTalksAndAsksThroughItsOwnPeople) {
  ask(send_login{});
  ask(send_get_guild_info{});
  ask(send_get_build_help_list{});
  ask(send_build_help{});
  ASSERT_EQ(newest[recv_ref_build_help_list::kId]["now_num"], 4);
  ask(send_quit_guild{});
  passSeconds(31);
  ask(send_get_guild_list{});
  ask(send_app_join_guild{.user_guild_id = kOpenGuildId});
  ASSERT_EQ(newest[recv_app_join_guild::kId]["result"], 0);

  // Sable Ortiz, Lyra Tennant and Felix Brandt talk.
  const std::set<std::int64_t> talkers{100831, 100833, 100837};
  std::set<std::string> people, talkerNames;
  for (const Guildmate& mate : kOpenGuildmates) {
    people.insert(mate.name);
    if (talkers.contains(mate.id)) talkerNames.insert(mate.name);
  }

  ask(send_get_chat_list{});
  std::set<std::int64_t> inHistory;
  for (const WireJson& line : newest[recv_get_chat_list::kId]["chat_list"]) {
    if (line.value("chat_sort", 0) == 1 && line.value("notice_id", 0) == 0) {
      inHistory.insert(line.value("user_id", std::int64_t{0}));
    }
  }
  EXPECT_EQ(inHistory, talkers) << "the guild channel's history is the joined guild's";
  ask(send_get_build_help_list{});
  EXPECT_EQ(newest[recv_get_build_help_list::kId]["now_num"], 4) << "the player's helps of the day stay his";
  ask(send_build_up{.build_id = 1});
  ask(send_send_build_help{.mission_id = newest[recv_build_up::kId]["mission_id"]});

  Heard heard;
  for (int second = 0; second < 60; ++second) {
    const std::vector<int> came = passSeconds(1);
    heard.ids.insert(heard.ids.end(), came.begin(), came.end());
    if (std::ranges::count(came, recv_push_build_help_user::kId) > 0) {
      EXPECT_EQ(newest[recv_push_build_help_user::kId]["short_user_name"]["user_name"], "Lyra Tennant");
    }
    if (std::ranges::count(came, recv_world_chat::kId) == 0) continue;
    const WireJson& line = newest[recv_world_chat::kId]["content_list"][0];
    if (line.value("chat_sort", 0) != 1) continue;
    if (line.value("notice_id", 0) > 0) {
      heard.guildNotices.push_back(line);
    } else {
      heard.guildSpeakers.push_back(line.value("user_id", std::int64_t{0}));
    }
  }
  ASSERT_FALSE(heard.guildSpeakers.empty());
  for (const std::int64_t id : heard.guildSpeakers) EXPECT_TRUE(talkers.contains(id)) << id << " talks in the guild";
  for (const WireJson& notice : heard.guildNotices) {
    EXPECT_TRUE(talkerNames.contains(notice["parameter_list"][0]["name"])) << notice;
    EXPECT_EQ(notice["parameter_list"][1]["name"], "Orion Vanguard");
  }
  // Two of the guild answer his call for help.
  EXPECT_EQ(heard.count(recv_push_build_help_user::kId), 2);
  // Felix Brandt would like to be friends, 20 s after the chat opened.
  ASSERT_EQ(heard.count(recv_friend_ask::kId), 1);
  EXPECT_EQ(newest[recv_friend_ask::kId]["ask_list"][0]["user_id"], 100837);
  EXPECT_EQ(newest[recv_friend_ask::kId]["ask_list"][0]["short_guild_info"]["guild_name"], "Orion Vanguard");
  // One asks for help 25 s after the player joined, and one of its officers donates 35 s after, once.
  EXPECT_EQ(heard.count(recv_push_build_help::kId), 1);
  ask(send_get_build_help_list{});
  const WireJson& requests = newest[recv_get_build_help_list::kId]["build_list"];
  EXPECT_EQ(requests.size(), 3U);
  for (const WireJson& request : requests) EXPECT_TRUE(people.contains(request["short_user_name"]["user_name"]));
  ASSERT_EQ(heard.count(recv_ref_guild_info::kId), 1);
  EXPECT_EQ(newest[recv_ref_guild_info::kId]["user_id"], 100832) << "Idris Faulk, its general";
}

// A player of no guild hears, and is asked by, nobody of one: no guild lines come to him, and his own reach nobody;
// nobody asks for build help or answers his, nobody of a guild would like to be his friend, and no guild's donation
// comes, where the guild that he had left went on talking, asking and donating, and the help window listed its
// askers.
TEST_F(StandinTest, APlayerOfNoGuildHearsAndIsAskedByNobodyOfOne) {
  ask(send_login{});
  ask(send_get_guild_info{});
  ask(send_get_chat_list{});
  ask(send_get_build_help_list{});
  ask(send_quit_guild{});
  ask(send_build_up{.build_id = 1});
  ask(send_send_build_help{.mission_id = newest[recv_build_up::kId]["mission_id"]});

  std::vector<int> came;
  int guildLines = 0;
  for (int second = 0; second < 60; ++second) {
    const std::vector<int> now = passSeconds(1);
    came.insert(came.end(), now.begin(), now.end());
    if (std::ranges::count(now, recv_world_chat::kId) == 0) continue;
    guildLines += newest[recv_world_chat::kId]["content_list"][0].value("chat_sort", 0) == 1;
  }
  EXPECT_EQ(guildLines, 0);
  EXPECT_GT(std::ranges::count(came, recv_world_chat::kId), 5) << "the world talks on";
  for (const int id :
       {recv_push_build_help::kId, recv_push_build_help_user::kId, recv_friend_ask::kId, recv_ref_guild_info::kId}) {
    EXPECT_EQ(std::ranges::count(came, id), 0) << id;
  }
  EXPECT_EQ(std::ranges::count(came, recv_guild_ask::kId), 1) << "another guild's leader still asks him over";
  EXPECT_THAT(ask(send_send_chat_info{.content = "anyone?", .chat_sort = 1}), testing::IsEmpty());

  ask(send_get_chat_list{});
  const WireJson& history = newest[recv_get_chat_list::kId]["chat_list"];
  EXPECT_EQ(std::ranges::count_if(history, [](const WireJson& line) { return line.value("chat_sort", 0) == 1; }), 0);
  ask(send_get_build_help_list{});
  EXPECT_TRUE(newest[recv_get_build_help_list::kId]["build_list"].empty());
  ask(send_build_help{});
  EXPECT_EQ(newest[recv_build_help::kId]["result"], text::GuildNobodyToHelp);
  ask(send_look_guild_up_info{});
  const WireJson& ascending = newest[recv_look_guild_up_info::kId]["user_list"];
  ASSERT_EQ(ascending.size(), 1U) << "the player alone";
  EXPECT_EQ(ascending[0]["user_id"], newest[20001]["user_info"]["user_id"]);
  ask(send_get_ancient_member_list{});
  const WireJson& signedUp = newest[recv_get_ancient_member_list::kId]["user_list"];
  ASSERT_EQ(signedUp.size(), 1U) << "the player alone";
  EXPECT_EQ(signedUp[0]["user_id"], newest[20001]["user_info"]["user_id"]);
}

// The guild contest's goods wait for the player once it has ended, and whenever he looks the server tells them after
// its state, which would otherwise leave the window showing the state of a running contest: he looked the moment it
// ended and saw the end's goods no more. Once taken, they are told no more.
TEST_F(StandinTest, AnEndedGuildContestTellsItsWaitingGoodsWheneverThePlayerLooks) {
  constexpr int kTask = 6201;
  ask(send_login{});
  ask(send_get_user_guild_task_list{});
  // A task done lifts the guild's 1,850 over the first tier's 2,000.
  passSeconds(31);
  ask(send_accept_guild_task{.task_id = kTask});
  passSeconds(6);
  ask(send_receive_guild_task{.task_id = kTask});
  const std::vector<int> atTheEnd = passSeconds(120);
  EXPECT_EQ(std::ranges::count(atTheEnd, recv_get_guild_task_end_goods_list::kId), 1);
  const int goods = static_cast<int>(newest[recv_get_guild_task_end_goods_list::kId]["goods_list"].size());
  ASSERT_GT(goods, 0);
  newest.erase(recv_get_guild_task_end_goods_list::kId);
  EXPECT_EQ(ask(send_get_user_guild_task_list{}),
            (std::vector<int>{recv_get_user_guild_task_list::kId, recv_get_guild_task_end_goods_list::kId}));
  EXPECT_EQ(newest[recv_get_guild_task_end_goods_list::kId]["goods_list"].size(), goods);
  ask(send_receive_guild_goods{});
  const std::vector<int> after = ask(send_get_user_guild_task_list{});
  EXPECT_EQ(std::ranges::count(after, recv_get_guild_task_end_goods_list::kId), 0);
}

// Every commander whom the wanted list, the exiles' list or the camp's bounties name, and whose city stands on the
// map, is where his city is, with its wanted points, and worth what his guild's roster gives him; every exile's city
// stands in the exiles' system, where the guild's window finds it too: Ione Tarn was in exile in Last Lantern at
// 10400,9800 while her city stood in Orion Reach at 9300,9900, where it knew of none of her points, Rusk Malloy carried
// a bounty at a place of the Cinder Belt where no city of his stood, and Tess Moravi was in exile at a typed place
// where no city of hers stood, which the guild's window put nowhere.
TEST_F(StandinTest, AWantedCommanderIsWhereHisCityIsAndAnExileInExile) {
  constexpr std::int64_t kTessMoravi = 100205;
  ask(send_login{});
  // Before anything shows her system.
  ask(send_get_user_city_info{.user_id = kTessMoravi});
  const WireJson shown = newest[recv_get_user_city_info::kId]["map_info"];
  std::map<std::int64_t, WireJson> cities;
  for (const int area : {2, 7, 10}) {
    ask(send_map_ui_get_city_list{.map_area_id = area});
    for (const WireJson& object : newest[recv_map_ui_get_city_list::kId]["map_list"]) {
      if (object["sort_id"] == MapItemSort::City && object["user_id"] > 0 && object["team_info"].is_null()) {
        cities[object["user_id"]] = object;
      }
    }
  }
  std::map<std::string, std::set<std::int64_t>> atTheirCities;
  const auto check = [&](const std::string& list, const WireJson& user) {
    SCOPED_TRACE(list + " " + user["user_id"].dump());
    const auto city = cities.find(user["user_id"]);
    if (city == cities.end()) return;
    EXPECT_EQ(std::tuple(user["area_id"], user["x"], user["y"]),
              std::tuple(city->second["map_area_id"], city->second["x"], city->second["y"]));
    if (list != "bounties") {
      EXPECT_EQ(user["wanted_num"], city->second["city_info"]["wanted_num"]);
    }
    if (const Guildmate* mate = findRostered(user["user_id"])) {
      EXPECT_EQ(user["power"], mate->power);
    }
    atTheirCities[list].insert(user["user_id"].get<std::int64_t>());
  };
  ask(send_get_wanted_user_list{});
  for (const WireJson& user : newest[recv_get_wanted_user_list::kId]["user_list"]) check("wanted", user);
  ask(send_get_wanted_user_list{.is_index = true});
  const WireJson exiles = newest[recv_get_wanted_user_list::kId]["user_list"];
  ASSERT_FALSE(exiles.empty());
  for (const WireJson& user : exiles) {
    check("exiles", user);
    EXPECT_EQ(map_area_config::GetObj(user["area_id"].get<int>())->Area_Sort, AreaSort::Exile) << user["user_id"];
  }
  ask(send_get_world_camp_user_reward{});
  for (const WireJson& each : newest[recv_get_world_camp_user_reward::kId]["user_list"]) {
    check("bounties", each["user_info"]);
  }
  EXPECT_EQ(atTheirCities,
            (std::map<std::string, std::set<std::int64_t>>{
                {"wanted", {100201, 100202, 100203}}, {"exiles", {100205}}, {"bounties", {100201, 100202, 100208}}}));
  ASSERT_TRUE(cities.contains(kTessMoravi));
  EXPECT_EQ(std::tuple(shown["map_area_id"], shown["x"], shown["y"]),
            std::tuple(cities[kTessMoravi]["map_area_id"], cities[kTessMoravi]["x"], cities[kTessMoravi]["y"]));
}

}  // namespace pelundo::standin
