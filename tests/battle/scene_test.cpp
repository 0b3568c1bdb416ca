/*
 * Plays battles through the real battle scene: a test enters it, hands it messages as if received,
 * lets time run, and then reads units, labels, windows and outgoing messages. The helpers of the
 * fixture build these messages, from one captain up to a whole field or a single shot, and the
 * tests bend the parts they care about. The scene is one object reached through Battle::Instance
 * and reused from battle to battle, and the kind of battle comes from static fields of Common. So
 * enter() has to come before the first message, and tests that run several battles often close one
 * before entering the next.
 */
#include <malloc.h>

#include <optional>
#include <set>

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/contracts/social.h"
#include "app/names/app.h"
#include "app/openers.h"
#include "app/state/battle.h"
#include "app/state/screen.h"
#include "battle/battle.h"
#include "battle/feature.h"
#include "battle/hud/item_battle_hero_head.h"
#include "battle/shots/cache.h"
#include "battle/units/rig.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/worker.h"
#include "harness/client_test.h"
#include "protocol/102_battle.h"
#include "protocol/proto_battle_fire_skill_num.h"
#include "protocol/proto_battle_rule_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_short_user_name.h"
#include "social/feature.h"
#include "support/random.h"
#include "texts/battle/scene.h"
#include "ui/label.h"

namespace pelundo {
namespace {

// Camp ids. captain() places a unit by them: kOurs stands on the left at x 1500, every other id on
// the right at x 2100.
constexpr std::int64_t kOurs = 1;
constexpr std::int64_t kTheirs = 2;

struct BattleSceneTest : ClientTest {
  BattleSceneTest() : ClientTest({registerBattle, registerSocial}) {}

  // Sets the static fields first, so that they are in place when the scene starts. Only the first
  // call opens the scene; once an instance exists, initData() starts it afresh instead, which is
  // why a reference from an earlier call still serves after a later one. The frames() at the end
  // let the start finish before a message arrives.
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

  // A unit of 100 hit points with one gun at position 1, the position that shot() fires from. Ids
  // spread the units downwards: id 3 stands at y 1030. A user id of 0 stands for a unit without a
  // player.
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
    // Adds one camp entry per unit, even when two units share a camp, so camps_list runs parallel
    // to the units: front() belongs to the first and back() to the last. Tests use this to reach a
    // certain owner. Each unit is dereferenced here, so absent entries can be put in only after
    // this call.
    for (const auto& unit : units) {
      const auto owner = makeRef(proto_battle_user_info{.user_id = unit->user_id});
      info->camps_list.push_back(makeRef(proto_battle_camps_info{unit->camps, {owner}}));
    }
    return info;
  }

