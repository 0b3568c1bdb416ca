/*
 * Checks how the map turns the records of an area into items: which it loads, skips, replaces and
 * removes as the view, the clock and server pushes change. enter() loads an area and
 * beginLoading() leaves the load partway, so that push() and hide() can arrive in the middle of
 * it. The tests look both at the items and at the record lists in Common::mapDataVo, which must
 * stay in step.
 */
#include "map_test.h"

#include "app/constants/battle.h"
#include "app/state/world.h"

namespace pelundo {
namespace {

using namespace MapItemSort;
using LoaderTest = MapTest;

// One unit beyond the loading distance: the NPC at 3000 is loaded and the one at 3001 is not.
constexpr Vec2 kFar{3001, 0};

// Distance does not hold back fleets on the march, the fortress or the player's own standing
// fleet. Fleet 7 has a target and an end time already past, so it is skipped although it is near.
TEST_F(LoaderTest, SkipsWhatIsFarCoveredOrOver) {
  const Record arrived = object(7, ArmyTeam);
  arrived->team_info->tid = 1;
  arrived->team_info->end_time = serverTime() - 1;
  enter({object(1, NPC, {3000, 0}), object(2, NPC, kFar), object(3, ArmyTeam, kFar), object(4, StandArmy, kFar),
         owned(object(5, StandArmy, kFar)), object(6, Fortress, kFar), arrived});
  for (const int id : {1, 3, 5, 6}) EXPECT_TRUE(item(id)) << id;
  for (const int id : {2, 4, 7}) EXPECT_FALSE(item(id)) << id;

  // The metal 50 units from the home base is covered by it and left out, and the one at 100 is
  // clear. The task's box is loaded even on the very spot of the base.
  enter({object(1, Metal, {50, 0}), object(2, Metal, {100, 0})}, {object(-5, Box, Vec2{0})});
  for (const int64_t id : {kUserId, int64_t{2}, int64_t{-5}}) EXPECT_TRUE(item(id)) << id;
  EXPECT_FALSE(item(1));
}

TEST_F(LoaderTest, PanningLoadsWhatComesNearAndCullsWhatFallsBehind) {
  enter({object(1, NPC, {-2900, 0}), object(2, NPC, kFar), owned(object(3, StandArmy, {-2900, 0}))});
  wait(1);
  // After moving 700 to the east, the objects at -2900 are 3600 away and the one at 3001 is 2301
  // away. The NPC behind is dropped, but the player's own fleet at the same spot stays.
  map().moveToXY(kHome.x + 700, kHome.y);
  wait(1.2);
  EXPECT_FALSE(item(1));
  EXPECT_TRUE(item(2));
  EXPECT_TRUE(item(3));
}

// Fewer than 5 items exist when the pushes arrive, so 20 and 21 are still waiting. The run must
// not bring back the hidden 20 or overwrite the newer 21 with its older record, and must still
// reach 30. Object 40 belongs to another area and is ignored.
TEST_F(LoaderTest, PushesOvertakeALongRunWithoutEndingIt) {
  Records objects;
  for (int id = 1; id <= 30; ++id) objects.push_back(object(id, NPC));
  beginLoading(objects);
  ASSERT_LT(Common::allMapItemVos.size(), 5);

  const Record newer = object(21, NPC);
  newer->lv = 9;
  const Record foreign = object(40, NPC);
  foreign->map_area_id = kHomeAreaId + 1;
  hide(20, NPC);
  push({newer, foreign});
  frames(30);
  EXPECT_FALSE(item(20));
  EXPECT_EQ(item(21)->dataVo->lv, 9);
  EXPECT_TRUE(item(30));
  EXPECT_FALSE(item(40));
}

// ArmyTeam and StandArmy count as one kind for a removal, but the NPC with the same id 7 stays. Of
// the two tasks with id -5 only the box goes. Left are the home base, the NPC and one task, which
// makes 3 items.
TEST_F(LoaderTest, ARemovalTakesAFleetByEitherSortAndATaskByItsOwn) {
  enter({object(7, ArmyTeam), object(7, NPC)}, {object(-5, Box, {0, 500}), object(-5, NPC, {0, 700})});
  hide(7, StandArmy);
  hide(-5, Box);
  EXPECT_EQ(Common::mapDataVo->map_list.back()->sort_id, NPC);
  EXPECT_EQ(Common::mapDataVo->map_list.size(), 2);
  EXPECT_EQ(Common::mapDataVo->task_map_list.size(), 1);
  EXPECT_EQ(Common::allMapItemVos.size(), 3);
}

TEST_F(LoaderTest, ObjectsThatAnAreaOrItsPushesHoldAbsentAreLeftOut) {
  enter({nullptr, object(2, NPC)}, {nullptr});
  push({nullptr, object(3, Metal)});
  frames(4);
  EXPECT_TRUE(item(2));
  EXPECT_TRUE(item(3));
  EXPECT_EQ(Common::mapDataVo->map_list.size(), 3);
  EXPECT_EQ(Common::mapDataVo->task_map_list.size(), 0);
  receive(recv_ref_hide{{nullptr, makeRef(proto_map_hide_info{3, Metal})}});
  EXPECT_FALSE(item(3));
}

// The target at 6000 is far outside the loading distance. It is loaded all the same, the view goes
// there, and the pending id returns to 0 so that the jump is not repeated.
TEST_F(LoaderTest, APendingTargetIsLoadedAtAnyDistanceAndGoneTo) {
  Common::moveTargetId = 2;
  Common::moveTargetSortId = NPC;
  enter({object(2, NPC, {6000, 0})});
  wait(0.6);
  EXPECT_EQ(map().viewCentre(), kHome + Vec2(6000, 0));
  EXPECT_EQ(Common::moveTargetId, 0);
  EXPECT_FALSE(map().moveToTarget(99, NPC, true));
}

TEST_F(LoaderTest, APushDuringTheLoadDoesNotLoseThePendingTarget) {
  Records objects;
  for (int id = 1; id <= 20; ++id) objects.push_back(object(id, NPC));
  objects.push_back(object(21, StandArmy, {6000, 0}));
  Common::moveTargetId = 21;
  // The target is asked for as ArmyTeam but stands as StandArmy, and it is last in the list, so
  // the push comes before its turn.
  Common::moveTargetSortId = ArmyTeam;
  beginLoading(objects);
  push({object(30, Metal)});
  wait(3);
  EXPECT_EQ(map().viewCentre(), kHome + Vec2(6000, 0));
  EXPECT_TRUE(item(21));
}

// The chaser comes first in the list, so its prey has no item yet when it is loaded. The link must
// be made once the prey appears.
TEST_F(LoaderTest, AChaserFindsPreyThatStandsAndLoadsLater) {
  const Record chaser = object(1, ArmyTeam);
  chaser->team_info->tid = 2;
  chaser->team_info->tsort_id = ArmyTeam;
  enter({chaser, object(2, StandArmy, {0, 500})});
  EXPECT_EQ(item(1)->target, item(2));
}

TEST_F(LoaderTest, AMarchIsPlacedByTheClockAndEndsByItsGoal) {
  const Record toSpot = object(1, ArmyTeam);
  toSpot->team_info->begin_time -= 50;
  toSpot->team_info->end_time -= 50;
  const Record toRaiders = object(3, ArmyTeam, {0, 470});
  toRaiders->team_info->tid = 2;
  toRaiders->team_info->tsort_id = NPC;
  enter({toSpot, toRaiders, object(2, NPC, {0, 500})});
  // The march began 50 seconds ago and lasts 101, so it has covered 1000 * 50 / 101, about 495
  // units.
  EXPECT_NEAR(item(1)->mapY, kHome.y + 1000 * 50 / 101.0, 2);
  EXPECT_EQ(item(3)->target, item(2));

  wait(55);
  EXPECT_NEAR(item(1)->mapY, kHome.y + 1000, 2);
  // Both marches are over by now. The one to a spot stays at its goal, while the one against the
  // raiders loses its item and its record, which leaves 3 of the 4 in the list.
  EXPECT_FALSE(item(3));
  EXPECT_EQ(Common::mapDataVo->map_list.size(), 3);
}

TEST_F(LoaderTest, AChaserFollowsItsPreyAndTakesItAlong) {
  const Record chaser = object(2, ArmyTeam, {0, 0});
  chaser->state = ArmyState::AtkArmyTeam;
  chaser->team_info->tid = 1;
  chaser->team_info->tsort_id = ArmyTeam;
  chaser->team_info->speed = 100;
  enter({object(1, ArmyTeam), chaser});
  wait(2);
  // At speed 100 two seconds give at most about 200 units, so 150 leaves room for the start.
  EXPECT_GT(item(2)->dataVo->x, kHome.x + 150) << "it heads east for the prey, and not north as its record says";
  wait(2);
  EXPECT_FALSE(item(1));
  EXPECT_FALSE(item(2));
}

TEST_F(LoaderTest, AKillSurvivesItsFleetAndItsMapGoingFirst) {
  for (const bool closesMap : {false, true}) {
    enter({object(1, ManorBuildBattery), object(2, StandArmy, {400, 0})});
    receive(recv_planet_build_atk_team{.atk_id = 1, .def_id = 2, .is_team_death = true});
    while (map().rigLayer->find("MapBuild_Missile_1")) frames();
    ASSERT_TRUE(item(2));
    // The missile has gone but the fleet's death is still to come. Removing the item or closing
    // the whole map now must leave nothing that fails during the second that follows.
    closesMap ? map().closeWin() : item(2)->destroyItem();
    wait(1);
    EXPECT_FALSE(item(2));
  }
}

}  // namespace
}  // namespace pelundo
