/*
 * Feeds the guild competition window with event states, tasks, tiers, ranks and end rewards, and
 * checks its tabs, timers, figures and layout. Event times are set relative to the player's
 * system_time, so a test chooses whether the event is still to come or running. The window's
 * opening request is taken first, because a later test checks that a task push makes it ask for
 * the state again. The last test measures the nodes on screen instead of reading their text.
 */
#include "guild/league_competition_win.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/common.h"
#include "app/constants/goods.h"
#include "guild/feature.h"
#include "harness/client_test.h"
#include "protocol/162_guild_competition.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_guild_task_reward_info.h"
#include "protocol/proto_guild_task_user_score_info.h"
#include "ui/button.h"

namespace pelundo {
namespace {

struct LeagueCompetitionWinTest : ClientTest {
  LeagueCompetitionWinTest() : ClientTest({registerGuild}) {}

  void openWindow() {
    open<LeagueCompetitionWin>();
    takeSent<send_get_user_guild_task_list>();
  }

  /// The state of an event that began `sinceStart` seconds ago (a negative value: that starts later).
  void receiveState(int sinceStart, List<Ref<proto_task_info>> tasks = {}, int guildScore = 0) {
    // The event lasts 600 seconds from its start: 5 gives one that began 5 seconds ago and ends in
    // 595, while -30 gives one that starts in 30 seconds and ends in 630.
    const int now = Common::userVo->system_time;
    receive(recv_get_user_guild_task_list{.task_list = std::move(tasks),
                                          .begin_time = now - sinceStart,
                                          .end_time = now - sinceStart + 600,
                                          .next_need_time = 60,
                                          .my_max_score = 600,
                                          .guild_score = guildScore,
                                          .guild_max_score = 10000});
    frames(2);
  }

  bool enabled(std::string_view path) { return at<Button>(path)->enabled(); }

  // Counting takes the messages out of the queue, so a second call counts just those sent since
  // the first.
  int collectsSent() {
    int count = 0;
    while (takeSent<send_receive_guild_task>()) ++count;
    return count;
  }
};

TEST_F(LeagueCompetitionWinTest, TheRankAndRewardTabsOpenAgainOnceTheEventRuns) {
  openWindow();
  receiveState(-30);
  EXPECT_FALSE(enabled("LeagueCompetitionWin/rankBt"));
  EXPECT_FALSE(enabled("LeagueCompetitionWin/rewardBt"));
  receiveState(5);
  EXPECT_TRUE(enabled("LeagueCompetitionWin/rankBt"));
  EXPECT_TRUE(enabled("LeagueCompetitionWin/rewardBt"));
  // The end rewards close the tabs even when their list is empty and the last state was of a
  // running event. The next running state has to open them again.
  receive(recv_get_guild_task_end_goods_list{});
  frames(2);
  EXPECT_FALSE(enabled("LeagueCompetitionWin/rankBt"));
  receiveState(5);
  EXPECT_TRUE(enabled("LeagueCompetitionWin/rewardBt"));
}

// The rewards of an ended event leave out the goods that their list holds absent.
TEST_F(LeagueCompetitionWinTest, TheEndRewardsLeaveOutWhatTheirListHoldsAbsent) {
  openWindow();
  receiveState(5);
  receive(recv_get_guild_task_end_goods_list{
      .goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 1, .num = 300})}});
  frames(2);
  EXPECT_EQ(at("LeagueCompetitionWin/getRewardBox/goodsList")->childCount(), 1);
  EXPECT_TRUE(enabled("LeagueCompetitionWin/getRewardBox/getRewardBt"));
}