  // Damage is negative: a plain hit takes 10 of a captain's 100 points and a killing one takes all
  // 100. The message holds exactly this one action, so callers may take it out as action_list[0]
  // or add others around it.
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
  // The records are listed out of order, rounds 9, 2 and 8, and the one of round 2 names two units
  // that do not exist. The hit of round 9 falls on unit 3, which comes only with the wave of round
  // 4.
  receive(recv_get_battle_video{.battle_info = field({captain(1, kOurs, kUserId), captain(2, kTheirs)}),
                                .action_list = {shot(9, 1, 3, false), unknown, shot(8, 1, 2, true)},
                                .army_list = {makeRef(recv_battle_ref_team_info{{captain(3, kTheirs)}, 4})}});
  // Pins the pace of a replay from both sides: the wave of round 4 is not there after 1.8 seconds
  // but is after 2.2. In the same way the report is still missing at 6.2 seconds and open at 7.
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
  // Watching a replay must not ask for fresh unit data, although a unit was killed and another
  // arrived.
  EXPECT_FALSE(takeSent<send_ref_battle_rig>());
}

// Two sides of three fleets of four. Some ships are killed by each weapon, and one flagship takes its fleet along.
TEST_F(BattleSceneTest, AReplayedMeleeLeavesExactlyTheShipsThatItsRecordsSpare) {
  Battle::ArmyList units;
  for (int id = 1; id <= 24; ++id) {
    // The first id of the fleet of four: for id 7 it is 7 - 6 % 4 = 5. The flagships are thus 1,
    // 5, 9, 13, 17 and 21, and the other ships point to theirs through main_id.
    const int leader = id - (id - 1) % 4;
    const auto ship = captain(id, id <= 12 ? kOurs : kTheirs, id <= 12 ? kUserId : 0);
    ship->is_hero = id == leader;
    ship->main_id = id == leader ? 0 : leader;
    ship->fly_px = static_cast<float>(60 * ((id - 1) % 4));
    // Gives the three fleets of a side the rows 400, 550 and 700, repeated for the other side:
    // flagship 17 gets 400 + 150 * (4 % 3) = 550, the row of flagship 5.
    ship->y = 400 + 150 * ((leader - 1) / 4 % 3);
    // With the gun from captain() each ship now has positions 1 to 3, so that kill() can use the
    // weapon type as the position too.
    for (const int mount : {2, 3}) {
      ship->fire_list.push_back(makeRef(proto_battle_fire_info{.position = mount, .equip_id = 1000 * mount + 101}));
    }
    units.push_back(ship);
  }
  std::set<int> dead;
  // Builds the killing record and notes in dead who must be gone after it. A flagship takes the
  // whole fleet: target 17 adds 17 to 20, while target 18 adds only itself.
  const auto kill = [&](int from, int to, int weapon) {
    const int leader = to - (to - 1) % 4;
    for (int ship = to; ship < (to == leader ? leader + 4 : to + 1); ++ship) dead.insert(ship);
    return makeRef(proto_battle_action_info{.action_type = ActionType::Attack,
                                            .target_id = to,
                                            .hit_hp = -100,
                                            .is_kill = true,
                                            .send_id = from,
                                            .weapon_type = weapon,
                                            .send_position = weapon});
  };
  List<Ref<recv_battle_action>> messages;
  // The fixed seed makes the melee the same in every run, so a failure can be repeated.
  Random random(5);
  for (int round = 1; round <= 8; ++round) {
    auto message = makeRef(recv_battle_action{.atk_round = static_cast<std::int16_t>(round)});
    for (int from = 1; from <= 24; ++from) {
      // The upper bound is left out: the second side aims at 1 to 12, and the first at 13 to 24
      // after the 12 is added.
      const int to = random.range(1, 13) + (from <= 12 ? 12 : 0);
      // The dead set grows while the records are written, so a ship that has fallen neither fires
      // nor is hit in a later record. That keeps the expected outcome free of doubt.
      if (dead.contains(from) || dead.contains(to) || random.chance(0.6F)) continue;
      // Flagships are spared here, as (to - 1) % 4 is 0 for them. Otherwise a fleet could be gone
      // early, and the last record below might name a flagship already dead.
      const bool isKill = (to - 1) % 4 != 0 && random.chance(0.3F);
      const int weapon = random.range(WeaponType::Bullet, WeaponType::Laser + 1);
      message->action_list.push_back(isKill ? kill(from, to, weapon) : shot(round, from, to, false)->action_list[0]);
    }
    messages.push_back(message);
  }
  // Both ships are flagships and so still alive. This goes into the last round, after every other
  // record.
  messages.back()->action_list.push_back(kill(1, 17, WeaponType::Missile));
  // The fleet of 17 accounts for four of the dead, so at least six means that the seed also killed
  // two or more ships of other fleets.
  ASSERT_GE(dead.size(), 6);

  Battle& battle = enter(OpenBattleType::Replay);
  receive(recv_get_battle_video{.battle_info = field(units), .action_list = messages});
  wait(6.5);
  EXPECT_TRUE(isReported());
  for (int id = 1; id <= 24; ++id) EXPECT_EQ(!battle.selectRig(id), dead.contains(id)) << id;
}

// Each broken record stands between sound ones, both in a live battle and in a replay.
TEST_F(BattleSceneTest, RecordsNamingUnknownUnitsSkillsOrPicturesCostOnlyThemselves) {
  // Fills the fields left at 0, so that a list entry shows only what matters: {.target_id = 2,
  // .hit_hp = -10} becomes a bullet from gun 1 of unit 1. The action type has to be settled before
  // the weapon, which is given to attacks alone.
  const auto record = [](proto_battle_action_info action) {
    if (action.send_id == 0) action.send_id = 1;
    if (action.action_type == 0) action.action_type = ActionType::Attack;
    if (action.weapon_type == 0 && action.action_type == ActionType::Attack) action.weapon_type = WeaponType::Bullet;
    if (action.send_position == 0) action.send_position = 1;
    return makeRef(std::move(action));
  };
  // Makes new objects on each call, so the live battle and the replay share no record. Sound
  // entries and their results: unit 2 is hit for 10, unit 3 for 20 from the second gun, unit 4 is
  // killed, and unit 1 sets off for 1700, 1400. The others name missing units or the unknown skill
  // 9999.
  const auto records = [&] {
    return List<Ref<proto_battle_action_info>>{
        record({.target_id = 78, .hit_hp = -10, .is_kill = true}),
        record({.target_id = 2, .hit_hp = -10}),
        record({.action_type = ActionType::Move, .send_id = 79, .move_x = 100, .move_y = 100}),
        record({.action_type = ActionType::Skill,
                .target_id = 2,
                .skill_id = 9999,
                .target_list = {makeRef(proto_battle_action_info{.target_id = 2, .hit_hp = -50, .send_id = 1})}}),
        record({.action_type = ActionType::Skill,
                .target_id = 82,
                .send_id = 81,
                .skill_id = 1,
                .target_list = {makeRef(proto_battle_action_info{.target_id = 82, .send_id = 81})}}),
        record({.action_type = ActionType::Buff, .target_id = 80, .eff_list = {makeRef(proto_battle_army_eff_info{})}}),
        record({.target_id = 3, .hit_hp = -20, .send_position = 2}),
        record({.target_id = 4, .hit_hp = -100, .is_kill = true}),
        record({.action_type = ActionType::Move, .move_x = 1700, .move_y = 1400}),
    };
  };
  const Battle::ArmyList units{captain(1, kOurs, kUserId), captain(2, kTheirs), captain(3, kTheirs),
                               captain(4, kTheirs)};
  units.front()->fire_list.push_back(makeRef(proto_battle_fire_info{.position = 2, .equip_id = 1101}));
  // Lets unit 1 cover enough of its way in three seconds: it starts at y 1010 and is expected
  // beyond 1100.
  units.front()->speed = units.front()->rotation_speed = 2;
  // Changes the mounted gun of the spawned unit rather than its record, so it can run only after
  // the units are there; both branches below wait 0.2 seconds first.
  const auto breakSecondGun = [](Battle& battle) { battle.selectRig(1)->findMount(2)->effectName = "NoSuchShot"; };

  for (const int openType : {OpenBattleType::Live, OpenBattleType::Replay}) {
    SCOPED_TRACE(openType == OpenBattleType::Live ? "live" : "replay");
    Battle& battle = enter(openType);
    if (openType == OpenBattleType::Live) {
      receive(recv_get_battle_info{field(units)});
      wait(0.2);
      breakSecondGun(battle);
      receive(recv_battle_action{records()});
    } else {
      // The records come a second in, once every unit is there.
      const List<Ref<recv_battle_action>> messages{makeRef(recv_battle_action{{}, 2}),
                                                   makeRef(recv_battle_action{records(), 3})};
      receive(recv_get_battle_video{.battle_info = field(units), .action_list = messages});
      wait(0.2);
      breakSecondGun(battle);
    }
    wait(3);
    // 100 - 10: the 50 points of the unknown skill's hit, which also names unit 2, must not be
    // taken.
    EXPECT_NEAR(battle.selectRig(2)->nowHp, 90, 0.01);
    EXPECT_NEAR(battle.selectRig(3)->nowHp, 80, 0.01) << "a hit without its picture still lands";
    EXPECT_FALSE(battle.selectRig(4));
    EXPECT_GT(battle.selectRig(1)->position().y, 1100) << "on its way";
    // Each also passes on an empty list. The check therefore demands no fault, but any that is
    // reported must be about the picture.
    EXPECT_THAT(takeFaults(), testing::Each(testing::HasSubstr("NoSuchShot")));
    battle.closeWin();
  }
}

// A battle that is left must take its pending end with it, or the report would open over the next
// one.
TEST_F(BattleSceneTest, NoTimerOfABattleOutlivesIt) {
  const recv_get_battle_video oneSided{.battle_info = field({captain(1, kOurs)}),
                                       .action_list = {shot(40, 1, 1, false)}};
  enter(OpenBattleType::Replay);
  receive(oneSided);
  receive(recv_battle_over{.battle_id = 5});
  wait(1);
  Battle::Instance->closeWin();
  enter(OpenBattleType::Live);
  // With the second before leaving, this is 13 seconds since the replay began, longer than the
  // 10.5 in which the undisturbed replay below is known to report. Without that second half, a
  // quiet wait would prove little.
  wait(12);
  EXPECT_FALSE(isReported());

  Battle::Instance->closeWin();
  enter(OpenBattleType::Replay);
  receive(oneSided);
  wait(10.5);
  EXPECT_TRUE(isReported());
}

// Each battle is left with a move order unanswered, the view on its way and shots in flight.
TEST_F(BattleSceneTest, TwentyBattlesLeaveNodesAndMemoryFlat) {
  const Battle* scene = nullptr;
  std::optional<Vec2> view;
  const auto fight = [&] {
    Battle& battle = enter(OpenBattleType::Live);
    if (!scene) scene = &battle;
    EXPECT_EQ(&battle, scene) << "the one scene object serves every battle";
    receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs), captain(3, kTheirs)})});
    receive(*shot(1, 1, 2, true));
    wait(1.5);
    // The first battle sets the mark and the later ones are held to it, so a camera move left over
    // from the previous battle would show as a shifted view.
    if (!view) view = battle.get("battleCamera")->position();
    EXPECT_LT(glm::distance(battle.get("battleCamera")->position(), *view), 1) << "the view went where it went first";
    // From here to closeWin() nothing is waited for, so that the shot, the order and the camera
    // move are all cut off midway.
    receive(*shot(2, 3, 1, false));
    battle.chooseMyAllRig(true);
    battle.get("dragLayer/eventLayer")->click();
    EXPECT_TRUE(takeSent<send_battle_move_x_y>()) << "a move order may go out at once";
    battle.mapMoveTo({3000, 2000}, 60);
    battle.closeWin();
    // Closing must empty the effect layer at once, before the next wait: a shot in flight goes
    // with its battle.
    EXPECT_TRUE(battle.effectLayer->componentsBelow<Pooled>().empty());
    wait(0.5);
    takeSentIds();
  };
  // The heap of the whole program: the threads beside the frames may still be shrinking or letting go of the pictures
  // of the tests before, over a busy machine's slices of time, and are settled before each look.
  const auto heldBytes = [] {
    Worker::finishAll();
    // Counts the bytes handed out and not yet freed, not the memory held from the system, so free
    // gaps in the heap do not blur the comparison.
    return mallinfo2().uordblks;
  };
  // The first ones load the templates and pictures.
  for (int battles = 0; battles < 10; ++battles) fight();
  const int nodes = stage().nodeCount();
  const std::size_t bytes = heldBytes();
  for (int battles = 0; battles < 20; ++battles) fight();
  EXPECT_EQ(stage().nodeCount(), nodes);
  // The slack of 65536 bytes over twenty battles allows about 3.2 KB for each, while nodes must
  // match exactly.
  EXPECT_LT(heldBytes(), bytes + 64 * 1024);
  EXPECT_EQ(Battle::Instance->get("BattleWin/TopRight/miniMapBox/miniMap")->childCount(), 1);
}

