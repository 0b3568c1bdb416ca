#include <malloc.h>

#include "app/openers.h"
#include "battle/battle.h"
#include "battle/feature.h"
#include "battle/units/rig.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "harness/client_test.h"
#include "social/feature.h"
#include "texts/battle/scene.h"
#include "ui/label.h"

namespace pelundo {
namespace {

constexpr std::int64_t kOurs = 1;
constexpr std::int64_t kTheirs = 2;

struct BattleSceneTest : ClientTest {
  BattleSceneTest() : ClientTest({registerBattle, registerSocial}) {}

  Battle& enter(int openBattleType) {
    Common::openBattleType = openBattleType;
    Common::PreScence = WinName::City;
    if (Battle::Instance) {
      Battle::Instance->initData();
    } else {
      stage().scenes().open("Battle");
    }
    frames();
    return *Battle::Instance;
  }

  static Ref<proto_battle_army_info> captain(int id, std::int64_t camps, std::int64_t userId = 0) {
    const auto gun = makeRef(proto_battle_fire_info{.position = 1, .equip_id = 1101});
    return makeRef(proto_battle_army_info{.id = id,
                                          .is_hero = true,
                                          .camps = camps,
                                          .x = camps == kOurs ? 1500 : 2100,
                                          .y = 1000 + 10 * id,
                                          .fire_list = {gun},
                                          .rig_id = 801,
                                          .now_hp = 100,
                                          .max_hp = 100,
                                          .user_id = userId,
                                          .hero_id = 1});
  }

  /// Every owner of a unit is a player of that unit's camp.
  static Ref<proto_battle_info> field(Battle::ArmyList units, int battleType = BattleType::Server_MapArmy) {
    auto info = makeRef(proto_battle_info{
        .army_list = units, .battle_type = battleType, .width = 4000, .height = 2500, .end_time = 99});
    for (const auto& unit : units) {
      const auto owner = makeRef(proto_battle_user_info{.user_id = unit->user_id});
      info->camps_list.push_back(makeRef(proto_battle_camps_info{unit->camps, {owner}}));
    }
    return info;
  }

  static Ref<recv_battle_action> shot(int round, int from, int to, bool isKill) {
    const proto_battle_action_info attack{.action_type = ActionType::Attack,
                                          .target_id = to,
                                          .hit_hp = isKill ? -100 : -10,
                                          .is_kill = isKill,
                                          .send_id = from,
                                          .weapon_type = WeaponType::Bullet,
                                          .send_position = 1};
    return makeRef(recv_battle_action{{makeRef(attack)}, round});
  }

