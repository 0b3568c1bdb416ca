/*
 * Plays the server and the player against the quest windows: the task window with its daily, main,
 * policy and captain tabs, the captain assessment and the history. A test opens a window, hands it
 * replies through receive, taps nodes by their path, then checks what is shown and which requests
 * went out. Replies are built by small makers whose default is a plain, valid record, so a test
 * spells out just what it is about. Requests sent while opening are taken away first where a test
 * looks at later ones. Many lists carry null entries on purpose, to show that the windows pass
 * over them.
 */
#include <gtest/gtest.h>

#include "app/names/hud.h"
#include "app/state/build.h"
#include "harness/fake_features.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "protocol/105_tasks.h"
#include "protocol/169_history.h"
#include "protocol/179_day_tasks.h"
#include "protocol/191_policy.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_policy_info.h"
#include "protocol/proto_task_active_info.h"
#include "protocol/proto_task_day_type_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_world_task_info.h"
#include "quests/feature.h"
#include "quests/story/history_win.h"
#include "quests/tasks/captain_assessment_win.h"
#include "quests/tasks/task_win.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// Put into a reply's result to play a claim turned down. Replies that leave result at its default,
// or set it to 0, play a claim that was granted.
constexpr int kRefused = 3600;

// Progress follows the finish flag, 5 of 5 or 1 of 5, so the two agree. Finished and received are
// separate: a task that is finished but not received is one whose reward can still be claimed. The
// points go into active_num, which the daily chests count.
Ref<proto_task_info> task(int id, int type, bool isFinish, bool isReceive, int points = 0) {
  return makeRef(proto_task_info{.now_num = isFinish ? 5 : 1,
                                 .need_num = 5,
                                 .is_finish = isFinish,
                                 .task_id = id,
                                 .task_sort_id = 13,
                                 .task_type_id = static_cast<int8_t>(type),
                                 .is_receive = isReceive,
                                 .active_num = points});
}

// The ship is the day's goods entry. A shipId of 0 gives an empty goods list, which is how a test
// makes a day without a ship.
Ref<proto_task_day_type_info> day(int number, int shipId, List<Ref<proto_task_info>> tasks) {
  List<Ref<proto_goods_info>> goods;
  if (shipId > 0) goods.push_back(makeRef(proto_goods_info{.goods_id = shipId, .goods_sort_id = 11, .num = 1}));
  return makeRef(proto_task_day_type_info{.day_num = number, .goods_list = goods, .task_list = tasks});
}

struct TaskWinTest : HelperTest {
  void SetUp() override {
    // The quests are registered before the base set-up runs, so whatever that starts already finds
    // them. The fixtures derived from this one rely on the same order.
    registerQuests();
    HelperTest::SetUp();
  }

  // Brings the window to its daily tab with this list drawn. The requests sent on the way are
  // dropped at the end, so a later takeSent finds what the test's own taps caused.
  TaskWin& openDaily(List<Ref<proto_task_info>> tasks, List<Ref<proto_task_active_info>> chests) {
    auto& window = open<TaskWin>();
    tap("TaskWin/AnchorTop/typeBox/typeList/dailyTaskBt");
    receive(recv_task_list{.task_list = tasks, .task_active_list = chests});
    takeSentIds();
    return window;
  }

  // A chest is known by the points it needs; a claim sends that number back rather than the
  // chest's place.
  static Ref<proto_task_active_info> chest(int need) { return makeRef(proto_task_active_info{.need_active = need}); }
  static std::string dailyPath(std::string_view part) {
    return concat("TaskWin/AnchorTop/dailyTaskBox/rewardBox/", part);
  }
};

