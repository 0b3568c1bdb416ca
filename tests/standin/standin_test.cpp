#include "standin_fixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "expected_faults.h"
#include "net/net.h"
#include "net/socket.h"
#include "platform/http.h"
#include "protocol/100_login.h"
#include "protocol/103_buildings.h"
#include "protocol/114_mail.h"
#include "protocol/116_repair.h"
#include "protocol/131_hud.h"
#include "protocol/140_interior.h"
#include "protocol/144_activities.h"
#include "protocol/155_formations.h"
#include "protocol/200_main.h"
#include "protocol/250_server_index.h"
#include "protocol/253_server_rooms.h"
#include "protocol/class_info.h"
#include "standin/fixtures.h"
#include "standin/game_link.h"
#include "standin/rules.h"
#include "support/clock.h"
#include "support/fault.h"
#include "support/files.h"
#include "support/strings.h"
#include "texts/results/base.h"
#include "texts/results/general.h"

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

const Rules kRules{buyOnDelivery, lowerPrices};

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

// A build for mainland China is listed China's servers, and every other build the rest: the Chinese build was listed
// the three English servers too, and chose the first of them under its Chinese region.
TEST_F(StandinTest, EachBuildIsListedTheServersOfItsRegion) {
  const struct {
    const char* appKey;
    std::vector<int> servers;
  } cases[] = {{"Pelundo_0", {2001}},
               {"Pelundo_Quick_CL", {2001}},
               {"Pelundo_PC", {1001, 1002, 1003}},
               {"Pelundo_Google_JP", {1001, 1002, 1003}},
               {"", {1001, 1002, 1003}}};
  for (const auto& each : cases) {
    std::vector<int> servers;
    const WireJson login = json(get(concat("/Login/login?sid=a&pwd=x&appid=", each.appKey)).body);
    for (const WireJson& listed : login["service_list"]) {
      servers.push_back(listed["service_id"]);
      EXPECT_EQ(listed["service_port"], server.gamePort()) << each.appKey;
    }
    EXPECT_EQ(servers, each.servers) << each.appKey;
  }
}

