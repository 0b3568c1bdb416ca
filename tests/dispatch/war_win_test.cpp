/*
 * Checks the war window from opening to closing: which reason for refusing a march is told, what
 * the labels and information boxes show, what the order carries and what closing resets or asks
 * for. A test sets the target and the player's state in globals, opens the window, chooses
 * captains, feeds in replies and then reads texts and sent messages. Those globals outlive a
 * window, and closing clears the target, so a test that opens the window again for a march mostly
 * aims again first. Messages sent while setting up are taken away before the step under test, so
 * that what is found afterwards comes from that step.
 */
#include "war_win_fixture.h"

#include "app/names/campwar.h"
#include "app/names/galaxy.h"
#include "app/names/modes.h"
#include "app/names/war.h"
#include "app/state/world.h"
#include "config/language.h"
#include "protocol/117_exploration.h"
#include "protocol/164_manors.h"
#include "protocol/180_arena.h"
#include "protocol/200_main.h"
#include "protocol/proto_map_city_info.h"
#include "protocol/proto_map_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_config.h"
#include "texts/dispatch/war.h"
#include "texts/map/orders.h"

namespace pelundo {
namespace {

// Put as res_id on the target's map entry, this makes the start ask for a fleet of five.
constexpr int kFullFleetRaiders = 111;

// Each row's setUp ends with the window open and a reason to refuse. The loop then presses start
// once and expects the row's text and no message at all.
TEST_F(WarWinTest, EachCheckRefusesWithItsTextAndSendsNothing) {
  struct Refusal {
    const char* what;
    std::function<void()> setUp;
    std::string text;
  };
  // The shield ends 60 after the player's clock, so it still runs when start is pressed.
  const auto cityWithShield = [] {
    Common::myCityVo = makeRef(proto_map_info{.sort_id = City});
    Common::myCityVo->city_info = makeRef(proto_map_city_info{.shield_time = Common::userVo->system_time + 60});
  };
  const auto raidersOfFive = [] {
    aim(Sigle, NPC);
    Common::mapDataVo = makeRef<recv_map_ui_get_city_list>();
    // The entry has the target's id, which ties the raiders to the place being attacked.
    Common::mapDataVo->map_list.push_back(makeRef(proto_map_info{.id = kTarget, .res_id = kFullFleetRaiders}));
  };
  // One captain chosen, and a march that costs more than the player holds.
  const auto costing = [this](recv_team_get_battle_res cost) {
    // The cost is captured by value, since the returned function runs in the loop below, long
    // after the parameter of costing is gone.
    return [this, cost] {
      openWar();
      choose({1});
      receive(cost);
    };
  };
  const Refusal refusals[] = {
      {"no captain", [this] { openWar(); }, Inter(text::ChooseACaptain)},
      {"too little power",
       [this] {
         aim(Discover);
         // The requirement is a plain number here and is grouped in the text, 9000 as 9,000.
         Common::needBattlePoint = 9000;
         openWar();
         choose({1});
       },
       Inter(text::FirePowerTooLow, "9,000")},
      {"too much power for the fortress",
       [this] {
         aim(BaseBattle);
         auto& fortress = openFake<FortressFake>(WinName::BaseBattleWin);
         // Captain 1 alone must exceed 4000 here and fall short of the 9000 of the row above, so
         // changing the default captain's firepower can break either row.
         fortress.allowPower = 4000;
         fortress.maxRank = 9;
         openWar();
         choose({1});
       },
       Inter(text::FirePowerTooHigh, "4,000")},
      {"too much power for the arena division",
       [this] {
         aim(ArenaSet);
         Common::battleArenaIntervalId = 1;
         // Five ships of 9000 make 45000, well over the 30,000 that the text names for this
         // division.
         openWar({captain(1, 9000), captain(2, 9000), captain(3, 9000), captain(4, 9000), captain(5, 9000)});
         tap("WarWin/autoBt");
         wait(0.5);
       },
       Inter(text::FirePowerTooHigh, "30,000")},
      {"a locked captain placed by a preset",
       [this] {
         aim(Sigle, NPC);
         // The text gives ranks one lower than the state holds them: a highest rank of 3 reads as
         // 0~2. Captain 2, of rank 6, is beyond it.
         Common::userVo->civilization_max_rank = 3;
         openWar({captain(1), captain(2, 1000, 6)});
         usePreset(1, "1,2");
       },
       Inter(text::RankOutsideCivilization, "0~2")},
      {"too few particles", costing({.need_particle = 1001}), Inter(text::TooFewParticlesToMarch)},
      {"too few credits", costing({.need_game_money = 1001}), Inter(text::TooFewCreditsToMarch)},
      {"too many captains out",
       [this] {
         openWar(five(), 9, 10);
         // With 9 of 10 captains out only one more may go. Tapping a second row would be refused
         // at the tap, while a preset fills both slots and leaves the refusal to the start.
         usePreset(1, "1,2");
       },
       Inter(text::TooManyCaptainsOut)},
      {"a line-up of four",
       [this] {
         aim(RaidTeam);
         Common::raidId = 1;
         openWar();
         choose({1, 2, 3, 4});
       },
       Inter(text::LineUpNeedsFive)},
      {"raiders that want five ships, while one is damaged",
       [=, this] {
         raidersOfFive();
         // Captain 3 is away as well, so this row also shows that repair is asked for before
         // recall. The next row leaves out the damaged ship and gets the question about recall.
         openWar({captain(1), repairing(2), busy(3)});
         choose({1});
       },
       Inter(text::AskRepairBeforeAttack)},
      {"raiders that want five ships, while one is away",
       [=, this] {
         raidersOfFive();
         openWar({captain(1), busy(3)});
         choose({1});
       },
       Inter(text::AskRecallBeforeAttack)},
      {"an own shield that an attack would end",
       [=, this] {
         aim(Sigle, City);
         cityWithShield();
         openWar();
         choose({1});
       },
       Inter(text::AttackEndsCityShield)},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    refusal.setUp();
    // Setting up may itself give tips and send messages. Both are dropped, so that only the answer
    // to the start button is judged.
    FakeWindow::takeCalls();
    takeSentIds();
    tap(kStart);
    EXPECT_THAT(told(), testing::HasSubstr(refusal.text));
    EXPECT_THAT(takeSentIds(), testing::IsEmpty());
    closeEverything();
    wait(0.5);
    // The raiders' list, the shielded city and the rank limit of 3 would otherwise carry over and
    // refuse the rows that follow for the wrong reason.
    Common::mapDataVo = nullptr;
    Common::myCityVo = nullptr;
    Common::userVo->civilization_max_rank = 9;
  }
}

// Each part breaks two checks at once, and the text that comes up tells which of them is made
// first. Changing the order of the checks fails here, though each still refuses alone.
TEST_F(WarWinTest, TheEarlierCheckSpeaksWhenSeveralFail) {
  // Firepower before a lock: the fortress admits 4000 and ships of rank 1 to 2.
  aim(BaseBattle);
  auto& fortress = openFake<FortressFake>(WinName::BaseBattleWin);
  fortress.allowPower = 4000;
  fortress.minRank = 1;
  fortress.maxRank = 2;
  // Together the ships have 6000 against the admitted 4000, and the second one's rank of 3 is
  // above the highest of 2.
  openWar({captain(1, 3000), captain(2, 3000, 3)});
  usePreset(1, "1,2");
  FakeWindow::takeCalls();
  tap(kStart);
  EXPECT_THAT(told(), testing::AllOf(testing::HasSubstr(Inter(text::FirePowerTooHigh, "4,000")),
                                     testing::Not(testing::HasSubstr(Inter(text::RankOutsideBattle, "0~1")))));
  closeEverything();
  Windows::close(WinName::BaseBattleWin);

  // A lock before the out-limit.
  aim(Sigle, NPC);
  Common::userVo->civilization_max_rank = 3;
  // Captain 2 is locked by rank, and two more captains on top of 9 would pass the limit of 10.
  openWar({captain(1), captain(2, 1000, 6)}, 9, 10);
  usePreset(1, "1,2");
  tap(kStart);
  EXPECT_THAT(told(), testing::AllOf(testing::HasSubstr(Inter(text::RankOutsideCivilization, "0~2")),
                                     testing::Not(testing::HasSubstr(Inter(text::TooManyCaptainsOut)))));
  closeEverything();

  // The cost of the last choice before an empty one.
  aim(Sigle, NPC);
  openWar();
  choose({1});
  receive(recv_team_get_battle_res{.need_particle = 2000});
  // Tapping the placed card empties the line-up, but no new reply comes, so the cost of 2000
  // particles from the last one still counts.
  tap("WarWin/slotBox/itemWarHeroList1/heroRig");
  wait(0.5);
  tap(kStart);
  EXPECT_EQ(told(), Inter(text::TooFewParticlesToMarch));
}

TEST_F(WarWinTest, TheShieldQuestionSendsTheAttackOnlyOnYes) {
  aim(Sigle, City);
  Common::myCityVo = makeRef(proto_map_info{.sort_id = City});
  Common::myCityVo->city_info = makeRef(proto_map_city_info{.shield_time = Common::userVo->system_time + 60});
  openWar();
  choose({1});
  tap(kStart);
  // Start has only raised the question so far. Clearing here makes sure that the order found below
  // was sent by the answer.
  takeSentIds();
  answer(true);
  const auto order = takeSent<send_team_atk_city>();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->atk_info->hero_id_list, Ids{1});
  // The logout comes from the window closing itself once the order is out.
  EXPECT_TRUE(takeSent<send_team_log_out>());
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
}

TEST_F(WarWinTest, StartAndTargetReadAsTheAreaFollowedByItsCoordinates) {
  Common::userVo->my_area_id = kHomeAreaId;
  // The player's place is divided by 200 and rounded up: 4000 gives 20, and 6001 gives 30.005 and
  // so 31. The target in battleMapX and battleMapY is shown as it stands.
  Common::userVo->my_x = 4000;
  Common::userVo->my_y = 6001;
  Common::battleMapX = 12;
  Common::battleMapY = 34;
  openWar();
  const std::string area = map_area_config::GetObj(kHomeAreaId)->Name();
  EXPECT_EQ(textAt(infoPart("startLocationLab")), area + " (20,31)");
  EXPECT_EQ(textAt(infoPart("targetLocationLab")), area + " (12,34)");
  // The reply's place replaces the target and is converted as the start is: 2000 gives 10, and
  // 2201 gives 12.
  receive(recv_team_get_battle_res{.x = 2000, .y = 2201});
  EXPECT_EQ(textAt(infoPart("targetLocationLab")), area + " (10,12)");
}

// A saved fleet's place reads in every language as the start does, its area, a space and its coordinates, where
// Chinese and Japanese closed the coordinates in full-width brackets.
TEST_F(WarWinTest, ASavedFleetsPlaceReadsAsTheStartInEveryLanguage) {
  Common::userVo->my_area_id = kHomeAreaId;
  Common::userVo->my_x = 2000;
  Common::userVo->my_y = 2000;
  for (const char* language : {"en", "cn", "tc", "jp", "kr", "ru", "es", "pt", "fr"}) {
    SCOPED_TRACE(language);
    Common::languageKey = language;
    // The key alone does not change the texts. They are loaded before the window opens, so that
    // its labels are made in this language.
    loadTranslations();
    openWar();
    const std::string start = textAt(infoPart("startLocationLab"));
    tap("WarWin/switchTeamBt");
    // The fleet stands exactly where the player does, so both labels must hold the same words and
    // differ only in the underline markup.
    receive(recv_get_team_list{.team_list = {makeRef(proto_team_info{
                                   .team_id = 1, .team_num = 1, .map_area_id = kHomeAreaId, .x = 2000, .y = 2000})}});
    EXPECT_EQ(textAt("WarWin/mapTeamBox/listBox/gridBox/teamList/ItemWarWinTeamList1/locationLab"),
              concat("[u]", start, "[-]"));
    closeEverything();
  }
  // The language is shared by the whole program, so English is put back for the tests that follow.
  Common::languageKey = LanguageKey::en;
  loadTranslations();
}

TEST_F(WarWinTest, EveryDepositShowsWhatItsFleetCarriesAndCollects) {
  for (const int sort : {Metal, Particle, Money}) {
    SCOPED_TRACE(sort);
    aim(Sigle, sort);
    openWar();
    // The kind of target decides here: the same battle type aimed at an NPC gets box 1 in the test
    // below.
    EXPECT_EQ(at("WarWin/AnchorTopRight/infoBox")->children().front()->name(), "ItemWarWinInfoBox_4");
    choose({1});
    // The capacity is shown grouped, and the speed with one decimal, 12.54 as 12.5.
    receive(recv_team_get_battle_res{.max_pick_num = 6000, .pick_speed_num = 12.54F});
    EXPECT_EQ(textAt(infoPart("capacityLab")), Inter(text::CarryCapacity, "6,000"));
    EXPECT_EQ(textAt(infoPart("collectionLab")), Inter(text::CollectionSpeed, "12.5/s"));
    EXPECT_FALSE(isShown("WarWin/AnchorBottomRight/myPowerLab"));
    closeEverything();
    wait(0.5);
  }
}

// The target is an NPC throughout, so the battle type alone picks the box. A type that moves to
// another box needs its number changed here.
TEST_F(WarWinTest, EachBattleTypeGetsItsInformationBox) {
  const std::pair<int, int> kinds[] = {{Trading, 2},
                                       {LeagueBusiness, 2},
                                       {BattleType::FortressEvent, 2},
                                       {BattleType::Event, 2},
                                       {March, 3},
                                       {Raid, 3},
                                       {Arena, 3},
                                       {Challenge, 3},
                                       {Story, 3},
                                       {ArenaSet, 3},
                                       {BaseBattle, 3},
                                       {CityDef, 3},
                                       {Invade, 3},
                                       {Chess, 3},
                                       {Sneak, 3},
                                       {LeagueBase, 3},
                                       {RaidTeam, 3},
                                       {RaidTeamEdit, 3},
                                       {AncientRelic, 3},
                                       {CampKnockout, 3},
                                       {BossCross, 5},
                                       {Sigle, 1},
                                       {Stand, 1},
                                       {CampKnockoutSupport, 1}};
  for (const auto& [type, kind] : kinds) {
    aim(type, NPC);
    open<WarWin>();
    EXPECT_EQ(at("WarWin/AnchorTopRight/infoBox")->children().front()->name(), concat("ItemWarWinInfoBox_", kind))
        << "battle type " << type;
    closeEverything();
    wait(0.5);
  }
}

TEST_F(WarWinTest, TheHuntGoesThroughTheChosenGate) {
  aim(BossCross);
  openWar();
  const std::string gates = infoPart("chooseBox/");
  // The first gate is chosen from the start, so a hunt has a gate even if the player taps none.
  EXPECT_TRUE(isShown(gates + "stargateBt_1/chooseImg"));
  tap(gates + "stargateBt_2");
  EXPECT_FALSE(isShown(gates + "stargateBt_1/chooseImg"));
  choose({1});
  takeSentIds();
  tap(kStart);
  const auto order = takeSent<send_boss_join_map>();
  ASSERT_TRUE(order);
  // The expected gates are the safe gates of the first hunt area in the order of the planet table,
  // which is the order of the buttons: button 2 stands for index 1.
  List<int> gateIds;
  for (const auto planet : planet_config::GetList()) {
    if (planet->Map_Sort_Id == SafeGate && planet->Map_Area_Id == MapAreaId::BossCross0) gateIds.push_back(planet->Id);
  }
  ASSERT_GE(gateIds.size(), 2);
  EXPECT_EQ(order->team_atk->wormhole_end_id, gateIds[1]);
}

TEST_F(WarWinTest, KeepFormationIsRememberedAndStayingIsAskedEachTime) {
  openWar();
  choose({1});
  EXPECT_FALSE(launch()->is_formation);
  wait(0.5);

  aim(Sigle, NPC);
  openWar();
  // Both switches are turned on, and both go out with the order, but only keeping the formation is
  // written to the preferences.
  tap(infoPart("keepFormationBt"));
  tap(infoPart("setStandBt"));
  choose({1});
  const auto order = launch();
  EXPECT_TRUE(order->is_formation);
  EXPECT_TRUE(order->is_garrison);
  EXPECT_EQ(platform::preferences().getInt(PrefsName::IsKeepFormation), 1);
  wait(0.5);

  aim(Sigle, NPC);
  openWar();
  // The sprite's ending tells the state: 1 for on, restored from the preferences, and 0 for off,
  // as staying starts anew with each window.
  EXPECT_EQ(at<Button>(infoPart("keepFormationBt"))->normalSprite(), "Right_ChooseBt_1");
  EXPECT_EQ(at<Button>(infoPart("setStandBt"))->normalSprite(), "Right_ChooseBt_0");
}

TEST_F(WarWinTest, AChallengeIsRememberedOnlyWhenOneWasSent) {
  aim(Challenge);
  Common::battleChallengeId = 77;
  openWar();
  Windows::close(WinName::WarWin);
  wait(0.5);
  EXPECT_EQ(Common::battleChallengeId, 0);

  // The first closing cleared the challenge, so it is set again for the round in which an order
  // goes out.
  Common::battleChallengeId = 77;
  openWar();
  choose({1});
  tap(kStart);
  EXPECT_TRUE(takeSent<send_team_atk_famous>());
  EXPECT_EQ(Common::battleChallengeId, 77);
}

TEST_F(WarWinTest, ClosingResetsTheTargetAndRefreshesTheOpener) {
  aim(CityDef);
  // These start at values other than zero, so that the zeros below can only come from closing.
  Common::battleTargetPower = 5;
  Common::battleMinePosition = 3;
  Common::missionId = 9;
  open<WarWin>();
  takeSentIds();
  Windows::close(WinName::WarWin);
  EXPECT_TRUE(takeSent<send_team_log_out>());
  EXPECT_EQ(Common::battleMapSortId, 0);
  EXPECT_EQ(Common::battleTargetPower, 0);
  EXPECT_EQ(Common::battleMinePosition, 0);
  EXPECT_EQ(Common::missionId, 0);
}

TEST_F(WarWinTest, ClosingAsksTheWindowsBeneathForWhatTheOrderChangedAndClosesTheEvents) {
  aim(ArenaSet);
  Common::battleArenaType = 2;
  Common::battleArenaIntervalId = 1;
  openFake(WinName::ArenaWin);
  openFake(WinName::StarExplorationWin);
  openFake(WinName::EventWin);
  openFake(WinName::FortressEventWin);
  // The manor stays open through both rounds. In the first, closing asks for the planet's shop;
  // once isBusiness is false, it asks for the fleets there instead.
  auto& manor = openFake<ManorFake>(WinName::ManorWin);
  open<WarWin>();
  takeSentIds();
  Windows::close(WinName::WarWin);
  EXPECT_EQ(takeSent<send_get_my_arena_service_info>()->type, 2);
  EXPECT_EQ(takeSent<send_get_explore_planet_info>()->planet_id, kTarget);
  EXPECT_EQ(takeSent<send_get_planet_shop_info>()->map_goods_id, kTarget);
  EXPECT_FALSE(Windows::isOpen(WinName::EventWin));
  EXPECT_FALSE(Windows::isOpen(WinName::FortressEventWin));
  wait(0.5);

  aim(Sigle, NPC);
  manor.isBusiness = false;
  open<WarWin>();
  takeSentIds();
  Windows::close(WinName::WarWin);
  // The second march is no arena line-up, so closing leaves the arena alone.
  EXPECT_FALSE(takeSent<send_get_my_arena_service_info>());
  EXPECT_EQ(takeSent<send_get_planet_user_team>()->map_goods_id, kTarget);
}

}  // namespace
}  // namespace pelundo
