#include "modes/raid/raid_battle_wins.h"
#include "harness/client_test.h"
#include "modes/feature.h"
#include "protocol/proto_battle_skill_info.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_invade_user_info.h"
#include "texts/modes/raid.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct RaidBattleWinsTest : ClientTest {
  RaidBattleWinsTest() : ClientTest({registerModes}) {}

  static Ref<proto_invade_user_info> player(std::int64_t id, int score) {
    return makeRef(proto_invade_user_info{.user_id = id, .now_score = score});
  }
  static Ref<proto_fb_score_info> goal(int needScore, int raidMoney) {
    return makeRef(proto_fb_score_info{.need_score = needScore, .raid_money = raidMoney});
  }
  /// The label at `path` in the row of the list at `list`, counted from 1.
  Handle<Label> inRow(std::string_view list, int row, std::string_view path) const {
    return at(list)->children()[row - 1]->get<Label>(path);
  }
  std::string rewardText(int row, std::string_view path) const {
    return inRow("RaidRewardWin/playerBox/playerGridBox/playerList", row, path)->text();
  }
  std::string goalText(int row, int box) const { return rewardText(row, concat("raidMoneyBox", box, "/numLab")); }
  bool isGoalShown(int row, int box) const {
    return inRow("RaidRewardWin/playerBox/playerGridBox/playerList", row, concat("raidMoneyBox", box, "/numLab"))
        ->node()
        .activeInTree();
  }
};

// Shares of the currency follow the score; the last goal reached pays in place of the one before it, and a goal that
// the invasion lacks shows nothing.
TEST_F(RaidBattleWinsTest, RewardsAreSharedByScoreGoalByGoal) {
  auto& rewards = open<RaidRewardWin>();
  rewards.showRewardBox({player(1, 200), player(2, 100)}, {goal(70, 50), goal(100, 120), goal(250, 300)});
  EXPECT_EQ(rewardText(1, "ratioBox/numLab"), "66.67%");
  EXPECT_EQ(goalText(1, 1), "33");
  EXPECT_EQ(goalText(1, 2), Inter(text::GoalPassed));
  EXPECT_EQ(goalText(2, 3), "100");

  rewards.showRewardBox({player(1, 0), player(2, 0)}, {goal(0, 50), goal(10, 80)});
  EXPECT_EQ(rewardText(2, "ratioBox/numLab"), "0.00%");
  EXPECT_EQ(goalText(1, 1), "0");
  EXPECT_EQ(goalText(1, 2), Inter(text::GoalNotReached));
  EXPECT_TRUE(isGoalShown(1, 2));
  EXPECT_FALSE(isGoalShown(1, 3));
}

// A bought skill cools down second by second, and its cost stays red until the battle tells the energy.
TEST_F(RaidBattleWinsTest, ASkillCoolsDownThenCanBeBoughtWithEnoughEnergy) {
  auto& skills = open<RaidInvadeSkillWin>();
  skills.showBuyBuffBox({makeRef(proto_battle_skill_info{.need_num = 20, .id = 1, .last_time = 3})});
  frames();
  const Handle<Node> row = at("RaidInvadeSkillWin/skillBox/skillGridBox/skillList")->children()[0];
  const auto cost = [&] { return row->get<Label>("buyBt/needNumLab")->text(); };
  const auto buy = row->get<Button>("buyBt");
  const auto time = row->get<Label>("timeLab");
  EXPECT_THAT(cost(), testing::HasSubstr("[-]"));
  EXPECT_FALSE(buy->enabled());
  for (const auto* left : {"00:00:02", "00:00:01", "00:00:00"}) {
    EXPECT_TRUE(time->node().activeInTree());
    EXPECT_FALSE(buy->node().activeInTree());
    EXPECT_EQ(time->text(), left);
    wait(1);
  }
  EXPECT_TRUE(buy->node().activeInTree());
  EXPECT_FALSE(time->node().activeInTree());

  skills.setMp(20);
  EXPECT_EQ(cost(), "20");
  EXPECT_TRUE(buy->enabled());
}

}  // namespace
}  // namespace pelundo