// Reward tiers, their goods, ranks and tasks that the lists hold absent are left out.
TEST_F(LeagueCompetitionWinTest, TiersAndRanksLeaveOutWhatTheirListsHoldAbsent) {
  openWindow();
  receiveState(5);
  const auto tier = makeRef(proto_guild_task_reward_info{
      .need_score = 100, .goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 1})}});
  receive(recv_get_guild_task_reward{.reward_list = {nullptr, tier}, .guild_score = 150});
  receive(recv_get_user_score_list{.score_list = {nullptr, makeRef(proto_guild_task_user_score_info{.rank = 1})}});
  frames(2);
  const std::string tiers = "LeagueCompetitionWin/rewardShowBox/rewardShowListGridBox/rewardShowList";
  EXPECT_EQ(at(tiers)->childCount(), 1);
  EXPECT_EQ(at(tiers + "/ItemLeagueCompetitionWinRewardList/goodsList")->childCount(), 1);
  EXPECT_EQ(at("LeagueCompetitionWin/rankListBox/rankListGridBox/rankList")->childCount(), 1);
  // A task list with nothing but an absent entry counts as empty, so the whole box is hidden.
  receiveState(5, {nullptr});
  EXPECT_FALSE(isShown("LeagueCompetitionWin/taskListBox"));
}

TEST_F(LeagueCompetitionWinTest, AnEventThatBeginsThisSecondCountsDownToItsEnd) {
  openWindow();
  // The start equals the present second, the edge between waiting and running, and has to count as
  // running. The time expected below is 598 seconds, so the countdown runs to the end, 600 seconds
  // after the start, and not to the start.
  receiveState(0);
  EXPECT_TRUE(isShown("LeagueCompetitionWin/mainBox"));
  EXPECT_FALSE(isShown("LeagueCompetitionWin/activityEndBox"));
  wait(1.05);
  EXPECT_EQ(textAt("LeagueCompetitionWin/mainBox/infoBox/overTimeLab"), "00:09:58");
}

TEST_F(LeagueCompetitionWinTest, ATakenTaskWithoutTimeIsCollectedOnce) {
  openWindow();
  // Each call makes a new object, so a repeated task reaches the window as separate data with the
  // same task_id, and changing the offered copy below leaves the others alone.
  const auto task = [] {
    return makeRef(proto_task_info{.need_num = 3, .is_accept = true, .task_id = 6203, .last_time = 0});
  };
  receiveState(5, {task()});
  EXPECT_EQ(collectsSent(), 1);
  // The server's push asks for the state again, which still holds the task: nothing more is sent.
  for (int again = 0; again < 3; ++again) {
    // Each round plays the full loop: the push makes the window ask for the state, and the answer
    // again holds the taken task with no time left. Collecting on each such state would send one
    // more message per round.
    receive(recv_ref_user_guild_task_info{.task_info = task()});
    frames(2);
    EXPECT_NE(takeSent<send_get_user_guild_task_list>(), nullptr);
    receiveState(5, {task()});
  }
  // This covers all three rounds at once, as nothing has been counted since the first collect.
  EXPECT_EQ(collectsSent(), 0);
  // Once the task has been offered again, its next time-out is collected as well.
  auto offered = task();
  offered->is_accept = false;
  receiveState(5, {offered});
  receiveState(5, {task()});
  EXPECT_EQ(collectsSent(), 1);
}

// A taken task's honour counts the goods that its list holds beside absent ones.
TEST_F(LeagueCompetitionWinTest, ATakenTasksHonourLeavesOutAbsentGoods) {
  openWindow();
  const auto honour = makeRef(proto_goods_info{.goods_sort_id = GoodsSort::LeagueHonor, .num = 40});
  // A last_time of 100 keeps the task running; with 0 it would be the timed-out case that is
  // collected.
  receiveState(
      5, {makeRef(proto_task_info{
             .need_num = 3, .is_accept = true, .task_id = 6203, .goods_list = {nullptr, honour}, .last_time = 100})});
  EXPECT_EQ(textAt("LeagueCompetitionWin/performTaskBox/honorNumLab"), "+40");
}

TEST_F(LeagueCompetitionWinTest, TheRewardButtonOpensAtTwoThousandOfTheLoweredScore) {
  openWindow();
  // 1999 and 2000 stand on either side of the limit. 12500 lies above the guild_max_score of
  // 10000: the button stays open, and the label checked after the loop shows the score held down
  // to 10,000.
  for (const int score : {999, 1999, 2000, 12500}) {
    receiveState(5, {}, score);
    EXPECT_EQ(enabled("LeagueCompetitionWin/mainBox/leagueIntegralBox/rewardBt"), score >= 2000) << score;
  }
  EXPECT_EQ(textAt("LeagueCompetitionWin/mainBox/leagueIntegralBox/integralNumLab"), "10,000/10,000");
}