// Ten players, each alone in a camp, and none of the units is the watcher's own. Units 8 and 10
// share a colour, so once the list has run out its last colour stays in use instead of starting
// over with the first.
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

// Another player's name over his captain reads as he typed it, in his side's colour.
TEST_F(BattleSceneTest, ACaptainsOwnerNameIsTextNeverMarkUp) {
  Battle& battle = enter(OpenBattleType::Live);
  const auto info = field({captain(1, kOurs, kUserId), captain(2, kTheirs, kUserId + 1)});
  info->camps_list.back()->user_list.front()->short_user_name = makeRef(proto_short_user_name{
      .is_no_key = true, .stored_user_name = "[00FF00]x[-] [u]", .stored_user_nickname = "[00FF00]x[-] [u]"});
  receive(recv_get_battle_info{info});
  wait(0.5);
  const Label& name = *battle.selectRig(2)->nameLab;
  // The tags in the name are plain characters and must survive in the plain text, while the colour
  // of the side, a real tag, appears only in text().
  EXPECT_EQ(name.plainText(), "[00FF00]x[-] [u]");
  EXPECT_THAT(name.text(), testing::StartsWith("[CD3D3D]"));
}

// A wave's camps and players that it holds absent are left out; the player there names his captain.
TEST_F(BattleSceneTest, AReinforcementLeavesOutTheCampsAndPlayersItHoldsAbsent) {
  Battle& battle = enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)})});
  wait(0.2);
  const auto owner = makeRef(
      proto_battle_user_info{.user_id = kUserId + 1,
                             .short_user_name = makeRef(proto_short_user_name{
                                 .is_no_key = true, .stored_user_name = "Vela", .stored_user_nickname = "Vela"})});
  // Absent entries stand in front of the sound ones at both levels, so a loop that stopped at the
  // first gap would miss the owner. The captain finds his name through the user id, kUserId + 1.
  receive(
      recv_battle_ref_team_info{.army_list = {captain(3, kTheirs, kUserId + 1)},
                                .camps_list = {nullptr, makeRef(proto_battle_camps_info{kTheirs, {nullptr, owner}})}});
  wait(0.5);
  ASSERT_TRUE(battle.selectRig(3));
  EXPECT_EQ(battle.selectRig(3)->nameLab->plainText(), "Vela");
}

