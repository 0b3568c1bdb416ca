#include "standin/standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "expected_faults.h"
#include "net/net.h"
#include "net/socket.h"
#include "platform/device.h"
#include "platform/http.h"
#include "protocol/100_login.h"
#include "protocol/102_battle.h"
#include "protocol/103_buildings.h"
#include "protocol/106_dispatch.h"
#include "protocol/112_missions.h"
#include "protocol/113_battle_report.h"
#include "protocol/114_mail.h"
#include "protocol/115_ships.h"
#include "protocol/116_repair.h"
#include "protocol/119_promotion.h"
#include "protocol/122_guild.h"
#include "protocol/123_chat.h"
#include "protocol/125_friends.h"
#include "protocol/128_map_info.h"
#include "protocol/131_hud.h"
#include "protocol/135_expedition.h"
#include "protocol/138_guild_agreements.h"
#include "protocol/142_camp_knockout.h"
#include "protocol/144_activities.h"
#include "protocol/158_chess.h"
#include "protocol/164_manors.h"
#include "protocol/177_cores.h"
#include "protocol/180_arena.h"
#include "protocol/181_world_camps.h"
#include "protocol/186_raid_hall.h"
#include "protocol/189_raid_end.h"
#include "protocol/192_manor_buildings.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/250_server_index.h"
#include "protocol/253_server_rooms.h"
#include "protocol/class_info.h"
#include "protocol/ids.h"
#include "protocol/proto_set_fb_info.h"
#include "protocol/proto_set_team_info.h"
#include "standin/fixtures.h"
#include "standin/game_link.h"
#include "standin/rules.h"
#include "standin/rules/mystery.h"
#include "support/clock.h"
#include "support/fault.h"
#include "support/files.h"
#include "support/strings.h"
#include "texts/results/camp_knockout.h"
#include "texts/results/campwar.h"
#include "texts/results/general.h"
#include "texts/results/guild.h"
#include "texts/results/planet_buildings.h"
#include "texts/results/raids.h"
#include "texts/results/shop.h"

namespace pelundo::standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These rules borrow requests that no client sends, so that they never meet a feature's.

void buyOnDelivery(Game& game, const back_buy_arena_server_num& request) {
  const int cards = game.player().count(GoodsSort::Item, GoodsIdEum::Card);
  const int refusal =
      game.player().spend({{GoodsSort::Item, GoodsIdEum::Card, cards}, {GoodsSort::Money, 0, request.have_money}});
  game.send(recv_reconnection{.result = refusal});
  if (refusal == 0)
    game.jobs.after(2, [&game] { game.player().gain({GoodsSort::Metal, 0, 500}, GetItemWayType::Task); });
}

/// Whether a program that asks for the loopback port, as a client's connection is given one, would have it now.
bool canBind(int port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool bound = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(probe);
  return bound;
}

void lowerPrices(Game& game, const back_set_prof&) { game.kept<recv_get_shop_rebate>().rebate -= 10; }

constexpr std::int64_t kBoardTool = 77;
Ref<recv_get_index_fb_over_info> boardReport;

/// A mystery board for the player and two others, as a room starts it.
void startBoard(Game& game, const back_send_index_fb_state&) {
  List<Ref<proto_room_user_info>> users{makeRef(proto_room_user_info{.user_id = game.player().user.user_id})};
  for (const std::int64_t other : {900001, 900002}) users.push_back(makeRef(proto_room_user_info{.user_id = other}));
  boardReport = nullptr;
  startMystery(game, kBoardTool, 26, users, [](Ref<recv_get_index_fb_over_info> report) { boardReport = report; });
}

const Rules kRules{buyOnDelivery, lowerPrices, startBoard};

WireJson json(std::string_view text) { return WireJson::parse(text); }

/// The stand-in, and the client's own connection to it.
class StandinTest : public testing::Test {
 protected:
  StandinTest() {
    platform::device().assetFolder = platform::detectDevice().assetFolder;
    Net::hooks = {.isOpen = [](std::string_view) { return true; },
                  .queue =
                      [this](std::string_view, const ServerData& frame) {
                        ids.push_back(frame.HeadData);
                        newest[frame.HeadData] = toJson(Net::recv(frame));
                      }};
    Common::serverIp = "127.0.0.1";
    Common::serverPort = server.gamePort();
    Net::reconnect();
  }

