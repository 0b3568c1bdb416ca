/*
 * Tests the window of requests for help within the guild: the full list sets the rows, the counter
 * and the time of the next renewal, and a refresh then changes single rows. The tests deliver both
 * messages themselves and check the rows, the texts and how many questions for the list the window
 * sends. Renewal times are set against Common::userVo->system_time, the game's clock.
 */
#include "guild/league_help_win.h"

#include "app/common.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr std::string_view kList = "LeagueHelpWin/helpListBox/helpGridBox/helpList";

struct LeagueHelpWinTest : ClientTest {
  LeagueHelpWinTest() : ClientTest({registerGuild}) {}

  // The parameters run now before max, unlike the fields of the record. A buildId of 0 marks a
  // request as done, and a refresh that carries it takes the row away.
  static Ref<proto_build_help_info> request(std::int64_t id, int now, int max, int buildId = 2) {
    return makeRef(proto_build_help_info{.short_user_name = makeRef<proto_short_user_name>(),
                                         .max_num = max,
                                         .now_num = now,
                                         .build_id = buildId,
                                         .mission_id = id});
  }

  // Takes every waiting question off the queue, so the next call counts only those sent since.
  int countSent() {
    int count = 0;
    while (takeSent<send_get_build_help_list>()) ++count;
    return count;
  }
};

TEST_F(LeagueHelpWinTest, ARenewalTimeAlreadyPastAsksForTheListOnceASecond) {
  open<LeagueHelpWin>();
  EXPECT_EQ(countSent(), 1);
  const int past = Common::userVo->system_time - 5;
  receive(recv_get_build_help_list{.build_list = {request(1, 0, 3)}, .max_num = 10, .ref_time = past});
  frames(3);
  EXPECT_EQ(countSent(), 0);
  // Every answer that is still past asks again, a second after the last question.
  for (int second = 0; second < 3; ++second) {
    // Just over a second leaves time for one question and not for two; a window that asked at each
    // frame would give a far higher count.
    wait(1.05);
    EXPECT_EQ(countSent(), 1);
    receive(recv_get_build_help_list{.build_list = {request(1, 0, 3)}, .max_num = 10, .ref_time = past});
    frames(3);
    EXPECT_EQ(countSent(), 0);
  }
}

TEST_F(LeagueHelpWinTest, ARefreshChangesOnlyTheRowsShownAndOnlyTheOwnCounter) {
  open<LeagueHelpWin>();
  const int later = Common::userVo->system_time + 600;
  receive(recv_get_build_help_list{
      .build_list = {request(1, 3, 3), request(2, 5, 5)}, .now_num = 2, .max_num = 10, .ref_time = later});
  frames(2);
  // Every request is full: the button shows, but there is nothing to help.
  EXPECT_TRUE(isShown("LeagueHelpWin/helpAllBt"));
  EXPECT_FALSE(at<Button>("LeagueHelpWin/helpAllBt")->enabled());

  // Request 1 is done and its row goes. Request 9 was not in the list and a refresh does not add
  // it, which leaves the row of request 2 alone. User 555 is not the player, so the counter keeps
  // its 2 and does not take the 7.
  receive(recv_ref_build_help_list{
      .build_list = {request(1, 3, 3, 0), request(9, 1, 4)}, .now_num = 7, .max_num = 10, .user_id = 555});
  frames(2);
  EXPECT_EQ(rowsOf<ItemLeagueHelpWinHelpList>(*at(kList)).size(), 1);
  EXPECT_EQ(textAt("LeagueHelpWin/honorBarBox/honorNumLab"), "2/10");

  receive(recv_ref_build_help_list{
      .build_list = {request(2, 5, 5, 0)}, .now_num = 3, .max_num = 10, .user_id = Common::userId});
  frames(2);
  EXPECT_EQ(textAt("LeagueHelpWin/honorBarBox/honorNumLab"), "3/10");
  EXPECT_TRUE(isShown("LeagueHelpWin/noHelpTips"));
  EXPECT_FALSE(isShown("LeagueHelpWin/helpAllBt"));
}

// Requests that the list and its refreshes hold absent are left out: the one request there is shown and then done.
TEST_F(LeagueHelpWinTest, RequestsThatTheListsHoldAbsentAreLeftOut) {
  open<LeagueHelpWin>();
  const int later = Common::userVo->system_time + 600;
  receive(recv_get_build_help_list{.build_list = {nullptr, request(1, 0, 3)}, .max_num = 10, .ref_time = later});
  frames(2);
  EXPECT_EQ(rowsOf<ItemLeagueHelpWinHelpList>(*at(kList)).size(), 1);
  EXPECT_TRUE(at<Button>("LeagueHelpWin/helpAllBt")->enabled());
  receive(recv_ref_build_help_list{.build_list = {nullptr, request(1, 3, 3, 0)}, .max_num = 10});
  frames(2);
  EXPECT_TRUE(isShown("LeagueHelpWin/noHelpTips"));
}

}  // namespace
}  // namespace pelundo