// The wave names unit 1 again and a new unit 3 with no hit points. The first changes the unit in
// place, down to 40, without a second entry in either list; the other is not added, so two units
// remain.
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

// A wave's guns and a skill's charges that their lists hold absent are left out: the wave's ship comes with its one
// gun, and the charges there reach their captain's head.
TEST_F(BattleSceneTest, AWavesGunsAndASkillsChargesThatTheListsHoldAbsentAreLeftOut) {
  Battle& battle = enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)})});
  wait(0.2);
  const auto armed = captain(3, kTheirs);
  armed->fire_list.insert(0, nullptr);
  receive(recv_battle_ref_team_info{{armed}});
  wait(0.2);
  ASSERT_TRUE(battle.selectRig(3));
  EXPECT_TRUE(battle.selectRig(3)->findMount(1));

  const auto charges = [](int skillNum) {
    return makeRef(proto_battle_fire_skill_num{.id = 1, .skill_num = skillNum});
  };
  const auto shownCharges = [&] { return battle.headOf(1)->get<Label>("skillBt/skillNum")->text(); };
  // A later list replaces the number and does not add to it: 3 and then 2 shows x2, not x5. The
  // label has to follow at once, as nothing is waited for in between.
  receive(recv_battle_skill_hit{.skill_list = {nullptr, charges(3), nullptr}});
  EXPECT_EQ(shownCharges(), "x3");
  receive(recv_battle_skill_hit{.skill_list = {charges(2)}});
  EXPECT_EQ(shownCharges(), "x2");
}

