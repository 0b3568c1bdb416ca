/*
 * Puts the client through lost sockets, replies to a reconnection and changes of focus, and checks
 * what it sends and which windows it opens. Each test sets the scene with fake windows and shared
 * records such as Common::userVo, then feeds in server messages with receive and lets time pass
 * with wait. The outcome is read from the fakes, from the shared state and from the ids of sent
 * messages. Taking those ids empties their queue, so a check sees what was sent since the one
 * before it, and moving a check changes its meaning.
 */
#include "app/connection.h"

#include "app/constants/map.h"
#include "app/contracts/base.h"
#include "app/contracts/hud.h"
#include "app/contracts/login.h"
#include "app/contracts/map.h"
#include "app/state/chat.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "engine/main_loop.h"
#include "harness/client_test.h"
#include "harness/fake_features.h"
#include "platform/device.h"
#include "protocol/108_map.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "texts/app/shell.h"
#include "texts/results/general.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ConnectionTest : ClientTest {
  ConnectionTest() { registerFake<WinName::WaitWin, WaitFake>(); }

  // Null while the window is not open, which the tests read as a sign that no reconnection is
  // under way.
  static WaitFake* waitWindow() { return Windows::as<WaitFake>(WinName::WaitWin); }

  // Takes the focus away before giving it back, since waking is the change from one to the other.
  // The client runs between the two events, so it handles the loss before the return.
  void regainFocus() {
    for (const bool focused : {false, true}) {
      loop().send(platform::FocusEvent{focused});
      frames();
    }
  }
  // Empties the queue whatever the id, so messages with other ids are dropped too and can't be
  // checked afterwards.
  int countSent(MessageId id) { return std::ranges::count(takeSentIds(), id); }
};

TEST_F(ConnectionTest, TheClockRunsOnAndSendsAHeartbeatEveryHalfMinute) {
  const auto& hud = openFake<HudFake>(WinName::SysWin);
  Common::userVo->card_ref_time = 5;
  // One second short of the first heartbeat. The card time of 5 has run out by then and must rest
  // at 0, not go below. The 31 seconds that follow reach 60, which brings the heartbeats of 30 and
  // 60.
  wait(29);
  EXPECT_EQ(hud.clock, "Sat 12:00:29");
  EXPECT_EQ(Common::userVo->system_time, kServerTime + 29);
  EXPECT_EQ(Common::userVo->card_ref_time, 0);
  EXPECT_EQ(countSent(20006), 0);
  wait(31);
  EXPECT_EQ(countSent(20006), 2);
}

TEST_F(ConnectionTest, ThePushIdIsReportedUntilTheServerAcceptsIt) {
  ASSERT_TRUE(callFromHost("setPushId", "abc"));
  wait(3);
  EXPECT_EQ(takeSent<send_update_push>()->push_id, "abc");
  // The reply repeats the id but carries a refusal, so the id still counts as unreported and goes
  // out again within 3 seconds. After the reply without a refusal, 6 seconds pass with no report.
  receive(recv_update_push{.result = text::LoggedInElsewhere, .push_id = "abc"});
  wait(3);
  EXPECT_EQ(countSent(20032), 1);
  receive(recv_update_push{.push_id = "abc"});
  wait(6);
  EXPECT_EQ(countSent(20032), 0);
}

TEST_F(ConnectionTest, TheChatLineExpiresAndItsChannelGoesBack) {
  auto& hud = openFake<HudFake>(WinName::SysWin);
  hud.chat = "hello";
  Common::chatChannel = 2;
  // The seconds the line has left: after one it still stands, after two it is cleared and the
  // channel is back at 0.
  Main::Instance->chatTime = 2;
  wait(1);
  EXPECT_EQ(hud.chat, "hello");
  wait(1);
  EXPECT_EQ(hud.chat, "");
  EXPECT_EQ(Common::chatChannel, 0);
}

TEST_F(ConnectionTest, ALostSocketStartsReconnectingOnlyInTheGame) {
  auto& login = openFake(WinName::LoginWin);
  Net::closeSocket();
  wait(4);
  EXPECT_FALSE(waitWindow());

  // Without the login window the client counts as being in the game, so the same loss now opens
  // the wait window.
  login.node().destroy();
  receiveFrame({kConnectionClosed});
  ASSERT_TRUE(waitWindow());
  // Copied before the wait, because the fake goes on counting. The test asks for growth, not for
  // an exact number of attempts.
  const int attempts = waitWindow()->attempts;
  wait(3);
  EXPECT_GT(waitWindow()->attempts, attempts);
}

TEST_F(ConnectionTest, AReconnectionAsksAgainForEverythingInOrder) {
  openFake<HudFake>(WinName::SysWin);
  openFake<CityFake>(WinName::CityWin);
  openFake<WaitFake>(WinName::WaitWin);
  Net::sendNum = 31;
  receive(recv_reconnection{});
  // ElementsAre fixes the order as well as the ids, so a request added, dropped or moved fails
  // here.
  EXPECT_THAT(takeSentIds(), ElementsAre(20006, 20014, 20020, 13100, 20086, 13106, 13110, 10302, 10308));
  EXPECT_FALSE(waitWindow());
}

TEST_F(ConnectionTest, AReconnectionReloadsTheMapOrLeavesItForTheTutorial) {
  // At step 0 the map is loaded again: its list is emptied and 20007 goes out once. At step 3 the
  // scene is the city, the list keeps its entry and 20007 is not sent.
  for (const auto& [step, scene] : {std::pair{0, "Map"}, std::pair{3, "City"}}) {
    openFake<MapFake>(WinName::Map);
    Common::userVo->new_step = step;
    Common::mapDataVo = makeRef(recv_map_ui_get_city_list{.map_list = {makeRef<proto_map_info>()}});
    receive(recv_reconnection{});
    EXPECT_FALSE(Windows::isOpen(WinName::Map));
    EXPECT_EQ(Common::ReadyLoadScene, scene);
    EXPECT_EQ(Common::mapDataVo->map_list.empty(), step == 0);
    EXPECT_EQ(countSent(20007), step == 0);
  }
}

