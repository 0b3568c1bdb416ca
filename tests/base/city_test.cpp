/*
 * Plays the server to the city screen: hand-made records go in as received messages, and the tests
 * read back what the nodes show, what state the buildings hold and which messages the client
 * sends. Records come from a few small builders and reach the open window through the fixture's
 * merge, which may add a building or change one already there. Frames or seconds are then let pass
 * where the result needs time, and nodes are looked up by their path under the city's ground. Much
 * of the state is shared through Common, Data and CityWin::Instance, so a test sets what it
 * depends on before it opens or refills a window.
 */
#include "app/constants/goods.h"
#include "app/fun_id.h"
#include "app/goods.h"
#include "app/names/base.h"
#include "app/navigation.h"
#include "app/prefs_name.h"
#include "app/state/base.h"
#include "app/state/data.h"
#include "app/state/player.h"
#include "base/build.h"
#include "base/city_win.h"
#include "base/feature.h"
#include "base/interior/interior_win.h"
#include "base/towers/tower_wins.h"
#include "base/windows/build_info_win.h"
#include "base/windows/speed_up_wins.h"
#include "harness/client_test.h"
#include "platform/preferences.h"
#include "protocol/103_buildings.h"
#include "protocol/140_interior.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_task_info.h"
#include "protocol/proto_user_info.h"
#include "tables/unlock_fun_config.h"
#include "texts/app/attributes.h"
#include "texts/results/base.h"
#include "ui/label.h"
#include "ui/scroll_view.h"
#include "ui/sprite.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

using Record = Ref<proto_build_info>;

// The record's id is 100 + buildId, so kind 33 gets id 133, and a message that names a building by
// user_build_id has to use that sum. Cost and time of the next level are above zero here, which
// leaves the upgrade on offer; a test that wants a building at its top level sets both to 0.
Record building(int buildId, int lv = 2) {
  return makeRef(proto_build_info{.lv = lv,
                                  .build_id = buildId,
                                  .build_sort_id = buildId,
                                  .id = 100 + buildId,
                                  .need_game_money = 10,
                                  .next_need_time = 60,
                                  .ref_time = toInt(2e9)});
}

// A mission_id other than 0 is what marks a job as running, and need_time holds the seconds left.
// With 0 seconds the job is due but still open, since the mission stays set.
Record upgrading(int buildId, int secondsLeft) {
  const Record record = building(buildId);
  record->mission_id = 7;
  record->need_time = secondsLeft;
  return record;
}

// One record stands for a whole tower kind, and its places are entries of posi_list. A place's id
// picks the node on the ground: id 2 lands on fortress2. The weapon id 7102 and the weapon's
// values are separate fields, so a test can drop the values and keep the name.
Record cannonAt(proto_build_posi_info place, int range = 300) {
  const Record kind = building(33);
  // The builder filled in the build id, 33, as the sort; without this line the record would not
  // count as a tower.
  kind->build_sort_id = BuildSort::Fortress;
  kind->equip_id_list = {7102};
  kind->now_equip_info = makeRef(proto_equip_info{.atk_range = range});
  kind->posi_list = {makeRef(place)};
  return kind;
}

struct CityTest : ClientTest {
  CityTest() : ClientTest({registerBase}) {}

  void SetUp() override {
    // The base fixture has to be set up before a window can be opened on it.
    ClientTest::SetUp();
    open<CityWin>();
    merge({building(BuildId::CityDef)});
    // Drops what opening the window sent, so that later checks of sent messages begin from
    // nothing.
    takeSentIds();
  }

  // Carries just the records given: buildings left out of the list keep their state, which the
  // tests on neighbouring buildings rely on.
  void merge(List<Record> records) { receive(recv_build_ref{.build_list = records}); }
  static std::string onGround(std::string_view path) { return concat("CityWin/buildPanel/movePanel/", path); }
  Build& build(std::string_view name) { return at<Build>(onGround(name)); }
  // Looks at the button group as it stands, so a group must have been opened with
  // openBuildButtonGroup first.
  bool offers(std::string_view button) { return isShown(onGround(concat("buildButtonList/buildButtonGrid/", button))); }
};

