#include "standin_fixture.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/100_login.h"
#include "protocol/102_battle.h"
#include "protocol/103_buildings.h"
#include "protocol/106_dispatch.h"
#include "protocol/110_captains.h"
#include "protocol/112_missions.h"
#include "protocol/113_battle_report.h"
#include "protocol/114_mail.h"
#include "protocol/122_guild.h"
#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/128_map_info.h"
#include "protocol/131_hud.h"
#include "protocol/135_expedition.h"
#include "protocol/152_fortress_battle.h"
#include "protocol/156_invasion.h"
#include "protocol/158_chess.h"
#include "protocol/175_guild_fort.h"
#include "protocol/180_arena.h"
#include "protocol/181_world_camps.h"
#include "protocol/182_wormhole.h"
#include "protocol/183_wanted.h"
#include "protocol/186_raid_hall.h"
#include "protocol/187_raid_room.h"
#include "protocol/188_guild_join.h"
#include "protocol/189_raid_end.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/250_server_index.h"
#include "protocol/proto_set_fb_info.h"
#include "protocol/proto_set_team_info.h"
#include "standin/goods.h"
#include "standin/guild_roster.h"
#include "standin/player.h"
#include "standin/rules.h"
#include "standin/rules/mystery.h"
#include "tables/log_type_config.h"
#include "tables/rig_config.h"
#include "texts/results/fleets.h"
#include "texts/results/general.h"
#include "texts/results/raids.h"

namespace pelundo::standin {
namespace {

using testing::ElementsAre;

/// The first captains of the list who have a ship, at most `most` of them: a fleet to send out.
List<std::int64_t> fleetOf(const WireJson& captains, int most) {
  List<std::int64_t> fleet;
  for (const WireJson& captain : captains) {
    const bool isHome = captain["user_rig_id"] != 0 && captain["state"] == 0;
    if (isHome && fleet.size() < most) fleet.push_back(captain["user_hero_id"]);
  }
  return fleet;
}

/// A side's line-up as the ships it names and their summed power, each ship checked at its table power.
std::pair<std::multiset<int>, int> lineUpOf(const WireJson& rigList) {
  std::pair<std::multiset<int>, int> lineUp;
  for (const WireJson& ship : rigList) {
    lineUp.first.insert(ship["rig_id"].get<int>());
    lineUp.second += ship["power"].get<int>();
    EXPECT_EQ(ship["power"], tablePower(ship["rig_id"].get<int>())) << ship["rig_id"];
  }
  return lineUp;
}

// This rule borrows a request that no client sends, so that it never meets a feature's.

constexpr std::int64_t kBoardTool = 77;
Ref<recv_get_index_fb_over_info> boardReport;

/// A mystery board for the player and two others, as a room starts it.
void startBoard(Game& game, const back_send_index_fb_state&) {
  List<Ref<proto_room_user_info>> users{makeRef(proto_room_user_info{.user_id = game.player().user.user_id})};
  for (const std::int64_t other : {900001, 900002}) users.push_back(makeRef(proto_room_user_info{.user_id = other}));
  boardReport = nullptr;
  startMystery(game, kBoardTool, 26, users, [](Ref<recv_get_index_fb_over_info> report) { boardReport = report; });
}
/// Puts the first captain of the fleet at the last level, as the stand-in makes one there.
void raiseToTheTop(Game& game, const back_send_wait&) {
  for (const auto& captain : game.player().captains) {
    if (captain->user_rig_id == 0) continue;
    const auto top = makeCaptain(captain->hero_id, 60);
    captain->hero_lv = top->hero_lv;
    captain->now_exp = top->now_exp;
    captain->max_exp = top->max_exp;
    return;
  }
}
const Rules kRules{startBoard, raiseToTheTop};

// The board's score stops with its time: what the window adds up over the cleared points is the report's total, and
// nothing that the player or a fight does afterwards adds to it.
TEST_F(StandinTest, AMysteryBoardScoresNothingAfterItsTime) {
  constexpr int kBesideTheStart = 82;
  ask(send_login{});
  ask(back_send_index_fb_state{});
  const auto clearedScore = [this] {
    ask(send_get_index_fb_mystery_info{.tool_id = kBoardTool});
    int total = 0;
    for (const WireJson& point : newest[15804]["posi_list"]) {
      if (point["state"] == 0) total += point["score"].get<int>();
    }
    return total;
  };
  for (int second = 0; second < 600 && !boardReport; ++second) {
    clock.advance(1);
    arrivals();
  }
  ASSERT_TRUE(boardReport);
  const int total = boardReport->now_score;
  EXPECT_GT(total, 0);
  EXPECT_EQ(clearedScore(), total);
  // The two others reach the highest step, of 300: each has his share of the money of all three steps, 470, doubled:
  // 2 x 470 x 82 / 312 and 2 x 470 x 230 / 312.
  EXPECT_EQ(total, 312);
  std::vector<std::tuple<std::int64_t, int, int>> shares;
  for (const auto& walker : boardReport->user_list) {
    shares.emplace_back(walker->user_id, walker->now_score, walker->raid_money);
  }
  EXPECT_THAT(shares, ElementsAre(std::tuple{100101, 0, 0}, std::tuple{900001, 82, 247}, std::tuple{900002, 230, 692}));

  ask(send_index_fb_mystery_rum_event{.tool_id = kBoardTool, .position = kBesideTheStart});
  EXPECT_EQ(newest[15811]["result"], text::RaidKindClosed);
  passSeconds(60);
  EXPECT_EQ(clearedScore(), total);
}

// A fleet that the player sends out is worth its ships, as their captains' cards add them up, on the map and in the
// battle that it fights there: two of his seven captains stood at 13,885, two sevenths of his 48,600, whatever their
// ships.
TEST_F(StandinTest, APlayersFleetOutIsWorthItsShips) {
  constexpr std::int64_t kRaiders = 300001;
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_team_hero_list{});
  const WireJson captains = newest[10600]["hero_list"];
  const int ships = captains[0]["user_rig_info"]["power"].get<int>() + captains[1]["user_rig_info"]["power"].get<int>();
  ask(send_team_atk_map_goods{
      .atk_info = makeRef(proto_team_atk{.hero_id_list = {captains[0]["user_hero_id"], captains[1]["user_hero_id"]},
                                         .one2 = kRaiders,
                                         .map_area_id = 2})});
  std::map<std::int64_t, int> powers;
  int fought = 0;
  for (int second = 0; second < 600 && fought == 0; ++second) {
    clock.advance(1);
    arrivals();
    for (const WireJson& object : newest[recv_ref_map_data_list::kId]["map_list"]) {
      if (object["user_id"] == 100101 && object["team_info"].is_object()) powers[object["id"]] = object["power"];
      if (object["id"] == kRaiders && !object["battle_info"]["battle_user_list"].empty()) {
        fought = object["battle_info"]["battle_user_list"][0]["user_power"];
      }
    }
  }
  ASSERT_EQ(powers.size(), 1);
  EXPECT_EQ(powers.begin()->second, ships);
  EXPECT_EQ(fought, ships);
  EXPECT_EQ(ships, 24540);
}

// A captain is in one fleet at a time: those of the fleet that stands in the boss area and of the picket at home are
// out, and neither dispatch offers them nor takes them for a new fleet until their fleet is home, where the boss
// fleet's went as free and the picket's were taken a second time.
TEST_F(StandinTest, ACaptainOutInAFleetIsNeitherOfferedNorSentAgainUntilItIsHome) {
  constexpr std::int64_t kBossFleet = 300074;
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  const auto captains = [&] {
    ask(send_team_hero_list{});
    std::map<int, std::pair<std::int64_t, int>> byHero;
    for (const WireJson& each : newest[10600]["hero_list"]) {
      byHero[each["hero_id"]] = {each["user_hero_id"].get<std::int64_t>(), each["state"].get<int>()};
    }
    return byHero;
  };
  const auto send = [&](int heroId, const auto& byHero) {
    ask(send_team_garrison{
        .atk_info = makeRef(
            proto_team_atk{.hero_id_list = {byHero.at(heroId).first}, .one3 = 9000, .one4 = 9000, .map_area_id = 2})});
    return newest[recv_team_garrison::kId]["result"].get<int>();
  };
  auto before = captains();
  std::set<int> out;
  for (const auto& [heroId, captain] : before) {
    if (captain.second != 0) out.insert(heroId);
  }
  EXPECT_EQ(out, (std::set<int>{1, 4, 5, 20, 21, 22}));
  EXPECT_EQ(newest[10600]["now_num"], 6);
  for (const int heroId : out) EXPECT_EQ(send(heroId, before), text::NoMoveOut) << heroId;

  // Each fleet goes by one number in the planet's army, which posts two more, the dispatch's teams and the fleet list,
  // the map's: the boss fleet's 4 and the picket's 1, where the dispatch numbered them by their order, 1 and 2.
  const auto numbers = [&](const auto& request, int replyId, const char* list, const char* id) {
    ask(request);
    std::map<std::int64_t, int> byFleet;
    for (const WireJson& each : newest[replyId][list]) byFleet[each[id]] = each["team_num"];
    return byFleet;
  };
  const auto army = numbers(send_get_planet_team_list{}, recv_get_planet_team_list::kId, "team_list", "team_id");
  const auto fleets = numbers(send_get_mission_list{}, recv_get_mission_list::kId, "mission_list", "id");
  EXPECT_EQ(army, fleets);
  EXPECT_EQ(numbers(send_get_team_list{}, recv_get_team_list::kId, "team_list", "team_id"), fleets);
  std::map<int, std::int64_t> byNumber;
  for (const auto& [fleet, number] : fleets) byNumber[number] = fleet;
  EXPECT_EQ(byNumber.size(), 4);
  EXPECT_EQ(byNumber.rbegin()->first, 4);
  EXPECT_EQ(byNumber[4], kBossFleet);

  ask(send_re_call{.mission_id = kBossFleet});
  for (int second = 0; second < 1200 && newest[recv_ref_mission_list::kId]["mission_list"][0]["state"] != 0; ++second) {
    passSeconds(1);
    ask(send_ref_mission_list{.mission_id = kBossFleet});
  }
  const auto after = captains();
  for (const int heroId : {20, 21, 22}) EXPECT_EQ(after.at(heroId).second, 0) << heroId;
  EXPECT_EQ(send(20, after), 0);
  EXPECT_EQ(send(1, after), text::NoMoveOut);
}

// A beaten boss brings what its scout report says that it may drop: the salvage of every wreck, 40 Light Alloy, 30
// Servo Gear and a Blueprint Case, and one of its prizes, which the battle's box of spoils and the fight's report list
// and the fleet brings home, where it brought 9,000 metal as a raider of its level does and the box listed the
// battle's common spoils.
TEST_F(StandinTest, ABeatenBossBringsWhatItsScoutReportSaysItMayDrop) {
  constexpr std::int64_t kBoss = 300073;
  constexpr std::int64_t kBossFleet = 300074;
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = MapAreaId::BossCross0});
  ask(send_map_ui_probe_map_info{.id = kBoss, .map_sort_id = MapItemSort::Boss});
  std::set<std::pair<int, int>> drops;
  for (const WireJson& each : newest[12802]["goods_list"]) drops.emplace(each["goods_sort_id"], each["goods_id"]);
  ask(send_get_bag_list{});
  const WireJson bagBefore = newest[recv_get_bag_list::kId]["goods_list"];

  ask(send_team_atk_map_goods{
      .atk_info = makeRef(proto_team_atk{.one2 = kBoss, .map_area_id = MapAreaId::BossCross0, .team_id = kBossFleet})});
  ASSERT_EQ(newest[recv_team_atk_map_goods::kId]["result"], 0);
  for (int second = 0; second < 600 && !newest.contains(recv_battle_id::kId); ++second) passSeconds(1);
  ask(send_get_battle_goods_list{.battle_id = newest[recv_battle_id::kId]["battle_id"]});
  const auto countsOf = [](const WireJson& goods) {
    std::map<std::pair<int, int>, int> counts;
    for (const WireJson& each : goods) counts[{each["goods_sort_id"], each["goods_id"]}] += each["num"].get<int>();
    return counts;
  };
  const auto boxed = countsOf(newest[recv_get_battle_goods_list::kId]["goods_list"]);
  passSeconds(900);
  ask(send_get_battle_report_list{});
  const WireJson report = newest[11400]["report_list"][0];
  ASSERT_EQ(report["win_camps"], 1);
  auto spoils = countsOf(report["user_list"][0]["goods_list"]);
  EXPECT_EQ(spoils, boxed) << "the battle's box of spoils showed them already";
  for (const auto& [goods, num] : spoils) EXPECT_TRUE(drops.contains(goods)) << goods.first << "/" << goods.second;
  ASSERT_EQ(spoils.size(), 4);
  const auto numOf = [&](int sort, int id) { return spoils[{sort, id}]; };
  EXPECT_EQ(numOf(GoodsSort::Material, 1), 40);
  EXPECT_EQ(numOf(GoodsSort::Material, 2), 30);
  EXPECT_EQ(numOf(GoodsSort::Item, 72), 1);

  // Home, the fleet hands over what the report lists.
  ask(send_get_bag_list{});
  const auto heldOf = [](const WireJson& bag, std::pair<int, int> goods) {
    for (const WireJson& each : bag) {
      if (each["goods_sort_id"] == goods.first && each["goods_id"] == goods.second) return each["num"].get<int>();
    }
    return 0;
  };
  for (const auto& [goods, num] : spoils) {
    EXPECT_EQ(heldOf(newest[recv_get_bag_list::kId]["goods_list"], goods) - heldOf(bagBefore, goods), num)
        << goods.first << "/" << goods.second;
  }
}

