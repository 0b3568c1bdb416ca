/*
 * Drives the talk window by taps, waiting and server replies, and checks when it asks for a line,
 * what it shows and how a talk ends. A story starts from the step and sort put in Common before
 * the window opens, while a single line from tipTalkWin() sends no request. asked() empties the
 * queue as it counts, so a count covers just the requests sent since the one before.
 */
#include <gtest/gtest.h>

#include "app/state/player.h"
#include "app/tips.h"
#include "harness/fake_features.h"
#include "protocol/143_talk.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "quests/feature.h"
#include "quests/story/talk_win.h"
#include "texts/map/ring.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

constexpr char kPortrait[] = "TalkWin/AnchorBottomLeft/talkNpc";
constexpr char kLine[] = "TalkWin/AnchorBottomRight/talkInfo";
constexpr char kCatcher[] = "TalkWin/AnchorCenter/clickBox";

struct TalkWinTest : HelperTest {
  void SetUp() override {
    registerQuests();
    HelperTest::SetUp();
  }

  void startStory(int sortId) {
    Common::talkStep = 1;
    Common::talkStepSortId = sortId;
    openWindow(WinName::TalkWin);
    wait(0.5);
  }

  int asked() {
    int count = 0;
    while (takeSent<send_story_lib_now_new_guide>()) ++count;
    return count;
  }

  std::string portrait() { return at<Sprite>(kPortrait)->spriteName(); }
};

TEST_F(TalkWinTest, ALineIsAskedForOnceHoweverOftenThePlayerTaps) {
  startStory(1);
  EXPECT_EQ(asked(), 1);
  tap(kCatcher);
  tap(kCatcher);
  EXPECT_EQ(asked(), 0);
  EXPECT_TRUE(opened<TalkWin>());
}

TEST_F(TalkWinTest, ALineThatNeverComesMayBeAskedForAgain) {
  startStory(1);
  EXPECT_EQ(asked(), 1);
  // With the half second in startStory() about five seconds have now passed. A tap is still
  // ignored here, but one a second later asks again.
  wait(4.5);
  tap(kCatcher);
  EXPECT_EQ(asked(), 0);
  wait(1);
  tap(kCatcher);
  EXPECT_EQ(asked(), 1);

  // After a reconnect the line asked for before the drop will not come either.
  opened<TalkWin>()->reconnected();
  tap(kCatcher);
  EXPECT_EQ(asked(), 1);
}

TEST_F(TalkWinTest, AStoryPlaysLineByLineAndEndsAtItsTask) {
  startStory(1);
  asked();
  // The line shown is the one whose successor the server names.
  receive(recv_story_lib_now_new_guide{.next_step = 3, .step_sort = 1});
  EXPECT_EQ(portrait(), "npc1");
  EXPECT_THAT(textAt(kLine), testing::HasSubstr("Jackals took our ore"));
  EXPECT_EQ(Common::talkStep, 3);

  // A line moves on by itself seven seconds after it came.
  wait(6.5);
  EXPECT_EQ(asked(), 0);
  wait(1);
  EXPECT_EQ(asked(), 1);

  // A next_step of 0 marks the last line, and task_id names the task that the closing talk leads
  // to.
  receive(recv_story_lib_now_new_guide{.next_step = 0, .step_sort = 1, .task_id = 1006});
  EXPECT_THAT(textAt(kLine), testing::HasSubstr("Observatory"));
  // The guide step is set before the tap, because that tap ends the talk and opens the guide
  // window.
  Common::userVo->new_step = 2;
  Common::userVo->new_step_sortid = 1;
  tap(kCatcher);
  wait(0.5);
  EXPECT_FALSE(opened<TalkWin>());
  EXPECT_EQ(takeSent<send_get_goods_x_y>()->task_id, 1006);
  EXPECT_TRUE(Windows::isOpen(WinName::NewGuideWin));
}

TEST_F(TalkWinTest, AReplyForNoLineShowsTheAdjutantSilent) {
  startStory(1);
  receive(recv_story_lib_now_new_guide{.next_step = 42, .step_sort = 1});
  EXPECT_EQ(portrait(), "npc0");
  EXPECT_EQ(textAt(kLine), "");
}

TEST_F(TalkWinTest, ASingleLineTakesItsSpeakerFromItsText) {
  IncClass::tipTalkWin(text::InterceptAdvice);
  wait(0.5);
  EXPECT_EQ(portrait(), "npc2");
  EXPECT_EQ(textAt(kLine), "That fleet is moving, Commander. Only faster ships will catch it.");
  EXPECT_FALSE(takeSent<send_story_lib_now_new_guide>());

  // The window is still open from the first line, so the new one must replace both text and
  // portrait. A plain string names no speaker and falls back to npc0.
  IncClass::tipTalkWin(std::string("Hold the line."));
  EXPECT_EQ(portrait(), "npc0");
  EXPECT_EQ(textAt(kLine), "Hold the line.");
  tap(kCatcher);
  wait(0.5);
  EXPECT_FALSE(opened<TalkWin>());
}

}  // namespace
}  // namespace pelundo
