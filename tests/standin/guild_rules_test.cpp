#include "standin_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "net/net.h"
#include "protocol/100_login.h"
#include "protocol/106_dispatch.h"
#include "protocol/112_missions.h"
#include "protocol/119_promotion.h"
#include "protocol/122_guild.h"
#include "protocol/128_map_info.h"
#include "protocol/131_hud.h"
#include "protocol/138_guild_agreements.h"
#include "protocol/149_ranks.h"
#include "protocol/164_manors.h"
#include "protocol/170_guild_help.h"
#include "protocol/171_guild_gifts.h"
#include "protocol/181_world_camps.h"
#include "protocol/188_guild_join.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/200_main.h"
#include "protocol/ids.h"
#include "standin/goods.h"
#include "standin/guild_roster.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"
#include "texts/results/guild.h"
#include "texts/results/planet_buildings.h"

namespace pelundo::standin {
namespace {

using testing::ElementsAre;

TEST_F(StandinTest, EveryGuildRequestIsCheckedAgainstTheSendersPost) {
  constexpr std::int64_t kLeader = 100601, kDeputy = 100102, kTitleHolder = 100605, kMember = 100606;
  ask(send_login{});
  const auto postIn = [this](std::int64_t userId) {
    for (const auto& member : newest[12213]["member_list"]) {
      if (member["user_id"] == userId) return member["post"].get<int>();
    }
    return -1;
  };
  // The player is a deputy: no handing over of the leadership, no removing the leader or a planet's lord.
  struct Refused {
    send_update_guild_post request;
    int post;
  };
  for (const Refused& each :
       {Refused{{.user_id = kMember, .type = 3, .post_id = 3}, 1}, Refused{{.user_id = kLeader, .type = 4}, 3},
        Refused{{.user_id = kTitleHolder, .type = 4}, 5}, Refused{{.user_id = kMember, .type = 1, .post_id = 2}, 1},
        Refused{{.user_id = kLeader, .type = 1, .post_id = 5}, 3}}) {
    EXPECT_THAT(ask(each.request), ElementsAre(12213)) << each.request.user_id;
    EXPECT_EQ(postIn(each.request.user_id), each.post) << each.request.user_id;
  }
  // Within the quota an appointment goes through; removing a plain member too.
  ask(send_update_guild_post{.user_id = kMember, .type = 1, .post_id = 5});
  EXPECT_EQ(postIn(kMember), 5);
  ask(send_update_guild_post{.user_id = kDeputy, .type = 4});
  EXPECT_EQ(newest[12213]["now_num"], 14);

  EXPECT_THAT(ask(send_get_user_guild_app_list{}), ElementsAre(12205));
  const std::int64_t applicant = newest[12205]["app_list"][0]["id"];
  EXPECT_THAT(ask(send_update_user_guild_app{.user_guild_appid = applicant, .isok = true}), ElementsAre(12207, 12213));
  EXPECT_EQ(newest[12207]["result"], 0);

  // Out of the guild, nothing more is allowed.
  EXPECT_THAT(ask(send_quit_guild{}), testing::Contains(20051));
  ask(send_update_guild_info{.info = "x"});
  EXPECT_EQ(newest[12208]["result"], text::GuildNoPermission);
  ask(send_update_user_guild_app{.user_guild_appid = applicant + 1, .isok = true});
  EXPECT_EQ(newest[12207]["result"], text::GuildNoPermission);
}

// A donation's honour comes with the donation's reason (row 52 of the reasons), where it came with none.
TEST_F(StandinTest, ADonationsHonourComesWithItsReason) {
  constexpr int kDonationReason = 52;
  ask(send_login{});
  ask(send_guild_donate{});
  const WireJson change = newest[recv_ref_user_info::kId];
  EXPECT_EQ(change["log_type"], kDonationReason);
  std::vector<std::string> keys;
  for (const WireJson& entry : change["ref_list"]) keys.push_back(entry["key"]);
  EXPECT_THAT(keys, testing::Contains("guild_honor"));
}

TEST_F(StandinTest, RenamingAndAgreementsAskForTheirPowers) {
  ask(send_login{});
  // A deputy may neither rename the guild nor give it its code, but makes agreements.
  ask(send_update_guild_name{.guild_name = "New Name", .guild_nickname = "NEW", .icon_id = 20});
  EXPECT_EQ(newest[12209]["result"], text::GuildNoPermission);
  ask(send_update_guild_nickname{.nickname = "NEW"});
  EXPECT_EQ(newest[12214]["result"], text::GuildNoPermission);
  ask(send_get_guild_agreement_list{});
  const std::int64_t invitation = newest[13800]["guild_agreement_tlist"][2]["id"];
  EXPECT_THAT(ask(send_guild_agreement_invitation{.guild_id = 100513, .agreement_id_list = {2}}),
              ElementsAre(13802, 13804));
  EXPECT_EQ(newest[13802]["result"], 0);
  EXPECT_EQ(newest[13804]["guild_agreement_list"][0]["state"], 2);

  // Out of the guild, none of it.
  ask(send_quit_guild{});
  ask(send_guild_agreement_answer{.id = invitation, .is_ok = true});
  EXPECT_EQ(newest[13803]["result"], text::GuildNoPermission);
  ask(send_guild_agreement_invitation{.guild_id = 100515});
  EXPECT_EQ(newest[13802]["result"], text::GuildNoPermission);
  ask(send_guild_buy_shop{.id = 1, .num = 1});
  EXPECT_NE(newest[12232]["result"], 0);
}

TEST_F(StandinTest, TheGuildShopKeepsToItsStockAndItsCurrencies) {
  ask(send_login{});
  ask(send_get_exchange_list{});
  const auto& shop = newest[12233]["shop_list"];
  const int effect = shop[0]["id"];
  const int goods = shop[2]["id"];
  // Paid in honour goes through the honour entry only; the guild's effect takes its funds.
  ask(send_guild_buy_shop{.id = goods, .num = 1});
  EXPECT_EQ(newest[12232]["result"], text::GuildMemberUnknown);
  EXPECT_THAT(ask(send_guild_buy_shop{.id = effect, .num = 1}), testing::Contains(12229));
  EXPECT_EQ(newest[12232]["result"], 0);
  EXPECT_EQ(newest[12232]["shop_info"]["num"], 0);
  ask(send_guild_buy_shop{.id = effect, .num = 1});
  EXPECT_EQ(newest[12232]["result"], text::GuildShopSoldOut);
  ask(send_guild_exchange_goods{.id = goods, .num = 0});
  EXPECT_EQ(newest[12234]["result"], text::GuildShopSoldOut);
}

// A guild's shop keeps its own stock: the effect that the player bought for Starward and the goods that he took for
// honour there are still to be had in full in the guild that he joins, where its shop showed Starward's stock.
TEST_F(StandinTest, AGuildThatThePlayerJoinsHasItsOwnShopStock) {
  ask(send_login{});
  const auto stock = [&] {
    ask(send_get_exchange_list{});
    std::vector<int> left;
    for (const auto& entry : newest[recv_get_exchange_list::kId]["shop_list"]) left.push_back(entry["num"]);
    return left;
  };
  const std::vector<int> full = stock();
  ask(send_get_exchange_list{});
  const int effect = newest[recv_get_exchange_list::kId]["shop_list"][0]["id"];
  const int goods = newest[recv_get_exchange_list::kId]["shop_list"][3]["id"];
  ask(send_guild_buy_shop{.id = effect, .num = 1});
  ASSERT_EQ(newest[recv_guild_buy_shop::kId]["result"], 0);
  ask(send_guild_exchange_goods{.id = goods, .num = 1});
  ASSERT_EQ(newest[recv_guild_exchange_goods::kId]["result"], 0);
  std::vector<int> bought = full;
  bought[0] -= 1;
  bought[3] -= 1;
  EXPECT_EQ(stock(), bought);

  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  EXPECT_EQ(stock(), full);
}

// The planet shop's rows show their goods without a count, so each purchase brings exactly one of what the row names.
TEST_F(StandinTest, APlanetShopPurchaseBringsOneOfItsGoods) {
  constexpr int kHomePlanet = 201;
  ask(send_login{});
  const auto held = [this](const WireJson& row) {
    ask(send_get_bag_list{});
    for (const WireJson& entry : newest[recv_get_bag_list::kId]["goods_list"]) {
      if (entry["goods_sort_id"] == row["goods_sort_id"] && entry["goods_id"] == row["goods_id"])
        return entry["num"].get<int>();
    }
    return 0;
  };
  ask(send_planet_shop_list{.planet_id = kHomePlanet});
  const WireJson shop = newest[recv_planet_shop_list::kId]["goods_list"];
  ASSERT_FALSE(shop.empty());
  int bought = 0;
  for (const WireJson& row : shop) {
    SCOPED_TRACE(row["goods_id"].get<int>());
    EXPECT_EQ(row["num"], 1);
    if (row["is_camp"]) continue;
    const int before = held(row);
    ask(send_planet_buy_goods{.planet_id = kHomePlanet, .planet_goods_id = row["id"]});
    if (newest[recv_planet_buy_goods::kId]["result"] != 0) continue;
    ++bought;
    EXPECT_EQ(held(row), before + 1);
  }
  EXPECT_GE(bought, 2);
}

// The guild window's titles and the planets' lords are one fact: a member is lord of an area exactly when that
// area's planet names him, also after the lord changes.
TEST_F(StandinTest, TheMembersTitlesAreThePlanetsLords) {
  constexpr std::int64_t kOfficer = 100603;
  ask(send_login{});
  const auto lordOf = [this](int planetId) {
    ask(send_map_planet_info{.map_goods_id = planetId});
    ask(send_close_map_planet_info{});
    return newest[12803]["planet_info"]["user_id"].get<std::int64_t>();
  };
  const auto titles = [](const nlohmann::json& members) {
    std::map<std::int64_t, int> held;
    for (const auto& member : members) {
      if (member["planet_map_area_id"] > 0) held[member["user_id"]] = member["planet_map_area_id"];
    }
    return held;
  };
  const std::int64_t home = lordOf(201);
  ask(send_get_guild_info{});
  EXPECT_EQ(titles(newest[12204]["user_guild_info"]["member_list"]),
            (std::map<std::int64_t, int>{{home, 2}, {lordOf(901), 9}}));

  EXPECT_THAT(ask(send_set_planet_chief{.planet_id = 201, .tuser_id = 0}), ElementsAre(12213));
  EXPECT_EQ(newest[12213]["member_list"][0]["user_id"], home);
  EXPECT_EQ(newest[12213]["member_list"][0]["planet_map_area_id"], 0);
  ask(send_set_planet_chief{.planet_id = 201, .tuser_id = kOfficer});
  EXPECT_EQ(lordOf(201), kOfficer);
  ask(send_get_guild_info{});
  EXPECT_EQ(titles(newest[12204]["user_guild_info"]["member_list"]),
            (std::map<std::int64_t, int>{{kOfficer, 2}, {lordOf(901), 9}}));
}

// The guild window counts the planets that the guild holds on the map: one given up and one handed to Orion Vanguard
// leave Starward two of its four, and the one handed over bears Orion Vanguard's name, where the window kept saying
// four and the planet went to a guild of no name; no planet goes to a guild that the server does not have.
TEST_F(StandinTest, AGuildHoldsThePlanetsThatItHasNotLetGo) {
  ask(send_login{});
  const auto held = [&] {
    ask(send_get_guild_info{});
    return newest[recv_get_guild_info::kId]["user_guild_info"]["planet_num"].get<int>();
  };
  const auto ownerOf = [&](int planetId) {
    ask(send_map_planet_info{.map_goods_id = planetId});
    ask(send_close_map_planet_info{});
    return newest[recv_map_planet_info::kId]["planet_info"]["short_guild_info"];
  };
  // The guilds that a planet may be handed to hold what the map gives them too, as the lord's window lists them.
  const auto heldByTakers = [&] {
    ask(send_get_transfer_guild_list{});
    std::map<std::int64_t, int> held;
    for (const WireJson& guild : newest[recv_get_transfer_guild_list::kId]["guild_list"])
      held[guild["id"]] = guild.value("planet_num", 0);
    return held;
  };
  constexpr std::int64_t kIronMeridian = 100512, kAshenCrown = 100513, kSternenwacht = 100514;
  EXPECT_EQ(heldByTakers(),
            (std::map<std::int64_t, int>{{kOpenGuildId, 1}, {kIronMeridian, 0}, {kAshenCrown, 0}, {kSternenwacht, 0}}));
  EXPECT_EQ(held(), 4);
  ask(send_give_up_planet{.planet_id = 301});
  ASSERT_EQ(newest[recv_give_up_planet::kId]["result"], 0);
  EXPECT_EQ(held(), 3);

  ask(send_transfer_planet{.planet_id = 801, .user_guild_id = 100599});
  EXPECT_EQ(newest[recv_transfer_planet::kId]["result"], text::BadRequest);
  EXPECT_EQ(ownerOf(801)["guild_name"], "Starward");
  ask(send_transfer_planet{.planet_id = 801, .user_guild_id = kOpenGuildId});
  ASSERT_EQ(newest[recv_transfer_planet::kId]["result"], 0);
  EXPECT_EQ(held(), 2);
  const WireJson owner = ownerOf(801);
  EXPECT_EQ(owner["guild_id"], kOpenGuildId);
  EXPECT_EQ(owner["guild_name"], "Orion Vanguard");
  EXPECT_EQ(owner["guild_nickname"], "ORV");
  EXPECT_EQ(heldByTakers()[kOpenGuildId], 2);
}

// A guild's agreements are its own: the guild that the player joins has its own with Ashen Crown and Iron Meridian and
// offers every guild but itself, where it showed the first guild's, among them an agreement of Orion Vanguard with
// itself, and offered itself as a partner.
TEST_F(StandinTest, AGuildThatThePlayerJoinsHasItsOwnAgreements) {
  ask(send_login{});
  const auto partners = [&] {
    ask(send_get_guild_agreement_list{});
    std::vector<std::pair<std::string, int>> found;
    for (const auto& each : newest[recv_get_guild_agreement_list::kId]["guild_agreement_tlist"]) {
      found.emplace_back(each["tshort_guild_info"]["guild_name"], each["state"]);
    }
    return found;
  };
  using Partners = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(partners(), (Partners{{"Orion Vanguard", 1}, {"Iron Meridian", 2}, {"Sternenwacht", 3}}));
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  EXPECT_EQ(partners(), (Partners{{"Ashen Crown", 1}, {"Iron Meridian", 3}}));
  ask(send_get_agreement_guild_list{});
  std::set<std::int64_t> offered;
  for (const auto& each : newest[recv_get_agreement_guild_list::kId]["guild_list"])
    offered.insert(each["id"].get<std::int64_t>());
  EXPECT_FALSE(offered.contains(kOpenGuildId));
  EXPECT_FALSE(offered.contains(100512)) << "Iron Meridian has asked already";
  EXPECT_TRUE(offered.contains(100515));
}

// A ship in the dock is not out on patrol: the army of the home planet holds a team at home with a repair under way,
// and no patrolling team holds a ship under repair.
TEST_F(StandinTest, APatrollingTeamHasNoShipUnderRepair) {
  constexpr int kTeamSize = 5;
  ask(send_login{});
  ask(send_get_planet_army{.map_goods_id = 201});
  const auto& ships = newest[16413]["rig_list"];
  ASSERT_GE(ships.size(), 2U * kTeamSize);
  int patrolling = 0, repairingAtHome = 0;
  for (std::size_t first = 0; first + kTeamSize <= ships.size(); first += kTeamSize) {
    bool patrols = false, repairs = false;
    for (std::size_t index = first; index < first + kTeamSize; ++index) {
      patrols = patrols || ships[index]["rig_planet_info"]["team_state"] == ArmyState::ManorPatrol;
      repairs = repairs || ships[index]["repair_info"]["is_repair"] == true;
    }
    EXPECT_FALSE(patrols && repairs) << "the team of ships " << first + 1 << " to " << first + kTeamSize;
    patrolling += patrols ? 1 : 0;
    repairingAtHome += repairs && !patrols ? 1 : 0;
  }
  EXPECT_EQ(patrolling, 1);
  EXPECT_EQ(repairingAtHome, 1);
}

// A team sent to a planet of the player's own guild is stationed there: no fight begins, and the planet's garrison
// lists it until it is called back.
TEST_F(StandinTest, ATeamSentToTheGuildsOwnPlanetStaysAsItsGarrison) {
  constexpr int kHomePlanet = 201;
  ask(send_login{});
  ask(send_team_hero_list{});
  const WireJson captains = newest[10600]["hero_list"];
  ask(send_team_atk_map_goods{
      .atk_info = makeRef(
          proto_team_atk{.hero_id_list = {captains[0]["user_hero_id"]}, .one2 = kHomePlanet, .map_area_id = 2})});
  EXPECT_EQ(newest[10602]["result"], 0);
  for (int minute = 0; minute < 30; ++minute) {
    clock.advance(60);
    arrivals();
  }
  ask(send_map_planet_info{.map_goods_id = kHomePlanet});
  EXPECT_EQ(newest[12803]["planet_info"]["battle_id"], 0);
  ask(send_get_planet_user_team{.map_goods_id = kHomePlanet});
  const WireJson& stationed = newest[16420]["user_list"];
  ASSERT_EQ(stationed.size(), 3) << "two members' teams and the player's own";
  EXPECT_EQ(stationed[2]["team_list"].size(), 1);
  ask(send_get_mission_list{});
  int stations = 0;
  for (const auto& mission : newest[11200]["mission_list"]) {
    stations += mission["mission_type"] == MissionType::Battle_Garrison_Planet ? 1 : 0;
  }
  EXPECT_EQ(stations, 1);
}

// A kind at its limit is refused. The two ends of a portal are built on one timer: hurrying the far end hurries both.
TEST_F(StandinTest, APortalsEndsShareTheirConstructionAndAKindKeepsToItsLimit) {
  constexpr int kHomeArea = 2;
  constexpr int kMetalMine = 602;
  constexpr int kPortal = 605;
  ask(send_login{});
  ask(send_make_planet_build{.map_area_id = kHomeArea, .map_res_id = kMetalMine, .x = 15000, .y = 15000});
  EXPECT_EQ(newest[19201]["result"], text::BuildKindFull);

  ask(send_get_planet_team_list{});
  std::int64_t stationed = 0;
  for (const auto& team : newest[19203]["team_list"]) {
    if (team["mission_type"] == MissionType::Battle_Stand) stationed = team["team_id"];
  }
  ASSERT_NE(stationed, 0);
  List<WireJson> portals;
  const auto queue = Net::hooks.queue;
  Net::hooks.queue = [&](std::string_view host, const ServerData& frame) {
    queue(host, frame);
    if (frame.HeadData != proto_head_config::recv_ref_map_data_list) return;
    for (const auto& object : newest[frame.HeadData]["map_list"]) {
      if (object["res_id"] == kPortal) portals.push_back(object);
    }
  };
  ask(send_make_planet_build{
      .map_area_id = kHomeArea, .map_res_id = kPortal, .x = 15000, .y = 15000, .team_id = stationed});
  ASSERT_EQ(newest[19201]["result"], 0);
  const auto endIn = [&](bool isHome) {
    return portals.find([&](const WireJson& each) { return (each["map_area_id"] == kHomeArea) == isHome; });
  };
  const WireJson nearEnd = endIn(true);
  const WireJson farEnd = endIn(false);
  ASSERT_FALSE(nearEnd.is_null());
  ASSERT_FALSE(farEnd.is_null());

  // Ten minutes to build; five minutes off at the far end leave five at the near one.
  ask(send_fast_planet_make_build{.map_area_id = farEnd["map_area_id"],
                                  .map_goods_id = farEnd["id"],
                                  .item_id = GoodsIdEum::BuildSpeedUp1,
                                  .item_num = 1});
  ASSERT_EQ(newest[12808]["result"], 0);
  EXPECT_EQ(newest[recv_ref_user_bag::kId]["goods_list"][0]["log_type"], log_type_config_lib::fast_planet_make_build);
  ask(send_map_ui_probe_map_info{.id = nearEnd["id"], .map_sort_id = MapItemSort::ManorPortal});
  EXPECT_EQ(newest[12802]["last_time"], 300);

  // Once open, the portal stands for two hours, and then both ends go.
  clock.advance(300);
  arrivals();
  clock.advance(7200 - 1);
  ask(send_map_ui_probe_map_info{.id = nearEnd["id"], .map_sort_id = MapItemSort::ManorPortal});
  EXPECT_EQ(newest[12802]["build_lv"], 1);
  clock.advance(1);
  ask(send_map_ui_probe_map_info{.id = farEnd["id"], .map_sort_id = MapItemSort::ManorPortal});
  EXPECT_EQ(newest[12802]["build_lv"], 0);
}

// Another guild is one guild in every window: the guild list, the agreements, the guilds that may take a planet and
// the invitation give it one name, code, emblem, level and leader. The planet's list named its guilds differently.
TEST_F(StandinTest, AnotherGuildIsTheSameInEveryListThatNamesIt) {
  ask(send_login{});
  ask(send_get_guild_info{});
  std::map<std::int64_t, std::vector<std::string>> seen;
  const auto note = [&](const nlohmann::json& guild, const nlohmann::json& name, const nlohmann::json& leader) {
    const std::string leaderName = leader["user_name"];
    const std::string lv = guild.contains("lv") ? std::to_string(guild["lv"].get<int>()) : "";
    seen[guild["id"]].push_back(name["guild_name"].get<std::string>() + "|" +
                                name["guild_nickname"].get<std::string>() + "|" +
                                std::to_string(guild["icon_id"].get<int>()) + "|" + lv + "|" + leaderName);
  };
  ask(send_get_guild_list{});
  for (const auto& guild : newest[18801]["guild_list"]) {
    note(guild, guild["short_guild_name"], guild["short_user_name"]);
  }
  ask(send_get_transfer_guild_list{});
  ASSERT_FALSE(newest[16439]["guild_list"].empty());
  for (const auto& guild : newest[16439]["guild_list"]) {
    note(guild, guild["short_guild_name"], guild["short_user_name"]);
  }
  ask(send_get_agreement_guild_list{});
  for (const auto& guild : newest[13806]["guild_list"]) {
    note(guild, guild["short_guild_name"], guild["short_user_name"]);
  }
  passSeconds(60);
  const auto& invitation = newest[13105];
  ASSERT_FALSE(invitation.is_null());
  note(invitation["guild_info"], invitation["guild_info"]["short_guild_name"],
       invitation["user_ask_info"]["short_user_name"]);
  EXPECT_EQ(invitation["user_ask_info"]["short_guild_info"]["guild_id"], invitation["guild_info"]["id"]);

  int shared = 0;
  for (const auto& [id, views] : seen) {
    shared += views.size() > 1;
    for (const auto& view : views) EXPECT_EQ(view, views.front()) << id;
  }
  EXPECT_GE(shared, 4);
}

// A guild's civilization is the sum of its members' rows, the player's row his own civilization, of the one limit
// that the guild list shows: the player's own guild, one that he joins and one that he founds. The guild showed 96 of
// 100, a founded one 40, and the player's row 40, beside a list of 9000 of 20000.
TEST_F(StandinTest, AGuildsCivilizationIsTheSumOfItsMembersRows) {
  constexpr std::int64_t kPlayer = 100101;
  struct Case {
    const char* guild;
    std::function<void()> enter;
    int members, taken;
  };
  const auto leave = [&] {
    ask(send_quit_guild{});
    passSeconds(31);
  };
  const Case cases[] = {
      {"Starward",
       [&] {
         // 8860 for its fourteen and 6400 for the player; an applicant taken in brings his own, and the push counts
         // him.
         ask(send_get_user_guild_app_list{});
         ask(send_update_user_guild_app{.user_guild_appid = newest[12205]["app_list"][0]["id"], .isok = true});
         const WireJson& push = newest[recv_ref_guild_member_list::kId];
         EXPECT_EQ(push["member_list"][0]["civilization_num"], 280);
         EXPECT_EQ(push["now_civilization_num"], 15540);
       },
       16, 15540},
      {"Orion Vanguard",
       [&] {
         leave();
         ask(send_get_guild_list{});
         int listed = 0;
         for (const auto& each : newest[recv_get_guild_list::kId]["guild_list"]) {
           if (each["id"] == kOpenGuildId) listed = each["now_civilization_num"];
         }
         EXPECT_EQ(listed, 9000) << "the room that the list shows, 11000, is what the roster leaves";
         ask(send_app_join_guild{.user_guild_id = kOpenGuildId});
         EXPECT_EQ(newest[recv_app_join_guild::kId]["result"], 0);
       },
       19, 15400},
      {"Night Owls",
       [&] {
         leave();
         ask(send_create_guild{.guild_name = "Night Owls", .guild_icon = 20, .nickname = "NOWL"});
         EXPECT_EQ(newest[recv_create_guild::kId]["result"], 0);
       },
       1, 6400},
  };
  ask(send_login{});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.guild);
    each.enter();
    ask(send_get_guild_info{});
    const WireJson& guild = newest[recv_get_guild_info::kId]["user_guild_info"];
    ASSERT_EQ(guild["short_guild_name"]["guild_name"], each.guild);
    ASSERT_EQ(guild["member_list"].size(), each.members);
    int sum = 0, own = 0;
    for (const WireJson& member : guild["member_list"]) {
      sum += member["civilization_num"].get<int>();
      if (member["user_id"] == kPlayer) own = member["civilization_num"];
    }
    EXPECT_EQ(own, 6400);
    EXPECT_EQ(guild["now_civilization_num"], each.taken);
    EXPECT_EQ(sum, each.taken);
    EXPECT_EQ(guild["max_civilization_num"], 20000);
  }
}

