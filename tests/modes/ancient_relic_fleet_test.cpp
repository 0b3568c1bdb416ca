#include <limits>

#include "app/colors.h"
#include "app/state/player.h"
#include "app/state/world.h"
#include "harness/client_test.h"
#include "modes/feature.h"
#include "modes/relic/ancient_relic_repair_win.h"
#include "modes/relic/ancient_relic_ships_win.h"
#include "modes/relic/ancient_relic_skill_win.h"
#include "modes/relic/ancient_relic_sys_win.h"
#include "modes/relic/ancient_relic_task_win.h"
#include "protocol/128_map_info.h"
#include "protocol/194_event_huds.h"
#include "protocol/200_main.h"
#include "protocol/proto_ancient_score_info.h"
#include "protocol/proto_ancient_skill_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hire_team_info.h"
#include "protocol/proto_index_fort_team_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_rig_repair_info.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {
namespace {

struct RelicFleetTest : ClientTest {
  RelicFleetTest() : ClientTest({registerModes}) {}

  static Ref<proto_rig_info> ship(int rank, int nowHp = 1000, int maxHp = 1000,
                                  Ref<proto_rig_repair_info> repair = nullptr) {
    return makeRef(proto_rig_info{.rig_id = 100 + rank,
                                  .base_info = makeRef(proto_rig_base_info{.max_hp = maxHp}),
                                  .rig_rank = rank,
                                  .now_hp = nowHp,
                                  .repair_info = std::move(repair)});
  }

  static List<Ref<proto_hire_team_info>> offers(int count) {
    List<Ref<proto_hire_team_info>> list;
    for (int rank = 1; rank <= count; ++rank) {
      list.push_back(makeRef(
          proto_hire_team_info{.rank = rank, .need_money = 200 * rank + 100, .ref_team_game_money = 10000 * rank}));
    }
    return list;
  }

  /// A side window over the HUD, which hands it the replies of the relic's group.
  template <class W>
  W& openOverHud() {
    open<AncientRelicSysWin>();
    takeSentIds();
    return open<W>();
  }