TEST_F(TaskWinTest, DailyPointsAreThoseOfTheClaimedTasksHoweverOftenOneIsPushed) {
  auto& window = openDaily({task(1, 2, true, true, 20), task(2, 2, true, true, 30), task(3, 2, true, false, 30)},
                           {chest(40), chest(80), chest(120)});
  // 20 + 30 = 50. The third task is finished but not received, so its 30 points do not count yet,
  // and 50 reaches the chest at 40 but not the one at 80.
  EXPECT_EQ(window.allActiveNum, 50);
  EXPECT_TRUE(at<Button>(dailyPath("dailyGoodsBt1"))->enabled());
  EXPECT_FALSE(at<Button>(dailyPath("dailyGoodsBt2"))->enabled());

  const recv_ref_task claimed{.task_list = {task(3, 2, true, true, 30)}};
  receive(claimed);
  // Task 3 replaces its earlier entry, now received: 50 + 30 = 80. That equals the second chest's
  // need, and equal is enough to open it.
  EXPECT_EQ(window.allActiveNum, 80);
  EXPECT_TRUE(at<Button>(dailyPath("dailyGoodsBt2"))->enabled());
  // The same push twice more must change nothing. Adding the points at each push would give 110
  // and then 140, which would wrongly open the chest at 120.
  receive(claimed);
  receive(claimed);
  EXPECT_EQ(window.allActiveNum, 80);
  EXPECT_FALSE(at<Button>(dailyPath("dailyGoodsBt3"))->enabled());
}

TEST_F(TaskWinTest, WithoutAMainTaskTheMainBoxSaysSoAndOffersNoButton) {
  // No task list is received here, so the main box has to draw itself without a task to read from.
  open<TaskWin>();
  EXPECT_EQ(textAt("TaskWin/AnchorTop/mainTaskBox/mainBox/taskDesLab"), "There are no tasks left.");
  EXPECT_FALSE(isShown("TaskWin/AnchorTop/mainTaskBox/mainBox/goBt"));
  EXPECT_FALSE(isShown("TaskWin/AnchorTop/mainTaskBox/mainBox/rewardBt"));
  EXPECT_FALSE(isShown("TaskWin/AnchorTop/mainTaskBox/mainBox/progressBox"));
}

TEST_F(TaskWinTest, AChestThatTheServerNeverListedStaysClosed) {
  auto& window = openDaily({task(1, 2, true, true, 20)}, {chest(10)});
  // Task 2 was not in the first list; the push adds it, which brings the points to 20 + 30 = 50.
  // Points alone must not open places two and three, which have no chest entry behind them.
  receive(recv_ref_task{.task_list = {task(2, 2, true, true, 30)}});
  EXPECT_TRUE(window.isAllow[0]);
  EXPECT_FALSE(window.isAllow[1]);
  EXPECT_FALSE(window.isAllow[2]);
  EXPECT_FALSE(at<Button>(dailyPath("dailyGoodsBt3"))->enabled());
  tap(dailyPath("dailyGoodsBt1"));
  EXPECT_EQ(takeSent<send_receive_active>()->active_num, 10);
}

// Tasks, their rewards, chests and their goods that the lists hold absent are left out, and the points count the
// tasks that are there; each chest that is there keeps the place of its entry, and the one absent stays closed.
TEST_F(TaskWinTest, ATaskListLeavesOutWhatItHoldsAbsent) {
  const auto gems = makeRef(proto_task_active_info{
      .need_active = 10, .goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 6, .num = 15})}});
  // Chest entries count from 0 and the buttons from 1: the null entry keeps dailyGoodsBt1, gems
  // take dailyGoodsBt2 and the chest of 40 takes dailyGoodsBt3. Closing the gap would move each
  // chest to the wrong button.
  auto& window = openDaily({nullptr, task(1, 2, true, true, 20), nullptr, task(2, 2, true, false, 30)},
                           {nullptr, gems, chest(40)});
  EXPECT_EQ(window.allActiveNum, 20);
  EXPECT_EQ(window.needActiveNumArr[1], 10);
  EXPECT_EQ(window.needActiveNumArr[2], 40);
  EXPECT_FALSE(at<Button>(dailyPath("dailyGoodsBt1"))->enabled());
  EXPECT_TRUE(at<Button>(dailyPath("dailyGoodsBt2"))->enabled());
  EXPECT_EQ(textAt(dailyPath("dailyGoodsBt2/needNum")), "10");
  EXPECT_EQ(textAt(dailyPath("dailyGoodsBt2/goodsNum")), "x15");
  EXPECT_EQ(textAt(dailyPath("dailyGoodsBt3/needNum")), "40");
  EXPECT_EQ(textAt(dailyPath("dailyGoodsBt3/goodsNum")), "x1");
  EXPECT_FALSE(at<Button>(dailyPath("dailyGoodsBt3"))->enabled());

  // Receiving task 2 lifts the points from 20 to 50, past the need of 40. The first button still
  // has no chest, so it stays closed whatever the points are.
  receive(recv_ref_task{.task_list = {nullptr, task(2, 2, true, true, 30)}});
  EXPECT_EQ(window.allActiveNum, 50);
  EXPECT_FALSE(at<Button>(dailyPath("dailyGoodsBt1"))->enabled());
  EXPECT_TRUE(at<Button>(dailyPath("dailyGoodsBt3"))->enabled());
  tap(dailyPath("dailyGoodsBt3"));
  EXPECT_EQ(takeSent<send_receive_active>()->active_num, 40);

  // Edited before it is received. Its goods have a null on both sides, so the row must find the
  // one entry in the middle and show its 25.
  const auto rewarded = task(7, TaskType::Achieve, false, false);
  rewarded->rank = 2;
  rewarded->goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 6, .num = 25}), nullptr};
  tap("TaskWin/AnchorTop/typeBox/typeList/mainTaskBt");
  receive(recv_task_list{.task_list = {rewarded}});
  EXPECT_EQ(textAt("TaskWin/AnchorTop/mainTaskBox/achieveBox/achieveTaskBox/achieveTaskGridBox/achieveTaskList/"
                   "ItemTaskWinAchieveTaskList/goodsBox/goodsNum"),
            "x25");
}