  ~StandinTest() override {
    Net::reset();
    Net::hooks = {};
  }

  /// The ids of the frames that have come since the last call.
  std::vector<int> arrivals() {
    server.settle();
    Net::poll();
    return std::exchange(ids, {});
  }

  template <class Request>
  std::vector<int> ask(const Request& request) {
    Net::send(request);
    return arrivals();
  }

  platform::HttpResponse get(const std::string& call) {
    platform::HttpResponse response;
    platform::HttpClient client;
    client.get({server.webUrl() + "pd_mg_rpg/index.php/Home" + call}, [&](auto answer) { response = answer; });
    while (client.inFlight() > 0) client.poll();
    return response;
  }

  SteppedClock clock;
  Standin server;
  std::vector<int> ids;
  std::map<int, WireJson> newest;
};

TEST_F(StandinTest, EveryFixtureFitsTheSchema) { server.checkFixtures(); }

TEST_F(StandinTest, LetsAPlayerIn) {
  const WireJson login = json(get("/Login/login?sid=CQ%23pilot01&pwd=x").body);
  EXPECT_EQ(login["service_list"][0]["service_port"], server.gamePort());
  EXPECT_THAT(login["user_list"], IsEmpty());
  EXPECT_THAT(server.takeReceived().at(0).json, HasSubstr("CQ#pilot01"));

  EXPECT_THAT(ask(send_login{.server_id = 1001}), ElementsAre(20001, 20003, 20006, 10000));
  EXPECT_TRUE(holdsFields(json(server.takeReceived().at(0).json), json(R"({"server_id": 1001})")));
  EXPECT_EQ(newest[20001]["user_info"]["system_time"], SteppedClock::kDefaultStart);
  EXPECT_EQ(json(get("/Login/login").body)["user_list"][0]["player_id"], newest[20001]["user_info"]["user_id"]);

  for (const int id : {10302, 20003, 20029, 20020, 20014, 13104, 13110, 20086, 13100, 13106, 20006}) {
    EXPECT_THAT(ask(id), testing::Contains(id));
  }
  EXPECT_THAT(ask(send_get_user_atk_info{}), IsEmpty());
  EXPECT_THAT(ask(send_map_ui_get_city_list{.map_area_id = newest[20001]["user_info"]["my_area_id"]}),
              testing::Contains(20007));
}

TEST_F(StandinTest, TheServerWordsItsOwnTextsInTheLanguageOfTheLogin) {
  const struct {
    const char* language;
    const char* activity;
    const char* mail;
  } cases[] = {{"en", "Log-in week", "The fleet is yours to lead.\\nGood hunting out there."},
               {"fr", "Semaine de connexion", "La flotte est à vos ordres.\\nBonne chasse."},
               {"jp", "ログインウィーク", "艦隊の指揮はあなたに任されました。\\n宇宙での健闘を祈ります。"}};
  for (const auto& each : cases) {
    ask(send_login{.language = each.language});
    ask(send_get_activity_type_list{});
    EXPECT_EQ(newest[14400]["activity_list"][0]["name"], each.activity) << each.language;
    ask(send_get_mail_list{});
    EXPECT_EQ(newest[11403]["mail_list"][2]["info"], each.mail) << each.language;
    // A name that a mail carries is the sender's, in no language.
    EXPECT_EQ(newest[11403]["mail_list"][1]["parameter_list"][0], "Vex Orlan") << each.language;
  }
  ask(send_reconnection{.language = "kr"});
  ask(send_get_activity_type_list{});
  EXPECT_EQ(newest[14400]["activity_list"][0]["name"], "로그인 주간");
}

TEST_F(StandinTest, PushesWhatARuleChangesBeforeItsReply) {
  server.editPlayer(json(R"({"money": 100, "metal": 1})"));
  ask(send_login{});
  EXPECT_THAT(ask(back_buy_arena_server_num{.have_money = 101}), ElementsAre(20021));
  EXPECT_EQ(newest[20021]["result"], text::NoMoney);

  EXPECT_THAT(ask(back_buy_arena_server_num{.have_money = 60}), ElementsAre(20002, 20005, 20021));
  EXPECT_EQ(newest[20002]["ref_list"], json(R"([{"key": "money", "value": "40"}])"));
  EXPECT_TRUE(holdsFields(newest[20005], json(R"({"goods_list": [{"goods_id": 1, "num": 0}]})")));

  clock.advance(1.99);
  EXPECT_THAT(arrivals(), IsEmpty());
  clock.advance(0.01);
  EXPECT_THAT(arrivals(), ElementsAre(20002));
  EXPECT_EQ(newest[20002], json(R"({"ref_list": [{"key": "metal", "value": "501"}], "log_type": 19})"));
}