  bool isEnabled(std::string_view path) const { return at<Button>(path)->enabled(); }
  float hpFill(int row) const {
    return at<Sprite>(concat("AncientRelicRepairWin/rigList/rig", row, "/heroShipHp"))->fill();
  }
};

// With no hired ships each offer fills the box of its place; a fourth offer lands in the third box as well, and the
// last written stays there. A hire asks first, and sends the rank of the box that was tapped.
TEST_F(RelicFleetTest, OffersFillTheirBoxesAndAHireIsConfirmed) {
  Common::userVo->money = 600;
  openOverHud<AncientRelicShipsWin>();
  EXPECT_TRUE(takeSent<send_get_hire_team_list>());
  EXPECT_FALSE(isShown("AncientRelicShipsWin/buyBox"));
  receive(recv_get_hire_team_list{.hire_team_list = offers(4)});
  EXPECT_TRUE(isShown("AncientRelicShipsWin/buyBox"));
  EXPECT_FALSE(isShown("AncientRelicShipsWin/infoBox"));
  const struct {
    int box;
    const char* price;
    const char* redraw;
    bool isShort;
  } boxes[] = {{1, "300", "10,000", false}, {2, "500", "20,000", false}, {3, "900", "40,000", true}};
  for (const auto& each : boxes) {
    const std::string box = concat("AncientRelicShipsWin/buyBox/teamBox", each.box, "/");
    EXPECT_EQ(textAt(box + "moneyNumLab"), each.price) << each.box;
    EXPECT_EQ(textAt(box + "refreshNumLab"), each.redraw) << each.box;
    EXPECT_EQ(at<Label>(box + "moneyNumLab")->color == ColorType::RedColor, each.isShort) << each.box;
  }
  tap("AncientRelicShipsWin/buyBox/teamBox3/buyBt");
  EXPECT_NE(question().find("Hire this fleet for 900 gems?"), std::string::npos) << question();
  EXPECT_FALSE(takeSent<send_ancient_recruit_team>());
  tap("ConfirmWin/confirmBt");
  EXPECT_EQ(takeSent<send_ancient_recruit_team>()->rank, 4);
}

// A hired fleet shows its first five ships; the raise costs the difference to the next rank's offer and is gone at
// the highest rank; the redraw costs the own rank's credits; the repair price shows only when there is one.
TEST_F(RelicFleetTest, AHiredFleetShowsFiveShipsAndItsPrices) {
  Common::userVo->money = 150;
  Common::userVo->game_money = 15000;
  Common::userVo->metal = 100;
  auto& window = openOverHud<AncientRelicShipsWin>();
  List<Ref<proto_rig_info>> six;
  for (int n = 0; n < 6; ++n) six.push_back(ship(2, 800 + n, 1000, makeRef(proto_rig_repair_info{.need_metal = 40})));
  receive(recv_get_hire_team_list{.hire_team_list = offers(3), .hero_list = six, .is_auto_repair = true});
  EXPECT_TRUE(isShown("AncientRelicShipsWin/infoBox"));
  EXPECT_EQ(window.rigItemList.size(), 5);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(window.rigItemList[n]->rigDataVo->now_hp, 800 + n) << n;
  EXPECT_TRUE(isEnabled("AncientRelicShipsWin/infoBox/reformBox/reformBt"));
  EXPECT_EQ(textAt("AncientRelicShipsWin/infoBox/reformBox/needNumLab"), "200");
  EXPECT_EQ(at<Label>("AncientRelicShipsWin/infoBox/reformBox/needNumLab")->color, ColorType::RedColor);
  EXPECT_EQ(textAt("AncientRelicShipsWin/infoBox/refreshBox/needNumLab"), "20,000");
  EXPECT_EQ(at<Label>("AncientRelicShipsWin/infoBox/refreshBox/needNumLab")->color, ColorType::RedColor);
  // Six records of 40 metal each: the price counts every ship, also the one that is not shown.
  EXPECT_EQ(textAt("AncientRelicShipsWin/infoBox/repairBox/needNumLab"), "240");
  EXPECT_EQ(at<Button>("AncientRelicShipsWin/infoBox/repairBox/repairBt")->normalSprite(), "Ships_Win_RepairBt_1");

  tap("AncientRelicShipsWin/infoBox/reformBox/reformBt");
  const auto raise = takeSent<send_ancient_up_recruit_team>();
  EXPECT_EQ(raise->rank, 3);
  EXPECT_EQ(raise->now_rank, 2);

  receive(recv_ancient_ref_sort_recruit_team{.hero_list = {ship(3), ship(3)}});
  EXPECT_FALSE(isEnabled("AncientRelicShipsWin/infoBox/reformBox/reformBt"));
  EXPECT_FALSE(isShown("AncientRelicShipsWin/infoBox/reformBox/needNumLab"));
  EXPECT_EQ(textAt("AncientRelicShipsWin/infoBox/refreshBox/needNumLab"), "30,000");
  EXPECT_FALSE(isShown("AncientRelicShipsWin/infoBox/repairBox/needNumLab"));
  // A refused redraw leaves the fleet as it is.
  receive(recv_ancient_ref_sort_recruit_team{.result = 2005});
  EXPECT_TRUE(isShown("AncientRelicShipsWin/infoBox"));
  EXPECT_EQ(window._nowRank, 3);
}

// Switching the repairs on asks for a repair at once as well; switching them off only says so.
TEST_F(RelicFleetTest, TheRepairSwitchSendsItsStateAndRepairsWhenOn) {
  openOverHud<AncientRelicShipsWin>();
  receive(recv_get_hire_team_list{.hire_team_list = offers(3), .hero_list = {ship(1)}});
  takeSentIds();
  tap("AncientRelicShipsWin/infoBox/repairBox/repairBt");
  EXPECT_TRUE(takeSent<send_team_auto_repair>()->is_auto_repair);
  EXPECT_TRUE(takeSent<send_team_repair_rig>());
  tap("AncientRelicShipsWin/infoBox/repairBox/repairBt");
  EXPECT_FALSE(takeSent<send_team_auto_repair>()->is_auto_repair);
  EXPECT_FALSE(takeSent<send_team_repair_rig>());
}

// A repair row counts on from what the repair has regained so far, at once and then each second; a repair that has
// already covered the whole gap ends at the first count. A record without a length regains nothing and shows the hit
// points as they are.
TEST_F(RelicFleetTest, RepairRowsCountHitPointsUpEachSecond) {
  open<AncientRelicRepairWin>();
  const auto repair = [](int whole, int left) {
    return makeRef(
        proto_rig_repair_info{.rig_need_time = whole, .rig_time = left, .is_repair = true, .need_metal = 50});
  };
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{
          .hero_list = {ship(1, 400, 1000, repair(100, 40)), ship(1, 400, 1000, repair(100, 0)),
                        ship(1, 300, 1000, repair(0, 0)), ship(2, 900, 900)}})}});
  const struct {
    int row;
    float fill;
    const char* hp;
    bool isRepairing;
  } first[] = {{1, 0.766F, "766/1,000", true},
               {2, 1, "1,000/1,000", false},
               {3, 0.3F, "300/1,000", true},
               {4, 1, "900/900", false}};
  for (const auto& each : first) {
    EXPECT_NEAR(hpFill(each.row), each.fill, 1e-4) << each.row;
    EXPECT_EQ(textAt(concat("AncientRelicRepairWin/rigList/rig", each.row, "/hpLab")), each.hp) << each.row;
    EXPECT_EQ(isShown(concat("AncientRelicRepairWin/rigList/rig", each.row, "/repairTip")), each.isRepairing)
        << each.row;
  }
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig1/repairTip/timeNumLab"), "00:00:39");
  wait(2);
  EXPECT_NEAR(hpFill(1), 0.778F, 1e-4);
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig1/repairTip/timeNumLab"), "00:00:37");
  EXPECT_NEAR(hpFill(3), 0.3F, 1e-4);
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig3/hpLab"), "300/1,000");
  // The fifth row had no ship: it stays empty, and the metal counts the rows that hold one.
  EXPECT_FALSE(isShown("AncientRelicRepairWin/rigList/rig5"));
  EXPECT_EQ(textAt("AncientRelicRepairWin/quickRepairBt/needNumLab"), "150");
  EXPECT_FALSE(isShown("AncientRelicRepairWin/noRepairTips"));

  // Read again with its repair no longer running, the first ship keeps its hit points.
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{
          .hero_list = {ship(1, 400, 1000, makeRef(proto_rig_repair_info{.rig_need_time = 100, .rig_time = 40}))}})}});
  wait(2);
  EXPECT_NEAR(hpFill(1), 0.4F, 1e-4);
  EXPECT_FALSE(isShown("AncientRelicRepairWin/rigList/rig1/repairTip"));
}