TEST_F(BattleSceneTest, FractionsOfPlunderAddUpFromWhatWasTakenBefore) {
  Battle& battle = enter(OpenBattleType::Live);
  const auto siege = field({captain(1, kOurs, kUserId), captain(2, kTheirs)}, BattleType::Server_MapCity);
  siege->camps_list.front()->user_list.front()->build_metal = 7.9F;
  receive(recv_get_battle_info{siege});
  // Three hits give 1.2 of the first and 2.1 of the third resource. Cutting each hit to a whole
  // number would leave the first at 0, so the fractions must be kept and cut only for display.
  for (int hits = 0; hits < 3; ++hits) battle.getRewardRes(0.4F, 0, 0.7F, nullptr);
  wait(2);
  EXPECT_EQ(battle.get<Label>("BattleWin/Top/resBox/gameMoneyNumLab")->text(), "1");
  EXPECT_EQ(battle.get<Label>("BattleWin/Top/resBox/particleNumLab")->text(), "0");
  // Fits 7 + 2.1 = 9.1: the 7.9 from the record enters as whole units, since 7.9 + 2.1 would show
  // 10.
  EXPECT_EQ(battle.get<Label>("BattleWin/Top/resBox/metalNumLab")->text(), "9");
}

// Goods that the plunder's list holds absent are left out of the count and of the box; what is there is counted.
TEST_F(BattleSceneTest, ThePlunderLeavesOutGoodsThatItsListHoldsAbsent) {
  Battle& battle = enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)})});
  wait(0.2);
  const auto goods = [](int sort, int id, int num) {
    return makeRef(proto_goods_info{.goods_id = id, .goods_sort_id = sort, .num = num});
  };
  const std::string count = "BattleWin/TopRight/rewardBt/redPoint/numLab";
  receive(recv_get_battle_goods_list{.goods_list = {nullptr, goods(GoodsSort::Item, 1, 2), nullptr}});
  // Entries are counted, not pieces: one item of which there are two gives 1.
  EXPECT_EQ(battle.get<Label>(count)->text(), "1");
  // Opens the box before the next list arrives, so the lists below also test that an open box is
  // rebuilt.
  tap(*battle.get("BattleWin/TopRight/rewardBt"));
  receive(recv_get_battle_goods_list{.goods_list = {goods(GoodsSort::Metal, 0, 2400), nullptr, goods(3, 101, 3)}});
  // The metal is sound but is not counted either, nor shown in the box, so only the last entry is
  // left.
  EXPECT_EQ(battle.get<Label>(count)->text(), "1");
  EXPECT_EQ(battle.get("BattleWin/Center/rewardBox/goodsListBox/goodsListGridBox/goodsList")->childCount(), 1);

  // A sound list after them is counted whole.
  receive(recv_get_battle_goods_list{.goods_list = {goods(GoodsSort::Item, 1, 2), goods(3, 101, 3)}});
  EXPECT_EQ(battle.get<Label>(count)->text(), "2");
  EXPECT_EQ(battle.get("BattleWin/Center/rewardBox/goodsListBox/goodsListGridBox/goodsList")->childCount(), 2);
}