// A guild's name and code are its own among every guild of the server, be it recruiting or not, of the map or of
// another camp, or the guild that the player has left, where a new guild and a renamed one were kept only from the
// names and codes of the guilds that recruit; a guild keeps its own code under a new name.
TEST_F(StandinTest, AGuildTakesNoNameOrCodeOfAnotherOfTheServer) {
  constexpr int kRename = recv_update_guild_name::kId, kCreate = recv_create_guild::kId;
  const std::pair<std::string, std::string> kTaken[] = {
      {"Iron Veil", "NOWL"},      // of the map, and of another camp
      {"Void Lanterns", "NOWL"},  // of the player's camp, full
      {"Sunward Oath", "NOWL"},   // of another camp
      {"Night Owls", "VDL"},      // the code of the full guild
      {"Night Owls", "IRV"},      // and of the map's
  };
  ask(send_login{});
  server.editPlayer(json(R"({"guild_post": 3})"));
  for (const auto& [name, code] : kTaken) {
    ask(send_buy_shop{.id = GoodsIdEum::ChangeLeagueName, .num = 1});
    ask(send_update_guild_name{.guild_name = name, .guild_nickname = code, .icon_id = 20});
    EXPECT_EQ(newest[kRename]["result"], text::GuildNameTaken) << name << " " << code;
  }
  ask(send_update_guild_name{.guild_name = "Starward Reach", .guild_nickname = "STW", .icon_id = 20});
  EXPECT_EQ(newest[kRename]["result"], 0) << "its own code";

  // Out of it, the guild that the player has left keeps its name and code from a new one.
  server.editPlayer(json(R"({"guild_post": 2})"));
  ask(send_quit_guild{});
  passSeconds(31);
  for (const auto& [name, code] :
       {std::pair<std::string, std::string>{"Starward Reach", "NOWL"}, {"Night Owls", "STW"}, {"Iron Veil", "NOWL"}}) {
    ask(send_create_guild{.guild_name = name, .guild_icon = 20, .nickname = code});
    EXPECT_EQ(newest[kCreate]["result"], text::GuildNameTaken) << name << " " << code;
  }
  ask(send_create_guild{.guild_name = "Night Owls", .guild_icon = 20, .nickname = "NOWL"});
  EXPECT_EQ(newest[kCreate]["result"], 0);
}