TEST_F(StandinTest, ARaidsReportNamesTheGuardsAndThePowerThatTheScoutSaw) {
  constexpr std::int64_t kRaiders = 300001;
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_map_ui_probe_map_info{.id = kRaiders});
  const WireJson scout = newest[12802];
  ask(send_team_hero_list{});
  const WireJson captains = newest[10600]["hero_list"];
  ask(send_team_atk_map_goods{
      .atk_info = makeRef(proto_team_atk{.hero_id_list = {captains[0]["user_hero_id"], captains[1]["user_hero_id"]},
                                         .one2 = kRaiders,
                                         .map_area_id = 2})});
  for (int minute = 0; minute < 30; ++minute) {
    clock.advance(60);
    arrivals();
  }
  ask(send_get_battle_report_list{});
  const WireJson report = newest[11400]["report_list"][0];
  ASSERT_EQ(report["battle_type"], BattleType::Server_MapRes);
  // The raiders go by the name that the scout's window gives them, their row's, which the client words itself.
  const WireJson& raiders = report["user_list"][1]["short_guild_info"];
  EXPECT_EQ(raiders["guild_name"], "map_res_config_name_103");
  EXPECT_EQ(raiders["is_no_key"], false);

  const auto shipsOf = [](const WireJson& ships) {
    std::vector<std::pair<int, int>> kinds;
    for (const WireJson& ship : ships) kinds.emplace_back(ship["rig_id"], ship["power"]);
    return kinds;
  };
  const auto seen = shipsOf(scout["user_list"][0]["hero_list"]);
  EXPECT_EQ(shipsOf(report["user_list"][1]["rig_list"]), seen);
  int power = 0;
  for (const auto& [kind, each] : seen) power += each;
  EXPECT_EQ(power, scout["fire_power"]);
  EXPECT_EQ(scout["fire_power"], 5220) << "a raider of level 3";
  EXPECT_EQ(seen.size(), 3);

  // Each class fires the gun of its own rows: the raider an autocannon, the marauder a railgun.
  std::map<int, float> fireOf;
  for (const WireJson& ship : scout["user_list"][0]["hero_list"]) fireOf[ship["rig_id"]] = ship["base_info"]["fire"];
  EXPECT_EQ(fireOf, (std::map<int, float>{{5102, 120}, {5202, 216}}));
}

// A fleet sent to a camp's distress call or to a fortress's siege camp fights the map event's fight, and its report
// says so: the report list names the player there, not his guild.
TEST_F(StandinTest, AMapEventsFightIsReportedAsOfItsKind) {
  struct Case {
    std::int64_t target;
    int battleType;
  };
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_team_hero_list{});
  const List<std::int64_t> fleet = fleetOf(newest[10600]["hero_list"], 5);
  for (const Case& each : {Case{300007, BattleType::Server_Event}, Case{300010, BattleType::Server_Fortress}}) {
    ask(send_team_atk_map_goods{
        .atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = each.target, .map_area_id = 2})});
    ASSERT_EQ(newest[recv_team_atk_map_goods::kId]["result"], 0) << each.target;
    passSeconds(1800);
    ask(send_get_battle_report_list{});
    const WireJson report = newest[11400]["report_list"][0];
    EXPECT_EQ(report["battle_type"], each.battleType) << each.target;
    EXPECT_EQ(report["user_list"][0]["user_id"], 100101) << each.target;
  }
}

// What a fight brings in after it has ended, be it a raid's reward, the booty that a fleet carries home or what a raid
// through a wormhole takes, comes with the reason of its kind of fight (200 and the server's type, where the reasons'
// table has one), which the client announces: the reason of a plain battle would keep it quiet.
TEST_F(StandinTest, BootyComesWithTheReasonOfItsKindOfFight) {
  constexpr std::int64_t kRaiders = 300001;
  ask(send_login{});
  ask(send_team_hero_list{});
  const List<std::int64_t> fleet = fleetOf(newest[10600]["hero_list"], 5);
  // The reasons of the changes to the record and the bag, a second at a time.
  const auto reasonsOver = [&](int seconds) {
    std::set<int> reasons;
    for (int second = 0; second < seconds; ++second) {
      newest.erase(recv_ref_user_info::kId);
      newest.erase(recv_ref_user_bag::kId);
      passSeconds(1);
      if (newest.contains(recv_ref_user_info::kId))
        reasons.insert(newest[recv_ref_user_info::kId]["log_type"].get<int>());
      if (!newest.contains(recv_ref_user_bag::kId)) continue;
      for (const WireJson& entry : newest[recv_ref_user_bag::kId]["goods_list"])
        reasons.insert(entry["log_type"].get<int>());
    }
    return reasons;
  };

  ask(send_team_atk_fb{.atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = 1, .one3 = 1, .one4 = 1})});
  ASSERT_EQ(newest[recv_team_atk_fb::kId]["result"], 0);
  EXPECT_EQ(reasonsOver(40), std::set<int>{log_type_config_lib::Battle_Type_Id_200 + BattleType::Server_Raid});

  // The first look at the home area sends a picket out of those at home.
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_team_hero_list{});
  const List<std::int64_t> rest = fleetOf(newest[10600]["hero_list"], 5);
  ask(send_team_atk_map_goods{.atk_info =
                                  makeRef(proto_team_atk{.hero_id_list = rest, .one2 = kRaiders, .map_area_id = 2})});
  EXPECT_EQ(reasonsOver(1800), std::set<int>{log_type_config_lib::Battle_Type_Id_200 + BattleType::Server_MapRes});
  ask(send_get_battle_report_list{});
  EXPECT_EQ(newest[11400]["report_list"][0]["win_camps"], 1) << "the raiders beaten, the fleet brought their metal";

  // The raid through a wormhole and the fight at a fortress's event, past the types that the table numbers from 200,
  // have rows of their own: the raid's, and a fort's battle.
  ask(send_edit_convey_team{.atk_info = makeRef(proto_team_atk{.hero_id_list = fleet})});
  ask(send_collect_convey_info{});
  ask(send_open_convey_battle{});
  ASSERT_EQ(newest[recv_open_convey_battle::kId]["result"], 0);
  EXPECT_EQ(reasonsOver(40), std::set<int>{log_type_config_lib::open_convey_battle});
  EXPECT_EQ(reasonOfFight(BattleType::Server_Fortress), log_type_config_lib::Battle_Fort);
}

// The invasion's waves come on while its fight lasts, and none after a fight that the player ended early.
TEST_F(StandinTest, AnInvasionsWavesStopWithItsFight) {
  constexpr int kInvasion = 21;
  ask(send_login{});
  ask(send_team_hero_list{});
  const List<std::int64_t> fleet = fleetOf(newest[10600]["hero_list"], 5);
  ask(send_create_room{.fb_id = kInvasion, .atk_info = makeRef(proto_team_atk{.hero_id_list = fleet})});
  const std::int64_t room = newest[recv_create_room::kId]["room_id"];
  passSeconds(30);
  ask(send_room_open_battle{.room_id = room});
  ASSERT_EQ(newest[recv_room_open_battle::kId]["result"], 0);
  const std::int64_t battle = newest[recv_room_open_battle::kId]["tool_id"];
  ask(send_get_battle_info{.battle_id = battle});
  EXPECT_THAT(passSeconds(7), testing::Contains(recv_ref_battle_army_cooltime::kId)) << "the second wave";
  ask(send_close_battle{.battle_id = battle});
  EXPECT_THAT(passSeconds(60), testing::Not(testing::Contains(recv_ref_battle_army_cooltime::kId)));
}

// The guild tab of a room's invitations lists the members of the player's guild who are online, as its roster gives
// them, less those whom the room seats, where it listed two who are away and left out Oren Vale; one who is called
// comes in. A player of no guild has no one to call.
TEST_F(StandinTest, ARoomsGuildTabListsTheGuildsMembersOnline) {
  constexpr int kInvasion = 21;
  constexpr std::int64_t kJuno = 100606;
  ask(send_login{});
  ask(send_create_room{.fb_id = kInvasion});
  const std::int64_t room = newest[recv_create_room::kId]["room_id"];
  const auto invitable = [&] {
    ask(send_get_room_please_user_list{.is_guild = true, .fb_id = kInvasion});
    std::map<std::int64_t, std::string> listed;
    for (const auto& user : newest[recv_get_room_please_user_list::kId]["user_list"]) {
      listed.emplace(user["user_id"].get<std::int64_t>(), user["short_user_name"]["user_name"].get<std::string>());
    }
    return listed;
  };
  std::map<std::int64_t, std::string> online;
  for (const Guildmate& mate : kGuildmates) {
    if (mate.online) online.emplace(mate.id, mate.name);
  }
  EXPECT_EQ(invitable(), online);
  EXPECT_EQ(online[100103], "Oren Vale");
  EXPECT_FALSE(online.contains(100205)) << "Tess Moravi is away";

  ask(send_room_please{.user_id_list = {kJuno}, .room_id = room, .fb_id = kInvasion});
  passSeconds(10);
  online.erase(kJuno);
  EXPECT_EQ(invitable(), online) << "Juno Halvard sits in the room";

  server.editPlayer(json(R"({"short_guild_info": {"guild_id": 0}})"));
  ask(send_login{});
  EXPECT_THAT(invitable(), testing::IsEmpty());
}

// The guild tab of a room lists the members of the guild that the player is of now: those of one that he has joined
// after leaving his own, where it listed the members of the guild that he had left.
TEST_F(StandinTest, ARoomsGuildTabListsTheMembersOfTheGuildThatThePlayerJoined) {
  constexpr int kInvasion = 21;
  ask(send_login{});
  ask(send_quit_guild{});
  passSeconds(31);
  ask(send_app_join_guild{.user_guild_id = kOpenGuildId});
  ASSERT_EQ(newest[recv_app_join_guild::kId]["result"], 0);
  ask(send_create_room{.fb_id = kInvasion});
  ask(send_get_room_please_user_list{.is_guild = true, .fb_id = kInvasion});
  std::map<std::int64_t, std::string> listed;
  for (const auto& user : newest[recv_get_room_please_user_list::kId]["user_list"]) {
    listed.emplace(user["user_id"].get<std::int64_t>(), user["short_user_name"]["user_name"].get<std::string>());
  }
  EXPECT_EQ(listed, (std::map<std::int64_t, std::string>{{100811, "Hale Corwin"},
                                                         {100831, "Sable Ortiz"},
                                                         {100833, "Lyra Tennant"},
                                                         {100835, "Cass Wilder"},
                                                         {100837, "Felix Brandt"},
                                                         {100840, "Anya Petrov"},
                                                         {100843, "Quinn Asher"}}));
}

// The friends tab of a room names each friend's own guild: after the player leaves Starward for Orion Vanguard, Tess
// Quill, whom no room's record holds, is still of Starward, as Vega Marsh and Oren Vale are, where she was shown of
// Orion Vanguard.
TEST_F(StandinTest, ARoomsFriendsTabNamesTheGuildThatEachFriendIsOf) {
  constexpr int kInvasion = 21;
  constexpr std::int64_t kTessQuill = 100105;
  ask(send_login{});
  ask(send_get_guild_info{});
  const WireJson starward = newest[recv_get_guild_info::kId]["user_guild_info"];
  ASSERT_EQ(starward["short_guild_name"]["guild_name"], "Starward");
  ask(send_add_friend{.user_id = kTessQuill});
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));
  ask(send_create_room{.fb_id = kInvasion});
  ask(send_get_room_please_user_list{.is_guild = false, .fb_id = kInvasion});
  std::map<std::int64_t, std::string> guilds;
  for (const auto& user : newest[recv_get_room_please_user_list::kId]["user_list"]) {
    EXPECT_EQ(user["short_guild_info"]["guild_id"], starward["id"]) << user["user_id"];
    guilds.emplace(user["user_id"].get<std::int64_t>(), user["short_guild_info"]["guild_name"].get<std::string>());
  }
  EXPECT_EQ(guilds, (std::map<std::int64_t, std::string>{
                        {100102, "Starward"}, {100103, "Starward"}, {kTessQuill, "Starward"}}));
}

// A member of the guild whom the player calls into his room comes in with the raid score of his record in the roster,
// where each came in with a score of 0.
TEST_F(StandinTest, AGuildmateComesIntoARoomWithHisRaidScore) {
  constexpr int kInvasionIII = 23;
  constexpr std::int64_t kVegaSolenne = 100601;
  constexpr std::int64_t kJuno = 100606;
  constexpr std::int64_t kDax = 100611;
  ask(send_login{});
  ask(send_create_room{.fb_id = kInvasionIII});
  const std::int64_t room = newest[recv_create_room::kId]["room_id"];
  ask(send_room_please{.user_id_list = {kVegaSolenne, kJuno, kDax}, .room_id = room, .fb_id = kInvasionIII});
  passSeconds(10);
  ask(send_get_room_info_list{.room_id = room});
  std::map<std::int64_t, int> scores;
  for (const auto& user : newest[recv_get_room_info_list::kId]["user_list"]) {
    scores[user["user_id"]] = user["fb_score"];
  }
  EXPECT_EQ(scores,
            (std::map<std::int64_t, int>{{100101, 40}, {kVegaSolenne, 60}, {kJuno, 30}, {kDax, 20}, {100201, 60}}));
  for (const std::int64_t id : {kVegaSolenne, kJuno, kDax}) {
    EXPECT_EQ(scores[id], guildmate(id).raidScore);
  }
}