// The view rests between the sides, a little low, so that the heads cover neither; a far foe leaves the player's
// captains on the screen, and a replay shows the middle of all. A foe without a captain leaves the view on the
// player's own captain, where spawning sent it.
TEST_F(BattleSceneTest, TheOpeningViewShowsBothSidesAboveTheHeads) {
  struct Case {
    int openBattleType;
    float foeX;
    float viewX;
    bool isFoeCaptain = true;
  };
  const float lift = 24 * 1.8F;
  // The farthest the view may move from the player's captain. For the foe at 9000 the middle would
  // be 5250, so this limit decides instead.
  const float farthest = 0.3F * static_cast<float>(Common::ScreenWidth) * 1.8F;
  for (const auto& [openBattleType, foeX, viewX, isFoeCaptain] :
       {Case{OpenBattleType::Live, 2100, 1800}, Case{OpenBattleType::Live, 9000, 1500 + farthest},
        Case{OpenBattleType::Replay, 2100, 1800}, Case{OpenBattleType::Live, 2100, 1500, false}}) {
    SCOPED_TRACE(foeX);
    Battle& battle = enter(openBattleType);
    const Battle::ArmyList units{captain(1, kOurs, kUserId), captain(2, kTheirs)};
    units[0]->y = units[1]->y = 1000;
    units[1]->x = static_cast<int>(foeX);
    units[1]->is_hero = isFoeCaptain;
    auto info = field(units);
    // field() makes a map 4000 wide, which would not hold the foe at 9000 or leave the view room.
    info->width = 12000;
    if (openBattleType == OpenBattleType::Live) {
      receive(recv_get_battle_info{info});
    } else {
      receive(recv_get_battle_video{.battle_info = info});
    }
    wait(1.5);
    const Vec2 view = battle.get("battleCamera")->position();
    EXPECT_NEAR(view.x, viewX, 1);
    // Between two captains the view is centred 43.2 above their y of 1000 in coordinates, at
    // 956.8. Without a foe's captain there is no such shift.
    EXPECT_NEAR(view.y, isFoeCaptain ? 1000 - lift : 1000, 1);
    battle.closeWin();
    frames();
  }
}