// Out of a guild the guild's gifts stay shut and its chest unclaimed: they answer 2801 and the gifts are still in the
// bag for the guild that he joins, where a direct request opened them all into a chest of guild 0.
TEST_F(StandinTest, APlayerOfNoGuildOpensNoGuildGifts) {
  ask(send_login{});
  ask(send_get_guild_gift_info{});
  const auto giftsOnJoining = newest[recv_get_guild_gift_info::kId]["goods_list"].size();
  ask(send_quit_guild{});
  ask(send_receive_guild_gift{.guild_gift_id = 0});
  EXPECT_EQ(newest[recv_receive_guild_gift::kId]["result"], text::NotInGuild);
  ask(send_receive_guild_score_gift{});
  EXPECT_EQ(newest[recv_receive_guild_score_gift::kId]["result"], text::NotInGuild);

  passSeconds(31);
  ask(send_get_guild_list{});
  ask(send_app_join_guild{.user_guild_id = kOpenGuildId});
  ASSERT_EQ(newest[recv_app_join_guild::kId]["result"], 0);
  ask(send_get_guild_gift_info{});
  const WireJson& gifts = newest[recv_get_guild_gift_info::kId];
  // The gift that expires within twenty seconds has gone meanwhile; the two others wait.
  EXPECT_EQ(giftsOnJoining, 3U);
  EXPECT_EQ(gifts["goods_list"].size(), 2U);
  EXPECT_EQ(gifts["gift_score"], 200);
}