TEST_F(CityTest, AJobThatTheServerWillNotEndIsAskedForOnceASecond) {
  int asked = 0;
  merge({upgrading(BuildId::Science, 0)});
  for (int frame = 0; frame < 150; ++frame) {
    // Taking the request also removes it, so it is counted once. A turn that finds one answers it
    // and runs no frame; with the three expected, 147 of the 150 turns advance time.
    if (!takeSent<send_build_ref>()) {
      frames();
      continue;
    }
    ++asked;
    // The answer again says 0 seconds left with the mission still set, so the client has reason to
    // ask again, but must not do so on the very next frame.
    merge({upgrading(BuildId::Science, 0)});
  }
  EXPECT_EQ(asked, 3);
}

TEST_F(CityTest, ARefusedOrTimelessUpgradeStartsNothing) {
  merge({building(BuildId::Science)});
  // The time and mission are valid here, so the result text alone has to stop the upgrade.
  receive(recv_build_up{.user_build_id = 103, .time = 60, .result = text::BuildQueueBusy, .mission_id = 7});
  EXPECT_EQ(tip(), Inter(text::BuildQueueBusy));
  // Now there is no result text, and the negative time alone has to stop it.
  receive(recv_build_up{.user_build_id = 103, .time = -1, .mission_id = 7});
  // Both answers carried mission 7, so a 0 at the end rules out that either was taken.
  EXPECT_EQ(build("scienceBox").missionId, 0);
}

TEST_F(CityTest, ATowerKindIsKeptOnceAndTouchesOnlyItsSlots) {
  const Record lab = building(BuildId::Science);
  // The laboratory gets a place with the same id as the tower's slot. If places were handled
  // without regard to the sort of building, the two would collide on fortress2.
  lab->posi_list = {makeRef(proto_build_posi_info{.id = 2})};
  merge({lab, cannonAt({.id = 2})});
  CityWin::Instance->showTowerRange(1);
  EXPECT_EQ(build("scienceBox").buildId, BuildId::Science);

  platform::preferences().setInt(PrefsName::IsShowTowerRange, 1);
  // The same kind comes a second time with a longer range: it must replace the first entry, not
  // add one, and redraw the circle.
  merge({cannonAt({.id = 2}, 450)});
  EXPECT_EQ(Common::buildFortressVos.size(), 1);
  // The circle's size is its diameter, twice the range: 2 x 450 = 900.
  EXPECT_EQ(at(onGround("fortress2/ItemBattleMapAtkRange"))->size(), Vec2{900});
}

// The cards under the upgrade picture each tower beneath the level in their corner, at the card's full height less
// the level and a name of two lines.
TEST_F(CityTest, TheTowerCardsPictureEachTowerBelowItsLevel) {
  merge({cannonAt({.id = 2})});
  open<SpaceTowerUpgradeWin>();
  frames(2);
  const Rect picture = at("SpaceTowerUpgradeWin/AnchorBottom/buildList/build1/buildImg")->screenBox();
  const Rect level = at("SpaceTowerUpgradeWin/AnchorBottom/buildList/build1/lvLab")->screenBox();
  EXPECT_EQ(picture.height(), 103);
  EXPECT_TRUE(picture.intersected(level).empty());
}

// A tower kind that comes without its weapon's values shows its hit points alone in the upgrade window; with them, a
// line for each value follows.
TEST_F(CityTest, TheTowerUpgradeShowsTheValuesThatItsKindComesWith) {
  // Joins name and value of each row in order, so comparing the result also checks how many rows
  // there are and that none is left from an earlier fill.
  const auto lines = [this] {
    std::vector<std::string> shown;
    for (const auto& row : at("SpaceTowerUpgradeWin/AnchorCenter/qualityList")->children()) {
      shown.push_back(concat(row->get<Label>("qualityName")->text(), " ", row->get<Label>("qualityNumBefore")->text()));
    }
    return shown;
  };
  const Record bare = cannonAt({.id = 2});
  bare->max_hp = 900;
  // The weapon's id stays in equip_id_list, which is why the title can still be the name of item
  // 7102.
  bare->now_equip_info = nullptr;
  merge({bare});
  open<SpaceTowerUpgradeWin>();
  frames(2);
  EXPECT_EQ(textAt("SpaceTowerUpgradeWin/AnchorCenter/nameLab"), IncClass::getGoodsVo(GoodsSort::Equip, 7102)->name);
  EXPECT_EQ(lines(), std::vector<std::string>{concat(Inter(text::AttributeHitPoints), " 900")});

  const Record armed = cannonAt({.id = 2});
  armed->max_hp = 900;
  armed->equip_num = 2;
  armed->now_equip_info->atk = 35;
  // The window is still open from the first part, so the push itself has to refill its rows.
  merge({armed});
  frames(2);
  // The attack of each of its two pieces, and the range.
  EXPECT_THAT(lines(), testing::ElementsAre(concat(Inter(text::AttributeHitPoints), " 900"), testing::EndsWith(" 70.0"),
                                            testing::EndsWith(" 300")));
}

