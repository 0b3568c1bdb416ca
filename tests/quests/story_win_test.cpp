/*
 * Feeds hand-made chapter replies to the story window and checks what it draws from them: towns,
 * stars and locks on the map, the chest button, the enemy and replay boxes, the mark of a running
 * fight and the chapter list. The fixture opens the window and throws away the requests sent on
 * opening, so a test starts from a receive() and then looks nodes up by path. level() and town()
 * meet in the position number: a level given position 4 is looked for under town_4, whatever its
 * id. Some tests send a second reply to the same open window, to see that it replaces what the
 * first one drew.
 */
#include <gtest/gtest.h>

#include "app/contracts/base.h"
#include "app/state/battle.h"
#include "harness/fake_features.h"
#include "protocol/141_story.h"
#include "protocol/proto_chapter_info.h"
#include "protocol/proto_chapter_user_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_num_info.h"
#include "quests/feature.h"
#include "quests/story/story_win.h"
#include "ui/button.h"
#include "ui/label.h"

namespace pelundo {
namespace {

struct StoryWinTest : HelperTest {
  void SetUp() override {
    registerQuests();
    HelperTest::SetUp();
    // The difficulty is held in Common and not in the window, so it is fixed before open() to give
    // the tests one starting point.
    Common::battleStoryIsHard = false;
    open<StoryWin>();
    takeSentIds();
  }

  // Position and stars are cast because list initialization refuses to narrow an int variable to
  // int8_t. Both must therefore stay within -128 to 127.
  static Ref<proto_chapter_info> level(int id, int position, int stars, bool isOpen) {
    return makeRef(proto_chapter_info{.id = id,
                                      .position = static_cast<int8_t>(position),
                                      .star_num = static_cast<int8_t>(stars),
                                      .is_open = isOpen});
  }