// The scores, the tiers, the ranks and a taken task's progress are written with their thousands apart, as the guild
// window's figures are.
TEST_F(LeagueCompetitionWinTest, TheScoresAndTheProgressKeepTheirThousandsApart) {
  openWindow();
  const auto task = makeRef(
      proto_task_info{.now_num = 12'000, .need_num = 50'000, .is_accept = true, .task_id = 6203, .last_time = 100});
  const int now = Common::userVo->system_time;
  // The message is written out here because receiveState leaves my_score unset and fixes
  // my_max_score at 600, too small to need a separator.
  receive(recv_get_user_guild_task_list{.task_list = {task},
                                        .begin_time = now - 5,
                                        .end_time = now + 600,
                                        .next_need_time = 60,
                                        .my_score = 2'340,
                                        .my_max_score = 10'000,
                                        .guild_score = 8'400,
                                        .guild_max_score = 10'000});
  frames(2);
  receive(recv_get_guild_task_reward{.reward_list = {makeRef(proto_guild_task_reward_info{.need_score = 25'000})},
                                     .guild_score = 8'400});
  receive(
      recv_get_user_score_list{.score_list = {makeRef(proto_guild_task_user_score_info{.score = 18'200, .rank = 1})}});
  frames(2);
  const std::pair<std::string_view, std::string_view> figures[] = {
      {"mainBox/infoBox/myIntegralNumLab", "2,340/10,000"},
      {"mainBox/leagueIntegralBox/integralNumLab", "8,400/10,000"},
      {"performTaskBox/taskProgressLab", "12,000/50,000"},
      {"rewardShowBox/rewardShowListGridBox/rewardShowList/ItemLeagueCompetitionWinRewardList/integralNumLab",
       "25,000"},
      {"rankListBox/rankListGridBox/rankList/ItemLeagueCompetitionWinRankList/integralNumLab", "18,200"},
  };
  for (const auto& [path, figure] : figures) EXPECT_EQ(textAt(concat("LeagueCompetitionWin/", path)), figure) << path;
}

// The score panel holds the player's score at its top and the guild's below it, with no empty band between or under
// them: the guild's chest fills what the two leave.
TEST_F(LeagueCompetitionWinTest, TheScorePanelLeavesNoEmptyBand) {
  openWindow();
  receiveState(5, {}, 1850);
  const Handle<Node> panel = at("LeagueCompetitionWin/mainBox");
  std::vector<std::pair<float, float>> spans;
  // The lambda calls itself for each shown child, so it needs a named std::function that it can
  // capture by reference.
  const std::function<void(const Node&)> collect = [&](const Node& node) {
    bool hasShownChild = false;
    for (const Handle<Node>& child : node.children()) {
      if (!child->activeInTree()) continue;
      hasShownChild = true;
      collect(*child);
    }
    // Only nodes without a shown child add a span. A container's box may stretch across a gap
    // between its children and would hide the very band that is looked for.
    if (!hasShownChild) spans.emplace_back(node.screenBox().min.y, node.screenBox().max.y);
  };
  collect(*panel);
  std::ranges::sort(spans);
  // Without a span, the front() below would be undefined, so the test has to stop here.
  ASSERT_FALSE(spans.empty());
  float reached = spans.front().second;
  float widest = 0;
  // The spans are sorted by top edge, and reached holds the lowest bottom so far. With (0,50),
  // (20,40) and (90,120), the second lies inside the first and leaves reached at 50, then the
  // third gives a band of 90 - 50 = 40. Overlaps give negative gaps, which never raise widest
  // above its start of 0.
  for (const auto& [top, bottom] : spans) {
    widest = std::max(widest, top - reached);
    reached = std::max(reached, bottom);
  }
  EXPECT_LT(widest, 80) << "an empty band of " << widest << " px";
  // The loop sees gaps between nodes; the space from the lowest one to the panel's bottom edge is
  // measured here.
  EXPECT_LT(panel->screenBox().max.y - reached, 80);
}

}  // namespace
}  // namespace pelundo