TEST_F(TaskWinTest, APolicyKindWithoutAStageShowsItDoneAndAsksNothing) {
  open<TaskWin>();
  tap("TaskWin/AnchorTop/typeBox/typeList/policyTaskBt");
  // One stage of kind 1 with its single task finished and received, which is what makes the reward
  // button appear. No other kind gets an entry.
  const auto stage = makeRef(proto_policy_info{.type = 1, .stage_num = 4, .task_list = {task(9, 16, true, true)}});
  receive(recv_get_policy_task_list{.policy_list = {stage}});
  EXPECT_TRUE(isShown("TaskWin/AnchorTop/policyTaskBox/rewardBox/AnchorRight/rewardBt"));
  takeSentIds();

  // The second kind has no stage in the reply. The reward button drawn for kind 1 must go, as it
  // would otherwise claim for a stage that is not there.
  tap("TaskWin/AnchorTop/policyTaskBox/typeBox/typeList/typeBt2");
  EXPECT_TRUE(isShown("TaskWin/AnchorTop/policyTaskBox/finishBox"));
  EXPECT_FALSE(isShown("TaskWin/AnchorTop/policyTaskBox/rewardBox/AnchorRight/rewardBt"));
  EXPECT_FALSE(isShown("TaskWin/AnchorTop/policyTaskBox/policyBox"));
  (*TaskWin::Instance).refreshData();
  // Neither choosing the kind nor the refresh may send a claim by itself.
  EXPECT_FALSE(takeSent<send_receive_policy>());
}

// A stage's tasks and rewards that the lists hold absent are left out, in the list and in a claim's answer.
TEST_F(TaskWinTest, PolicyStagesLeaveOutWhatTheirListsHoldAbsent) {
  open<TaskWin>();
  tap("TaskWin/AnchorTop/typeBox/typeList/policyTaskBt");
  // Three task entries and two goods entries, each list with a null in front, so a full drawing
  // has two rows and one reward.
  const auto stage = [](int stageNum) {
    return makeRef(proto_policy_info{.type = 1,
                                     .stage_num = stageNum,
                                     .task_list = {nullptr, task(9, 16, true, false), task(10, 16, false, false)},
                                     .goods_list = {nullptr, makeRef(proto_goods_info{.goods_sort_id = 6, .num = 5})}});
  };
  const auto rows = [&] {
    return at("TaskWin/AnchorTop/policyTaskBox/policyBox/policyTaskListBox/"
              "policyTaskListGridBox/policyTaskList")
        ->childCount();
  };
  const auto goods = [&] { return at("TaskWin/AnchorTop/policyTaskBox/rewardBox/AnchorLeft/goodsList")->childCount(); };
  receive(recv_get_policy_task_list{.policy_list = {nullptr, stage(4)}});
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(goods(), 1);

  // The answer to a claim brings the next stage in the same reply. The counts stay at 2 and 1
  // because the new stage replaces the old one; appending would give 4 and 2.
  receive(recv_receive_policy{.result = 0, .policy_info = stage(5)});
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(goods(), 1);
}