// A commander whom the guild accepts brings the power that his application showed, the ships of his city at their
// tables' powers: Corin Vale's 25,048 raises Starward from 328,244 to 353,292 in the ranking and the camp window alike,
// where he joined with none, and his city, which showed power 0 and stood nowhere that a scout could find it, shows
// 25,048 to one, where it shared out the 21,400 that his application gave over five ships of other powers.
TEST_F(StandinTest, AnAcceptedApplicantBringsHisPowerToTheGuild) {
  ask(send_login{});
  ask(send_get_guild_info{});
  const std::int64_t guildId = newest[recv_get_guild_info::kId]["user_guild_info"]["id"];
  const auto powers = [&] {
    std::pair<int, int> found{-1, -1};
    ask(send_get_guild_rank_info{});
    for (const WireJson& row : newest[recv_get_guild_rank_info::kId]["guild_list"]) {
      if (row["short_guild_info"]["guild_id"] == guildId) found.first = row["power"];
    }
    ask(send_get_world_camp_guild_list{});
    for (const WireJson& row : newest[recv_get_world_camp_guild_list::kId]["guild_list"]) {
      if (row["id"] == guildId) found.second = row["power"];
    }
    return found;
  };
  EXPECT_EQ(powers(), std::pair(328244, 328244));
  ask(send_get_user_guild_app_list{});
  const WireJson applicant = newest[recv_get_user_guild_app_list::kId]["app_list"][0];
  ASSERT_EQ(applicant["power"], 25048);
  ask(send_update_user_guild_app{.user_guild_appid = applicant["id"], .isok = true});
  ASSERT_EQ(newest[recv_update_user_guild_app::kId]["result"], 0);
  EXPECT_EQ(powers(), std::pair(353292, 353292));

  const std::int64_t joined = newest[recv_ref_guild_member_list::kId]["member_list"][0]["user_id"];
  ask(send_get_user_city_info{.user_id = joined});
  const WireJson city = newest[recv_get_user_city_info::kId]["map_info"];
  EXPECT_EQ(city["power"], 25048);
  EXPECT_GT(city["map_area_id"], 0) << "online, he stands where the roster puts him";
  ask(send_map_ui_probe{.id = joined, .map_sort_id = 1});
  ASSERT_EQ(newest[recv_map_ui_probe::kId]["result"], 0);
  ask(send_map_ui_probe_map_info{.id = joined, .map_sort_id = 1});
  const WireJson& report = newest[recv_map_ui_probe_map_info::kId];
  EXPECT_EQ(report["fire_power"], 25048);
  for (const WireJson& ship : report["user_list"][0]["hero_list"]) {
    EXPECT_EQ(ship["power"], tablePower(ship["rig_id"].get<int>())) << ship["rig_id"];
  }
}