// A ship's hit points and the metal of the quick repair are written with their thousands apart.
TEST_F(RelicFleetTest, ARepairRowKeepsItsThousandsApart) {
  open<AncientRelicRepairWin>();
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{
          .hero_list = {ship(1, 12'300, 21'400, makeRef(proto_rig_repair_info{.need_metal = 2'500}))}})}});
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig1/hpLab"), "12,300/21,400");
  EXPECT_EQ(textAt("AncientRelicRepairWin/quickRepairBt/needNumLab"), "2,500");
}

// A ship after an absent one keeps the row of its place, the absent one's row stays empty and counts no metal; an
// absent fleet changes no row.
TEST_F(RelicFleetTest, ARepairRowAfterAnAbsentShipKeepsItsPlace) {
  open<AncientRelicRepairWin>();
  const auto repairing = makeRef(proto_rig_repair_info{.need_metal = 50});
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{.hero_list = {nullptr, ship(1, 400, 1000, repairing)}})}});
  EXPECT_FALSE(isShown("AncientRelicRepairWin/rigList/rig1"));
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig2/hpLab"), "400/1,000");
  EXPECT_EQ(textAt("AncientRelicRepairWin/quickRepairBt/needNumLab"), "50");
  receive(recv_map_ui_probe_map_info{.user_list = {nullptr}});
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig2/hpLab"), "400/1,000");
  EXPECT_EQ(textAt("AncientRelicRepairWin/quickRepairBt/needNumLab"), "50");

  // A ship without its base values shows no hit points to reach, and the ship after it is still drawn.
  auto bare = ship(1, 300, 1000, repairing);
  bare->base_info = nullptr;
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{.hero_list = {bare, ship(2, 700, 900, repairing)}})}});
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig1/hpLab"), "0/0");
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig2/hpLab"), "700/900");
  EXPECT_EQ(textAt("AncientRelicRepairWin/quickRepairBt/needNumLab"), "100");
}