// Shares one week among the captain tests: day 1 fully received, day 2 with a finished task to
// claim, day 3 without a ship, day 4 unfinished, and a day 9 outside the week. Day 9 stands before
// day 4, so a window that stopped at it would lose day 4.
struct CaptainDaysTest : TaskWinTest {
  // maxDay is the last day open. With 2, day 2 is chosen and day 4 shows its lock.
  void openAssessment(int maxDay) {
    open<CaptainAssessmentWin>();
    receive(recv_get_task_day_type_list{
        .task_day_type_list = {day(1, 101, {task(11, 10, true, true)}), day(2, 201, {task(21, 10, true, false)}),
                               day(3, 0, {task(31, 10, false, false)}), day(9, 301, {task(91, 10, true, false)}),
                               day(4, 401, {task(41, 10, false, false)})},
        .max_day_num = maxDay});
    takeSentIds();
  }

  // The path names a row by its kind and not its number. That suffices because day 2, the chosen
  // one, has a single task.
  static std::string rowPart(std::string_view part) {
    return concat(
        "CaptainAssessmentWin/AnchorCenter/taskBox/taskListBox/taskListGridBox/taskList/"
        "ItemCaptainAssessmentWinTaskList/AnchorRight/",
        part);
  }
  static std::string dayPart(int dayNum, std::string_view part) {
    return concat("CaptainAssessmentWin/AnchorCenter/typeList/typeBt", dayNum, "/", part);
  }
};

TEST_F(CaptainDaysTest, DaysWithoutAShipOrOutsideTheWeekAreLeftOut) {
  openAssessment(2);
  EXPECT_TRUE(isShown("CaptainAssessmentWin/AnchorCenter/typeList/typeBt1"));
  EXPECT_FALSE(isShown("CaptainAssessmentWin/AnchorCenter/typeList/typeBt3"));
  EXPECT_TRUE(isShown("CaptainAssessmentWin/AnchorCenter/typeList/typeBt4"));
  // Day 4 lies past the open days but has a ship, so it is shown locked rather than left out as
  // day 3 is.
  EXPECT_TRUE(isShown(dayPart(4, "lockImg")));
  EXPECT_TRUE(isShown(dayPart(2, "chooseImg")));
}

// Days, goods and tasks that the lists hold absent are left out: the day keeps its ship and its one task.
TEST_F(CaptainDaysTest, WhatTheListsHoldAbsentIsLeftOut) {
  const auto shown = day(2, 201, {nullptr, task(21, 10, true, false)});
  // The ship now stands second in the goods list, so reading the first entry blindly would find
  // null.
  shown->goods_list.insert(0, nullptr);
  shown->task_list.back()->goods_list = {nullptr};
  open<CaptainAssessmentWin>();
  receive(recv_get_task_day_type_list{.task_day_type_list = {nullptr, shown}, .max_day_num = 2});
  EXPECT_TRUE(isShown(dayPart(2, "chooseImg")));
  EXPECT_EQ(at("CaptainAssessmentWin/AnchorCenter/taskBox/taskListBox/taskListGridBox/taskList")->childCount(), 1);
  EXPECT_TRUE(isShown(rowPart("rewardBt")));
}

TEST_F(CaptainDaysTest, ARefusedTaskClaimOffersTheClaimAgain) {
  openAssessment(2);
  tap(rowPart("rewardBt"));
  EXPECT_EQ(takeSent<send_receive_task_day>()->task_id, 21);
  // The button goes as soon as the claim is sent, before the answer; the refusal below therefore
  // has to bring it back.
  EXPECT_FALSE(isShown(rowPart("rewardBt")));
  receive(recv_receive_task_day{.task_id = 21, .day_num = 2, .result = kRefused});
  EXPECT_TRUE(isShown(rowPart("rewardBt")));
  EXPECT_FALSE(isShown(rowPart("receivedTips")));
  // The day's own reward needs its task received, and the refused claim leaves task 21 unreceived.
  EXPECT_FALSE(at<Button>("CaptainAssessmentWin/AnchorCenter/rigInfoBox/getBt")->enabled());
  EXPECT_NE(takeTip(), "");
}