// Every member of the guilds whose rosters the server keeps is worth the ships of his city and of his fleets at their
// tables' powers, in every reply that names him: his city's window and a scout of it, the commanders' ranking, and
// his guild's power in the guilds' ranking and the camp's list, the sum of its members' and the player's. A city that
// the roster made shared out the roster's figure over five ships of other powers: Nell Ashgrove's 5,200 over ships
// that the table makes 23,669. His fleets in the relic and the boss's area are ships of his city, at their tables'
// powers, and not at home: Vega Marsh's stood at 21,400 and Tess Moravi's at 52,000, beside cities that held them.
TEST_F(StandinTest, AGuildMemberIsWorthTheShipsOfHisCity) {
  // The ships that stand elsewhere from the start: Vega Solenne's and Ilsa Reyes's on fortress posts, Vega Marsh's
  // fleet out in his city's system, and the fleets in the relic and the boss's area.
  const std::map<std::int64_t, List<int>> away = {{100601, {1403, 903}},
                                                  {100603, {1103, 603, 1203, 103}},
                                                  {100102, {1202, 1102, 703, 603}},
                                                  {100606, {802, 402}},
                                                  {100611, {502, 402}},
                                                  {100205, {703, 503, 403}},
                                                  {100209, {602, 402}}};
  ask(send_login{});
  int fleetsOut = 0;
  for (const int areaId : {MapAreaId::AncientRelic, MapAreaId::BossCross0}) {
    ask(send_map_ui_get_city_list{.map_area_id = areaId});
    for (const WireJson& object : newest[recv_map_ui_get_city_list::kId]["map_list"]) {
      if (!object.contains("team_info") || !away.contains(object["user_id"])) continue;
      SCOPED_TRACE(object["id"]);
      int power = 0;
      for (const WireJson& ship : object["team_info"]["rig_list"]) {
        power += tablePower(ship["rig_id"].get<int>());
        EXPECT_TRUE(away.at(object["user_id"]).contains(ship["rig_id"].get<int>())) << ship["rig_id"];
      }
      EXPECT_EQ(object["power"], power);
      ++fleetsOut;
    }
  }
  EXPECT_EQ(fleetsOut, 6);
  const int ownPower = newest[20001]["user_info"]["fire_power"];
  ask(send_get_guild_info{});
  const std::int64_t firstGuild = newest[recv_get_guild_info::kId]["user_guild_info"]["id"];
  for (const std::int64_t guildId : {firstGuild, kOpenGuildId}) {
    SCOPED_TRACE(guildId);
    if (guildId == kOpenGuildId) {
      ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
    }
    std::map<std::int64_t, int> ranked;
    ask(send_get_rank_info{});
    for (const WireJson& each : newest[recv_get_rank_info::kId]["user_list"]) ranked[each["user_id"]] = each["power"];
    int total = ownPower;
    int scouted = 0;
    for (const Guildmate& mate : rosterOf(guildId)) {
      SCOPED_TRACE(mate.name);
      total += mate.power;
      if (ranked.contains(mate.id)) {
        EXPECT_EQ(ranked[mate.id], mate.power);
      }
      const auto found = away.find(mate.id);
      const int awayPower = found != away.end() ? tablePower(found->second) : 0;
      ask(send_get_user_city_info{.user_id = mate.id});
      const WireJson city = newest[recv_get_user_city_info::kId]["map_info"];
      EXPECT_EQ(city["power"].get<int>() + awayPower, mate.power);
      // Only one who is online stands where a scout finds him.
      if (!mate.online) continue;
      ask(send_map_ui_probe_map_info{.id = city["id"], .map_sort_id = 1});
      const WireJson& report = newest[recv_map_ui_probe_map_info::kId];
      int ships = 0;
      for (const WireJson& ship : report["user_list"][0]["hero_list"]) {
        EXPECT_EQ(ship["power"], tablePower(ship["rig_id"].get<int>())) << ship["rig_id"];
        ships += ship["power"].get<int>();
      }
      EXPECT_EQ(report["fire_power"], city["power"]);
      EXPECT_EQ(ships, city["power"]);
      ++scouted;
    }
    EXPECT_GT(scouted, 5);
    ask(send_get_guild_rank_info{});
    int listed = -1;
    for (const WireJson& row : newest[recv_get_guild_rank_info::kId]["guild_list"]) {
      if (row["short_guild_info"]["guild_id"] == guildId) listed = row["power"];
    }
    EXPECT_EQ(listed, total);
    ask(send_get_world_camp_guild_list{});
    listed = -1;
    for (const WireJson& row : newest[recv_get_world_camp_guild_list::kId]["guild_list"]) {
      if (row["id"] == guildId) listed = row["power"];
    }
    EXPECT_EQ(listed, total);
  }
}