// Hit points past the range of a whole number show at its nearest end: a full ship of the most hit points that a
// record holds, and an empty one whose repair of a second has the longest time left, which counts it far below empty.
TEST_F(RelicFleetTest, RepairRowsHoldHitPointsWithinTheRangeOfAWholeNumber) {
  open<AncientRelicRepairWin>();
  constexpr int kMost = std::numeric_limits<int>::max();
  const auto longest = makeRef(proto_rig_repair_info{.rig_need_time = 1, .rig_time = kMost, .is_repair = true});
  receive(recv_map_ui_probe_map_info{.user_list = {makeRef(proto_index_fort_team_info{
                                         .hero_list = {ship(1, kMost, kMost), ship(1, 0, 1000, longest)}})}});
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig1/hpLab"), "2,147,483,647/2,147,483,647");
  EXPECT_EQ(textAt("AncientRelicRepairWin/rigList/rig2/hpLab"), "-2,147,483,648/1,000");
}

// A quick repair with just enough metal ends every repair the HUD counts and is sent; a success reads the fleet again
// when the HUD has it. With less metal nothing is sent.
TEST_F(RelicFleetTest, AQuickRepairNeedsTheMetalAndEndsTheRepairs) {
  Common::ancientRelicTeamVo->repair_list = {makeRef(proto_rig_repair_info{.end_time = kServerTime + 300})};
  open<AncientRelicRepairWin>();
  EXPECT_FALSE(takeSent<send_map_ui_probe_map_info>());
  receive(recv_map_ui_probe_map_info{
      .user_list = {makeRef(proto_index_fort_team_info{
          .hero_list = {ship(1, 400, 1000,
                             makeRef(proto_rig_repair_info{
                                 .rig_need_time = 60, .rig_time = 30, .is_repair = true, .need_metal = 600}))}})}});
  Common::userVo->metal = 599;
  tap("AncientRelicRepairWin/quickRepairBt");
  EXPECT_FALSE(takeSent<send_fast_repair_rig>());
  EXPECT_EQ(Common::ancientRelicTeamVo->repair_list[0]->end_time, kServerTime + 300);
  Common::userVo->metal = 600;
  tap("AncientRelicRepairWin/quickRepairBt");
  EXPECT_TRUE(takeSent<send_fast_repair_rig>());
  EXPECT_EQ(Common::ancientRelicTeamVo->repair_list[0]->end_time, Common::userVo->system_time);
}