TEST_F(StandinTest, ACommanderInTheTutorialIsNewAndOpensFunctionsByBuilding) {
  constexpr int kResearch = 4;
  constexpr int kWorldMap = 10;
  constexpr int kResearchLab = 3;
  const auto stateOf = [](const WireJson& list, int funId) {
    for (const WireJson& each : list) {
      if (each["fun_id"] == funId) return each.value("state", 0);
    }
    return -1;
  };
  server.editPlayer(json(R"({"new_step": 7, "new_step_sortid": 2, "money": 40})"));
  ask(send_login{});
  const WireJson& user = newest[20001]["user_info"];
  EXPECT_TRUE(holdsFields(user, json(R"({"fire_power": 1250, "game_money": 12000, "money": 40})"))) << user;
  EXPECT_EQ(user.value("vip_lv", 0), 0);
  // The new base has no research lab yet, and its Command Core is high enough for the world map.
  EXPECT_EQ(stateOf(user["fun_list"], kResearch), 0);
  EXPECT_EQ(stateOf(user["fun_list"], kWorldMap), 1);

  ask(send_build_up{.build_id = kResearchLab});
  clock.advance(60);
  EXPECT_THAT(arrivals(), testing::Contains(20027));
  EXPECT_EQ(newest[20027]["fun_list"], json(R"([{"fun_id": 4, "state": 1}])"));
}

TEST_F(StandinTest, APickUpIsRefreshedByTheResourceSortThatItNames) {
  server.editPlayer(json(R"({"game_money": 111, "metal": 222, "particle": 333})"));
  ask(send_login{});
  const struct {
    std::int8_t resSort;
    const char* refreshed;
  } cases[] = {{2, R"([{"key": "game_money", "value": "111"}])"},
               {4, R"([{"key": "metal", "value": "222"}])"},
               {5, R"([{"key": "particle", "value": "333"}])"}};
  for (const auto& each : cases) {
    EXPECT_THAT(ask(send_ref_user_info{.goods_sort_id = each.resSort}), ElementsAre(20002)) << each.resSort;
    EXPECT_EQ(newest[20002]["ref_list"], json(each.refreshed)) << each.resSort;
  }
  EXPECT_THAT(ask(send_ref_user_info{.goods_sort_id = 7}), IsEmpty());
}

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
  for (int second = 0; second < 60; ++second) {
    clock.advance(1);
    arrivals();
  }
  EXPECT_EQ(clearedScore(), total);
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
  const Case cases[] = {{100201, 100201, "10005", "Kael Draven", "Iron Veil", 52300, 5},
                        {300023, 100202, "10008", "Ione Tarn", "Far Lanterns", 9400, 3}};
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

