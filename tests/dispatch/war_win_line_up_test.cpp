#include "war_win_fixture.h"

#include "app/names/war.h"
#include "app/tips.h"
#include "protocol/proto_formation_set_info.h"
#include "tables/formation_config.h"
#include "texts/dispatch/war.h"

namespace pelundo {
namespace {

TEST_F(WarWinTest, BanMarksStayBehindFilledSlotsAndTheLeaderIsTheFirstFilledSlot) {
  const auto banned = [&] {
    std::string marks;
    for (int slot = 1; slot <= 5; ++slot) marks += isShown(concat("WarWin/slotBox/banTips", slot)) ? "x" : ".";
    return marks;
  };
  openWar(five(), 8, 10);
  EXPECT_EQ(banned(), "..xxx");
  choose({2});
  receive(recv_team_get_battle_res{});
  EXPECT_EQ(banned(), "x.xxx");
  EXPECT_TRUE(isShown("WarWin/slotBox/teamLeaderTips1"));
  EXPECT_EQ(tip(), Inter(text::LeaderSlot, 1));
  // The card covers its slot's mark.
  const auto& slot = *at("WarWin/slotBox/itemWarHeroList1");
  EXPECT_GT(slot.siblingIndex(), at("WarWin/slotBox/banTips1")->siblingIndex());
}

TEST_F(WarWinTest, AutoFillStopsAtTheOutLimitAndAFullLineUpTakesNoMore) {
  openWar(five(), 8, 10);
  tap("WarWin/autoBt");
  wait(0.5);
  const auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->hero_id_list, (Ids{1, 2}));
  wait(0.5);

  aim(Sigle, NPC);
  openWar(five(), 8, 10);
  choose({1, 2});
  tap(row(3));
  EXPECT_EQ(tip(), Inter(text::TooManyCaptainsOut));

  closeEverything();
  aim(Sigle, NPC);  // closing forgot the target
  openWar({captain(1), captain(2), captain(3), captain(4), captain(5), captain(6)}, 0, 99);
  tap("WarWin/autoBt");
  wait(0.5);
  takeSentIds();
  tap(row(6));
  wait(0.5);
  EXPECT_THAT(takeSentIds(), testing::IsEmpty());
  const auto full = launch();
  ASSERT_TRUE(full);
  EXPECT_EQ(full->hero_id_list.size(), 5);
}

TEST_F(WarWinTest, CardsInFlightNeverOutliveAPresetAModeSwitchOrTheWindow) {
  openWar();
  tap("WarWin/autoBt");
  // Auto fill takes five in one frame; each lands in a slot of its own.
  takeSentIds();
  tap("WarWin/teamBtBox/teamBt1");
  wait(1);
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(isShown(concat("WarWin/slotBox/itemWarHeroList", slot)));
  EXPECT_EQ(at("WarWin/flyLayer")->childCount(), 0);

  tap("WarWin/autoBt");
  wait(1);
  EXPECT_EQ(launch()->hero_id_list, (Ids{1, 2, 3, 4, 5}));
  wait(0.5);

  openWar();
  tap(row(1));
  tap("WarWin/switchTeamBt");
  wait(1);
  EXPECT_EQ(at("WarWin/flyLayer")->childCount(), 0);
  tap("WarWin/switchTeamBt");
  choose({1});
  // A slot that is taken again while it fades out comes back at full strength.
  tap("WarWin/slotBox/itemWarHeroList1/heroRig");
  tap(row(2));
  wait(0.35);
  EXPECT_FALSE(isShown("WarWin/slotBox/itemWarHeroList1"));
  wait(0.3);
  EXPECT_TRUE(isShown("WarWin/slotBox/itemWarHeroList1"));
  EXPECT_EQ(at("WarWin/slotBox/itemWarHeroList1")->alpha(), 1);
  EXPECT_EQ(at<ItemWarHeroList>("WarWin/slotBox/itemWarHeroList1")->dataVo->user_hero_id, 2);
  tap(row(3));
  Windows::close(WinName::WarWin);
  wait(1);
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
}

TEST_F(WarWinTest, HoldingACardShowsItsShipUnlessTheListScrolls) {
  Captains many;
  for (int id = 1; id <= 24; ++id) many.push_back(captain(id, 100 * id));
  openWar(many);
  const Vec2 card = at(row(24))->screenBox().centre();
  loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Down, .position = card});
  wait(0.6);
  loop().send(platform::PointerEvent{.phase = platform::PointerPhase::Up, .position = card});
  frames();
  EXPECT_THAT(FakeWindow::takeCalls(), testing::Contains("ShipInfoWin.showRigInfo 34"));
  // Letting go of the held card does not send its ship into the line-up.
  wait(1);
  EXPECT_FALSE(isShown("WarWin/slotBox/itemWarHeroList1"));

  Windows::close(WinName::ShipInfoWin);
  loop().send(
      platform::PointerEvent{.phase = platform::PointerPhase::Down, .position = at(row(23))->screenBox().centre()});
  frames();
  at("WarWin/heroBox/listBox/gridBox")->get<ScrollView>()->setPosition({0, 40});
  wait(0.6);
  EXPECT_THAT(FakeWindow::takeCalls(), testing::Not(testing::Contains(testing::HasSubstr("showRigInfo"))));
}