TEST_F(CityTest, ARepairGoesPointByPointAndItsEndClosesItsWindow) {
  // Seven points are missing and three seconds remain, about 0.43 s a point. After one second two
  // points are complete and the third has begun, and it counts already: 993 + 3 = 996.
  const Record cannon = cannonAt({.id = 2, .now_hp = 993, .last_time = 3});
  cannon->max_hp = 1000;
  merge({cannon});
  at(onGround("fortress2/hpBarImg/speedUpBt"))->click();
  wait(1);
  EXPECT_EQ(build("fortress2").nowHp, 996);
  EXPECT_TRUE(Windows::isOpen(WinName::RepairSpeedUpWin));
  // Four seconds have now passed against a repair of three, so both the bar and the window it
  // opened must be gone.
  wait(3);
  EXPECT_FALSE(isShown(onGround("fortress2/hpBarImg")));
  EXPECT_FALSE(Windows::isOpen(WinName::RepairSpeedUpWin));
}

TEST_F(CityTest, OutputShowsFromTenAndStopsAtTheBuildingsCapacity) {
  const Record mine = building(BuildId::Metal);
  // The rate is per hour, so 3600 yields one unit a second. At 9.5 s the stock is below ten and
  // stays hidden; at 14.5 s it would be 14, but the capacity of 12 holds it.
  mine->eff_num1 = 3600;
  mine->store_num = 12;
  merge({mine});
  wait(9.5);
  EXPECT_FALSE(isShown(onGround("metalBox/pickUpBox")));
  wait(5);
  EXPECT_EQ(textsIn(onGround("metalBox/pickUpBox")), "12");

  // A large stock is written as the game writes amounts, its thousands apart.
  const Record well = building(BuildId::Particle);
  // Stock equal to capacity leaves no room for output, so the number cannot change during the
  // wait.
  well->now_res_num = well->store_num = 14710;
  merge({well});
  wait(0.5);
  EXPECT_EQ(textsIn(onGround("particleBox/pickUpBox")), "14,710");
}

TEST_F(CityTest, ARunningUpgradesCountdownStandsAboveItsBuildingAndItsButtonsAboveTheMiddleOfThePicture) {
  merge({upgrading(BuildId::Metal, 50), upgrading(BuildId::Core, 50), upgrading(BuildId::CityDef, 50)});
  frames(2);
  for (const std::string_view site : {"metalBox", "coreBox", "defensiveFieldBox"}) {
    SCOPED_TRACE(site);
    const Handle<Node> picture = at(onGround(concat(site, "/buildBt")));
    // Measures the part of the sprite that is drawn, mapped to the screen, because the node's own
    // box may differ from the visible picture.
    const Rect drawn = picture->toScreen().apply(picture->component<Sprite>()->drawnBox());
    const Rect countdown = at(onGround(concat(site, "/lvUpBox")))->screenBox();
    const Rect speedUp = at(onGround(concat(site, "/lvUpBox/buildQuickUpBt")))->screenBox();
    // Screen y grows downwards, so this says that the countdown's lower edge is at or above the
    // picture's upper edge.
    EXPECT_LE(countdown.max.y, drawn.min.y);
    // The button may reach into the upper third: for a picture from 200 to 290 its lower edge may
    // lie at 230 at most. The 0.01 allows for float rounding.
    EXPECT_LE(speedUp.max.y, drawn.min.y + drawn.height() / 3 + 0.01F);
  }
}

// A countdown that the HUD's plates moved aside when a push about its building comes keeps its home over the building:
// it stood 40 px aside for good, and a second push 80, where the ground moving on should have brought it back.
TEST_F(CityTest, APushWhileTheCountdownStandsAsideLeavesItsHomeOverTheBuilding) {
  merge({upgrading(BuildId::Metal, 50)});
  frames(2);
  const Handle<Node> countdown = at(onGround("metalBox/lvUpBox"));
  const Vec2 home = build("metalBox").countdownHome;
  // Two rounds, because an error that takes the shifted position as the new home would add up from
  // push to push.
  for (const float aside : {40.0F, 40.0F}) {
    countdown->setPosition(countdown->position() + Vec2(aside, 0));
    merge({upgrading(BuildId::Metal, 40)});
    frames(2);
    EXPECT_EQ(build("metalBox").countdownHome, home);
    EXPECT_EQ(countdown->position(), home);
  }
}