TEST_F(CaptainDaysTest, ARefusedDayClaimTakesItsMarkAwayAndOpensNoRating) {
  Common::PlatCode = 5888;
  // Starts at 0, so the 0 read at the end shows that the refusal did not record a rating as
  // offered.
  platform::preferences().setInt("IsHadEvalute", 0);
  openAssessment(2);
  // Accepted, as result keeps its default. Task 21 is the day's one task, so this is what enables
  // the day's button.
  receive(recv_receive_task_day{.task_id = 21, .day_num = 2});
  EXPECT_TRUE(at<Button>("CaptainAssessmentWin/AnchorCenter/rigInfoBox/getBt")->enabled());
  tap("CaptainAssessmentWin/AnchorCenter/rigInfoBox/getBt");
  EXPECT_EQ(takeSent<send_receive_task_day_type>()->day_num, 2);
  // The mark is set on sending, ahead of the answer, which is why a refusal must take it away
  // again.
  EXPECT_TRUE(isShown(dayPart(2, "getImg")));
  receive(recv_receive_task_day_type{.day_num = 2, .max_day_num = 2, .result = kRefused});
  EXPECT_FALSE(isShown(dayPart(2, "getImg")));
  EXPECT_FALSE(Windows::isOpen("EvaluateWin"));
  EXPECT_EQ(platform::preferences().getInt("IsHadEvalute"), 0);
}

TEST_F(CaptainDaysTest, OnlyAStoreBuildOffersTheRatingAndOnlyOnce) {
  registerFake<WinName::EvaluateWin>();
  struct Case {
    int platCode;
    bool isOffered;
  };
  for (const Case each : {Case{1880, false}, Case{5889, true}}) {
    Common::PlatCode = each.platCode;
    // The flag outlives a window, so each case sets it back; a 1 left over would keep the offer
    // from coming.
    platform::preferences().setInt("IsHadEvalute", 0);
    openAssessment(2);
    receive(recv_receive_task_day{.task_id = 21, .day_num = 2});
    tap("CaptainAssessmentWin/AnchorCenter/rigInfoBox/getBt");
    receive(recv_receive_task_day_type{.day_num = 2, .max_day_num = 3});
    frames(2);
    EXPECT_EQ(Windows::isOpen(WinName::EvaluateWin), each.isOffered) << each.platCode;
    EXPECT_EQ(platform::preferences().getInt("IsHadEvalute"), each.isOffered ? 1 : 0) << each.platCode;
    EXPECT_FALSE(isShown(dayPart(3, "lockImg"))) << each.platCode;
    // Starts the next case from a fresh login, without the window and days of this one.
    logIn();
  }
  // The task window's captain tab offers it on the App Store's builds too, and never a second time.
  Common::PlatCode = 1880;
  platform::preferences().setInt("IsHadEvalute", 0);
  open<TaskWin>();
  tap("TaskWin/AnchorTop/typeBox/typeList/captainTaskBt");
  receive(
      recv_get_task_day_type_list{.task_day_type_list = {day(1, 101, {task(11, 10, true, true)})}, .max_day_num = 1});
  tap("TaskWin/AnchorTop/captainTaskBox/rigInfoBox/getBt");
  receive(recv_receive_task_day_type{.day_num = 1, .max_day_num = 2});
  frames(2);
  EXPECT_TRUE(Windows::isOpen(WinName::EvaluateWin));
  EXPECT_EQ(platform::preferences().getInt("IsHadEvalute"), 1);
}

struct HistoryWinTest : TaskWinTest {
  // One number serves as chapter and story id, so a claim's history_story_id tells which chapter
  // it was for. The fields are narrow, so keep the numbers small.
  static Ref<proto_world_task_info> chapter(int number, bool isReceive, List<Ref<proto_task_info>> tasks) {
    return makeRef(proto_world_task_info{.task_list = tasks,
                                         .is_receive = isReceive,
                                         .chapter = static_cast<int8_t>(number),
                                         .history_story_id = static_cast<int16_t>(number)});
  }
};