  static bool isReported() { return Windows::isOpen(WinName::BattleReportWin); }
};

TEST_F(BattleSceneTest, AReplayEndsWithTheLivesThatItsRecordsSay) {
  Battle& battle = enter(OpenBattleType::Replay);
  const auto unknown = shot(2, 77, 78, true);
  receive(recv_get_battle_video{.battle_info = field({captain(1, kOurs, kUserId), captain(2, kTheirs)}),
                                .action_list = {shot(9, 1, 3, false), unknown, shot(8, 1, 2, true)},
                                .army_list = {makeRef(recv_battle_ref_team_info{{captain(3, kTheirs)}, 4})}});
  wait(1.8);
  EXPECT_FALSE(battle.selectRig(3));
  wait(0.4);
  EXPECT_TRUE(battle.selectRig(3));
  wait(4);
  EXPECT_FALSE(isReported());
  wait(0.8);
  EXPECT_TRUE(isReported());
  EXPECT_FALSE(battle.selectRig(2));
  EXPECT_LT(battle.selectRig(3)->nowHp, 100);
  EXPECT_EQ(battle.selectRig(1)->nowHp, 100);
  EXPECT_FALSE(takeSent<send_ref_battle_rig>());
}

TEST_F(BattleSceneTest, NoTimerOfABattleOutlivesIt) {
  const recv_get_battle_video oneSided{.battle_info = field({captain(1, kOurs)}),
                                       .action_list = {shot(40, 1, 1, false)}};
  enter(OpenBattleType::Replay);
  receive(oneSided);
  receive(recv_battle_over{.battle_id = 5});
  wait(1);
  Battle::Instance->closeWin();
  enter(OpenBattleType::Live);
  wait(12);
  EXPECT_FALSE(isReported());

  Battle::Instance->closeWin();
  enter(OpenBattleType::Replay);
  receive(oneSided);
  wait(10.5);
  EXPECT_TRUE(isReported());
}

TEST_F(BattleSceneTest, TwentyBattlesLeaveNodesAndMemoryFlat) {
  const auto fight = [this] {
    Battle& battle = enter(OpenBattleType::Live);
    receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs), captain(3, kTheirs)})});
    receive(*shot(1, 1, 2, true));
    wait(1.5);
    receive(*shot(2, 3, 1, false));
    battle.chooseMyAllRig(true);
    battle.closeWin();
    wait(0.5);
    takeSentIds();
  };
  // The first ones load the templates and pictures.
  for (int battles = 0; battles < 10; ++battles) fight();
  const int nodes = stage().nodeCount();
  const std::size_t bytes = mallinfo2().uordblks;
  for (int battles = 0; battles < 20; ++battles) fight();
  EXPECT_EQ(stage().nodeCount(), nodes);
  EXPECT_LT(mallinfo2().uordblks, bytes + 64 * 1024);
  EXPECT_EQ(Battle::Instance->get("BattleWin/TopRight/miniMapBox/miniMap")->childCount(), 1);
}

TEST_F(BattleSceneTest, ASpectatorSeesEachPlayerInAColourUntilTheyRunOut) {
  Battle& battle = enter(OpenBattleType::Live);
  Battle::ArmyList units;
  for (int id = 1; id <= 10; ++id) units.push_back(captain(id, id, 500 + id));
  receive(recv_get_battle_info{field(units)});
  wait(0.5);
  EXPECT_THAT(battle.selectRig(1)->nameLab->text(), testing::StartsWith("[FF2525]"));
  EXPECT_THAT(battle.selectRig(2)->nameLab->text(), testing::StartsWith("[d02bff]"));
  for (const int id : {8, 10}) EXPECT_THAT(battle.selectRig(id)->nameLab->text(), testing::StartsWith("[9ca420]"));
  EXPECT_TRUE(battle.myRigList.empty());
}

TEST_F(BattleSceneTest, AReinforcementOfAKnownIdUpdatesItsUnit) {
  Battle& battle = enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)})});
  wait(0.2);
  const auto worn = captain(1, kOurs, kUserId);
  worn->now_hp = 40;
  const auto stillborn = captain(3, kTheirs);
  stillborn->now_hp = 0;
  receive(recv_battle_ref_team_info{{worn, stillborn}});
  wait(0.2);
  EXPECT_EQ(battle.allRigList.size(), 2);
  EXPECT_EQ(battle.myRigList.size(), 1);
  EXPECT_EQ(battle.selectRig(1)->nowHp, 40);
}

TEST_F(BattleSceneTest, FractionsOfPlunderAddUpFromWhatWasTakenBefore) {
  Battle& battle = enter(OpenBattleType::Live);
  const auto siege = field({captain(1, kOurs, kUserId), captain(2, kTheirs)}, BattleType::Server_MapCity);
  siege->camps_list.front()->user_list.front()->build_metal = 7.9F;
  receive(recv_get_battle_info{siege});
  for (int hits = 0; hits < 3; ++hits) battle.getRewardRes(0.4F, 0, 0.7F, nullptr);
  wait(2);
  EXPECT_EQ(battle.get<Label>("BattleWin/Top/resBox/gameMoneyNumLab")->text(), "1");
  EXPECT_EQ(battle.get<Label>("BattleWin/Top/resBox/particleNumLab")->text(), "0");
  EXPECT_EQ(battle.get<Label>("BattleWin/Top/resBox/metalNumLab")->text(), "9");
}