TEST_F(CityTest, TheButtonsFollowTheirOwnBuildingOnly) {
  const Record top = building(BuildId::Dock, 10);
  // No cost and no time for a next level mean there is none, so strengthening is offered in place
  // of the upgrade.
  top->need_game_money = top->next_need_time = 0;
  merge({top, upgrading(BuildId::Science, 50), upgrading(BuildId::Employ, 50)});

  CityWin::Instance->openBuildButtonGroup(build("warBox"));
  EXPECT_TRUE(offers("strengthenBt"));
  EXPECT_FALSE(offers("lvUpBt"));
  CityWin::Instance->openBuildButtonGroup(build("scienceBox"));
  // The open group belongs to the laboratory, whose job still runs; the end of another building's
  // job must not take its cancel button away.
  merge({building(BuildId::Employ, 3)});
  EXPECT_TRUE(offers("cancelBuildBt"));
  // This push is about the group's own building, so the buttons change without the group being
  // opened again.
  merge({building(BuildId::Science, 3)});
  EXPECT_FALSE(offers("cancelBuildBt"));
  EXPECT_TRUE(offers("lvUpBt"));
  CityWin::Instance->openBuildButtonGroup(build("scienceBox"));
  EXPECT_FALSE(offers("operationBt"));
}

TEST_F(CityTest, LockedFunctionsThatLeadToTheTappedBuildingDoNotLoop) {
  merge({building(BuildId::Core)});
  for (const int funId : {FunId::isOpenInterior, FunId::isOpenBuyRes}) {
    Common::unlockFun[funId] = false;
    editRow(unlock_fun_config::GetObj(funId)).ShowType = 2;
  }
  // That this call returns at all is part of the check: a locked function whose way leads back to
  // this same building would otherwise open the group again without end.
  CityWin::Instance->openBuildButtonGroup(build("coreBox"));
  EXPECT_TRUE(offers("overviewBt"));
  EXPECT_FALSE(offers("interiorBt"));
}

TEST_F(CityTest, ZoomKeepsTheMiddleOfTheViewAndItsLimits) {
  CityWin& city = *CityWin::Instance;
  // Starts away from the centre, since at the origin a zoom about the wrong point could go
  // unnoticed.
  city.buildPanel->setPosition({200, -80});
  // The point of the ground, in the ground's own coordinates, that lies under the city node's
  // origin; it stays the same under a zoom about the middle.
  const auto middle = [&] { return city.movePanel->fromNode(city.node()); };
  const Vec2 before = middle();
  // Asks for less than the lower limit, so the scale has to stop at 0.6.
  city.newScaleSize = 0.3F;
  frames(2);
  EXPECT_FLOAT_EQ(city.movePanel->scale().x, 0.6F);
  EXPECT_LT(glm::distance(middle(), before), 0.1F);
}