// Before the prices come both skills can be used and every box shows the energy over 0; a price equal to the energy
// leaves its button enabled. A use sends the skill of its box, and the window closes.
TEST_F(RelicFleetTest, SkillButtonsFollowTheEnergyAgainstThePrices) {
  // The HUD under the window counts the same energy each second.
  Common::ancientRelicVo->mp_max = 100;
  Common::ancientRelicVo->mp = 45;
  Common::ancientRelicVo->mp_use_time = Common::userVo->system_time;
  auto& window = openOverHud<AncientRelicSkillWin>();
  EXPECT_TRUE(takeSent<send_get_ancient_skill_list>());
  window.refreshMp(45.7F);
  for (const char* box : {"speedBox", "safeBox", "shipsBox"}) {
    EXPECT_EQ(textAt(concat("AncientRelicSkillWin/", box, "/needNumLab")), "45/0") << box;
  }
  EXPECT_TRUE(isEnabled("AncientRelicSkillWin/speedBox/useBt"));
  EXPECT_TRUE(isEnabled("AncientRelicSkillWin/safeBox/useBt"));
  receive(
      recv_get_ancient_skill_list{.ancient_skill_list = {makeRef(proto_ancient_skill_info{.id = 1, .need_mp = 45}),
                                                         makeRef(proto_ancient_skill_info{.id = 2, .need_mp = 46}),
                                                         makeRef(proto_ancient_skill_info{.id = 9, .need_mp = 1})}});
  window.refreshMp(45);
  EXPECT_EQ(textAt("AncientRelicSkillWin/speedBox/needNumLab"), "45/45");
  EXPECT_EQ(textAt("AncientRelicSkillWin/powerImg/numLab"), "45");
  EXPECT_NEAR(at<Sprite>("AncientRelicSkillWin/powerImg")->fill(), 0.45F, 1e-5);
  EXPECT_TRUE(isEnabled("AncientRelicSkillWin/speedBox/useBt"));
  EXPECT_FALSE(isEnabled("AncientRelicSkillWin/safeBox/useBt"));
  tap("AncientRelicSkillWin/shipsBox/infoBt");
  EXPECT_EQ(textAt("AncientRelicSkillWin/skillInfoBox/infoLab"), "Spends ether to call new ships to your fleet.");
  tap("AncientRelicSkillWin/skillInfoBox/closeBt");
  frames(30);
  EXPECT_FALSE(isShown("AncientRelicSkillWin/skillInfoBox"));
  tap("AncientRelicSkillWin/speedBox/useBt");
  const auto used = takeSent<send_use_ancient_skill>();
  EXPECT_EQ(used->id, 1);
  EXPECT_EQ(used->battle_id, 0);
  frames(30);
  EXPECT_FALSE(Windows::isOpen("AncientRelicSkillWin"));
}

// A price that the list holds absent leaves its box as it was; the others still go to the boxes they name.
TEST_F(RelicFleetTest, AnAbsentSkillPriceLeavesItsBoxAsItWas) {
  Common::ancientRelicVo->mp_max = 100;
  auto& window = openOverHud<AncientRelicSkillWin>();
  receive(recv_get_ancient_skill_list{
      .ancient_skill_list = {nullptr, makeRef(proto_ancient_skill_info{.id = 2, .need_mp = 30})}});
  window.refreshMp(45);
  EXPECT_EQ(textAt("AncientRelicSkillWin/speedBox/needNumLab"), "45/0");
  EXPECT_EQ(textAt("AncientRelicSkillWin/safeBox/needNumLab"), "45/30");
  receive(
      recv_get_ancient_skill_list{.ancient_skill_list = {makeRef(proto_ancient_skill_info{.id = 1, .need_mp = 50})}});
  window.refreshMp(45);
  EXPECT_EQ(textAt("AncientRelicSkillWin/speedBox/needNumLab"), "45/50");
  EXPECT_FALSE(isEnabled("AncientRelicSkillWin/speedBox/useBt"));
  EXPECT_EQ(textAt("AncientRelicSkillWin/safeBox/needNumLab"), "45/30");
}

