/*
 * Plays the war window against faked server replies and checks which captains and parked teams it
 * lists, bars, repairs and launches. aim() puts the battle type and target into Common, openWar()
 * opens the window and delivers the captain list, and taps then lead to rows, tips or messages.
 * Because the battle is global state, it has to be aimed before the window opens or a captain is
 * judged. Captain ids carry through to ships as 10 + id, so ship 12 in a reply means captain 2.
 */
#include "war_win_fixture.h"

#include "app/names/war.h"
#include "protocol/168_defence.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_team_info.h"
#include "texts/dispatch/war.h"

namespace pelundo {
namespace {

TEST_F(WarWinTest, TheListPutsUnfitCaptainsLastThenSortsByRankAndPowerOrBySpeed) {
  Common::userVo->civilization_max_rank = 4;
  auto shipless = captain(4);
  // Clearing the id is what makes the captain shipless; the ship's record stays attached.
  shipless->user_rig_id = 0;
  auto fast = captain(6, 500, 2);
  fast->user_rig_info->base_info->speed = 40;
  // Captain 1 is unfit because rank 6 exceeds the civilization's 4, captain 4 for want of a ship,
  // captain 3 because he is busy. The other three can fight.
  openWar({captain(1, 1, 6), shipless, busy(3), captain(5, 900, 2), fast, captain(7, 100, 3)});
  const auto order = [&] {
    Ids ids;
    for (const auto& each : rowsOf<ItemWarHeroList>(at("WarWin/heroBox/listBox/gridBox/heroList"))) {
      ids.push_back(each->dataVo->user_hero_id);
    }
    return ids;
  };
  // Rank counts before power: captain 7 leads with rank 3 and power 100, then the rank 2 captains
  // follow with 900 and 500.
  EXPECT_EQ(order(), (Ids{7, 5, 6, 3, 4, 1}));
  tap("WarWin/heroBox/powerSortBt");
  EXPECT_EQ(tip(), Inter(text::SortedByPowerUp));
  // The tap turns both rank and power round among the fit, while the unfit tail 3, 4, 1 keeps its
  // order.
  EXPECT_EQ(order(), (Ids{6, 5, 7, 3, 4, 1}));
  tap("WarWin/heroBox/speedSortBt");
  // The first tap sorts slowest first. Captains 5 and 7 tie at speed 10 and 5 comes out ahead; the
  // second tap brings captain 6 to the front with 40.
  EXPECT_EQ(order().front(), 5);
  tap("WarWin/heroBox/speedSortBt");
  EXPECT_EQ(order().front(), 6);
}

TEST_F(WarWinTest, CaptainsThatTheListHoldsAbsentAreLeftOut) {
  openWar({nullptr, captain(1, 5000), nullptr, captain(2, 4000)});
  EXPECT_EQ(rowsOf<ItemWarHeroList>(at("WarWin/heroBox/listBox/gridBox/heroList")).size(), 2);
}

TEST_F(WarWinTest, ABattleAdmitsOnlyItsShipRanksAndTheCivilizationHasTheLastWord) {
  Common::userVo->civilization_max_rank = 5;
  Common::battleArenaIntervalId = 1;  // ranks 2 to 3
  Common::raidId = 1;                 // ranks 1 to 6
  // The fortress range comes from the window open beneath, so the fake must be open and filled
  // before a captain is judged.
  auto& fortress = openFake<FortressFake>(WinName::BaseBattleWin);
  fortress.minRank = 2;
  fortress.maxRank = 2;
  // The relic row takes its range from this entry: ranks 4 to 4 are reported as 3~3.
  Common::activeList = {makeRef(proto_active_remind_type_info{.type = 17, .min_rank = 4, .max_rank = 4})};
  const auto shipless = [] {
    auto record = captain(9);
    record->user_rig_id = 0;
    return record;
  };
  struct Lock {
    const char* what;
    int type;
    Ref<proto_hero_info> captain;
    std::string reason;
  };
  // Texts show ranks one lower than the records hold them: the fixture's minimum 1 and the maximum
  // 5 set above read 0~4.
  const std::string beyondCivilization = Inter(text::RankOutsideCivilization, "0~4");
  // An empty reason means admitted. The raid itself takes rank 6, so that refusal can only come
  // from the civilization's limit of 5. A missing ship bars a captain from the arena but not from
  // a plain attack.
  const Lock locks[] = {
      {"an arena ship in range", ArenaSet, captain(1, 1, 3), ""},
      {"an arena ship above it", ArenaSet, captain(1, 1, 4), Inter(text::RankOutsideBattle, "1~2")},
      {"an arena captain without ship", ArenaSet, shipless(), Inter(text::RankOutsideBattle, "1~2")},
      {"a raid ship beyond the civilization", RaidTeam, captain(1, 1, 6), beyondCivilization},
      {"a raid room ship", RaidTeamEdit, captain(1, 1, 5), ""},
      {"a fortress ship", BaseBattle, captain(1, 1, 3), Inter(text::RankOutsideBattle, "1~1")},
      {"a relic ship", AncientRelic, captain(1, 1, 3), Inter(text::RankOutsideBattle, "3~3")},
      {"a plain attack beyond the civilization", Sigle, captain(1, 1, 6), beyondCivilization},
      {"a plain attack without ship", Sigle, shipless(), ""},
  };
  for (const Lock& lock : locks) {
    // lockReason is given only the captain and finds the battle in Common, so the aim comes first.
    // These records never went through a window, hence the explicit complete().
    aim(lock.type);
    ItemWarHeroList::complete(*lock.captain);
    EXPECT_EQ(lockReason(*lock.captain), lock.reason) << lock.what;
  }
}

TEST_F(WarWinTest, ModesThatFightWithCopiesIgnoreDamageAndARaidRoomFreesItsOwnCaptains) {
  aim(CityDef);
  // One captain for each state that would otherwise keep a ship home; the automatic choice must
  // still take all three.
  openWar({destroyed(1), repairing(2), busy(3)});
  tap("WarWin/autoBt");
  wait(0.5);
  takeSentIds();
  tap(kStart);
  EXPECT_EQ(takeSent<send_set_city_def>()->team_info->hero_id_list, (Ids{1, 2, 3}));
  wait(0.5);

  // State 8 on top of busy stands for a captain held by a raid room: he can be chosen while that
  // room is edited, but not for a plain attack.
  const auto inRaidRoom = [] {
    auto record = busy(4);
    record->state = 8;
    return record;
  };
  for (const int type : {RaidTeamEdit, Sigle}) {
    aim(type, NPC);
    openWar({inRaidRoom()});
    tap(row(4));
    wait(0.5);
    EXPECT_EQ(isShown("WarWin/slotBox/itemWarHeroList1"), type == RaidTeamEdit) << "battle type " << type;
    closeEverything();
  }
}

TEST_F(WarWinTest, AnExpeditionListsItsOwnCaptainsAndARaidWithoutItsWindowSendsNothing) {
  aim(March);
  // Opened without openWar(), which would deliver the ordinary captain list and discard the very
  // requests checked here.
  open<WarWin>();
  EXPECT_TRUE(takeSent<send_team_expedition_hero_list>());
  EXPECT_FALSE(takeSent<send_team_hero_list>());
  receive(recv_team_expedition_hero_list{.hero_list = {destroyed(1), captain(2)}});
  EXPECT_FALSE(isShown("WarWin/slotBox/banTips1"));
  // The destroyed ship carries no ban mark in a slot, so the tap is what tells the player that it
  // is lost.
  tap(row(1));
  EXPECT_EQ(tip(), Inter(text::ShipLostOnExpedition));
  closeEverything();

  aim(Raid);
  openWar();
  choose({1});
  takeSentIds();
  tap(kStart);
  // With no raid window open, the start sends no attack: leaving the team is the only message, and
  // the war window closes.
  EXPECT_THAT(takeSentIds(), testing::ElementsAre(send_team_log_out::kId));
  wait(0.3);
  EXPECT_FALSE(Windows::isOpen(WinName::WarWin));
}

TEST_F(WarWinTest, ARefreshedCaptainIsRedrawnAndACalledOffGatheringClosesTheWindow) {
  openWar();
  auto damaged = repairing(3);
  // The repair mark has to come from repair_info alone, even when the refreshed ship has no
  // base_info.
  damaged->user_rig_info->base_info = nullptr;
  receive(recv_team_ref_team{.hero_list = {damaged}});
  EXPECT_TRUE(isShown(card(3) + "/repairTip"));

  receive(recv_team_not_set{.result = 0});
  EXPECT_THAT(textsIn(WinName::TipWin), testing::HasSubstr(Inter(text::GatheringCalledOff)));
  EXPECT_TRUE(takeSent<send_team_log_out>());
}

TEST_F(WarWinTest, ARefreshLeavesOutTheCaptainsItHoldsAbsent) {
  openWar();
  // Absent entries stand on both sides of captain 3, so the refresh must step over the first to
  // reach him.
  receive(recv_team_ref_team{.hero_list = {nullptr, repairing(3), nullptr}});
  EXPECT_TRUE(isShown(card(3) + "/repairTip"));
}

TEST_F(WarWinTest, ARefusedQuickRepairGivesTheGemsBackAndLeavesTheShipUnderRepair) {
  openWar({captain(1), repairing(2)});
  // A question may or may not come up before the repair; either way the helper returns the request
  // that was sent, or null.
  const auto repairWithItems = [&] {
    tap(row(2));
    if (Windows::isOpen(WinName::ConfirmWin)) answer(true);
    return takeSent<send_team_over_repair_rig>();
  };
  auto request = repairWithItems();
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->is_money);
  // A reply with need_money is an offer, not a result: the window asks, and a yes repeats the
  // request with is_money set.
  receive(recv_team_over_repair_rig{.user_rig_id = 12, .need_money = 40});
  answer(true);
  request = takeSent<send_team_over_repair_rig>();
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->is_money);
  // The 40 gems leave the fixture's 100 as soon as the request goes out, before the server has
  // answered. A refusal therefore has to add them back.
  EXPECT_EQ(Common::userVo->money, 60);