TEST_F(WarWinTest, PresetsAndSwapsKeepWhatMakesAShipUnfitToGo) {
  openWar({captain(1), destroyed(2), repairing(3), busy(4), captain(5)});
  showFormations();
  usePreset(1, "2,3,4,1");
  wait(0.5);
  for (const int slot : {1, 2, 3, 4}) EXPECT_TRUE(isShown(concat("WarWin/slotBox/itemWarHeroList", slot))) << slot;
  EXPECT_TRUE(isShown("WarWin/slotBox/itemWarHeroList2/repairTip"));

  // The repairing ship moves to slot 4, and the whole one to slot 2.
  tap(infoPart("formationBt"));
  drag("WarWin/formationBox/formationPanel/position2/rigBt", "WarWin/formationBox/formationPanel/position4/rigBt");
  tap("WarWin/formationBox/confirmBt");
  wait(0.5);
  EXPECT_TRUE(isShown("WarWin/slotBox/itemWarHeroList4/repairTip"));
  EXPECT_FALSE(isShown("WarWin/slotBox/itemWarHeroList2/repairTip"));
  const auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->hero_id_list, Ids{1});
}

// What the formation list holds absent is left out, and so is a place off the board's five: the formation is still
// drawn, with each place where the reply puts it.
TEST_F(WarWinTest, AFormationListLeavesOutWhatItHoldsAbsentAndPlacesOffTheBoard) {
  openWar({captain(1)});
  List<Ref<proto_formation_posi_info>> places = {nullptr, makeRef(proto_formation_posi_info{.position = 7, .x = 400})};
  for (int position = 0; position < 5; ++position) {
    places.push_back(makeRef(proto_formation_posi_info{.position = position, .x = position * 100}));
  }
  receive(recv_get_team_formation_list{
      .formation_list = {nullptr, makeRef(proto_formation_info{.id = 1, .posi_list = places})},
      .num = 1,
      .set_list = {nullptr, makeRef(proto_formation_set_info{.num = 3, .eff_num = 10})}});
  tap(infoPart("formationBt"));
  wait(0.5);
  EXPECT_FLOAT_EQ(at("WarWin/formationBox/formationPanel/position1")->position().x, 0);
  EXPECT_FLOAT_EQ(at("WarWin/formationBox/formationPanel/position4")->position().x, 240);
  EXPECT_EQ(textAt("WarWin/formationBox/typeBox/typeBt/btLab"), formation_config::GetObj(1)->Name());
}

TEST_F(WarWinTest, TheFormationBoardOpensClearOfATipThatStillShows) {
  // The tip that names the fleet's leader stands where the board's formation list and its top slots come.
  openWar({captain(1), captain(2)});
  showFormations();
  usePreset(1, "1,2");
  wait(0.5);
  IncClass::tipTextWin("Slot 1 leads the fleet.");
  ASSERT_TRUE(Windows::isOpen(WinName::WordTipWin));
  tap(infoPart("formationBt"));
  wait(0.5);  // the tip would stay for three seconds
  EXPECT_TRUE(isShown("WarWin/formationBox"));
  EXPECT_FALSE(Windows::isOpen(WinName::WordTipWin));
}

}  // namespace
}  // namespace pelundo