// Across, the glide brings the place to the middle. Up and down, the ground keeps the height at which the base opens,
// where the Observatory stands 240 px above the middle, unless the place must rise higher for its fan to hang 8 px
// above the 172 px of the HUD's rows at the foot, as the Academy and a tower of the lower arc, or its picture lies
// beyond the top of the screen, as a tower of the upper arc, which comes to the middle.
TEST_F(CityTest, TheGlideToABuildingCentresItAcrossAndMovesTheGroundUpOrDownOnlyAsItMust) {
  CityWin& city = *CityWin::Instance;
  merge({building(BuildId::Story, 5), building(BuildId::Employ, 5)});
  // The distance on screen between the place's origin and the city's, positive to the right and
  // downwards.
  const auto offMiddle = [&](std::string_view name) {
    return build(name).node().toScreen().origin - city.node().toScreen().origin;
  };
  // How far each place stands below the middle of the screen after the glide, at the zoom of 1 and of 0.7.
  const struct {
    const char* name;
    bool withFan;
    // Where the ground keeps its height, the distance shrinks with the zoom: 114 x 0.7 = 79.8.
    // Where a margin of the screen decides, it is the same at both zooms, as the 195 of fortress10
    // and the -17 of employBox with its fan.
    float below, belowZoomedOut;
  } cases[] = {{"metalBox", false, -35, -24.5F}, {"exploreBox", true, -240, -168}, {"employBox", true, -17, -17},
               {"employBox", false, 114, 79.8F}, {"fortress10", false, 195, 195},  {"fortress3", false, 0, 0},
               {"fortress7", false, 92, 64.4F}};
  for (const float zoom : {1.0F, 0.7F}) {
    SCOPED_TRACE(zoom);
    city.newScaleSize = zoom;
    frames(2);
    for (const auto& each : cases) {
      SCOPED_TRACE(each.name);
      // Puts the ground back to one starting point, so that no case profits from where the last
      // glide ended.
      city.buildPanel->setPosition({340, -120});
      // A fan left open by the case before would otherwise still be up in a case without one.
      city.hideBuildButtonList();
      if (each.withFan) {
        city.openBuildButtonGroup(build(each.name));
      } else {
        IncClass::gotoCityBuildPosition(build(each.name));
      }
      // Momentum is off during the glide, so leftover scrolling cannot carry the ground past its
      // goal; the usual value must be back once the glide is over.
      EXPECT_EQ(city.buildPanel->momentum, 0);
      wait(1);
      const Vec2 off = offMiddle(each.name);
      EXPECT_NEAR(off.x, 0, 0.01F);
      EXPECT_NEAR(off.y, zoom == 1 ? each.below : each.belowZoomedOut, 0.01F);
      EXPECT_EQ(city.buildPanel->momentum, ScrollView::kUsualMomentum);
    }
  }
}

TEST_F(CityTest, TheCivilizationsCapAndTheTopLevelEachSayWhyThereIsNoUpgrade) {
  const struct {
    int lv, cap;
    // Level 4 under a cap of 5 may rise, 5 at a cap of 5 waits for the civilization, and at 10
    // with a cap of 10 both reasons hold, where the top level wins.
    const char* shown;
  } cases[] = {{4, 5, "buildLvUpBt"}, {5, 5, "nowMaxTipsLab"}, {10, 10, "maxLvTipsLab"}};
  Common::nowBuild = build("scienceBox");
  for (const auto& each : cases) {
    Common::userVo->civilization_max_build_lv = each.cap;
    merge({building(BuildId::Science, each.lv)});
    // The window is kept from case to case, so it has to be refilled after both the cap and the
    // record are set.
    ensureWindow<BuildInfoWin>()->initData(true);
    for (const std::string part : {"buildLvUpBt", "nowMaxTipsLab", "maxLvTipsLab"}) {
      // Checks all three parts in each case, so that exactly one of them is visible.
      EXPECT_EQ(isShown("BuildInfoWin/lvUpBox/" + part), part == each.shown) << each.lv << " " << part;
    }
  }
}

TEST_F(CityTest, TheUpgradeFormGivesTheGainOfHitPointsAndTheDetailFormNone) {
  const Record record = building(BuildId::Science, 4);
  record->max_hp = 400;
  record->next_max_hp = 500;
  merge({record});
  Common::nowBuild = build("scienceBox");
  // The record gives no current hit points for this, so they are set on the building, and after
  // the merge so that it cannot overwrite them.
  Common::nowBuild->nowHp = 350;
  for (const bool isShowUp : {true, false}) {
    ensureWindow<BuildInfoWin>()->initData(isShowUp);
    // The gain is the next maximum less the present one, 500 - 400 = 100, and does not depend on
    // the current 350.
    EXPECT_EQ(textAt("BuildInfoWin/hpNumLab"), isShowUp ? "350/400[46C714](+100)[-]" : "350/400");
  }
}

TEST_F(CityTest, AnItemThatThePlayerCannotPayIsNeitherBoughtNorUsed) {
  Common::userVo->money = 1;
  BuildingSpeedUpWin::open(BuildJob{.missionId = 7, .lastTime = 60, .needTime = 60});
  wait(0.5);
  tap("BuildingSpeedUpWin/chooseBox/chooseListBox/chooseList/ItemBuildingSpeedUpWinChooseList3/buyBt");
  wait(0.5);
  // Clears what was sent up to here, so the check below sees just what the confirmation sends.
  takeSentIds();
  tap("ConfirmWin/confirmBt");
  EXPECT_TRUE(takeSentIds().empty());
}