// The player's row in the roster is his civilization now, and the guild takes in no applicant for whose 280 points
// it has no room: "This guild is full.", the application still waiting. His row stayed at the 6,400 that he entered
// with, and Starward took Corin Vale in at 19,760 of 20,000 to 20,040.
TEST_F(StandinTest, AGuildTakesInNoApplicantForWhomItHasNoRoom) {
  constexpr std::int64_t kPlayer = 100101;
  ask(send_login{});
  ask(send_get_guild_info{});
  const auto ownRow = [&](const WireJson& guild) {
    for (const WireJson& member : guild["member_list"]) {
      if (member["user_id"] == kPlayer) return member["civilization_num"].get<int>();
    }
    return -1;
  };
  EXPECT_EQ(ownRow(newest[recv_get_guild_info::kId]["user_guild_info"]), 6400);
  server.editPlayer(json(R"({"exp": 10900, "exp_max": 12000})"));
  ask(send_get_guild_info{});
  const WireJson guild = newest[recv_get_guild_info::kId]["user_guild_info"];
  EXPECT_EQ(ownRow(guild), 10900);
  EXPECT_EQ(guild["now_civilization_num"], 19760);

  ask(send_get_user_guild_app_list{});
  const std::int64_t applicant = newest[recv_get_user_guild_app_list::kId]["app_list"][0]["id"];
  EXPECT_THAT(ask(send_update_user_guild_app{.user_guild_appid = applicant, .isok = true}), ElementsAre(12207));
  EXPECT_EQ(newest[recv_update_user_guild_app::kId]["result"], text::GuildFull);
  ask(send_get_user_guild_app_list{});
  EXPECT_EQ(newest[recv_get_user_guild_app_list::kId]["app_list"].size(), 2U);

  // Refusing one needs no room; with room made, the same applicant is taken in.
  const std::int64_t other = newest[recv_get_user_guild_app_list::kId]["app_list"][1]["id"];
  ask(send_update_user_guild_app{.user_guild_appid = other, .isok = false});
  EXPECT_EQ(newest[recv_update_user_guild_app::kId]["result"], 0);
  server.editPlayer(json(R"({"exp": 10860})"));
  ask(send_update_user_guild_app{.user_guild_appid = applicant, .isok = true});
  EXPECT_EQ(newest[recv_update_user_guild_app::kId]["result"], 0);
  EXPECT_EQ(newest[recv_ref_guild_member_list::kId]["now_civilization_num"], 20000);
}