// A replay of a fight of the arena's log plays the two sides of its row, and its report names them with their powers
// and the winner that the row gives.
TEST_F(StandinTest, AnArenaReplayPlaysTheSidesOfItsLogRow) {
  ask(send_login{});
  ask(send_get_my_arena_log_list{.type = 1});
  const WireJson logs = newest[18004]["log_list"];
  int replayed = 0;
  for (const WireJson& log : logs) {
    if (!log.value("is_video", false)) continue;
    SCOPED_TRACE(log["battle_id"].dump());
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

// The base hears of raids only once there have been some, and then once; each raid is a report in the mailbox.
TEST_F(StandinTest, RaidsOnTheBaseAreToldOnceAndReported) {
  ask(send_login{});
  EXPECT_THAT(ask(send_get_user_atk_info{}), testing::Not(testing::Contains(10308)));
  for (int minute = 0; minute < 21; ++minute) {
    clock.advance(60);
    arrivals();
  }
  ASSERT_THAT(ask(send_get_user_atk_info{}), testing::Contains(10308));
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

TEST_F(StandinTest, AKeptFixtureStaysChanged) {
  ask(back_set_prof{});
  ask(back_set_prof{});
  ask(send_get_shop_rebate{});
  EXPECT_EQ(newest[20029]["rebate"], 80);
}

TEST_F(StandinTest, ReplacesRepliesOnceEachAndPushes) {
  server.replaceNextReply(10000, json(R"({"result": 2038})"));
  server.replaceNextReply(10000, nullptr);
  server.replaceNextReply(20006, json(R"({"system_time": "now-1h"})"));
  EXPECT_THAT(ask(send_login{}), ElementsAre(10000));
  EXPECT_THAT(ask(send_login{}), IsEmpty());
  EXPECT_THAT(ask(send_login{}), ElementsAre(20001, 20003, 20006, 10000));
  EXPECT_EQ(newest[20006]["system_time"], SteppedClock::kDefaultStart - 3600);

  server.push(20004, json(R"({"battle_id": 9})"));
  EXPECT_THAT(arrivals(), ElementsAre(20004));
  EXPECT_THROW(server.push(20004, json(R"({"battle": 9})")), Failure);

  server.replaceNextWebReply("/Index/getaddress", "busy", 503);
  EXPECT_EQ(get("/Index/getaddress").status, 503);
  EXPECT_EQ(get("/Index/getaddress").status, 200);
}

TEST_F(StandinTest, ReportsWhatItCannotAnswer) {
  EXPECT_THAT(ask(back_index_user{}), IsEmpty());
  EXPECT_EQ(get("/Nothing/here?pwd=secret").status, 404);
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("25000 back_index_user"), testing::EndsWith("/Nothing/here")));
}

TEST(GameLinkPorts, StayHeldWhileUnreachable) {
  GameLink link(0, 0);
  for (const int round : {1, 2}) {
    link.setReachable(false);
    // Another program on the machine, such as a client that connects elsewhere, cannot be given them meanwhile.
    EXPECT_FALSE(canBind(link.port())) << round;
    EXPECT_FALSE(canBind(link.nextPort())) << round;
    EXPECT_FALSE(Socket::connect("127.0.0.1", link.port())) << round;
    link.setReachable(true);
    EXPECT_TRUE(Socket::connect("127.0.0.1", link.port())) << round;
  }
}

TEST_F(StandinTest, SettlesAcrossDropsAndReconnections) {
  for (int round = 0; round < 100; ++round) {
    ASSERT_THAT(ask(send_reconnection{}), ElementsAre(20021));
    if (round % 2 == 0) {
      server.drop();
    } else {
      Net::closeSocket();
    }
    ASSERT_THAT(arrivals(), ElementsAre(kConnectionClosed));
    ASSERT_TRUE(Net::reconnect());
  }
  arrivals();
  server.setReachable(false);
  EXPECT_FALSE(Net::reconnect());
  EXPECT_THAT(arrivals(), ElementsAre(kConnectionClosed));
  server.setReachable(true);
  EXPECT_TRUE(Net::reconnect());
}

TEST(FixtureFiles, ChooseByRequestAndFillInNamesAndTimes) {
  const SteppedClock clock(1000);
  const TemporaryFolder folder;
  writeFileAtomically(folder.path() / "tasks/a.json", R"({
    "@task": {"task_id": 1, "last_time": "now+2m"},
    "recv_task_list": [
      {"when": {"task_type_id": 2}, "reply": {"task_list": ["@task", {"like": "@task", "task_id": 2}]}},
      {"when": {"task_type_id": 3}, "reply": {}}]})");
  const Fixtures fixtures(folder.path());
  fixtures.check();
  const ClassInfo& reply = *findClass("recv_task_list");
  EXPECT_EQ(fixtures.expand(*fixtures.findReply(reply, json(R"({"task_type_id": 2})")))["task_list"],
            json(R"([{"task_id": 1, "last_time": 1120}, {"task_id": 2, "last_time": 1120}])"));
  EXPECT_EQ(fixtures.findReply(reply, json(R"({"task_type_id": 4})")), nullptr);
}