// A member of the guild whose city the map does not show brings into a raid room the ships of his city that are at
// home, each at its table's power, and his city's window counts them away while the room holds them. Each brought a
// copy of the player's fleet made weaker, Dax Penrose of 8,643 one of 6,482 where the relic holds two of his three
// ships and the third is of 3,350, and Juno Halvard of four where two are left at home.
TEST_F(StandinTest, AGuildmateBringsTheShipsOfHisCityThatAreAtHomeIntoARaidRoom) {
  using Ships = std::multiset<int>;
  constexpr int kInvasionIII = 23;
  struct Case {
    std::int64_t id;
    Ships brought;
    int power;
  };
  const Case cases[] = {{100611, {602}, 2957}, {100601, {403, 1003, 1503}, tablePower({403, 1003, 1503})}};
  ask(send_login{});
  ask(send_create_room{.fb_id = kInvasionIII});
  const std::int64_t room = newest[recv_create_room::kId]["room_id"];
  ask(send_room_please{.user_id_list = {cases[0].id, cases[1].id}, .room_id = room, .fb_id = kInvasionIII});
  passSeconds(20);
  ask(send_get_room_info_list{.room_id = room});
  const WireJson users = newest[recv_get_room_info_list::kId]["user_list"];
  const auto cityPower = [&](std::int64_t id) {
    ask(send_get_user_city_info{.user_id = id});
    return newest[recv_get_user_city_info::kId]["map_info"]["power"].get<int>();
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Ships brought;
    int power = 0;
    for (const WireJson& user : users) {
      if (user["user_id"] != each.id) continue;
      for (const WireJson& captain : user["hero_list"]) {
        const int rigId = captain["user_rig_info"]["rig_id"];
        EXPECT_EQ(captain["user_rig_info"]["power"], tablePower(rigId)) << rigId;
        brought.insert(rigId);
        power += captain["user_rig_info"]["power"].get<int>();
      }
    }
    EXPECT_EQ(brought, each.brought);
    EXPECT_EQ(power, each.power);
    EXPECT_EQ(cityPower(each.id), 0) << "he brought all that he had at home";
  }
  ask(send_room_out_member{.room_id = room});
  for (const Case& each : cases) EXPECT_EQ(cityPower(each.id), each.power);
}

class MapCommanderTest : public StandinTest {
 protected:
  /// The ships that a scout of a commander's city finds there, each worth what the ship table gives it, and their
  /// power.
  std::pair<std::multiset<int>, int> scoutedCity(std::int64_t cityId) {
    ask(send_map_ui_probe_map_info{.id = cityId, .map_sort_id = 1});
    const WireJson& report = newest[recv_map_ui_probe_map_info::kId];
    std::multiset<int> ships;
    for (const WireJson& ship : report["user_list"][0]["hero_list"]) {
      ships.insert(ship["rig_id"].get<int>());
      EXPECT_EQ(ship["power"], tablePower(ship["rig_id"].get<int>())) << cityId << " " << ship["rig_id"];
    }
    return {ships, report["fire_power"].get<int>()};
  }
};

// A commander whose city stands on the map brings into a raid room ships of his own that were at home, all but the
// first, each at its table's power, and his city is without them while the room holds them and has them back once it
// holds them no more. Kael Draven brought a copy of the player's fleet at 30,246 while his city counted every one of
// his ships at home, and Ione Tarn one at 36,442.
TEST_F(MapCommanderTest, ACommanderOfTheMapBringsShipsOfHisCityIntoARaidRoom) {
  using Ships = std::multiset<int>;
  constexpr int kInvasionIII = 23;
  struct Case {
    std::int64_t id;
    Ships home;
    int homePower;
    Ships brought;
    int broughtPower;
  };
  // Kael keeps three of his five on his fortress posts.
  const Case cases[] = {{100201, {1004, 1404}, 29373, {1404}, 18415},
                        {100202, {1102, 1602, 502, 1002, 1502}, 43580, {1602, 502, 1002, 1502}, 35590}};
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  for (const Case& each : cases) {
    EXPECT_EQ(scoutedCity(each.id), std::pair(each.home, each.homePower));
  }
  ask(send_create_room{.fb_id = kInvasionIII});
  const std::int64_t room = newest[recv_create_room::kId]["room_id"];
  passSeconds(12);
  ask(send_get_room_info_list{.room_id = room});
  const WireJson users = newest[recv_get_room_info_list::kId]["user_list"];
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    Ships brought;
    int power = 0;
    for (const WireJson& user : users) {
      if (user["user_id"] != each.id) continue;
      for (const WireJson& captain : user["hero_list"]) {
        // A card shows a ship only under a captain who names it.
        EXPECT_NE(captain.value("user_rig_id", 0), 0);
        brought.insert(captain["user_rig_info"]["rig_id"].get<int>());
        power += captain["user_rig_info"]["power"].get<int>();
      }
    }
    EXPECT_EQ(brought, each.brought);
    EXPECT_EQ(power, each.broughtPower);
    // What he left at home, which the map shows too.
    Ships left = each.home;
    for (const int ship : each.brought) left.erase(left.find(ship));
    EXPECT_EQ(scoutedCity(each.id), std::pair(left, each.homePower - each.broughtPower));
    ask(send_map_ui_get_city_list{.map_area_id = 2});
    for (const WireJson& object : newest[recv_map_ui_get_city_list::kId]["map_list"]) {
      if (object["id"] == each.id) {
        EXPECT_EQ(object["power"], each.homePower - each.broughtPower);
      }
    }
  }
  ask(send_room_out_member{.room_id = room});
  for (const Case& each : cases) {
    EXPECT_EQ(scoutedCity(each.id), std::pair(each.home, each.homePower));
  }
}

// A commander whose city stands on the map is worth all of his ships at their tables' powers, those at home and those
// of his fleet out on the map, in every window that names him: the scout of his city and the map, his fleet's record,
// the bounties, the wanted lists and the guild's roster. Vega Marsh's, Ione Tarn's and Oren Kask's cities shared out
// the 50,100, 17,800 and 31,200 that the lists gave them over five ships of other powers, and their fleets out were
// 6,200 and 9,400 whatever their ships. Vega Marsh's fleet in the relic is two of his city's, which is without them.
// A ship is in one place: the fleets out in their systems were two ships that their cities held at home too, Vega
// Marsh's of 19,288 beside a city of 21,788 that held them, and Ione Tarn's of 10,218 beside one of 43,580.
TEST_F(MapCommanderTest, ACommanderOfTheMapIsWorthHisShipsInEveryWindowThatNamesHim) {
  struct Case {
    std::int64_t id;
    int cityPower;
    std::int64_t fleetId;
    int fleetPower;
    /// His ships in fleets out of his city's system.
    int elsewhere;
    int power;
  };
  const Case cases[] = {{100102, 21788, 300022, 15362, 8221, 45371},
                        {100202, 43580, 300023, 7746, 0, 51326},
                        {100203, 41259, 0, 0, 0, 41259}};
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  const WireJson area = newest[recv_map_ui_get_city_list::kId]["map_list"];
  std::map<std::int64_t, int> listed;
  const auto note = [&](const WireJson& users) {
    for (const WireJson& each : users) {
      const WireJson& user = each.contains("user_info") ? each["user_info"] : each;
      listed[user["user_id"]] = user["power"];
    }
  };
  ask(send_get_world_camp_user_reward{});
  note(newest[recv_get_world_camp_user_reward::kId]["user_list"]);
  ask(send_get_wanted_user_list{});
  note(newest[recv_get_wanted_user_list::kId]["user_list"]);
  ask(send_get_wanted_user_list{.is_index = true});
  note(newest[recv_get_wanted_user_list::kId]["user_list"]);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.id);
    EXPECT_EQ(scoutedCity(each.id).second, each.cityPower);
    for (const WireJson& object : area) {
      if (object["id"] == each.id) {
        EXPECT_EQ(object["power"], each.cityPower);
      }
      if (object["id"] == each.fleetId) {
        EXPECT_EQ(object["power"], each.fleetPower);
      }
    }
    EXPECT_EQ(each.cityPower + each.fleetPower + each.elsewhere, each.power);
    if (const Guildmate* mate = findRostered(each.id)) {
      EXPECT_EQ(mate->power, each.power);
    } else {
      EXPECT_EQ(listed[each.id], each.power);
    }
    if (each.fleetId == 0) continue;
    // The fleet's scout finds its own ships, at their tables' powers, and none of those that his city holds.
    const std::multiset<int> home = scoutedCity(each.id).first;
    ask(send_map_ui_probe_map_info{.id = each.fleetId});
    int fleetShips = 0;
    for (const WireJson& ship : newest[recv_map_ui_probe_map_info::kId]["user_list"][0]["hero_list"]) {
      EXPECT_EQ(ship["power"], tablePower(ship["rig_id"].get<int>()));
      EXPECT_FALSE(home.contains(ship["rig_id"].get<int>())) << ship["rig_id"] << " is at home too";
      fleetShips += ship["power"].get<int>();
    }
    EXPECT_EQ(fleetShips, each.fleetPower);
  }
}

// The player's fleet in the boss area is ships of his own, worth what they are in his hangar, and the area's beacon
// box gives each member of the guild there the place and the power of his fleet: the player's stood at a typed 30,800
// over a ship 1002 and two 402, which he does not have, where his 404, 504 and 903 make 23,155, and Tess Moravi and
// Yuri Kass at a made-up 52,000 and 45,000 beside fleets of 11,720 and 5,057.
TEST_F(StandinTest, TheBossAreasBeaconGivesEachMemberThePlaceAndPowerOfHisFleetThere) {
  ask(send_login{});
  ask(send_get_hero_list{});
  std::multimap<int, int> hangar;
  for (const WireJson& captain : newest[recv_get_hero_list::kId]["hero_list"]) {
    if (captain["user_rig_info"].is_object()) {
      hangar.emplace(captain["user_rig_info"]["rig_id"].get<int>(), captain["user_rig_info"]["power"].get<int>());
    }
  }
  ask(send_map_ui_get_city_list{.map_area_id = MapAreaId::BossCross0});
  std::map<std::int64_t, WireJson> fleets;
  for (const WireJson& object : newest[recv_map_ui_get_city_list::kId]["map_list"]) {
    if (object["team_info"].is_object()) fleets[object["user_id"]] = object;
  }
  ASSERT_TRUE(fleets.contains(100101));
  int mine = 0;
  for (const WireJson& ship : fleets[100101]["team_info"]["rig_list"]) {
    const auto found = hangar.find(ship["rig_id"].get<int>());
    if (found == hangar.end()) {
      ADD_FAILURE() << "the player has no ship " << ship["rig_id"];
      continue;
    }
    mine += found->second;
    hangar.erase(found);
  }
  EXPECT_EQ(fleets[100101]["power"], mine);
  ask(send_get_boss_guild_info{});
  std::map<std::int64_t, int> powers;
  for (const WireJson& member : newest[recv_get_boss_guild_info::kId]["user_list"]) {
    SCOPED_TRACE(member["user_id"]);
    ASSERT_TRUE(fleets.contains(member["user_id"]));
    const WireJson& fleet = fleets[member["user_id"]];
    EXPECT_EQ(std::pair(member["x"], member["y"]), std::pair(fleet["x"], fleet["y"]));
    powers[member["user_id"]] = member["power"];
  }
  EXPECT_EQ(powers, (std::map<std::int64_t, int>{
                        {100101, 23155}, {100205, tablePower({703, 503, 403})}, {100209, tablePower({602, 402})}}));
}

// A friend is online or away as the guild's roster gives him in every window that tells it: the friends window, the
// guild window, and the raid room's friends tab, which lists the player's friends online whom the room does not seat,
// where it listed Tess Moravi and Yuri Kass, who are away and no friends of his. The friend who invites him into his
// room, and all whom it seats, are online, where Tess Moravi held it. A member who is away, called, stays away.
TEST_F(StandinTest, AFriendIsOnlineOrAwayAsTheGuildsRosterGivesHim) {
  constexpr std::int64_t kVegaMarsh = 100102;
  constexpr std::int64_t kOrenVale = 100103;
  constexpr std::int64_t kTessQuill = 100105;   // of the guild, and online
  constexpr std::int64_t kTessMoravi = 100205;  // of the guild, and away
  constexpr std::int64_t kKael = 100201;        // of another guild
  constexpr std::int64_t kPaxEverly = 100607;   // of the guild, away, and the player's friend
  constexpr std::int64_t kNellAshgrove = 100614;
  constexpr int kInvasion = 21;
  ask(send_login{});
  ask(send_get_team_hall_info{});
  passSeconds(25);
  const WireJson invitation = newest[recv_room_please::kId];
  ASSERT_FALSE(invitation.is_null());
  ask(send_join_room_200{
      .is_index = true, .fb_id = invitation["fb_id"], .room_id = invitation["room_id"], .pwd = invitation["pwd"]});
  ask(send_get_room_info_list{.room_id = invitation["room_id"]});
  std::set<std::int64_t> seated;
  for (const auto& user : newest[recv_get_room_info_list::kId]["user_list"]) {
    seated.insert(user["user_id"].get<std::int64_t>());
    EXPECT_TRUE(isOnline(user["user_id"])) << user["user_id"];
  }
  EXPECT_EQ(seated.size(), 3U);
  ask(send_room_out_member{.room_id = invitation["room_id"]});

  for (const std::int64_t id : {kTessQuill, kKael}) ask(send_add_friend{.user_id = id});
  ask(send_get_friend_list{});
  std::map<std::int64_t, bool> online;
  for (const auto& each : newest[recv_get_friend_list::kId]["friend_list"]) {
    online[each["user_id"]] = each["is_online"];
  }
  EXPECT_EQ(online, (std::map<std::int64_t, bool>{{kVegaMarsh, true},
                                                  {kOrenVale, true},
                                                  {kTessQuill, true},
                                                  {kKael, true},
                                                  {kPaxEverly, false},
                                                  {kNellAshgrove, false}}));
  ask(send_get_guild_info{});
  for (const auto& member : newest[recv_get_guild_info::kId]["user_guild_info"]["member_list"]) {
    if (const Guildmate* mate = findById(kGuildmates, member["user_id"].get<std::int64_t>())) {
      EXPECT_EQ(member["is_online"], mate->online) << mate->name;
    }
  }

  ask(send_create_room{.fb_id = kInvasion});
  const std::int64_t room = newest[recv_create_room::kId]["room_id"];
  const auto friendsTab = [&] {
    ask(send_get_room_please_user_list{.is_guild = false, .fb_id = kInvasion});
    std::set<std::int64_t> listed;
    for (const auto& user : newest[recv_get_room_please_user_list::kId]["user_list"]) {
      listed.insert(user["user_id"].get<std::int64_t>());
    }
    return listed;
  };
  EXPECT_EQ(friendsTab(), (std::set<std::int64_t>{kVegaMarsh, kOrenVale, kTessQuill, kKael}));
  // Vega Marsh, called, comes in, as Kael Draven does by himself.
  ask(send_room_please{.user_id_list = {kVegaMarsh, kTessMoravi}, .room_id = room, .fb_id = kInvasion});
  passSeconds(10);
  EXPECT_EQ(friendsTab(), (std::set<std::int64_t>{kOrenVale, kTessQuill}));
  ask(send_get_room_info_list{.room_id = room});
  seated.clear();
  for (const auto& user : newest[recv_get_room_info_list::kId]["user_list"]) {
    seated.insert(user["user_id"].get<std::int64_t>());
  }
  EXPECT_TRUE(seated.contains(kVegaMarsh));
  EXPECT_FALSE(seated.contains(kTessMoravi)) << "she is away";
}