// The score targets number their rows from 1 and colour the score against each target: reached (also exactly) green
// and ticked, else red. Each opening of a tab asks again.
TEST_F(RelicFleetTest, ScoreTargetsAgainstTheScoreAndTabsAskEachTime) {
  Common::ancientRelicVo->score = 1000;
  openOverHud<AncientRelicTaskWin>();
  EXPECT_TRUE(takeSent<send_get_ancient_task_list>());
  tap("AncientRelicTaskWin/collectionBt");
  EXPECT_TRUE(takeSent<send_get_ancient_score_list>());
  receive(recv_get_ancient_score_list{.score_list = {makeRef(proto_ancient_score_info{.need_score = 1000}),
                                                     makeRef(proto_ancient_score_info{.need_score = 1001})}});
  const auto& rows =
      at("AncientRelicTaskWin/collectionBox/collectionTaskListBox/collectionTaskListGridBox/collectionTaskList")
          ->children();
  ASSERT_EQ(rows.size(), 2U);
  const auto text = [&](int row, std::string_view label) { return rows[row]->get<Label>(label)->text(); };
  const auto ticked = [&](int row) { return rows[row]->get("completeImg")->activeInTree(); };
  EXPECT_EQ(text(0, "rankLab"), "1");
  EXPECT_EQ(text(0, "taskLab"), "Score [46C714]1,000/1,000[-]");
  EXPECT_TRUE(ticked(0));
  EXPECT_EQ(text(1, "rankLab"), "2");
  EXPECT_EQ(text(1, "taskLab"), "Score [CD3D3D]1,000/1,001[-]");
  EXPECT_FALSE(ticked(1));
  tap("AncientRelicTaskWin/explorationBt");
  EXPECT_TRUE(takeSent<send_get_ancient_task_list>());
  tap("AncientRelicTaskWin/collectionBt");
  EXPECT_TRUE(takeSent<send_get_ancient_score_list>());
}

// Tasks, targets and goods that the lists hold absent are left out, and a target after an absent one keeps the number
// of its place.
TEST_F(RelicFleetTest, TheGoalsLeaveOutWhatTheyHoldAbsentAndKeepTheirNumbers) {
  Common::ancientRelicVo->score = 1000;
  openOverHud<AncientRelicTaskWin>();
  receive(recv_get_ancient_task_list{.task_list = {nullptr}, .goods_list = {nullptr}});
  tap("AncientRelicTaskWin/collectionBt");
  auto target = makeRef(proto_ancient_score_info{.need_score = 1200});
  target->goods_list = {nullptr, makeRef(proto_goods_info{.goods_id = 1, .goods_sort_id = 2, .num = 3})};
  receive(recv_get_ancient_score_list{.score_list = {nullptr, target}});
  const auto& rows =
      at("AncientRelicTaskWin/collectionBox/collectionTaskListBox/collectionTaskListGridBox/collectionTaskList")
          ->children();
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0]->get<Label>("rankLab")->text(), "2");
  EXPECT_EQ(rows[0]->get("goodsList")->childCount(), 1);
}

// The HUD hands each reply to its side window while that is open and drops it otherwise; the result of any other
// reply of the group is tipped.
TEST_F(RelicFleetTest, TheHudHandsRepliesToOpenSideWindowsOnly) {
  open<AncientRelicSysWin>();
  receive(recv_get_hire_team_list{.hire_team_list = offers(1)});
  EXPECT_EQ(tip(), "");
  open<AncientRelicShipsWin>();
  receive(recv_get_hire_team_list{.hire_team_list = offers(1)});
  EXPECT_EQ(textAt("AncientRelicShipsWin/buyBox/teamBox1/moneyNumLab"), "300");
  receive(recv_team_auto_repair{.result = 2004});
  EXPECT_EQ(tip(), "Not enough metal.");
}

}  // namespace
}  // namespace pelundo