TEST(FixtureFiles, MistakesAreNamed) {
  const std::pair<const char*, const char*> mistakes[] = {
      {R"({"recv_login": {"reslt": 0}})", "b.json: recv_login: recv_login: recv_login has no field reslt"},
      {R"({"recv_task_list": {"task_list": [{"rank": 300}]}})", "task_list[0].rank: 300 is not an int8"},
      {R"({"recv_task_list": [{"when": {"kind": 1}, "reply": {}}]})", "send_task_list has no field kind"},
      {R"({"recv_nothing": {}})", "no such reply"},
      {R"({"send_login": {}})", "no reply"},
      {R"({"recv_login": "@nobody"})", "no fixture is named @nobody"},
      {R"({"@loop": ["@loop"]})", "contains itself"},
      {R"({"@shared": 2})", "is in both"},
      {R"({"@twice": 1, "@twice": 2})", "given twice"},
      {R"({"recv_login": )", "b.json"},
  };
  for (const auto& [content, complaint] : mistakes) {
    const TemporaryFolder folder;
    writeFileAtomically(folder.path() / "a.json", R"({"@shared": 1})");
    writeFileAtomically(folder.path() / "b.json", content);
    EXPECT_THAT([&] { Fixtures(folder.path()).check(); }, testing::ThrowsMessage<Failure>(HasSubstr(complaint)));
  }
}

TEST_F(StandinTest, EveryGuildRequestIsCheckedAgainstTheSendersPost) {
  constexpr std::int64_t kLeader = 100601, kDeputy = 100602, kTitleHolder = 100605, kMember = 100606;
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

TEST_F(StandinTest, APackIsGrantedOnceForItsOrderAndNotSoldAgain) {
  ask(send_login{});
  ask(send_get_gift_list{});
  const int pack = newest[11905]["pay_list"][0]["pay_game_id"];
  ask(send_pay_moeny{.pay_game_id = pack});
  const std::int64_t order = newest[13103]["pay_id"];
  ASSERT_GT(order, 0);
  EXPECT_THAT(ask(send_other_pay{.user_pay_id = order}), testing::Contains(11905));
  EXPECT_EQ(newest[20034]["result"], 0);
  EXPECT_EQ(newest[11905]["pay_list"][0]["isbuy"], true);
  // The query of a paid order is confirmed again, and grants nothing more: the list it pushed stays unsent.
  EXPECT_THAT(ask(send_other_pay{.user_pay_id = order}), testing::Not(testing::Contains(11905)));
  EXPECT_EQ(newest[20034]["result"], 0);
  ask(send_pay_moeny{.pay_game_id = pack});
  EXPECT_EQ(newest[13103]["result"], text::AlreadyBought);
}

TEST_F(StandinTest, AShopRowThatDoesNotExistOrANumberBelowOneBuysNothing) {
  ask(send_login{});
  for (const send_buy_shop& request : {send_buy_shop{.id = 999999, .num = 1}, send_buy_shop{.id = 1, .num = -5}}) {
    EXPECT_THAT(ask(request), testing::IsEmpty());
  }
  EXPECT_THAT(ask(send_get_gift_list{}), testing::Contains(11905)) << "the stand-in still answers";
}

TEST_F(StandinTest, ARepairNearlyDoneFinishesFreeWithoutTakingAQuickFinish) {
  ask(send_login{});
  ask(send_get_repair_rig_list{});
  const auto& dock = newest[11600];
  const int quickFinishes = dock["now_times"];
  std::int64_t inRepair = 0;
  int left = 0;
  for (const auto& ship : dock["rig_list"]) {
    if (!ship["repair_info"]["is_repair"]) continue;
    inRepair = ship["user_rig_id"];
    left = ship["repair_info"]["rig_time"];
  }
  ASSERT_NE(inRepair, 0);
  clock.advance(left - 10);
  ask(send_over_repair_rig{.user_rig_id = inRepair, .is_money = false});
  EXPECT_EQ(newest[11603]["result"], 0);
  EXPECT_EQ(newest[11603]["need_money"], 0);
  EXPECT_EQ(newest[11603]["now_times"], quickFinishes);
}

// An expedition fight with the auto-battle switch on runs unseen: the player is not taken to it, and it ends by
// itself.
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
  for (int second = 0; second < 30; ++second) {
    clock.advance(1);
    arrivals();
  }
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
  for (int second = 0; second < 30; ++second) {
    clock.advance(1);
    arrivals();
  }
  ask(send_get_expedition_info{});
  EXPECT_EQ(newest[13500]["battle_id"], 0);
}