// Whoever talks in the guild's or the camp's chat, and the member who asks to be the player's friend, is online in the
// guild's roster and in the friends window, where Tess Quill talked in both channels and asked while the roster held
// her away. Each channel is read on its own, so that a member away who talks in the camp's chat alone is caught.
TEST_F(StandinTest, WhoTalksInTheGuildsChatIsOnlineInEveryWindow) {
  constexpr int kGuildChat = 1;
  constexpr int kCampChat = 5;
  ask(send_login{});
  ask(send_get_guild_info{});
  std::map<std::int64_t, bool> roster;
  for (const auto& member : newest[recv_get_guild_info::kId]["user_guild_info"]["member_list"]) {
    roster[member["user_id"]] = member["is_online"];
  }
  ask(send_get_chat_list{});
  std::map<int, std::set<std::int64_t>> talkers;
  for (const WireJson& line : newest[recv_get_chat_list::kId]["chat_list"]) {
    const std::int64_t id = line.value("user_id", std::int64_t{0});
    if (id != 0 && line.value("chat_type", 0) == 0 && roster.contains(id))
      talkers[line.value("chat_sort", 0)].insert(id);
  }
  passSeconds(25);
  const WireJson& asked = newest[recv_friend_ask::kId];
  ASSERT_FALSE(asked.is_null());
  const std::int64_t asker = asked["ask_list"][0]["user_id"];
  ASSERT_TRUE(roster.contains(asker));
  EXPECT_THAT(talkers[kGuildChat], testing::Contains(asker));

  for (const int channel : {kGuildChat, kCampChat}) {
    SCOPED_TRACE(channel);
    ASSERT_GE(talkers[channel].size(), 3U);
    for (const std::int64_t id : talkers[channel]) ask(send_add_friend{.user_id = id});
    ask(send_get_friend_list{});
    std::map<std::int64_t, bool> friends;
    for (const auto& each : newest[recv_get_friend_list::kId]["friend_list"])
      friends[each["user_id"]] = each["is_online"];
    for (const std::int64_t id : talkers[channel]) {
      EXPECT_TRUE(roster[id]) << guildmate(id).name << " in the roster";
      EXPECT_TRUE(friends[id]) << guildmate(id).name << " among the friends";
    }
  }
}

// A kind of team raid holds rooms only while it is open, as the hall's row of it counts its hours: the mystery sector,
// which opens a minute after the player looks in, lists none till then, and none of its rooms can be joined or made,
// where the hall listed the rooms of a sector that "opens in 01:59:59" and let the player into one.
TEST_F(StandinTest, ARaidKindHoldsRoomsOnlyWhileItIsOpen) {
  constexpr int kMystery = 26;
  constexpr int kInvasion = 21;
  constexpr std::int64_t kMysteryRoom = 7004;
  ask(send_login{});
  ask(send_get_team_hall_info{});
  const auto rooms = [&](int kind) {
    ask(send_get_room_list{.fb_type_id = kind});
    std::vector<std::int64_t> listed;
    for (const auto& room : newest[recv_get_room_list::kId]["room_list"]) listed.push_back(room["room_id"]);
    return listed;
  };
  EXPECT_THAT(rooms(kMystery), testing::IsEmpty());
  EXPECT_THAT(rooms(kInvasion), ElementsAre(7001, 7002, 7003));
  ask(send_join_room{.room_id = kMysteryRoom, .fb_id = 27});
  EXPECT_EQ(newest[recv_join_room::kId]["result"], text::RoomGone);
  ask(send_create_room{.fb_id = kMystery});
  EXPECT_EQ(newest[recv_create_room::kId]["result"], text::RaidKindClosed);
  ask(send_get_room_id{});
  EXPECT_EQ(newest[recv_get_room_id::kId]["room_id"], 0) << "he sits in no room";

  // At its opening second it is not open yet; a second later it is.
  passSeconds(60);
  EXPECT_THAT(rooms(kMystery), testing::IsEmpty());
  passSeconds(1);
  EXPECT_THAT(rooms(kMystery), ElementsAre(kMysteryRoom));
  ask(send_join_room{.room_id = kMysteryRoom, .fb_id = 27});
  EXPECT_EQ(newest[recv_join_room::kId]["result"], 0);
  EXPECT_EQ(newest[recv_join_room::kId]["room_id"], kMysteryRoom);
}

// A fight with another commander's city or fleet is reported as against him, with the flagships and captains that a
// scout of it saw.
TEST_F(StandinTest, AFightWithACommanderNamesHimAndTheShipsThatTheScoutSaw) {
  struct Case {
    std::int64_t target;
    std::int64_t owner;
    const char* portrait;
    const char* name;
    const char* guild;
    int power;
    int ships;
  };
  // Kael Draven's city keeps three of his five ships at home, and 40,331 of his 65,419: the other two stand on his
  // fortress post.
  // Kael's city keeps two of his five at home, the rest standing on his fortress posts; Ione Tarn's fleet on the map is
  // two ships of her classes, worth what the ship table gives them.
  const Case cases[] = {{100201, 100201, "10005", "Kael Draven", "Iron Veil", 29373, 2},
                        {300023, 100202, "10008", "Ione Tarn", "Far Lanterns", 7746, 2}};
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_team_hero_list{});
  const WireJson captains = newest[10600]["hero_list"];
  for (int index = 0; index < std::ssize(cases); ++index) {
    const Case& each = cases[index];
    ask(send_map_ui_probe_map_info{.id = each.target});
    const WireJson scout = newest[12802]["user_list"][0];
    const auto order = makeRef(
        proto_team_atk{.hero_id_list = {captains[index]["user_hero_id"]}, .one2 = each.target, .map_area_id = 2});
    if (index == 0) ask(send_team_atk_city{.atk_info = order});
    if (index == 1) ask(send_team_atk_head_off{.atk_info = order});
    for (int minute = 0; minute < 30; ++minute) {
      clock.advance(60);
      arrivals();
    }
    ask(send_get_battle_report_list{});
    const WireJson enemy = newest[11400]["report_list"][0]["user_list"][1];

    // The battle has him on the other side, with escorts of his own flagships' classes rather than raiders.
    ask(send_get_battle_video{.battle_id = newest[11400]["report_list"][0]["battle_id"]});
    const WireJson battle = newest[10252]["battle_info"];
    ASSERT_EQ(battle["camps_list"].size(), 2);
    EXPECT_EQ(battle["camps_list"][1]["user_list"][0]["user_id"], each.owner);
    std::set<int> flagshipClasses;
    std::set<int> escortClasses;
    for (const WireJson& army : battle["army_list"]) {
      if (army["camps"] != 2) continue;
      EXPECT_EQ(army["user_id"], each.owner);
      (army["is_hero"] == true ? flagshipClasses : escortClasses).insert(army["rig_id"].get<int>());
    }
    EXPECT_FALSE(flagshipClasses.empty());
    EXPECT_EQ(escortClasses, flagshipClasses);

    EXPECT_EQ(enemy["user_id"], each.owner) << each.target;
    EXPECT_EQ(enemy["user_pic"], each.portrait);
    EXPECT_EQ(enemy["short_user_name"]["user_name"], each.name);
    EXPECT_EQ(enemy["short_guild_info"]["guild_name"], each.guild);
    const auto shipsOf = [](const WireJson& ships) {
      std::vector<std::tuple<int, int, std::string>> kinds;
      for (const WireJson& ship : ships)
        kinds.emplace_back(ship["rig_id"], ship["power"], ship["hero_info"]["hero_pic"]);
      return kinds;
    };
    const auto seen = shipsOf(scout["hero_list"]);
    EXPECT_EQ(shipsOf(enemy["rig_list"]), seen);
    EXPECT_EQ(seen.size(), each.ships);
    int power = 0;
    for (const auto& [kind, shipPower, portrait] : seen) {
      power += shipPower;
      EXPECT_NE(portrait, "") << kind;
    }
    EXPECT_EQ(power, each.power);
  }
}

// A battle that players share in chat names the sides of its report, and a replay of it leaves that report as it was.
TEST_F(StandinTest, ASharedBattleNamesTheSidesOfItsReportBeforeAndAfterAReplay) {
  ask(send_login{});
  ask(send_get_chat_list{});
  std::set<std::int64_t> shared;
  for (const WireJson& line : newest[12300]["chat_list"]) {
    if (line.value("battle_id", 0) <= 0) continue;
    shared.insert(line["battle_id"].get<std::int64_t>());
    EXPECT_EQ(line["atk_battle_info"]["short_user_name"]["user_name"], "Nova Hale");
    EXPECT_EQ(line["def_battle_info"]["short_user_name"]["user_name"], "Vex Orlan");
  }
  ASSERT_THAT(shared, ElementsAre(7002, 7101));
  for (const std::int64_t battleId : shared) {
    SCOPED_TRACE(battleId);
    ask(send_get_battle_video{.battle_id = battleId});
    ask(send_get_video_report{.battle_id = battleId});
    std::vector<std::string> names;
    for (const WireJson& side : newest[11301]["report_info"]["user_list"]) {
      names.push_back(side["short_user_name"]["user_name"]);
    }
    EXPECT_THAT(names, testing::IsSupersetOf({"Nova Hale", "Vex Orlan"}));
  }
}

// A row of the guild's tab sums up the commanders and fleets of its report: opened, the report holds just those, with
// the row's kind of battle.
TEST_F(StandinTest, AGuildReportHoldsTheCommandersAndFleetsOfItsRow) {
  ask(send_login{});
  ask(send_guild_report_list{});
  const WireJson rows = newest[recv_guild_report_list::kId]["report_list"];
  ASSERT_EQ(rows.size(), 1);
  const WireJson& row = rows[0];
  const auto sidesOf = [](const WireJson& report) {
    // Each commander's id, name and ships with their power.
    std::vector<std::tuple<std::int64_t, std::string, std::vector<std::pair<int, int>>>> sides;
    for (const WireJson& side : report["user_list"]) {
      std::vector<std::pair<int, int>> ships;
      for (const WireJson& ship : side["rig_list"]) ships.emplace_back(ship["rig_id"], ship["power"]);
      sides.emplace_back(side["user_id"], side["short_user_name"]["user_name"], ships);
    }
    return sides;
  };
  ask(send_get_video_report{.battle_id = row["battle_id"]});
  const WireJson report = newest[recv_get_video_report::kId]["report_info"];
  EXPECT_EQ(sidesOf(report), sidesOf(row));
  EXPECT_EQ(report["user_list"].size(), 3);
  EXPECT_EQ(report["battle_type"], 5);
  // Each guild's line counts the ships, kills and losses of its commanders, and what one killed the other lost.
  std::map<int, std::tuple<int, int, int>> guilds;
  for (const WireJson& side : report["guild_list"]) {
    guilds[side["camps"]] = {side["rig_num"], side["kill_rig_num"], side["loss_rig_num"]};
  }
  EXPECT_EQ(guilds, (std::map<int, std::tuple<int, int, int>>{{1, {7, 5, 1}}, {2, {5, 1, 5}}}));
  ask(send_get_battle_report{.battle_id = row["battle_id"]});
  EXPECT_EQ(newest[recv_get_battle_report::kId]["battle_type_id"], 5);
  EXPECT_EQ(newest[recv_get_battle_report::kId]["user_report_info"], row["user_list"][0]);
}

// The replay of a report of the guild's tab or of the mailbox plays the fight of its row: each commander, in his camp
// and under his name, with the ships of his row, of which just those that the row counts destroyed are lost. The
// mailbox's base assault has two commanders on each side, the second defender's ships flying for him.
TEST_F(StandinTest, AListedReportsReplayPlaysTheFightOfItsRow) {
  ask(send_login{});
  struct Case {
    std::function<void()> list;
    int replyId;
    std::size_t commanders;
  };
  const Case cases[] = {
      {[&] { ask(send_guild_report_list{}); }, recv_guild_report_list::kId, 3},
      {[&] { ask(send_get_battle_report_list{}); }, recv_get_battle_report_list::kId, 4},
  };
  for (const Case& each : cases) {
    each.list();
    const WireJson row = newest[each.replyId]["report_list"][0];
    SCOPED_TRACE(row["battle_id"].get<std::int64_t>());
    // By commander: his camp and name, and each ship's class with whether it was lost.
    using Side = std::tuple<int, std::string, std::multiset<std::pair<int, bool>>>;
    std::map<std::int64_t, Side> told;
    for (const WireJson& side : row["user_list"]) {
      Side& entry = told[side["user_id"]];
      entry = {side["user_camps"], side["short_user_name"]["user_name"], {}};
      for (const WireJson& ship : side["rig_list"])
        std::get<2>(entry).emplace(ship["rig_id"], ship.value("is_kill", false));
    }
    ASSERT_EQ(told.size(), each.commanders);

    ask(send_get_battle_video{.battle_id = row["battle_id"]});
    const WireJson& video = newest[recv_get_battle_video::kId];
    std::set<int> killed;
    for (const WireJson& round : video["action_list"]) {
      for (const WireJson& action : round["action_list"]) {
        if (action.value("is_kill", false)) killed.insert(action["target_id"].get<int>());
        for (const WireJson& hit : action.value("target_list", WireJson::array())) {
          if (hit.value("is_kill", false)) killed.insert(hit["target_id"].get<int>());
        }
      }
    }
    std::map<std::int64_t, Side> played;
    for (const WireJson& camp : video["battle_info"]["camps_list"]) {
      for (const WireJson& user : camp["user_list"]) {
        played[user["user_id"]] = {camp["camps"], user["short_user_name"]["user_name"], {}};
      }
    }
    for (const WireJson& ship : video["battle_info"]["army_list"]) {
      if (!ship.value("is_hero", false)) continue;
      std::get<2>(played[ship["user_id"]]).emplace(ship["rig_id"], killed.contains(ship["id"].get<int>()));
    }
    EXPECT_EQ(played, told);
  }
}