// A guild's members ask for build help from the log-in and from the joining on: 25 seconds later the third asks and
// the HUD is told, whether or not the help window has been opened, where both waited for its first opening.
TEST_F(StandinTest, AGuildsHelpRequestsComeWithoutTheHelpWindow) {
  const auto pushedAfter = [&](int seconds) {
    const std::vector<int> came = passSeconds(seconds);
    return std::ranges::count(came, recv_push_build_help::kId);
  };
  const auto requests = [&] {
    ask(send_get_build_help_list{});
    return newest[recv_get_build_help_list::kId]["build_list"].size();
  };
  ask(send_login{});
  EXPECT_EQ(pushedAfter(24), 0);
  EXPECT_EQ(pushedAfter(1), 1);
  EXPECT_EQ(requests(), 3U);
  ask(send_login{});
  EXPECT_EQ(pushedAfter(30), 0) << "a second log-in asks nothing anew";

  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  EXPECT_EQ(pushedAfter(25), 1);
  EXPECT_EQ(requests(), 3U);
}

// The leader's area is where the roster shows him, Hale Corwin's 4 once the player has joined his guild. A player of
// no guild who asks is told the market's 3, and no guild of the roster grows up around him, where asking seeded one
// whose leader's area he was told and whose donor pushed its record to him.
TEST_F(StandinTest, TheLeadersAreaIsWhereTheRosterShowsHim) {
  const auto leadersArea = [&] {
    ask(send_get_guild_head_area_info{});
    return newest[recv_get_guild_head_area_info::kId]["map_area_id"].get<int>();
  };
  server.editPlayer(json(R"({"short_guild_info": {"guild_id": 0}})"));
  ask(send_login{});
  EXPECT_EQ(leadersArea(), 3);
  const std::vector<int> came = passSeconds(60);
  EXPECT_THAT(came, testing::Not(testing::Contains(recv_ref_guild_info::kId)));

  ask(send_get_guild_list{});
  ask(send_app_join_guild{.user_guild_id = kOpenGuildId});
  ASSERT_EQ(newest[recv_app_join_guild::kId]["result"], 0);
  EXPECT_EQ(leadersArea(), 4);
}

}  // namespace

}  // namespace pelundo::standin