// The relic's quick repair charges only for the ships that are still under repair, past one mended meanwhile.
TEST_F(StandinTest, ARelicQuickRepairPassesOverAShipMendedFromTheDispatchWindow) {
  ask(send_login{});
  ask(send_team_hero_list{});
  List<std::int64_t> fleet;
  for (const WireJson& captain : newest[10600]["hero_list"]) {
    if (captain["user_rig_id"] != 0 && fleet.size() < 4) fleet.push_back(captain["user_hero_id"]);
  }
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

// The Granite Core is fitted at level 6, with only its first slot open, and the player holds 3 catalysts at 2 a line.
TEST_F(StandinTest, ARerollIsOfOpenLinesOnlyAndChargesEachOnce) {
  constexpr int kGraniteCore = 2;
  ask(send_login{});
  for (const List<int>& chosen : {List<int>{1, 2}, List<int>{1, 1}}) {
    ask(send_baptize_magic{.magic_id = kGraniteCore, .posi_list = chosen});
    EXPECT_EQ(newest[17703]["result"], text::BadRequest);
  }
  EXPECT_THAT(ask(send_baptize_magic{.magic_id = kGraniteCore, .posi_list = {1}}), testing::Contains(17705));
  EXPECT_EQ(newest[17703]["result"], 0);
  EXPECT_EQ(newest[17705]["magic_info"]["new_baptize_list"].size(), 1);
}

// The promotion box lists a ship's bonuses beside the values of its hull; a bonus named like one of those would read
// as the same line twice.
TEST_F(StandinTest, NoShipBonusIsNamedLikeAValueOfTheHull) {
  constexpr int kFirstHullValue = 71000;
  constexpr int kLastHullValue = 71008;
  ask(send_login{});
  ask(send_get_user_rig_list{});
  ASSERT_GE(newest[11500]["rig_list"].size(), 30);
  for (const auto& ship : newest[11500]["rig_list"]) {
    for (const auto& bonus : ship["special_list"]) {
      const int name = bonus["language_id"];
      EXPECT_FALSE(name >= kFirstHullValue && name <= kLastHullValue) << ship["rig_id"] << " has " << name;
    }
  }
}

// A friend invites the player into her room of the second invasion level a while after he looks into the hall, unless
// the settings that he saved keep that level out.
TEST_F(StandinTest, AFriendsInvitationKeepsToThePlayersSettings) {
  ask(send_login{});
  ask(send_get_team_hall_info{});
  auto settings = makeRef(proto_set_team_info{.push_friend = true, .push_guild = true});
  settings->set_fb_list = {makeRef(proto_set_fb_info{.fb_type_id = 21, .fb_hard = 2, .is_push = false})};
  ask(send_set_team_info{.set_team_info = settings});
  std::vector<int> seen;
  for (int second = 0; second < 30; ++second) {
    clock.advance(1);
    const auto now = arrivals();
    seen.insert(seen.end(), now.begin(), now.end());
  }
  EXPECT_EQ(std::ranges::count(seen, recv_room_please::kId), 0);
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

// An account arriving at the next civilization's server from a server other than its own is refused with a text,
// where the stand-in failed; from its own it arrives.
TEST_F(StandinTest, TheNextCivilizationsServerRefusesAnAccountFromAnotherServer) {
  ask(send_login{.server_id = 1001});
  Net::reset();
  Common::serverPort = server.nextGamePort();
  Net::reconnect();
  for (const auto& [serverId, result] : {std::pair(1002, int{text::NotYourCommander}), std::pair(1001, 0)}) {
    ask(send_login{.server_id = serverId});
    EXPECT_EQ(newest[recv_login::kId]["result"], result) << serverId;
    EXPECT_EQ(newest[recv_login::kId]["is_user"], result == 0) << serverId;
  }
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

// A task to raise a building counts the level that the base holds, and does not finish by itself.
TEST_F(StandinTest, ANewPlayersMineTaskCountsTheMinesLevel) {
  server.editPlayer(json(R"({"new_step": 1, "new_step_sortid": 1})"));
  ask(send_login{});
  for (int minute = 0; minute < 3; ++minute) {
    SCOPED_TRACE(minute);
    ask(send_task_navigate_list{});
    const WireJson task = newest[13100]["task_list"][0];
    EXPECT_EQ(task["task_id"], 1001);
    EXPECT_EQ(task["now_num"], 1);
    // The new base's first main task: its metal mine, at level 1, to level 2.
    EXPECT_EQ(task["need_num"], 2);
    EXPECT_FALSE(task.value("is_finish", false));
    clock.advance(60);
    arrivals();
  }
}

}  // namespace
}  // namespace pelundo::standin