  // town(4) gives the path of town_4 itself, which is what a tap needs, and town(4, "lockImg")
  // adds "/lockImg". An empty part adds no trailing slash.
  static std::string town(int position, std::string_view part = {}) {
    return part.empty() ? concat("StoryWin/cutBox/townPanel/townBox2/town_", position)
                        : concat("StoryWin/cutBox/townPanel/townBox2/town_", position, "/", part);
  }
};

TEST_F(StoryWinTest, ALevelWhoseTownTheMapLacksIsLeftOutAndTheRestDrawn) {
  // Position 9 is the one without a town. It comes second, with three levels behind it, so drawing
  // that stopped there would leave towns 2 to 4 untouched and fail the checks below.
  receive(recv_get_chapter_info{.chapter_id = 2,
                                .level_list = {level(201, 1, 3, true), level(209, 9, 0, true), level(202, 2, 0, true),
                                               level(203, 3, 0, false), level(204, 4, 2, true)},
                                .limit_build_lv = 1,
                                .build_lv = 5});
  EXPECT_TRUE(isShown(town(1, "doneImg")));
  // A cleared level shows the stars that it was won with.
  EXPECT_TRUE(isShown(town(1, "starBox/star3/on")));
  // Level 204 was won with two stars, so the second is lit and the third is not.
  EXPECT_TRUE(isShown(town(4, "starBox/star2/on")));
  EXPECT_FALSE(isShown(town(4, "starBox/star3/on")));
  // Level 202 is open but has no star: it shows neither a star box nor a lock. Level 203 is closed
  // and shows the lock.
  EXPECT_FALSE(isShown(town(2, "starBox")));
  EXPECT_TRUE(isShown(town(3, "lockImg")));
  EXPECT_FALSE(isShown(town(2, "lockImg")));
  // The arrow stands on the last open level without a star; the chest is not yet to be had.
  EXPECT_EQ(at("StoryWin/cutBox/townPanel/arrowCircle")->position(),
            at("StoryWin/cutBox/townPanel/townBox2")->position() + at(town(2))->position());
  EXPECT_FALSE(at<Button>("StoryWin/rewardBox/getBt")->enabled());
}

// Levels and rewards that the reply holds absent are left out, and the chest is judged by the levels that came.
TEST_F(StoryWinTest, AbsentLevelsAndRewardsAreLeftOut) {
  constexpr char kRewards[] = "StoryWin/rewardBox/goodsListBox/goodsListGridBox/goodsList";
  const auto goods = makeRef(proto_goods_info{.goods_id = 3, .goods_sort_id = 4, .num = 500});
  receive(recv_get_chapter_info{.chapter_id = 2,
                                .level_list = {nullptr, level(202, 2, 3, true)},
                                .goods_list = {nullptr, goods},
                                .limit_build_lv = 1,
                                .build_lv = 5});
  EXPECT_EQ(at(kRewards)->childCount(), 1);
  EXPECT_TRUE(isShown(town(2, "doneImg")));
  // The one level present has its three stars, so the button is enabled. Were the null entry
  // counted as a level without stars, it would stay disabled.
  EXPECT_TRUE(at<Button>("StoryWin/rewardBox/getBt")->enabled());
  // Two rewards after one must give two children and not three, so the list has to be rebuilt for
  // a new reply. The same goods object listed twice still makes two entries. Level 201 has no
  // star, which disables the button again.
  receive(recv_get_chapter_info{.chapter_id = 2,
                                .level_list = {level(201, 1, 0, true), level(202, 2, 3, true)},
                                .goods_list = {goods, goods},
                                .limit_build_lv = 1,
                                .build_lv = 5});
  EXPECT_EQ(at(kRewards)->childCount(), 2);
  EXPECT_FALSE(at<Button>("StoryWin/rewardBox/getBt")->enabled());
}

// The enemy box and the replays of a level leave out the ships, rewards and records that it holds absent.
TEST_F(StoryWinTest, ALevelsBoxesLeaveOutWhatItHoldsAbsent) {
  struct StoryBuilding final : IBuilds {
    // The pointer leads into this object, so it is good only for as long as the object lives.
    std::vector<IBuild*> buildings() override { return {&build}; }
    std::vector<IBuild*> fortresses() override { return {}; }
    IBuild build;
  };
  // The building is filled in first, because base must not be used once it has been handed over to
  // provide().
  auto base = std::make_unique<StoryBuilding>();
  base->build.buildId = 2;
  base->build.lv = 5;
  provide<IBuilds>(std::move(base));
  constexpr char kEnemies[] = "StoryWin/enemyBox/storyEnemyListBox/storyEnemyListGridBox/storyEnemyList";
  constexpr char kPower[] = "StoryWin/replayBox/playerInfoBox2/powerLab";
  const auto ships = makeRef(proto_rig_num_info{.num = 4, .rig_id = 1103, .rig_rank = 3});
  const auto goods = makeRef(proto_goods_info{.goods_id = 3, .goods_sort_id = 4, .num = 500});
  // The records below have sort 2 and are read from playerInfoBox2, where kPower points.
  const auto record = [](int sort, int value, int64_t battleId) {
    return makeRef(proto_chapter_user_info{.sort = sort, .value = value, .battle_id = battleId});
  };
  // Sends a chapter with a single level, taps its town to bring up the enemy box and goes on from
  // there to the replay box. The lists come by value so that they can be moved into the level.
  // Both boxes are closed before the second call, which takes the same path again.
  const auto showLevel = [&](List<Ref<proto_rig_num_info>> enemies, List<Ref<proto_goods_info>> rewards,
                             List<Ref<proto_chapter_user_info>> records) {
    auto shown = level(202, 2, 3, true);
    shown->hero_list = std::move(enemies);
    shown->goods_list = std::move(rewards);
    shown->record_user_list = std::move(records);
    receive(recv_get_chapter_info{.chapter_id = 2, .level_list = {shown}, .limit_build_lv = 1, .build_lv = 5});
    tap(town(2));
    tap("StoryWin/enemyBox/replayBt");
  };

  showLevel({ships, ships}, {goods, goods, goods}, {record(2, 39000, 880002)});
  EXPECT_EQ(at(kEnemies)->childCount(), 2);
  EXPECT_EQ(at("StoryWin/enemyBox/goodsList")->childCount(), 3);
  EXPECT_EQ(at<Label>(kPower)->text(), "39,000");
  tap("StoryWin/replayBox/closeBt");
  tap("StoryWin/enemyBox/closeBt");
  wait(1);

  // One ship, one reward and one record are real here. The counts of 1 show that the nulls make no
  // empty entries and that nothing is left over from the two ships and three rewards of the first
  // call.
  showLevel({nullptr, ships, nullptr}, {nullptr, goods}, {nullptr, record(2, 41250, 880001)});
  EXPECT_EQ(at(kEnemies)->childCount(), 1);
  EXPECT_EQ(at("StoryWin/enemyBox/goodsList")->childCount(), 1);
  EXPECT_EQ(at<Label>(kPower)->text(), "41,250");
  // No record of sort 1 came, so the first player's box offers no replay.
  EXPECT_FALSE(isShown("StoryWin/replayBox/playerInfoBox1/lookBt"));
  tap("StoryWin/replayBox/playerInfoBox2/lookBt");
  // The id is that of the second call's record and not 880002 from the first, so the button
  // follows the latest reply.
  EXPECT_EQ(Common::battleId, 880001);
}

TEST_F(StoryWinTest, ARunningFightIsMarkedAndTapsAskBeforeRejoiningIt) {
  // battle_tool holds the id of the level being fought: 202 is the level at position 2, so the
  // mark belongs on town 2.
  receive(recv_get_chapter_info{.chapter_id = 2,
                                .level_list = {level(201, 1, 3, true), level(202, 2, 0, true)},
                                .limit_build_lv = 1,
                                .build_lv = 5,
                                .battle_id = 970202,
                                .battle_tool = 202});
  EXPECT_TRUE(isShown(town(2, "ItemStoryWinBattleImg")));
  // find() returns nothing here, so the mark is absent from town 1 and not just hidden.
  EXPECT_FALSE(at(town(1))->find("ItemStoryWinBattleImg"));
  tap(town(2));
  EXPECT_NE(question(), "");
}

TEST_F(StoryWinTest, AStoryBuildingTooLowLocksEveryLevelAndTheChooserLeavesOutTheFirstChapter) {
  // The building is at level 5 and the chapter asks for 9, so level 201 is drawn locked although
  // the reply calls it open.
  receive(recv_get_chapter_info{.chapter_id = 2,
                                .now_chapter_id = 12,
                                .level_list = {level(201, 1, 0, true)},
                                .limit_build_lv = 9,
                                .build_lv = 5});
  EXPECT_TRUE(isShown(town(1, "lockImg")));
  tap("StoryWin/chapterBt");
  takeSentIds();
  const auto rows = at("StoryWin/chapterBox/chapterSortBox/chapterSortGridBox/chapterSortList")->children();
  // An ASSERT and not an EXPECT, because rows[0] is read next and must exist.
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(textsIn(concat("StoryWin/chapterBox/chapterSortBox/chapterSortGridBox/chapterSortList/", rows[0]->name())),
            "public\nThe Jackals");
}

}  // namespace
}  // namespace pelundo