// A guild report's battle watched as it is fought, rather than replayed, keeps the row as its report, where the end
// of the fight made a report of the player's own fleets over it.
TEST_F(StandinTest, AGuildReportsBattleWatchedToItsEndKeepsItsRowAsItsReport) {
  ask(send_login{});
  ask(send_guild_report_list{});
  const WireJson row = newest[recv_guild_report_list::kId]["report_list"][0];
  ask(send_get_battle_info{.battle_id = row["battle_id"]});
  passSeconds(60);
  ask(send_get_video_report{.battle_id = row["battle_id"]});
  const auto commandersOf = [](const WireJson& report) {
    std::vector<std::int64_t> ids;
    for (const WireJson& side : report["user_list"]) ids.push_back(side["user_id"]);
    return ids;
  };
  EXPECT_EQ(commandersOf(newest[recv_get_video_report::kId]["report_info"]), commandersOf(row));
  EXPECT_EQ(newest[recv_get_video_report::kId]["report_info"]["battle_type"], row["battle_type"]);
}

// A replay of a fight of the arena's log plays the two sides of its row, and its report names them with their powers
// and the winner that the row gives. The ladder never sets the player against his own guild, so each side is of a
// guild of its own, which the report names it by.
TEST_F(StandinTest, AnArenaReplayPlaysTheSidesOfItsLogRow) {
  ask(send_login{});
  ask(send_get_my_arena_log_list{.type = 1});
  const WireJson logs = newest[18004]["log_list"];
  int replayed = 0;
  for (const WireJson& log : logs) {
    SCOPED_TRACE(log["battle_id"].dump());
    EXPECT_NE(log["atk_short_guild_info"]["guild_id"], log["tshort_guild_info"]["guild_id"]);
    if (!log.value("is_video", false)) continue;
    ++replayed;
    ask(send_get_battle_video{.battle_id = log["battle_id"]});
    const WireJson camps = newest[10252]["battle_info"]["camps_list"];
    ASSERT_EQ(camps.size(), 2);
    EXPECT_EQ(camps[0]["user_list"][0]["short_user_name"], log["atk_user_short_name"]);
    EXPECT_EQ(camps[1]["user_list"][0]["short_user_name"], log["def_user_short_name"]);

    ask(send_get_video_report{.battle_id = log["battle_id"]});
    const WireJson report = newest[11301]["report_info"];
    std::map<int, std::pair<WireJson, int>> sides;
    for (const WireJson& side : report["user_list"]) {
      int power = 0;
      for (const WireJson& ship : side["rig_list"]) power += ship["power"].get<int>();
      sides[side["user_camps"]] = {side["short_user_name"], power};
    }
    EXPECT_EQ(sides[1], std::pair(log["atk_user_short_name"], log["power"].get<int>()));
    EXPECT_EQ(sides[2], std::pair(log["def_user_short_name"], log["tpower"].get<int>()));
    EXPECT_EQ(report["win_camps"] == 1, log.value("is_win", false));
  }
  EXPECT_EQ(replayed, 3) << "of the four fights, the draw has no recording";
}

// Every rival of the arena's log fights with ships of his own, each at its table's power, and the log gives his
// line-up their sum, as the replay's report does: a commander whose city stands on the map with his city's five, and a
// player whom no map here holds with the five of his classes that a city of his level holds. Kael Draven fought with
// five ships of the ladder's classes, of no rank of his, at a made-up 27,700, and Dax Renholm and Mira Solenne still
// did, at a made-up 29,400 and 27,700 shared out over them.
TEST_F(StandinTest, EveryArenaRivalFightsWithShipsOfHisOwnAtTheirPowers) {
  using Ships = std::multiset<int>;
  const std::map<std::string, std::pair<Ships, int>> rivals = {{"Kael Draven", {{404, 904, 1004, 1404, 1504}, 65419}},
                                                               {"Dax Renholm", {{203, 303, 703, 803, 1303}, 28591}},
                                                               {"Mira Solenne", {{103, 203, 603, 703, 1203}, 22150}}};
  ask(send_login{});
  ask(send_get_my_arena_log_list{.type = 1});
  std::set<std::string> replayed;
  for (const WireJson& log : newest[18004]["log_list"]) {
    if (!log.value("is_video", false)) continue;
    ask(send_get_battle_video{.battle_id = log["battle_id"]});
    ask(send_get_video_report{.battle_id = log["battle_id"]});
    for (const WireJson& side : newest[11301]["report_info"]["user_list"]) {
      const std::string name = side["short_user_name"]["user_name"];
      if (!rivals.contains(name)) continue;
      SCOPED_TRACE(name);
      const auto [ships, power] = lineUpOf(side["rig_list"]);
      EXPECT_EQ(std::pair(ships, power), rivals.at(name));
      EXPECT_EQ(side["user_camps"] == 1 ? log["power"] : log["tpower"], power);
      replayed.insert(name);
    }
  }
  EXPECT_EQ(replayed.size(), rivals.size());
}

// A division's rank list names each player once, and its cups fall by rank past the player's own.
TEST_F(StandinTest, AnArenaRankListNamesEachPlayerOnceInOrderOfCups) {
  ask(send_login{});
  ask(send_get_my_arena_service_info{.type = 1});
  const int myScore = newest[18001]["score"];
  const int myRank = newest[18001]["my_rank"];
  ask(send_get_arena_service_rank{.type = 1, .interval = 2});
  std::set<std::int64_t> players;
  int cups = std::numeric_limits<int>::max();
  for (const WireJson& entry : newest[18002]["rank_list"]) {
    players.insert(entry["user_id"].get<std::int64_t>());
    EXPECT_LT(entry["integral"].get<int>(), cups) << "rank " << entry["rank"];
    cups = entry["integral"];
  }
  EXPECT_EQ(players.size(), 10);
  EXPECT_EQ(myRank, 12);
  EXPECT_EQ(cups, myScore + 2 * 35) << "the tenth is two ranks above the player";
}

// The base hears of raids only once there have been some, and then once, pushed as they happen; each raid is a report
// in the mailbox.
TEST_F(StandinTest, RaidsOnTheBaseAreToldOnceAndReported) {
  ask(send_login{});
  EXPECT_THAT(ask(send_get_user_atk_info{}), testing::Not(testing::Contains(10308)));
  std::vector<int> pushed;
  for (int minute = 0; minute < 21; ++minute) {
    clock.advance(60);
    const std::vector<int> now = arrivals();
    pushed.insert(pushed.end(), now.begin(), now.end());
  }
  ASSERT_EQ(std::ranges::count(pushed, 10308), 1);
  const WireJson told = newest[10308];
  ASSERT_GE(told["report_list"].size(), 1U);
  EXPECT_LE(told["report_list"].size(), 5U);
  EXPECT_GT(told["metal_num"], 0);
  EXPECT_THAT(ask(send_get_user_atk_info{}), testing::Not(testing::Contains(10308)));

  ask(send_get_battle_report_list{});
  const WireJson latest = newest[11400]["report_list"][0];
  EXPECT_EQ(latest["battle_type"], BattleType::Server_MapCity);
  EXPECT_EQ(latest["user_list"][1]["short_user_name"]["user_name"],
            told["report_list"].back()["short_user_name"]["user_name"]);
  // The raider is the commander that the notice names, by his id and portrait, not a computer opponent.
  EXPECT_EQ(latest["user_list"][1]["user_id"], told["report_list"].back()["user_id"]);
  EXPECT_GT(latest["user_list"][1]["user_id"], 0);
  EXPECT_EQ(latest["user_list"][1]["user_pic"], told["report_list"].back()["user_pic"]);
}

// A commander whose city stands on the map raids the base with the ships that a scout finds at home there, each at
// its table's power, and the notice gives him the power of all his ships, as every list does: Kael Draven's raid
// brought four ships of no class of his sharing out the 85,209 of all of his. A raider from further off brings the five
// of his classes that his city holds, at their tables' powers, which the notice adds up: Marek Solis and Lia Corran
// brought four ships of the same classes as each other sharing out a made-up 44,100 and 38,800.
TEST_F(MapCommanderTest, ARaiderOfTheBaseRaidsWithShipsOfHisOwn) {
  using Ships = std::multiset<int>;
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_get_user_atk_info{});
  std::map<std::int64_t, int> noticed;
  for (int minute = 0; minute < 120; ++minute) {
    clock.advance(60);
    if (std::ranges::count(arrivals(), 10308) == 0) continue;
    for (const WireJson& each : newest[10308]["report_list"]) noticed[each["user_id"]] = each["power"];
  }
  ask(send_get_battle_report_list{});
  const WireJson reports = newest[11400]["report_list"];
  const std::map<std::int64_t, int> powers = {{100201, 85209}, {100202, 51326}, {100203, 41259}};
  const std::map<std::int64_t, Ships> farRaiders = {{100301, {204, 304, 804, 1304, 1404}},
                                                    {100302, {303, 403, 903, 1403, 1503}}};
  std::set<std::int64_t> seen;
  for (const WireJson& report : reports) {
    const WireJson& raider = report["user_list"][1];
    const std::int64_t id = raider["user_id"];
    if (report["battle_type"] != BattleType::Server_MapCity || !(powers.contains(id) || farRaiders.contains(id)))
      continue;
    SCOPED_TRACE(id);
    seen.insert(id);
    const auto [ships, power] = lineUpOf(raider["rig_list"]);
    if (powers.contains(id)) {
      EXPECT_EQ(std::pair(ships, power), scoutedCity(id));
    } else {
      EXPECT_EQ(ships, farRaiders.at(id));
      EXPECT_EQ(noticed[id], power);
    }
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({100201, 100301, 100302}));
  for (const auto& [id, power] : noticed) {
    if (powers.contains(id)) {
      EXPECT_EQ(power, powers.at(id)) << id;
    }
  }
}

// A raid while the player is offline is kept for the base, which asks once he is back, rather than pushed to nobody.
TEST_F(StandinTest, ARaidWhileOfflineIsToldOnceThePlayerIsBack) {
  ask(send_login{});
  EXPECT_THAT(ask(send_get_user_atk_info{}), testing::Not(testing::Contains(10308)));
  server.drop();
  server.setReachable(false);
  arrivals();
  for (int minute = 0; minute < 21; ++minute) {
    clock.advance(60);
    arrivals();
  }
  server.setReachable(true);
  ASSERT_TRUE(Net::reconnect());
  ASSERT_THAT(ask(send_get_user_atk_info{}), testing::Contains(10308));
  EXPECT_GE(newest[10308]["report_list"].size(), 1U);
  EXPECT_GT(newest[10308]["metal_num"], 0);
  EXPECT_THAT(ask(send_get_user_atk_info{}), testing::Not(testing::Contains(10308)));
}

// Each probe of a rival's city raises the level by one, to three; the third is only renewed, and for gems.
TEST_F(StandinTest, ProbesRaiseTheLevelOfACityToThree) {
  constexpr std::int64_t kRivalCity = 100201;
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  const auto levelAfterProbe = [&](bool isMoney) {
    ask(send_map_ui_probe{.id = kRivalCity, .map_sort_id = 1, .is_money = isMoney});
    const WireJson reply = newest[12801];
    ask(send_map_ui_probe_map_info{.id = kRivalCity, .map_sort_id = 1});
    return std::pair{int(newest[12802]["spy_num"]), int(reply["need_money"])};
  };
  ask(send_map_ui_probe_map_info{.id = kRivalCity, .map_sort_id = 1});
  EXPECT_EQ(newest[12802]["spy_num"], 0);
  EXPECT_EQ(levelAfterProbe(false), std::pair(1, 0));
  EXPECT_EQ(levelAfterProbe(false), std::pair(2, 0));
  EXPECT_EQ(levelAfterProbe(false), std::pair(3, 0));
  EXPECT_EQ(levelAfterProbe(false), std::pair(3, 50));
  EXPECT_EQ(levelAfterProbe(true), std::pair(3, 0));
}

// The rounds of a battle carry no id, so the player sees one battle at a time: turning to another, live or replayed,
// leaves the first as closing it would, and only the other's rounds come.
TEST_F(StandinTest, WatchingAnotherBattleLeavesTheFirst) {
  ask(send_login{});
  const auto roundsIn = [&](int seconds) { return std::ranges::count(passSeconds(seconds), recv_battle_action::kId); };
  struct Case {
    std::int64_t first, other;
    bool isReplay;
  };
  for (const Case& each : {Case{990001, 990002, false}, Case{990003, 990004, true}}) {
    ask(send_get_battle_info{.battle_id = each.first});
    const auto alone = roundsIn(6);
    ASSERT_GT(alone, 0);
    if (each.isReplay) {
      ask(send_get_battle_video{.battle_id = each.other});
    } else {
      ask(send_get_battle_info{.battle_id = each.other});
    }
    EXPECT_EQ(roundsIn(6), each.isReplay ? 0 : alone) << "a replay: " << each.isReplay;
    ask(send_get_battle_info{.battle_id = each.first});
    EXPECT_EQ(newest[10200]["is_over"], true) << "a replay: " << each.isReplay;
    ask(send_close_battle{.battle_id = each.other});
  }
}