TEST_F(CityTest, TheSmallestSpeedUpRoundsUpAndTheOthersHalfToEven) {
  for (const int itemId : {GoodsIdEum::BuildSpeedUp1, GoodsIdEum::BuildSpeedUp2}) {
    Data::userBagGoodsVos.push_back(
        makeRef(proto_goods_info{.goods_id = itemId, .goods_sort_id = GoodsSort::Item, .num = 20}));
  }
  const struct {
    int minutes, row;
    // Row 1 is worth 5 minutes an item: 26 / 5 = 5.2 goes up to 6, and 150 would take 30 but the
    // bag holds 20. Row 2 is worth 60: 89 gives 1.48, so 1; 90 gives 1.5, so 2; 150 gives 2.5,
    // which also goes to the even 2.
    const char* count;
  } cases[] = {{25, 1, "x5"}, {26, 1, "x6"}, {150, 1, "x20"}, {89, 2, "x1"}, {90, 2, "x2"}, {150, 2, "x2"}};
  for (const auto& each : cases) {
    BuildingSpeedUpWin::open(BuildJob{.missionId = 7, .lastTime = each.minutes * 60, .needTime = 9000});
    // Rows in the table count from 1, children from 0.
    const auto row = at("BuildingSpeedUpWin/chooseBox/chooseListBox/chooseList")->child(each.row - 1);
    EXPECT_EQ(row->get<Label>("useBt/multipleUseBt/numLab")->text(), each.count) << each.minutes;
  }
}

// Interior tasks and their goods that the lists hold absent are left out: the one task there is listed with its
// extra reward.
TEST_F(CityTest, InteriorTasksThatTheListsHoldAbsentAreLeftOut) {
  open<InteriorWin>();
  const auto extra = makeRef(proto_goods_info{.goods_id = 2, .goods_sort_id = 2, .num = 1});
  const auto task =
      makeRef(proto_task_info{.need_num = 60, .task_id = 5001, .rank = 1, .goods_list = {nullptr, extra}});
  // The absent entry comes first, so a loop that stopped at it would miss the real task.
  receive(recv_get_build_task_list{.task_list = {nullptr, task}, .task_num = 1, .line_num = 2});
  // A refresh with nothing but an absent entry must leave the listed task alone.
  receive(recv_ref_build_task{.task_list = {nullptr}});
  const std::string list = "InteriorWin/interiorTaskBox/AnchorRight/interiorBox/interiorGridBox/interiorList";
  EXPECT_EQ(at(list)->childCount(), 1);
  EXPECT_TRUE(isShown(list + "/ItemInteriorWinInteriorTaskList/AnchorLeft/extraRewardImg"));
}

// Buildings, a tower kind's places and wrecks that the lists hold absent are left out; what is there still lands.
TEST_F(CityTest, BuildingsPlacesAndWrecksThatTheListsHoldAbsentAreLeftOut) {
  const Record lab = building(BuildId::Science, 3);
  const Record cannon = cannonAt({.id = 2});
  // The new list is built before it is assigned, so front still reads the old one; the single
  // place moves behind an absent entry.
  cannon->posi_list = {nullptr, cannon->posi_list.front()};
  const auto wreck = [](int position, std::string pic) {
    return makeRef(proto_wreckage_info{.position = position, .pic = std::move(pic)});
  };
  const auto wreckPicture = [this](int position) {
    return at(onGround(concat("wreckage", position, "/wreckageImg")))->get<Sprite>()->spriteName();
  };
  receive(
      recv_get_build_list{.build_list = {nullptr, lab, cannon}, .wreckage_list = {nullptr, wreck(7, "wreckage_2")}});
  EXPECT_EQ(build("scienceBox").lv, 3);
  EXPECT_EQ(build("fortress2").buildId, 33);
  EXPECT_TRUE(isShown(onGround("wreckage7")));
  EXPECT_EQ(wreckPicture(7), "wreckage_2");
  // A refresh of the wrecks alone goes through a different message, which has to skip absent
  // entries as well.
  receive(recv_ref_wreckage_list{.wreckage_list = {nullptr, wreck(3, "wreckage_3")}});
  EXPECT_EQ(wreckPicture(3), "wreckage_3");

  // A sound list after them is taken whole.
  receive(
      recv_get_build_list{.build_list = {building(BuildId::Science, 4)}, .wreckage_list = {wreck(7, "wreckage_1")}});
  EXPECT_EQ(build("scienceBox").lv, 4);
  EXPECT_EQ(wreckPicture(7), "wreckage_1");
}

}  // namespace
}  // namespace pelundo