  receive(recv_team_over_repair_rig{.user_rig_id = 12, .result = 502});
  EXPECT_EQ(Common::userVo->money, 100);
  // The refusal code doubles as the id of the text shown to the player.
  EXPECT_THAT(tip(), testing::HasSubstr(Inter(502)));
  EXPECT_TRUE(isShown(card(2) + "/repairTip"));

  // A repair that goes through ends the mark and sounds.
  receive(recv_team_over_repair_rig{.user_rig_id = 12});
  EXPECT_FALSE(isShown(card(2) + "/repairTip"));
}

TEST_F(WarWinTest, AParkedTeamGoesByItsIdAndAStartInAnotherAreaForgetsTheRoute) {
  aim(Sigle, NPC);
  auto& window = openWar();
  tap("WarWin/switchTeamBt");
  ASSERT_TRUE(takeSent<send_get_team_list>());
  // Each team has a single captain who shares its id, with power 700, parked at map point 2000,
  // 2000.
  const auto parked = [](std::int64_t id, int area, int missionType = MissionType::Battle_Stand) {
    return makeRef(proto_team_info{.team_id = id,
                                   .team_num = static_cast<int>(id),
                                   .mission_type = missionType,
                                   .map_area_id = area,
                                   .x = 2000,
                                   .y = 2000,
                                   .hero_list = {captain(id, 700)}});
  };
  receive(recv_get_team_list{.team_list = {parked(1, 7), parked(2, 3), parked(3, 3, 8012)}});
  const std::string list = "WarWin/mapTeamBox/listBox/gridBox/teamList/";
  // Team 3 differs in its mission type, not being Battle_Stand, and so offers no choose button.
  EXPECT_FALSE(isShown(list + "ItemWarWinTeamList3/chooseBt"));
  // Positions are shown divided by 200, which turns 2000 into 10.
  EXPECT_THAT(textAt(list + "ItemWarWinTeamList1/locationLab"), testing::EndsWith("(10,10)[-]"));

  tap(list + "ItemWarWinTeamList1/chooseBt");
  auto price = takeSent<send_team_get_battle_res>();
  ASSERT_TRUE(price);
  EXPECT_EQ(price->team_atk->team_id, 1);
  // A parked team is identified by team_id alone; its captains are not repeated in the price
  // request or in the order.
  EXPECT_TRUE(price->team_atk->hero_id_list.empty());
  receive(recv_team_get_battle_res{.need_particle = 10, .to_map_area_id_list = {kHomeAreaId}});
  EXPECT_EQ(window.roadList, (List<int>{kHomeAreaId}));
  wait(1);  // the hint that points at the route button arrives

  tap(list + "ItemWarWinTeamList2/chooseBt");
  price = takeSent<send_team_get_battle_res>();
  ASSERT_TRUE(price);
  // The reply for team 1, in area 7, had filled roadList. Choosing team 2, in area 3, must not
  // carry that route into its own price request.
  EXPECT_TRUE(price->team_atk->to_map_area_id_list.empty());
  receive(recv_team_get_battle_res{.need_particle = 10, .to_map_area_id_list = {kHomeAreaId}});
  const auto order = launch();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->team_id, 2);
  EXPECT_TRUE(order->hero_id_list.empty());
}