// What a fight or a book gives a captain: he rises level by level, the last level (60, whose bar is 70,000) is the top,
// and a captain there gains nothing, so that his report shows no gain.
TEST_F(StandinTest, ACaptainAtTheLastLevelGainsNoExperience) {
  struct Case {
    int level, exp, gained;
    int keptFigure, newLevel, newExp, newBound;
  };
  const Case cases[] = {
      {.level = 18, .exp = 100, .gained = 120, .keptFigure = 120, .newLevel = 18, .newExp = 220, .newBound = 10000},
      {.level = 58, .exp = 65950, .gained = 120, .keptFigure = 120, .newLevel = 59, .newExp = 70, .newBound = 68000},
      {.level = 59, .exp = 67950, .gained = 120, .keptFigure = 120, .newLevel = 60, .newExp = 70, .newBound = 0},
      {.level = 59, .exp = 0, .gained = 200000, .keptFigure = 138000, .newLevel = 60, .newExp = 70000, .newBound = 0},
      {.level = 60, .exp = -1, .gained = 120, .keptFigure = 0, .newLevel = 60, .newExp = 63000, .newBound = 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "Lv." << each.level << " +" << each.gained);
    const auto captain = makeCaptain(1, each.level);
    if (each.exp >= 0) {
      captain->now_exp = each.exp;
    }
    EXPECT_EQ(addExperience(*captain, each.gained), each.keptFigure);
    EXPECT_EQ(std::tuple(captain->hero_lv, captain->now_exp, captain->max_exp),
              std::tuple(each.newLevel, each.newExp, each.newBound));
  }
}

// In a live fight the captain at the last level gains nothing, and his line of the report says so.
TEST_F(StandinTest, ALiveFightGivesTheCaptainAtTheLastLevelNoExperience) {
  constexpr std::int64_t kFight = 990001;
  ask(send_login{});
  ask(back_send_wait{});
  ask(send_get_battle_info{.battle_id = kFight});
  const std::vector<int> came = passSeconds(120);
  ASSERT_THAT(came, testing::Contains(recv_battle_over::kId));
  ask(send_get_battle_report{.battle_id = kFight});
  const WireJson lines = newest[11300]["user_report_info"]["hero_list"];
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(std::tuple(lines[0]["old_lv"], lines[0]["new_lv"], lines[0]["old_exp"], lines[0]["new_exp"]),
            std::tuple(60, 60, 63000, 63000));
  EXPECT_EQ(lines[0].value("exp", 0), 0);
  EXPECT_EQ(lines[1].value("exp", 0), 120) << "a captain below the last level gains the fight's experience";
}

// The sample report agrees with itself: a ship marked destroyed took at least its hit points, and one that came
// through took fewer; each side lists as many destroyed ships as it counts losses.
TEST_F(StandinTest, TheSampleReportDestroysTheShipsThatTookTheirHitPoints) {
  ask(send_login{});
  ask(send_get_video_report{.battle_id = 7002});
  int destroyed = 0;
  for (const WireJson& side : newest[11301]["report_info"]["user_list"]) {
    int sideLosses = 0;
    std::map<int, int> taken;
    for (const WireJson& line : side.value("harm_list", WireJson::array())) taken[line["rig_id"]] = line["def_harm"];
    for (const WireJson& ship : side.value("rig_list", WireJson::array())) {
      const int rigId = ship["rig_id"];
      SCOPED_TRACE(testing::Message() << side["short_user_name"]["user_name"] << "'s ship " << rigId);
      ASSERT_TRUE(taken.contains(rigId));
      const bool isKilled = ship.value("is_kill", false);
      destroyed += isKilled;
      sideLosses += isKilled;
      EXPECT_EQ(taken[rigId] >= rig_config::GetObj(rigId)->MaxHp, isKilled) << "took " << taken[rigId];
    }
    EXPECT_EQ(sideLosses, side.value("loss_rig_num", 0)) << side["short_user_name"]["user_name"];
  }
  EXPECT_EQ(destroyed, 9) << "the Viper, and the eight ships of the raided side";
}

// The sample report's sides agree: what each dealt is what the other took, and what the raided side took is the hulls
// of the ships that the player and his ally destroyed, all of which went down.
TEST_F(StandinTest, TheSampleReportsSidesTookWhatTheOtherDealt) {
  ask(send_login{});
  ask(send_get_video_report{.battle_id = 7002});
  std::map<int, int> dealt;
  std::map<int, int> taken;
  int hullsDestroyed = 0;
  for (const WireJson& side : newest[11301]["report_info"]["user_list"]) {
    for (const WireJson& line : side.value("harm_list", WireJson::array())) {
      dealt[side["user_camps"]] += line["atk_harm"].get<int>();
      taken[side["user_camps"]] += line["def_harm"].get<int>();
    }
    for (const WireJson& kill : side.value("hit_list", WireJson::array())) {
      hullsDestroyed += kill["hit_num"].get<int>() * rig_config::GetObj(kill["rig_id"])->MaxHp;
    }
  }
  EXPECT_EQ(dealt, (std::map<int, int>{{1, 42700}, {2, 21750}}));
  EXPECT_EQ(taken, (std::map<int, int>{{1, 21750}, {2, 42700}}));
  EXPECT_EQ(hullsDestroyed, 42700);
}

// An expedition fight with the auto-battle switch on runs unseen: the player is not taken to it, and it ends by
// itself.
// An expedition town's reward is what the fight for it brings: the battle's box of spoils, its report and the town's
// box give alike the fourth town's 20,000 credits and two Lynx Blueprints, where the box of spoils and the report
// listed the battle's common 1,800 credits, 2,400 metal, 650 particles and five items, which nothing gave.
TEST_F(StandinTest, AnExpeditionTownsRewardIsWhatTheFightForItBrings) {
  using Spoils = std::multiset<std::tuple<int, int, int>>;
  const auto spoilsOf = [](const WireJson& goods) {
    Spoils spoils;
    for (const WireJson& each : goods) spoils.emplace(each["goods_sort_id"], each.value("goods_id", 0), each["num"]);
    return spoils;
  };
  ask(send_login{});
  const int credits = newest[recv_user_info::kId]["user_info"]["game_money"];
  ask(send_get_expedition_info{});
  const Spoils reward = spoilsOf(newest[recv_get_expedition_info::kId]["user_list"][3]["goods_list"]);
  EXPECT_EQ(reward, (Spoils{{GoodsSort::GameMoney, 0, 20000}, {GoodsSort::Material, 104, 2}}));
  ask(send_team_hero_list{});
  ask(send_team_atk_expedition{
      .atk_info = makeRef(proto_team_atk{.hero_id_list = fleetOf(newest[10600]["hero_list"], 5), .one2 = 4})});
  const std::int64_t battleId = newest[recv_battle_id::kId]["battle_id"];
  ask(send_get_battle_goods_list{.battle_id = battleId});
  EXPECT_EQ(spoilsOf(newest[recv_get_battle_goods_list::kId]["goods_list"]), reward);

  passSeconds(60);
  ask(send_get_battle_report_list{});
  const WireJson report = newest[11400]["report_list"][0];
  ASSERT_EQ(report["battle_id"], battleId);
  ASSERT_EQ(report["win_camps"], 1);
  EXPECT_EQ(spoilsOf(report["user_list"][0]["goods_list"]), reward);
  ask(send_get_battle_goods_list{.battle_id = battleId});
  EXPECT_EQ(spoilsOf(newest[recv_get_battle_goods_list::kId]["goods_list"]), reward);

  ask(send_expedition_receive_goods{.position = 4});
  int creditsAfter = 0;
  for (const WireJson& change : newest[20002]["ref_list"]) {
    if (change["key"] == "game_money") creditsAfter = std::stoi(change["value"].get<std::string>());
  }
  EXPECT_EQ(creditsAfter, credits + 20000);
}

TEST_F(StandinTest, AnExpeditionFightWithTheSwitchOnRunsUnseen) {
  ask(send_login{});
  ask(send_team_hero_list{});
  const std::int64_t captain = newest[10600]["hero_list"][0]["user_hero_id"];
  const auto sent = ask(
      send_team_atk_expedition{.atk_info = makeRef(proto_team_atk{.hero_id_list = {captain}, .one2 = 4, .one3 = 1})});
  EXPECT_EQ(newest[10620]["result"], 0);
  EXPECT_THAT(sent, testing::Not(testing::Contains(recv_battle_id::kId)));
  ask(send_get_expedition_info{});
  EXPECT_GT(newest[13500]["battle_id"].get<std::int64_t>(), 0);
  passSeconds(30);
  ask(send_get_expedition_info{});
  EXPECT_EQ(newest[13500]["battle_id"], 0);
}

TEST_F(StandinTest, AFightLeavesAtHomeTheCaptainsWithoutAShip) {
  ask(send_login{});
  ask(send_team_hero_list{});
  const WireJson captains = newest[10600]["hero_list"];
  const auto shipless = std::ranges::find_if(captains, [](const WireJson& each) { return each["user_rig_id"] == 0; });
  ASSERT_NE(shipless, captains.end());
  const std::int64_t gone = 424242;
  const List<std::int64_t> fleet = {captains[0]["user_hero_id"], (*shipless)["user_hero_id"], gone};
  ask(send_team_atk_expedition{.atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = 4, .one3 = 1})});
  EXPECT_EQ(newest[10620]["result"], 0);
  passSeconds(30);
  ask(send_get_expedition_info{});
  EXPECT_EQ(newest[13500]["battle_id"], 0);
}

// The relic's quick repair charges only for the ships that are still under repair, past one mended meanwhile.
TEST_F(StandinTest, ARelicQuickRepairPassesOverAShipMendedFromTheDispatchWindow) {
  ask(send_login{});
  ask(send_team_hero_list{});
  const List<std::int64_t> fleet = fleetOf(newest[10600]["hero_list"], 4);
  ASSERT_EQ(fleet.size(), 4);
  ask(send_ancient_join_map{.team_atk = makeRef(proto_team_atk{.hero_id_list = fleet})});
  ASSERT_EQ(newest[19302]["result"], 0);
  ask(send_team_hero_list{});
  const auto shipOf = [&](std::int64_t captain) {
    for (const WireJson& each : newest[10600]["hero_list"]) {
      if (each["user_hero_id"] == captain) return each["user_rig_id"].get<std::int64_t>();
    }
    return std::int64_t{0};
  };
  ask(send_team_over_repair_rig{.user_rig_id = shipOf(fleet[0])});
  ask(send_fast_repair_rig{});
  EXPECT_EQ(newest[19453]["result"], 0);
  ask(send_fast_repair_rig{});
  EXPECT_EQ(newest[19453]["result"], text::NothingToSpeedUp);
}

// When the relic's event is over, the goods of the score targets reached, the collection tasks of its task window,
// come in with the reason of a task's reward: here the credits and metal of the first target, the score having
// fallen below the second's while the fleet rested.
TEST_F(StandinTest, TheRelicsEndBringsInTheGoodsOfItsTargetsAsTasksDo) {
  ask(send_login{});
  ask(send_team_hero_list{});
  const List<std::int64_t> fleet = fleetOf(newest[10600]["hero_list"], 4);
  ask(send_ancient_join_map{.team_atk = makeRef(proto_team_atk{.hero_id_list = fleet})});
  ASSERT_EQ(newest[19302]["result"], 0);
  // The client's heartbeat keeps the event's clock.
  for (int second = 0; second <= 30 * 60 && !newest.contains(recv_ancient_show_info::kId); ++second) {
    newest.erase(recv_ref_user_info::kId);
    ask(send_heart_beat{});
    passSeconds(1);
  }
  ASSERT_TRUE(newest.contains(recv_ancient_show_info::kId));
  ASSERT_THAT(newest[recv_ancient_show_info::kId]["goods_list"], testing::Not(testing::IsEmpty()));
  EXPECT_EQ(newest[recv_ref_user_info::kId]["log_type"], log_type_config_lib::Task);
}

// A friend invites the player into her room of the second invasion level a while after he looks into the hall, unless
// the settings that he saved keep that level out.
TEST_F(StandinTest, AFriendsInvitationKeepsToThePlayersSettings) {
  ask(send_login{});
  ask(send_get_team_hall_info{});
  auto settings = makeRef(proto_set_team_info{.push_friend = true, .push_guild = true});
  settings->set_fb_list = {makeRef(proto_set_fb_info{.fb_type_id = 21, .fb_hard = 2, .is_push = false})};
  ask(send_set_team_info{.set_team_info = settings});
  const std::vector<int> seen = passSeconds(30);
  EXPECT_EQ(std::ranges::count(seen, recv_room_please::kId), 0);
}

// A raid on the base takes a share of each stock (here a new player's 12,000 credits, 15,000 metal and 4,000
// particles), the same amounts in the push that sets the stock, in the base's notice and in the report, whose plunder
// list names the raider as the one who carried them off.
TEST_F(StandinTest, ARaidsLossesAgreeInTheStockTheNoticeAndThePlunderOfItsReport) {
  server.editPlayer(json(R"({"new_step": 1, "new_step_sortid": 1})"));
  ask(send_login{});
  ask(send_get_user_atk_info{});
  clock.advance(20 * 60);
  EXPECT_THAT(arrivals(), testing::Contains(20002));
  EXPECT_EQ(newest[20002]["ref_list"],
            json(R"([{"key": "game_money", "value": "9840"}, {"key": "metal", "value": "12300"},
                     {"key": "particle", "value": "3280"}])"));
  // Booked as plunder, the reason of the change, not as none.
  EXPECT_EQ(newest[20002]["log_type"], log_type_config_lib::Plunder);
  ask(send_get_user_atk_info{});
  EXPECT_TRUE(holdsFields(newest[10308], json(R"({"particle_num": 720, "metal_num": 2700, "game_money_num": 2160})")));
  ASSERT_EQ(newest[10308]["report_list"].size(), 1);

  ask(send_get_plunder_report{.battle_id = 760001});
  const WireJson& takers = newest[11302]["user_list"];
  ASSERT_EQ(takers.size(), 1) << takers;
  EXPECT_EQ(takers[0]["short_user_name"]["user_name"], newest[10308]["report_list"][0]["short_user_name"]["user_name"]);
  std::map<int, int> plunder;
  for (const WireJson& goods : takers[0]["plunder_list"]) plunder[goods["goods_sort_id"]] += goods["num"].get<int>();
  EXPECT_EQ(plunder, (std::map<int, int>{{4, 2160}, {8, 2700}, {9, 720}}));
}