TEST_F(BattleSceneTest, OnlyTheSpeakerHasABubbleAndTheViewGoesToIt) {
  Battle& battle = enter(OpenBattleType::Live);
  const Battle::ArmyList units{captain(1, kOurs, kUserId), captain(2, kTheirs)};
  for (const auto& unit : units) unit->army_id = 50 + unit->id;
  receive(recv_get_battle_info{field(units)});
  for (const int armyId : {51, 52}) {
    wait(1.5);
    battle.chooseRig(armyId);
  }
  wait(1.5);
  EXPECT_FALSE(battle.selectRig(1)->get("BattleChatCircle")->active());
  EXPECT_TRUE(battle.selectRig(2)->get("BattleChatCircle")->active());
  EXPECT_LT(glm::distance(battle.get("battleCamera")->position(), battle.selectRig(2)->position()), 1);
}

TEST_F(BattleSceneTest, SomeBattlesCannotBeLeftEarly) {
  const std::pair<int, int> refusals[] = {{BattleType::Server_NewGuide, text::CannotLeaveTutorial},
                                          {BattleType::Server_Arena, text::CannotLeaveArena},
                                          {BattleType::Server_Chess, text::CannotLeaveBattle}};
  const auto leave = [this] {
    Battle::Instance->get("BattleWin/TopRight/exitBattleBt")->click();
    wait(0.5);
    tap("ConfirmWin/confirmBt");
    wait(0.5);
  };
  for (const auto& [serverType, refusal] : refusals) {
    Battle& battle = enter(OpenBattleType::Live);
    receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)}, serverType)});
    leave();
    EXPECT_EQ(tip(), Inter(refusal));
    EXPECT_TRUE(battle.active());

    battle.selectRig(2)->readyDead();
    leave();
    EXPECT_FALSE(battle.active());
  }
}

TEST_F(BattleSceneTest, OnlyTheBattleThatFollowsAChallengeCountsAsOne) {
  Common::battleChallengeId = 77;
  for (const int type : {BattleType::Challenge, IncClass::convertBattleType(BattleType::Server_General)}) {
    enter(OpenBattleType::Live);
    receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)}, BattleType::Server_General)});
    EXPECT_EQ(Common::battleTypeClient, type);
  }
}

TEST_F(BattleSceneTest, AnExpiredReplayAndATutorialBattleEndWithoutAReport) {
  Battle& battle = enter(OpenBattleType::Replay);
  receive(recv_get_battle_video{.is_over = true});
  EXPECT_EQ(tip(), Inter(text::ReplayExpired));
  wait(1.2);
  EXPECT_FALSE(battle.active());

  enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)}, BattleType::Server_NewGuide)});
  receive(recv_battle_over{.battle_id = 5});
  wait(3.2);
  EXPECT_FALSE(battle.active());
  EXPECT_FALSE(isReported());
}

TEST_F(BattleSceneTest, ThePlayerOnlyWatchesAKnockoutOrOnceBeatenUntilACaptainReturns) {
  Battle& battle = enter(OpenBattleType::Live);
  const auto isCommanding = [&] { return battle.get("BattleWin/BottomRight/heroPanel")->active(); };
  const Battle::ArmyList units{captain(1, kOurs, kUserId), captain(2, kTheirs), captain(3, kOurs)};
  receive(recv_get_battle_info{field(units, BattleType::Server_CampKnockout)});
  wait(0.2);
  EXPECT_FALSE(isCommanding());
  battle.closeWin();

  enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field(units)});
  wait(0.2);
  EXPECT_TRUE(isCommanding());
  battle.selectRig(1)->readyDead();
  wait(0.2);
  EXPECT_FALSE(isCommanding());

  receive(recv_battle_ref_team_info{{captain(1, kOurs, kUserId)}});
  wait(0.6);
  EXPECT_TRUE(isCommanding());
  battle.get("BattleWin/BottomRight/heroPanel/heroBox1/rigImg")->click();
  EXPECT_TRUE(battle.selectRig(1)->find("ChooseCircle"));
}

}  // namespace
}  // namespace pelundo