// A chapter task's progress is written with its thousands apart, as its goal is.
TEST_F(HistoryWinTest, AChapterTasksProgressKeepsItsThousandsApart) {
  open<HistoryWin>();
  takeSentIds();
  auto power = task(1, 17, true, false);
  // Progress past the goal is shown as it is, not cut down to 40,000.
  power->now_num = 131'200;
  power->need_num = 40'000;
  receive(recv_get_world_task_list{.world_task_list = {chapter(1, false, {power})}});
  EXPECT_EQ(textAt("HistoryWin/taskBox/taskLab1/numLab"), "131,200/40,000");
}

TEST_F(HistoryWinTest, AClaimAsksAgainAndARefusalOffersItAgain) {
  open<HistoryWin>();
  takeSentIds();
  receive(recv_get_world_task_list{
      .world_task_list = {chapter(1, false, {task(1, 17, true, false)}), chapter(2, false, {})}});
  // The chapter has one task, so the second line has nothing to show.
  EXPECT_FALSE(isShown("HistoryWin/taskBox/taskLab2"));
  tap("HistoryWin/taskBox/getBt");
  EXPECT_EQ(takeSent<send_receive_world_task>()->history_story_id, 1);
  EXPECT_FALSE(at<Button>("HistoryWin/taskBox/getBt")->enabled());

  // A refusal enables the button again from what the window already holds and does not ask for the
  // list anew; an accepted claim does ask, since the next chapter comes from that list.
  receive(recv_receive_world_task{.result = kRefused});
  EXPECT_TRUE(at<Button>("HistoryWin/taskBox/getBt")->enabled());
  EXPECT_FALSE(takeSent<send_get_world_task_list>());

  tap("HistoryWin/taskBox/getBt");
  receive(recv_receive_world_task{});
  EXPECT_TRUE(takeSent<send_get_world_task_list>());
  // The next chapter has no task: both lines hide, and nothing is read of a first task.
  receive(recv_get_world_task_list{
      .world_task_list = {chapter(1, true, {task(1, 17, true, true)}), chapter(2, false, {})}});
  EXPECT_FALSE(isShown("HistoryWin/taskBox/taskLab1"));
  EXPECT_FALSE(isShown("HistoryWin/taskBox/taskLab2"));
  EXPECT_FALSE(isShown("HistoryWin/taskBox/taskLab1/helpBt"));
}

// A long task name, as Portuguese gives, takes a second line above its bar, whole and at its full size.
TEST_F(HistoryWinTest, ALongTaskNameTakesASecondLineWhole) {
  open<HistoryWin>();
  receive(recv_get_world_task_list{.world_task_list = {chapter(1, false, {task(1, 17, true, false)})}});
  Label& name = *at<Label>("HistoryWin/taskBox/taskLab1");
  // The text is set on the label directly, and one frame then lets it be laid out before its lines
  // are measured.
  name.setText("Derrotar piratas: Matilha de Chacais x5");
  frames(1);
  EXPECT_FALSE(name.shaped().cut);
  EXPECT_EQ(name.shaped().lines.size(), 2U);
  // Equal sizes show that the name was wrapped and not shrunk to fit. The check below uses screen
  // boxes, where y grows downwards: the name's lower edge must not pass the bar's upper edge.
  EXPECT_EQ(name.shaped().fontSize, name.style().size);
  EXPECT_LE(name.node().screenBox().max.y, at("HistoryWin/taskBox/taskLab1/barImg")->screenBox().min.y);
}

// Chapters and tasks that the list holds absent are left out: the one chapter there is finished and may be claimed.
TEST_F(HistoryWinTest, WhatTheListHoldsAbsentIsLeftOut) {
  open<HistoryWin>();
  receive(
      recv_get_world_task_list{.world_task_list = {nullptr, chapter(1, false, {nullptr, task(1, 17, true, false)})}});
  // Chapter and task each stand behind a null, yet the task fills the first line and its finished
  // state enables the claim.
  EXPECT_TRUE(at<Button>("HistoryWin/taskBox/getBt")->enabled());
  EXPECT_TRUE(isShown("HistoryWin/taskBox/taskLab1"));
  EXPECT_FALSE(isShown("HistoryWin/taskBox/taskLab2"));
}

}  // namespace
}  // namespace pelundo