// Visit after visit, the raids take a tenth to a fifth of each stock in all and never empty one; a stock too small to
// share loses nothing, and neither the push nor the notice tells of it.
TEST_F(StandinTest, RaidsTakeAShareOfEachStockAndNeverEmptyIt) {
  server.editPlayer(json(R"({"game_money": 12000, "metal": 4, "particle": 0})"));
  ask(send_login{});
  ask(send_get_user_atk_info{});
  const auto stockOf = [&](const char* key) {
    for (const WireJson& entry : newest[20002]["ref_list"]) {
      if (entry["key"] == key) return std::stoi(entry["value"].get<std::string>());
    }
    return -1;
  };
  int money = 12000;
  for (int visit = 1; visit <= 12; ++visit) {
    clock.advance(20 * 60);
    ASSERT_THAT(arrivals(), testing::Contains(20002)) << "visit " << visit;
    const int left = stockOf("game_money");
    EXPECT_GE(left, money - money / 5) << "visit " << visit;
    EXPECT_LE(left, money - money / 10 + 5) << "visit " << visit;
    EXPECT_EQ(newest[20002]["ref_list"].size(), 1U) << newest[20002];
    ask(send_get_user_atk_info{});
    const WireJson& told = newest[10308];
    EXPECT_EQ(told["game_money_num"], money - left) << "visit " << visit;
    EXPECT_EQ(told["metal_num"], 0) << told;
    EXPECT_EQ(told["particle_num"], 0) << told;
    money = left;
  }
  EXPECT_GT(money, 0);
}

// A raid of six captains is fought by all six, against a raider at each of the five places that the defenders have,
// where a sixth raider, made to match the sixth captain, had no place and the fight was never begun.
TEST_F(StandinTest, ARaidOfSixCaptainsIsFoughtByAllSix) {
  ask(send_login{});
  ask(send_team_hero_list{});
  const List<std::int64_t> fleet = fleetOf(newest[10600]["hero_list"], 6);
  ASSERT_EQ(fleet.size(), 6);
  ask(send_team_atk_fb{.atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = 1, .one3 = 1})});
  ASSERT_EQ(newest[recv_team_atk_fb::kId]["result"], 0);
  ask(send_get_battle_info{.battle_id = newest[recv_battle_id::kId]["battle_id"]});
  std::map<int, int> flagships;
  for (const WireJson& ship : newest[recv_get_battle_info::kId]["battle_info"]["army_list"]) {
    if (ship.value("is_hero", false)) ++flagships[ship["camps"]];
  }
  EXPECT_EQ(flagships, (std::map<int, int>{{1, 6}, {2, 5}}));
}

// A fortress position is worth its garrison and the fleets that stand on it, as the list of those fleets gives them,
// each ship at its table's power: a computer's position its five raiders' 19,750, the keep with its dreadnought
// 100,850, and one that a guild of players holds its commanders' fleets alone, Kael Draven's two ships 25,088. A
// computer's position was given 22,000 and the keep 64,000 where one dreadnought of theirs alone is worth 74,850, and
// Kael's post 24,100.
TEST_F(StandinTest, AFortressPositionIsWorthItsGarrisonAndTheFleetsOnIt) {
  ask(send_login{});
  ask(send_get_battle_fort_list{.is_index = true});
  const WireJson forts = newest[recv_get_battle_fort_list::kId]["battle_fort_list"];
  ASSERT_EQ(forts.size(), 13U);
  std::map<int, int> powers;
  for (const WireJson& fort : forts) {
    const int id = fort["id"];
    powers[id] = fort["power"];
    if (fort["list_front_id"].size() > 2 || fort["short_guild_info"]["guild_id"].get<std::int64_t>() < 99999) continue;
    ask(send_battle_fort_lib_get_user_list{.is_index = true, .battle_fort_id = id});
    int fleets = 0;
    for (const WireJson& guild : newest[recv_battle_fort_lib_get_user_list::kId]["guild_list"]) {
      for (const WireJson& user : guild["user_list"]) fleets += user["power"].get<int>();
    }
    EXPECT_GT(fleets, 0) << id;
    EXPECT_EQ(powers[id], fleets) << id;
  }
  const std::pair<int, int> figures[] = {{1, 100850}, {2, 19750},  {5, 19750},  {8, 25088},
                                         {9, 14700},  {10, 28485}, {11, 19750}, {12, 15300}};
  for (const auto& [id, power] : figures) EXPECT_EQ(powers[id], power) << id;
}

/// The fortress as the player sees it: the fleets that he may send, and a position of its list.
class FortressTest : public StandinTest {
 protected:
  /// Up to `most` free captains with ships, and what their ships are.
  List<std::int64_t> freeFleet(int most, std::map<int, int>* ships = nullptr, int* power = nullptr) {
    ask(send_team_hero_list{});
    List<std::int64_t> fleet;
    for (const WireJson& captain : newest[10600]["hero_list"]) {
      if (captain["user_rig_id"] == 0 || captain["state"] != ArmyState::Free || fleet.size() >= most) continue;
      fleet.push_back(captain["user_hero_id"]);
      if (ships) ++(*ships)[captain["user_rig_info"]["rig_id"].get<int>()];
      if (power) *power += captain["user_rig_info"]["power"].get<int>();
    }
    return fleet;
  }

  WireJson position(int id) {
    ask(send_get_battle_fort_list{.is_index = true});
    for (const WireJson& fort : newest[recv_get_battle_fort_list::kId]["battle_fort_list"]) {
      if (fort["id"] == id) return fort;
    }
    return WireJson();
  }
};

// A fortress position lists as its defenders the garrison that a computer's guild keeps there and the ships of the
// fleets on it, at their power, which is what the ship table gives each ship of a garrison or of another commander's:
// on his guild's post the player's seated fleet's two beside the ship that Vega Solenne keeps there, and on every other
// post of a guild of players its commander's own fleet. A garrison was given 22,000 and the keep 64,000 where their
// dreadnoughts alone were worth 149,700 and 224,550, and Vega's five ships 21,800 where the table makes them 51,001.
TEST_F(FortressTest, AFortressPositionListsItsGarrisonAndTheShipsOfTheFleetsOnItAtTheirPower) {
  using Ships = std::map<int, int>;  // type, count
  ask(send_login{});
  Ships seated;
  int seatedPower = 0;
  freeFleet(2, &seated, &seatedPower);
  ASSERT_EQ(seated, (Ships{{803, 1}, {1103, 1}}));
  ask(send_get_battle_fort_list{.is_index = true});
  std::map<int, std::pair<Ships, int>> defenders;  // position, its ships and power
  for (const WireJson& fort : newest[recv_get_battle_fort_list::kId]["battle_fort_list"]) {
    auto& [ships, power] = defenders[fort["id"]];
    for (const WireJson& each : fort["rig_list"]) ships[each["rig_id"]] += each["num"].get<int>();
    power = fort["power"];
  }
  const Ships keep{{5203, 4}, {5303, 1}};
  const Ships garrison{{5103, 3}, {5203, 2}};
  const std::map<int, std::pair<Ships, int>> expected{
      {1, {keep, 100850}},
      {2, {garrison, 19750}},
      {3, {garrison, 19750}},
      {4, {garrison, 19750}},
      {5, {garrison, 19750}},
      {6, {{{803, 1}, {1103, 1}, {1403, 1}}, 14221 + seatedPower}},
      {7, {{{1103, 1}}, 10030}},
      {8, {{{1504, 1}, {404, 1}}, 25088}},
      {9, {{{1103, 1}, {503, 1}}, 14700}},
      {10, {{{1404, 1}, {804, 1}}, 28485}},
      {11, {garrison, 19750}},
      {12, {{{1203, 1}, {603, 1}, {203, 1}}, 15300}},
      {13, {garrison, 19750}},
  };
  EXPECT_EQ(defenders, expected);
  // Every figure but the player's is the sum of its ships' as the ship table gives them.
  for (const auto& [id, listed] : expected) {
    if (id == 6) continue;
    int power = 0;
    for (const auto& [rigId, count] : listed.first) power += count * makeShip(rigId)->power;
    EXPECT_EQ(power, listed.second) << id;
  }
}

// A commander's ship is in one place: on a fortress post of one of the two maps, or at home in his city, where a scout
// finds those left and their power. Vega Solenne keeps one of her city's five on her post of each map and Kael Draven
// two of his on the fortress's and a third on the guild's, the city shows the rest at their tables' powers, the
// player's attack on Kael's post meets those two and its report gives them at the post's power, and once the post is
// lost they are at home again, his guild map's still on its post. Both maps seeded one fleet of each on the same post,
// Kael's 1504 and 404 stood on two posts at once, and the city counted them away once. The lists that give Kael's power
// give all of his ships: his city's five and the three of his fleet out on the map.
TEST_F(FortressTest, AFortressPostsShipsAreNotAtHomeInTheCommandersCity) {
  using Ships = std::multiset<int>;
  // A position of the fortress's map, or of the guild's.
  const auto listed = [&](int fortId, bool isIndex) {
    WireJson fort;
    if (isIndex) {
      fort = position(fortId);
    } else {
      ask(send_get_guild_battle_fort_list{});
      for (const WireJson& each : newest[recv_get_guild_battle_fort_list::kId]["battle_fort_list"]) {
        if (each["id"] == fortId) fort = each;
      }
    }
    Ships ships;
    for (const WireJson& each : fort["rig_list"]) {
      for (int count = 0; count < each["num"].get<int>(); ++count) ships.insert(each["rig_id"].get<int>());
    }
    return std::pair(ships, fort["power"].get<int>());
  };
  // The ships that a scout of the city finds, and the power that he gives them, which is theirs.
  const auto atHome = [&](std::int64_t cityId) {
    ask(send_map_ui_probe_map_info{.id = cityId, .map_sort_id = 1});
    const WireJson& report = newest[recv_map_ui_probe_map_info::kId];
    Ships ships;
    int power = 0;
    for (const WireJson& ship : report["user_list"][0]["hero_list"]) {
      ships.insert(ship["rig_id"].get<int>());
      power += ship["power"].get<int>();
      EXPECT_EQ(ship["power"], tablePower(ship["rig_id"].get<int>())) << cityId << " " << ship["rig_id"];
    }
    EXPECT_EQ(report["fire_power"], power) << cityId;
    return std::pair(ships, power);
  };
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_get_user_city_info{.user_id = 100601});
  const std::int64_t vegasCity = newest[recv_get_user_city_info::kId]["map_info"]["id"];
  struct Case {
    int post;
    std::int64_t city;
    Ships onPost;
    int postPower;
    Ships onGuildPost;
    int guildPostPower;
    Ships home;
    int homePower;
  };
  const Case cases[] = {
      // Vega Solenne's post of the fortress holds the player's seated fleet too.
      {6, vegasCity, {803, 1103, 1403}, 14221, {903}, 8520, {1003, 1503, 403}, 28260},
      {8, 100201, {1504, 404}, 25088, {904}, 10958, {1004, 1404}, 29373},
  };
  int seatedPower = 0;
  freeFleet(2, nullptr, &seatedPower);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.post);
    const auto [onPost, postPower] = listed(each.post, true);
    EXPECT_EQ(onPost, each.onPost);
    EXPECT_EQ(postPower, each.postPower + (each.post == 6 ? seatedPower : 0));
    EXPECT_EQ(listed(each.post, false), std::pair(each.onGuildPost, each.guildPostPower));
    const auto [home, homePower] = atHome(each.city);
    EXPECT_EQ(home, each.home);
    EXPECT_EQ(homePower, each.homePower);
    // The map gives the city the same power as the scout, and the attack's window shows it.
    ask(send_map_ui_get_city_list{.map_area_id = 2});
    for (const WireJson& object : newest[recv_map_ui_get_city_list::kId]["map_list"]) {
      if (object["id"] == each.city) {
        EXPECT_EQ(object["power"], each.homePower);
      }
    }
  }

  passSeconds(21);
  ask(send_team_atk_battle_fort{.is_index = true,
                                .atk_info = makeRef(proto_team_atk{.hero_id_list = freeFleet(2), .one2 = 8})});
  ASSERT_EQ(newest[recv_team_atk_battle_fort::kId]["result"], 0);
  passSeconds(45);
  ASSERT_EQ(position(8)["short_guild_info"]["guild_id"], newest[20001]["user_info"]["short_guild_info"]["guild_id"]);
  ask(send_get_battle_report_list{});
  Ships met;
  int metPower = 0;
  for (const WireJson& ship : newest[recv_get_battle_report_list::kId]["report_list"][0]["user_list"][1]["rig_list"]) {
    met.insert(ship["rig_id"].get<int>());
    metPower += ship["power"].get<int>();
  }
  EXPECT_EQ(met, (Ships{1504, 404}));
  EXPECT_EQ(metPower, 25088);
  // The post's two are at home again; the guild map's post keeps its one, and his fleet that attacks on that map,
  // whose battle began when its list was asked, took another.
  EXPECT_EQ(atHome(100201), std::pair(Ships{1504, 404, 1404}, 43503));

  // The lists that name a commander give the power of all his ships, wherever they stand: the camp's bounties, the
  // wanted list and the map's battles, what his city, his guild map's post, his attack there and his fleet out on the
  // map hold.
  const auto kaelIn = [](const WireJson& records) {
    for (const WireJson& each : records) {
      const WireJson& user = each.contains("user_info") ? each["user_info"] : each;
      if (user["user_id"] == 100201) return user.value("power", user.value("user_power", 0));
    }
    return 0;
  };
  int fleetOut = 0;
  int battling = 0;
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  for (const WireJson& object : newest[recv_map_ui_get_city_list::kId]["map_list"]) {
    if (object["id"] == 300021) fleetOut = object["power"];
    if (object["id"] == 300008) battling = kaelIn(object["battle_info"]["battle_user_list"]);
  }
  EXPECT_EQ(fleetOut, 19790);
  EXPECT_EQ(43503 + 10958 + 10958 + fleetOut, 85209);
  EXPECT_EQ(battling, 85209);
  ask(send_get_world_camp_user_reward{});
  EXPECT_EQ(kaelIn(newest[recv_get_world_camp_user_reward::kId]["user_list"]), 85209);
  ask(send_get_wanted_user_list{});
  EXPECT_EQ(kaelIn(newest[recv_get_wanted_user_list::kId]["user_list"]), 85209);
}