TEST_F(StandinTest, TheServerWordsItsOwnTextsInTheLanguageOfTheLogin) {
  const struct {
    const char* language;
    const char* activity;
    const char* mail;
  } cases[] = {{"en", "Log-in week", "The fleet is yours to lead.\\nGood hunting out there."},
               {"fr", "Semaine de connexion", "La flotte est à vos ordres.\\nBonne chasse."},
               {"jp", "ログイン週間", "艦隊の指揮はあなたに任されました。\\n宇宙での健闘を祈ります。"},
               // Chinese keeps the words that the client's catalogs keep whole together by a word joiner, as they do.
               {"cn", "七日登\u2060录", "舰\u2060队由你指\u2060挥。\\n祝你狩猎顺利。"}};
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

TEST_F(StandinTest, AnInteriorTaskThatItDoesNotHoldStartsAndPaysNothing) {
  // A client may name a task that only a wild list showed it; the stand-in's own tasks go on as they were.
  ask(send_login{});
  constexpr std::int8_t kOwn = 4;
  ask(send_get_build_task_list{.task_type = kOwn});
  ASSERT_EQ(newest[14000]["task_list"].size(), 6U);
  EXPECT_THAT(ask(send_build_lib_begion_task{.task_id = 999999}), IsEmpty());
  EXPECT_THAT(ask(send_build_lib_receive_goods{.task_id = -1}), IsEmpty());
  ask(send_get_build_task_list{.task_type = kOwn});
  EXPECT_EQ(newest[14000]["task_list"].size(), 6U);
  EXPECT_THAT(ask(send_build_lib_begion_task{.task_id = 5002}), ElementsAre(14002, 14003));
  EXPECT_EQ(newest[14003]["task_list"][0]["now_num"], 1);
  ask(send_build_lib_receive_goods{.task_id = 5001});
  ask(send_get_build_task_list{.task_type = kOwn});
  EXPECT_EQ(newest[14000]["task_list"].size(), 5U);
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

// The repair dock's bays are those of the base's Repair Dock. A new player's base, whose dock is still to build, has
// none: it repairs none of its damaged ships, asked or by itself, nor adds a bay, where it showed a ship under repair
// beside the dock's "Build".
TEST_F(StandinTest, ARepairDockThatIsNotBuiltRepairsNothing) {
  constexpr int kDock = 6;
  server.editPlayer(json(R"({"new_step": 1, "new_step_sortid": 1, "metal": 900000, "money": 5000})"));
  ask(send_login{});
  ask(send_get_build_list{});
  int level = -1;
  for (const WireJson& building : newest[recv_get_build_list::kId]["build_list"]) {
    if (building["build_id"] == kDock) level = building.value("lv", 0);
  }
  EXPECT_EQ(level, 0);

  const auto underRepair = [&] {
    int count = 0;
    for (const WireJson& ship : newest[recv_get_repair_rig_list::kId]["rig_list"]) {
      count += ship["repair_info"].value("is_repair", false) ? 1 : 0;
    }
    return count;
  };
  ask(send_get_repair_rig_list{});
  const WireJson dock = newest[recv_get_repair_rig_list::kId];
  ASSERT_GT(dock["rig_list"].size(), 1U);
  EXPECT_EQ(dock.value("max_num", 0), 0);
  EXPECT_EQ(underRepair(), 0);

  ask(send_repair_rig{.user_rig_id = dock["rig_list"][0]["user_rig_id"]});
  EXPECT_EQ(underRepair(), 0);
  ask(send_auto_repair{.is_repair = true});
  ask(send_get_repair_rig_list{});
  EXPECT_EQ(underRepair(), 0);
  ask(send_etie_repair_rig_line{.is_money = true});
  EXPECT_EQ(newest[recv_etie_repair_rig_line::kId]["result"], text::DockLevelTooLow);
  ask(send_get_repair_rig_list{});
  EXPECT_EQ(newest[recv_get_repair_rig_list::kId].value("max_num", 0), 0);
}

// A formation or a position that does not exist is answered without a formation, and a place that names no position
// is passed over, where the rules read outside the book.
TEST_F(StandinTest, AShipOfAClassThatNoTableRowDescribesIsAnsweredWithNothing) {
  // A wild record may name a ship class that the tables do not hold; a class they hold is told in full.
  ask(send_login{});
  for (const int wild : {2147483647, 99}) {
    EXPECT_THAT(ask(send_get_all_rig_info{.rig_id = wild}), IsEmpty()) << wild;
  }
  EXPECT_THAT(ask(send_get_all_rig_info{.rig_id = 101}), ElementsAre(20094));
  EXPECT_EQ(newest[20094]["rig_info"]["rig_id"], 101);
  EXPECT_EQ(newest[20094]["rig_info"]["rig_rank"], 1);
}

TEST_F(StandinTest, AFormationThatDoesNotExistIsAnsweredWithoutOne) {
  ask(send_login{});
  ask(send_get_formation_list{});
  const auto place = [](int position, int x) {
    return makeRef(proto_formation_posi_info{.position = position, .x = x});
  };
  EXPECT_THAT(ask(send_edit_formation{.id = 2147483646, .posi_list = {place(0, 5)}}), ElementsAre(15503));
  EXPECT_TRUE(newest[15503]["formation_info"].is_null());
  EXPECT_THAT(ask(send_load_formation{.id = 1, .posi = 9, .mat_id = 811}), ElementsAre(15502));
  EXPECT_TRUE(newest[15502]["formation_info"].is_null());
  ask(send_edit_formation{.id = 1, .posi_list = {place(127, 7), place(1, 40)}});
  EXPECT_EQ(newest[15503]["formation_info"]["posi_list"][1]["x"], 40);
}

}  // namespace
}  // namespace pelundo::standin