TEST_F(BattleSceneTest, OnlyTheSpeakerHasABubbleAndTheViewGoesToIt) {
  Battle& battle = enter(OpenBattleType::Live);
  const Battle::ArmyList units{captain(1, kOurs, kUserId), captain(2, kTheirs)};
  // chooseRig() is given the army id and selectRig() the unit's id; distinct numbers keep the two
  // from being mixed up unnoticed.
  for (const auto& unit : units) unit->army_id = 50 + unit->id;
  receive(recv_get_battle_info{field(units)});
  for (const int armyId : {51, 52}) {
    // Lets the opening view, and then the move to the first speaker, come to rest before the next
    // one speaks.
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
  // Goes the way of the player, through the button and the confirmation. Both refused and accepted
  // attempts use it, so the outcome depends on the battle alone.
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

    // With the only foe gone the battle is decided, and the same steps that were just refused now
    // close it.
    battle.selectRig(2)->readyDead();
    leave();
    EXPECT_FALSE(battle.active());
  }
}

TEST_F(BattleSceneTest, OnlyTheBattleThatFollowsAChallengeCountsAsOne) {
  // Set once for two battles: the first must use it up, or the second would count as a challenge
  // too.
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
  // The tip comes at once, while the scene itself closes a little later.
  wait(1.2);
  EXPECT_FALSE(battle.active());

  enter(OpenBattleType::Live);
  receive(recv_get_battle_info{field({captain(1, kOurs, kUserId), captain(2, kTheirs)}, BattleType::Server_NewGuide)});
  receive(recv_battle_over{.battle_id = 5});
  wait(3.2);
  EXPECT_FALSE(battle.active());
  EXPECT_FALSE(isReported());
}