// When the fortress battle ends its fleets go home: the player's seated fleet is free again, no position lists a
// commander's ships, Kael Draven's and Vega Solenne's cities hold all of theirs but the fleets on the guild's map, and
// the ranking keeps the powers that the commanders had at the end. The fleets stood on their posts and the player's in
// the fortress's state for good, Kael's city short of his post's 25,088.
TEST_F(FortressTest, TheFortressBattlesEndSendsItsFleetsHome) {
  const auto cityPower = [&](std::int64_t cityId) {
    ask(send_map_ui_probe_map_info{.id = cityId, .map_sort_id = 1});
    return newest[recv_map_ui_probe_map_info::kId]["fire_power"].get<int>();
  };
  ask(send_login{});
  ask(send_map_ui_get_city_list{.map_area_id = 2});
  ask(send_get_user_city_info{.user_id = 100601});
  const std::int64_t vegasCity = newest[recv_get_user_city_info::kId]["map_info"]["id"];
  ask(send_get_battle_fort_list{.is_index = true});
  const int seated = static_cast<int>(freeFleet(5).size());
  passSeconds(20 + 600 - 1);
  ask(send_get_battle_fort_list{.is_index = true});
  std::map<std::int64_t, int> ranked;
  for (const WireJson& each : newest[recv_get_battle_fort_list::kId]["user_rank_list"]) {
    ranked[each["user_id"]] = each["power"];
  }
  EXPECT_TRUE(std::ranges::any_of(ranked, [](const auto& each) { return each.second > 0; }));
  EXPECT_LT(cityPower(100201) + cityPower(vegasCity), 54461 + 42481);

  passSeconds(2);
  EXPECT_EQ(freeFleet(5).size(), seated + 2);
  ask(send_get_battle_fort_list{.is_index = true});
  const WireJson& list = newest[recv_get_battle_fort_list::kId];
  for (const WireJson& fort : list["battle_fort_list"]) {
    EXPECT_TRUE(fort.value("user_id_list", WireJson::array()).empty()) << fort["id"];
  }
  EXPECT_EQ(position(8).value("power", 0), 0);
  for (const WireJson& each : list["user_rank_list"]) {
    EXPECT_EQ(each["power"], ranked[each["user_id"]]) << each["user_id"];
  }
  // All of theirs but those on the guild's map, whose battle goes on.
  EXPECT_EQ(cityPower(100201), 65419 - 10958);
  EXPECT_EQ(cityPower(vegasCity), 51001 - 8520);
}

// The fortress counts the player in the guild that he has joined since its battles began: its rankings and a
// position's fleets name him of Orion Vanguard and his honour its own, Starward going on with Vega Solenne, and a
// position that he wins is Orion Vanguard's, where they named him of Starward, counted his 120 into its 360, and gave a
// won position to a guild of no name.
TEST_F(FortressTest, AFortressCountsThePlayerInTheGuildThatHeHasJoined) {
  ask(send_login{});
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  ask(send_get_battle_fort_list{.is_index = true});
  ASSERT_NO_FATAL_FAILURE(leaveAndJoin(kOpenGuildId));

  ask(send_get_battle_fort_list{.is_index = true});
  const WireJson list = newest[recv_get_battle_fort_list::kId];
  std::map<std::int64_t, std::string> guildOfUser;
  for (const WireJson& each : list["user_rank_list"]) {
    guildOfUser[each["user_id"]] = each["short_guild_info"].value("guild_name", "");
  }
  EXPECT_EQ(guildOfUser[me], "Orion Vanguard");
  EXPECT_EQ(guildOfUser[100601], "Starward");
  std::map<std::string, int> honorOfGuild;
  for (const WireJson& each : list["guild_rank_list"]) {
    honorOfGuild[each["short_guild_info"].value("guild_name", "")] = each["guild_honor"];
  }
  EXPECT_EQ(honorOfGuild["Starward"], 240);
  EXPECT_EQ(honorOfGuild["Orion Vanguard"], 120);

  // His fleet still stands on the position that he took with Starward, beside Vega Solenne's.
  ask(send_battle_fort_lib_get_user_list{.is_index = true, .battle_fort_id = 6});
  std::map<std::string, std::vector<std::int64_t>> fleets;
  for (const WireJson& guild : newest[recv_battle_fort_lib_get_user_list::kId]["guild_list"]) {
    for (const WireJson& user : guild["user_list"]) {
      fleets[guild["short_guild_info"].value("guild_name", "")].push_back(user["user_id"]);
    }
  }
  EXPECT_EQ(fleets,
            (std::map<std::string, std::vector<std::int64_t>>{{"Orion Vanguard", {me}}, {"Starward", {100601}}}));

  ask(send_team_atk_battle_fort{.is_index = true,
                                .atk_info = makeRef(proto_team_atk{.hero_id_list = freeFleet(3), .one2 = 8})});
  ASSERT_EQ(newest[recv_team_atk_battle_fort::kId]["result"], 0);
  passSeconds(45);
  const WireJson won = position(8);
  EXPECT_EQ(won["short_guild_info"]["guild_id"], kOpenGuildId);
  EXPECT_EQ(won["short_guild_info"].value("guild_name", ""), "Orion Vanguard");
}

// Who stands on a fortress position is worth what his fleets there are worth, and is of his guild's camp: the
// player's seated fleet its two ships' 24,540, Vega Solenne the one ship of hers there, Kael Draven of the Iron Veil's
// camp 3 and Soren Vyle of another server of none; a fleet that the player sends counts at its ships' power among the
// attackers, not in the position's own. The player counted half of his 48,600 wherever he stood, and every commander
// was of camp 1.
TEST_F(StandinTest, AFortressCommanderIsWorthHisFleetsThereAndOfHisGuildsCamp) {
  using Stands = std::tuple<std::int64_t, int, int>;  // commander, camp, power
  const auto standing = [&](int fortId) {
    ask(send_battle_fort_lib_get_user_list{.is_index = true, .battle_fort_id = fortId});
    std::vector<Stands> found;
    for (const WireJson& guild : newest[recv_battle_fort_lib_get_user_list::kId]["guild_list"]) {
      for (const WireJson& user : guild["user_list"])
        found.emplace_back(user["user_id"], user["world_camp_id"], user["power"]);
    }
    return found;
  };
  const auto powerOf = [&](int fortId) {
    ask(send_get_battle_fort_list{.is_index = true});
    for (const WireJson& fort : newest[recv_get_battle_fort_list::kId]["battle_fort_list"]) {
      if (fort["id"] == fortId) return fort["power"].get<int>();
    }
    return -1;
  };
  ask(send_login{});
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  EXPECT_EQ(powerOf(6), 38761);
  EXPECT_THAT(standing(6), ElementsAre(Stands{100601, 1, 14221}, Stands{me, 1, 24540}));
  EXPECT_THAT(standing(8), ElementsAre(Stands{100201, 3, 25088}));
  EXPECT_THAT(standing(10), ElementsAre(Stands{400101, 0, 28485}));

  ask(send_team_hero_list{});
  List<std::int64_t> fleet;
  int fleetPower = 0;
  for (const WireJson& captain : newest[10600]["hero_list"]) {
    if (captain["user_rig_id"] != 0 && captain["state"] == ArmyState::Free && fleet.size() < 2) {
      fleet.push_back(captain["user_hero_id"]);
      fleetPower += captain["user_rig_info"]["power"].get<int>();
    }
  }
  passSeconds(21);
  ask(send_team_atk_battle_fort{.is_index = true,
                                .atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = 2})});
  ASSERT_EQ(newest[recv_team_atk_battle_fort::kId]["result"], 0);
  EXPECT_EQ(powerOf(2), 19750) << "the garrison alone defends it";
  EXPECT_THAT(standing(2), ElementsAre(Stands{me, 1, fleetPower}));
  EXPECT_EQ(fleetPower, 10641);
}

// A commander's teams at a fortress position are those that he has there: the player's seated fleet and the one that
// he sends to the Iron Veil's post are one team each, where each counted his two.
TEST_F(FortressTest, AFortressCommandersTeamsAreThoseThatHeHasThere) {
  ask(send_login{});
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  ask(send_get_battle_fort_list{.is_index = true});
  const List<std::int64_t> fleet = freeFleet(2);
  passSeconds(21);
  ask(send_team_atk_battle_fort{.is_index = true,
                                .atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = 2})});
  ASSERT_EQ(newest[recv_team_atk_battle_fort::kId]["result"], 0);
  ASSERT_EQ(newest[recv_ref_team_num::kId]["now_num"], 2);
  for (const int fortId : {6, 2}) {
    ask(send_battle_fort_lib_get_user_list{.is_index = true, .battle_fort_id = fortId});
    int teams = -1;
    for (const WireJson& guild : newest[recv_battle_fort_lib_get_user_list::kId]["guild_list"]) {
      for (const WireJson& user : guild["user_list"]) {
        if (user["user_id"] == me) teams = user["num"];
      }
    }
    EXPECT_EQ(teams, 1) << "at position " << fortId;
  }
}

// A fortress position that the player wins is defended by the ships of his fleet there, not by the garrison of the
// guild that lost it: the Iron Veil's three and two ships stayed in its box at his fleet's power.
TEST_F(FortressTest, AWonFortressPositionIsDefendedByTheWinnersFleet) {
  ask(send_login{});
  ask(send_get_battle_fort_list{.is_index = true});
  std::map<int, int> shipsOfFleet;  // type, count
  int fleetPower = 0;
  const List<std::int64_t> fleet = freeFleet(2, &shipsOfFleet, &fleetPower);
  passSeconds(21);
  ask(send_team_atk_battle_fort{.is_index = true,
                                .atk_info = makeRef(proto_team_atk{.hero_id_list = fleet, .one2 = 8})});
  ASSERT_EQ(newest[recv_team_atk_battle_fort::kId]["result"], 0);
  passSeconds(45);
  const WireJson won = position(8);
  ASSERT_EQ(won["short_guild_info"]["guild_id"], newest[20001]["user_info"]["short_guild_info"]["guild_id"]);
  std::map<int, int> defenders;
  for (const WireJson& ships : won["rig_list"]) defenders[ships["rig_id"]] += ships["num"].get<int>();
  EXPECT_EQ(defenders, (std::map<int, int>{{503, 1}, {602, 1}}));
  EXPECT_EQ(defenders, shipsOfFleet);
  EXPECT_EQ(won["power"], fleetPower);
}

// When a rival guild takes a position where the player's fleets stand, they go home and his teams with them: the seated
// fleet stayed on the lost position in its battle state, and counted among his five teams. The rival's fleet that
// attacked defends it, where the won position listed the ships of his own post, one fleet in two places.
TEST_F(FortressTest, ALostFortressPositionSendsThePlayersFleetsHome) {
  ask(send_login{});
  const std::int64_t me = newest[20001]["user_info"]["user_id"];
  const std::int64_t ownGuild = newest[20001]["user_info"]["short_guild_info"]["guild_id"];
  ask(send_get_battle_fort_list{.is_index = true});
  ASSERT_EQ(newest[recv_get_battle_fort_list::kId]["now_num"], 1);
  for (int seconds = 0; position(6)["short_guild_info"]["guild_id"] == ownGuild && seconds < 620; seconds += 5) {
    passSeconds(5);
  }
  const WireJson lost = position(6);
  ASSERT_NE(lost["short_guild_info"]["guild_id"], ownGuild) << "no rival took the position within the battle";
  EXPECT_THAT(lost["user_id_list"].get<std::vector<std::int64_t>>(), testing::Not(testing::Contains(me)));
  // Kael Draven's fleet that attacks, or Soren Vyle's, and not that of his own post.
  const std::map<std::int64_t, std::map<int, int>> fleets{{100201, {{1004, 1}}}, {400101, {{1204, 1}, {604, 1}}}};
  ASSERT_EQ(lost["user_id_list"].size(), 1U);
  const std::int64_t rival = lost["user_id_list"][0];
  ASSERT_TRUE(fleets.contains(rival)) << rival;
  std::map<int, int> defenders;  // type, count
  for (const WireJson& ships : lost["rig_list"]) defenders[ships["rig_id"]] += ships["num"].get<int>();
  EXPECT_EQ(defenders, fleets.at(rival));
  EXPECT_EQ(newest[recv_get_battle_fort_list::kId]["now_num"], 0);
  EXPECT_EQ(newest[recv_ref_team_num::kId]["now_num"], 0);
  ask(send_team_hero_list{});
  for (const WireJson& captain : newest[10600]["hero_list"]) {
    EXPECT_NE(captain["state"], ArmyState::BaseBattle) << captain["user_hero_id"];
  }
}

}  // namespace
}  // namespace pelundo::standin