// Teams and their captains that the list holds absent are left out: the one team there shows its one captain, and
// chosen, its fire power is that captain's.
TEST_F(WarWinTest, ParkedTeamsAndCaptainsThatTheListHoldsAbsentAreLeftOut) {
  aim(Sigle, NPC);
  openWar();
  tap("WarWin/switchTeamBt");
  ASSERT_TRUE(takeSent<send_get_team_list>());
  const auto team = makeRef(proto_team_info{.team_id = 4,
                                            .team_num = 4,
                                            .mission_type = MissionType::Battle_Stand,
                                            .map_area_id = kHomeAreaId,
                                            .hero_list = {nullptr, captain(1, 700), nullptr}});
  receive(recv_get_team_list{.team_list = {nullptr, team, nullptr}});
  const std::string list = "WarWin/mapTeamBox/listBox/gridBox/teamList";
  EXPECT_EQ(at(list)->childCount(), 1);
  // Rows are numbered by the teams shown, not by place in the reply: the team was second there and
  // becomes row 1.
  EXPECT_EQ(textAt(list + "/ItemWarWinTeamList1/powerLab"), "700");
  EXPECT_FALSE(isShown(list + "/ItemWarWinTeamList1/itemRigHero2"));
  tap(list + "/ItemWarWinTeamList1/chooseBt");
  EXPECT_THAT(textAt("WarWin/AnchorBottomRight/myPowerLab"), testing::StartsWith("700"));

  // A sound list after it lists every team.
  receive(recv_get_team_list{.team_list = {team, makeRef(proto_team_info{.team_id = 5, .hero_list = {captain(2)}})}});
  EXPECT_EQ(at(list)->childCount(), 2);
  EXPECT_EQ(textAt(list + "/ItemWarWinTeamList2/powerLab"), "1,000");
}

}  // namespace
}  // namespace pelundo