// A battle or a replay whose first reply has no description leaves at once; one that is set up goes on when a later
// reply has none. Units, camps, players, rules, effects, obstacles, guns, actions, targets and waves that the records
// hold absent are left out, and so are rules whose text names no unit or place; the rest plays as it would alone.
TEST_F(BattleSceneTest, WhatABattleHoldsAbsentIsLeftOut) {
  const auto hollow = [] {
    auto info = field({captain(1, kOurs, kUserId), captain(2, kTheirs)});
    // Done after field(), which reads every unit. The absent entry in front moves captain 1 to
    // index 1, where the next lines find him.
    info->army_list.insert(0, nullptr);
    info->army_list.push_back(nullptr);
    info->army_list[1]->fire_list.push_back(nullptr);
    info->army_list[1]->eff_list = {nullptr};
    info->camps_list.front()->user_list.push_back(nullptr);
    info->camps_list.push_back(nullptr);
    info->rule_list = {nullptr, makeRef(proto_battle_rule_info{.rule_id = 9, .tool = "1"}),
                       makeRef(proto_battle_rule_info{.rule_id = 6, .tool = "1,2"})};
    info->battle_eff_list = {nullptr};
    info->obstacle_list = {nullptr};
    return info;
  };
  const auto hit = [] {
    auto message = shot(1, 1, 2, false);
    // The order matters: back() has to be the real attack while its lists are filled, so the last
    // absent entry is added after that.
    message->action_list.insert(0, nullptr);
    message->action_list.back()->target_list = {nullptr};
    message->action_list.back()->eff_list = {nullptr};
    message->action_list.push_back(nullptr);
    return message;
  };
  for (const int openType : {OpenBattleType::Live, OpenBattleType::Replay}) {
    SCOPED_TRACE(openType == OpenBattleType::Live ? "live" : "replay");
    const bool isLive = openType == OpenBattleType::Live;
    Battle& battle = enter(openType);
    if (isLive) {
      receive(recv_get_battle_info{});
    } else {
      receive(recv_get_battle_video{});
    }
    wait(0.2);
    EXPECT_FALSE(battle.active());

    // The battle above closed itself, and this one starts anew in the same scene object, so the
    // reference from before still holds.
    enter(openType);
    if (isLive) {
      receive(recv_get_battle_info{hollow()});
      wait(0.2);
      // The same empty reply that closed the first battle must change nothing now: the hit after
      // it still lands.
      receive(recv_get_battle_info{});
      receive(*hit());
    } else {
      auto wave = makeRef(recv_battle_ref_team_info{{nullptr, captain(3, kTheirs)}, 2});
      wave->army_list.back()->eff_list = {nullptr};
      receive(recv_get_battle_video{
          .battle_info = hollow(), .action_list = {nullptr, hit()}, .army_list = {nullptr, wave, nullptr}});
      wait(0.2);
      receive(recv_get_battle_video{});
    }
    wait(3);
    ASSERT_TRUE(battle.active());
    EXPECT_EQ(battle.selectRig(1)->nowHp, 100);
    EXPECT_NEAR(battle.selectRig(2)->nowHp, 90, 0.01);
    // Unit 3 comes only with the wave, which only the replay is given.
    EXPECT_EQ(static_cast<bool>(battle.selectRig(3)), !isLive);
    battle.closeWin();
  }
}

TEST_F(BattleSceneTest, ThePlayerOnlyWatchesAKnockoutOrOnceBeatenUntilACaptainReturns) {
  Battle& battle = enter(OpenBattleType::Live);
  const auto isCommanding = [&] { return battle.get("BattleWin/BottomRight/heroPanel")->active(); };
  // Unit 3 is in the player's camp but not his own. It keeps the side alive when captain 1 falls,
  // so the player is beaten while the battle goes on.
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

  // The captain returns under the id of the fallen one and has to be taken in as a new unit.
  receive(recv_battle_ref_team_info{{captain(1, kOurs, kUserId)}});
  wait(0.6);
  EXPECT_TRUE(isCommanding());
  // An active panel is not enough: its picture must also lead to the returned captain and select
  // him.
  battle.get("BattleWin/BottomRight/heroPanel/heroBox1/rigImg")->click();
  EXPECT_TRUE(battle.selectRig(1)->find("ChooseCircle"));
}

}  // namespace
}  // namespace pelundo