TEST_F(ConnectionTest, OnlyAServerInMaintenanceIsToldAfterAReconnection) {
  for (const char* reply : {R"({"state": 1})", "[4]", "<html>", R"({"state": "4"})"}) {
    // Looks at the effect of the reply before, so the first three replies must ask nothing:
    // another state, JSON that is no object, and no JSON at all. The last reply, with its state
    // written as a string, is checked after the loop.
    EXPECT_EQ(question(), "") << "before " << reply;
    answerWeb("getserverinfo", reply);
    receive(recv_reconnection{});
    frames(3);
  }
  EXPECT_THAT(question(), HasSubstr(Inter(text::ServerInMaintenance)));
}

// A refusal is told by its tip; with the HUD the dialog follows, in the words of a taken account or else of a lost one.
TEST_F(ConnectionTest, ARefusalShowsItsTipAndWithTheHudAsksToLogInAgain) {
  receive(recv_reconnection{.result = text::LoggedInElsewhere});
  EXPECT_EQ(tip(), Inter(text::LoggedInElsewhere));
  EXPECT_EQ(question(), "");
  // Outlasts the tip, so that the next one read is not left over from this refusal.
  wait(5);

  openFake<HudFake>(WinName::SysWin);
  for (const int result : {text::LoggedInElsewhere, text::ServerInMaintenance}) {
    receive(recv_reconnection{.result = result});
    EXPECT_EQ(tip(), Inter(result));
    EXPECT_THAT(question(), HasSubstr(Inter(result == text::LoggedInElsewhere ? result : text::ConnectionLost)));
    at("ConfirmWin/cancelBt")->click();
    wait(5);
  }
}

TEST_F(ConnectionTest, ARefusedReconnectionLeadsToTheLoginWithoutAnotherAttempt) {
  openFake<HudFake>(WinName::SysWin);
  const auto& cover = openFake<WaitFake>(WinName::WaitWin);
  receive(recv_reconnection{.result = text::ServerInMaintenance});
  EXPECT_THAT(question(), HasSubstr(Inter(text::ConnectionLost)));
  // A second refusal while the dialog is open must put its own words there, in place of those of
  // the lost connection.
  receive(recv_reconnection{.result = text::LoggedInElsewhere});
  EXPECT_THAT(question(), HasSubstr(Inter(text::LoggedInElsewhere)));
  EXPECT_TRUE(cover.isCancelled);

  at("ConfirmWin/confirmBt")->click();
  wait(3);
  EXPECT_EQ(Common::ReadyLoadScene, "Main");
  EXPECT_FALSE(Net::isConnected());
  // The cover stays open through these three seconds, time enough for a further attempt after a
  // lost socket, so 0 shows that the refusal ended them.
  EXPECT_EQ(cover.attempts, 0);
}

TEST_F(ConnectionTest, APhoneThatWakesTestsItsSocket) {
  regainFocus();
  EXPECT_THAT(takeSentIds(), IsEmpty()) << "a desktop does not sleep";

  platform::device().kind = platform::DeviceKind::Android;
  regainFocus();
  receive(recv_heart_beat{.system_time = kServerTime});
  // Long enough for an unanswered wake to close the socket, as the end of the test shows. Here the
  // reply has come, so the socket lives on.
  wait(3.1);
  Common::isPaying = true;
  regainFocus();
  wait(3.1);
  // Counts both wakes, the answered one and the one during a payment, which had no reply and still
  // kept its socket. About six seconds have passed, too few for the half-minute heartbeat to add
  // to the count.
  EXPECT_EQ(countSent(20006), 2);
  EXPECT_TRUE(Net::isConnected());

  Common::isPaying = false;
  regainFocus();
  wait(3.1);
  EXPECT_FALSE(Net::isConnected());
  EXPECT_TRUE(waitWindow());
}

TEST_F(ConnectionTest, APhoneThatWakesOnTheMapAsksForWhatMoves) {
  platform::device().kind = platform::DeviceKind::Ios;
  openFake<MapFake>(WinName::Map);
  const auto object = [](int id, int sort, int secondsLeft, bool isUpdate) {
    const auto record = makeRef<proto_map_info>();
    record->id = id;
    record->sort_id = sort;
    record->last_end_time = kServerTime + secondsLeft;
    record->is_update = isUpdate;
    return record;
  };
  Common::mapDataVo = makeRef<recv_map_ui_get_city_list>();
  // Object 1, an army team, goes into the list of missions. Object 2 is marked for update and
  // object 3 has 9 seconds left, so both go into the list of map goods. Object 4 ends at the
  // present server time and is not marked, so it is not asked for.
  Common::mapDataVo->map_list = {object(1, MapItemSort::ArmyTeam, 9, false), object(2, MapItemSort::StandArmy, 9, true),
                                 object(3, MapItemSort::Metal, 9, false), object(4, MapItemSort::Metal, 0, false)};
  regainFocus();
  const auto request = takeSent<send_ref_team_info>();
  EXPECT_THAT(request->mission_id_list.items(), ElementsAre(1));
  EXPECT_THAT(request->map_goods_id_list.items(), ElementsAre(2, 3));
}

}  // namespace
}  // namespace pelundo
