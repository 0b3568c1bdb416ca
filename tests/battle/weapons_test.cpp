/*
 * Plays battle records into a practice field and checks when and by how much the resulting shots,
 * beams and skills change the ships' hit points and the loot. Ship 1 (ours) faces ships 2 (foe)
 * and 3 (otherFoe), which start with 1000 hit points. A record goes in through field.play, or a
 * ship is told to fire directly; then wait or loop.runFrame moves the clock and the test reads
 * what is left. The handle of a ship that has gone turns false, which is how a kill is checked.
 */
#include <numbers>
#include <set>

#include "battle/shots/bullet.h"
#include "battle/shots/explosions.h"
#include "engine/draw_order.h"
#include "field_fixture.h"

namespace pelundo {
namespace {

// The hit of 360 divides evenly by 3 shots, by 8 shots and by the laser's 60 steps, so each case
// must end at the same 1000 - 360 = 640. With a count of 0 the hit still has to arrive in full.
TEST_F(FieldTest, EveryWeaponDealsItsWholeHitAndLootAndKillsLast) {
  for (const auto mount : {kGun, kRack, kLaser}) {
    for (const int shots : {0, 3, 8}) {
      SCOPED_TRACE(concat("mount ", static_cast<int>(mount), " shots ", shots));
      lineUp();
      field.plunder = 0;
      ours->findMount(mount)->fireNum = shots;
      Record record = attack(1, 2, mount, -360);
      record.build_game_money = 90;
      field.play(record);
      wait(0.02);
      // The hit must not fall as soon as the record is played. The limit leaves room for one early
      // eighth, 45, but not for an early third, 120.
      EXPECT_GT(foe->nowHp, 900);
      wait(3);
      EXPECT_NEAR(foe->nowHp, 640, 0.1);
      EXPECT_NEAR(field.plunder, 90, 0.1);

      // The foe has 640 left, of which this hit would leave 280, so only the kill flag can end the
      // ship.
      record.is_kill = true;
      field.play(record);
      wait(3);
      EXPECT_FALSE(foe);
      EXPECT_NEAR(field.plunder, 180, 0.1);
    }
  }
}

TEST_F(FieldTest, MissesAndInterceptedMissilesDoNoHarm) {
  Record wide = attack(1, 2, kGun, -300, true);
  wide.is_need_miss = true;
  Record shotDown = attack(1, 2, kRack, -300, true);
  shotDown.is_be_hit = true;
  shotDown.target_position = kGun;
  // The missiles go first and alone: until the gun's record is played, a bullet on screen can only
  // be the target's defence.
  field.play(shotDown);
  wait(0.4);
  EXPECT_GT(shown("Bullet"), 0) << "the target shoots back";
  field.play(wide);
  wait(3);
  EXPECT_EQ(foe->nowHp, 1000);
  EXPECT_EQ(shown(""), 0);
}

// Each step turns the picture the way the bullet flies; a hit strays from its aim by at most 0.02 radians, a miss by
// 0.08 to 0.2, to one side or the other.
TEST_F(FieldTest, ABulletFacesItsFlightAndStraysOnlyByItsSpread) {
  for (const bool isMiss : {false, true}) {
    SCOPED_TRACE(isMiss ? "a miss" : "a hit");
    std::set<bool> sides;
    // If both sides are equally likely, 40 misses to the same side are next to impossible, so the
    // check after the loop does not hang on luck.
    for (int shot = 0; shot < 40; ++shot) {
      const Handle<Bullet> bullet = field.cache.addBullet("Bullet_1");
      bullet->moveTo(ours, ours->findMount(kGun), {.hit = {.targetRig = foe, .targetPosition = kGun}}, isMiss);
      const Vec2 start = bullet->position();
      const Vec2 aim = foe->getFirePoint(foe->mountOffset(kGun)) - start;
      loop.runFrame();
      const Vec2 flight = bullet->position() - start;
      // A bullet that has not moved has no direction to compare, so the test ends here instead of
      // going on to the angles.
      ASSERT_GT(glm::length(flight), 0);
      // The remainder folds the difference into -180 to 180, so that angles on both sides of the
      // wrap count as near: 359.9995 - (-0.0005) = 360 gives 0.
      EXPECT_NEAR(std::remainder(angleOf(bullet->place().x) - angleOf(flight), 360.0F), 0, 1e-3);
      EXPECT_NEAR(glm::length(bullet->place().x), 1, 1e-5) << "the picture keeps its size";

      const float stray = std::remainder(angleOf(flight) - angleOf(aim), 360.0F) * std::numbers::pi_v<float> / 180;
      if (isMiss) {
        EXPECT_GE(std::abs(stray), 0.08F - 1e-4F);
        EXPECT_LE(std::abs(stray), 0.2F + 1e-4F);
        sides.insert(stray > 0);
      } else {
        EXPECT_LE(std::abs(stray), 0.02F + 1e-4F);
      }
      bullet->recycle();
    }
    if (isMiss) {
      EXPECT_EQ(sides.size(), 2U) << "misses go to both sides";
    }
  }
}

// A bullet whose template is a plain picture has no node of its own: it is a picture of a batch, which turns with the
// flight and draws where its own node would lie among the effects, over the units. Bullets that come one after the
// other share a batch, and one that flies again keeps its place. One made from a missile's template, as a rack's
// defensive fire is, has a node of its own and turns its "movie".
TEST_F(FieldTest, ABulletDrawsAsOneTurnedPictureInItsPlaceAmongTheEffects) {
  for (const char* shot : {"Bullet_1", "Bullet_7", "Missile_1"}) {
    SCOPED_TRACE(shot);
    const bool isBatched = shot[0] == 'B';
    lineUp();
    // The order of creation matters: Bomb_1, two bullets, Bomb_2, a third bullet. In one batch
    // with the first two, the third would be drawn before Bomb_2 and not after it.
    field.cache.addBombFrame("Bomb_1")->play({0, 0});
    const Handle<Bullet> first = field.cache.addBullet(shot);
    const Handle<Bullet> second = field.cache.addBullet(shot);
    field.cache.addBombFrame("Bomb_2")->play({0, 0});
    const Handle<Bullet> third = field.cache.addBullet(shot);
    // The first bullet is handed back and asked for again after Bomb_2 was made. It must be the
    // same object in its old place, and so still share a batch with the second if it is batched.
    first->recycle();
    EXPECT_EQ(field.cache.addBullet(shot), first);
    for (const Handle<Bullet>& bullet : {first, second, third}) {
      bullet->moveTo(ours, ours->findMount(kGun), {.hit = {.targetRig = foe, .targetPosition = kGun}}, false);
    }
    EXPECT_EQ(first->isBatched(), isBatched);
    EXPECT_EQ(&first->node() == &second->node(), isBatched) << "the first two share a batch";
    EXPECT_NE(&second->node(), &third->node());
    const Vec2 start = first->position();
    loop.runFrame();
    const Vec2 flight = first->position() - start;

    // What each drawn node belongs to: a unit, or the effect that holds it. The bullet's screen axis follows the
    // flight, the other way up, since the screen's y runs down.
    const auto ownerOf = [this](const Node& node) -> std::string {
      if (node.isWithin(*field.rigLayer)) return "unit";
      // Climbs until the parent is the effect layer. A climb that ends at a root without meeting
      // the layer gives an empty name, which the loop below skips.
      const Node* effect = &node;
      while (effect->parent() && effect->parent().get() != field.effectLayer.get()) effect = effect->parent().get();
      return effect->parent() ? effect->name() : "";
    };
    const Node& picture = isBatched ? first->node() : *first->get("movie");
    std::vector<std::string> drawn;
    DrawOrder order;
    for (const Placed& placed : order.arrange(loop.stage(), DrawOrder::Purpose::Drawing)) {
      if (placed.node == &picture) {
        // A batch's node is common to its bullets, so the bullet's own place is applied first and
        // the node's way to the screen after it. Where the bullet has its own node, toScreen
        // already holds the turn.
        const Affine onScreen = isBatched ? placed.state.toScreen * first->place() : placed.state.toScreen;
        EXPECT_NEAR(std::remainder(angleOf(onScreen.x * Vec2{1, -1}) - angleOf(flight), 360.0F), 0, 1e-2);
      }
      const std::string owner = ownerOf(*placed.node);
      // Neighbours with the same owner become one entry, so the ships together, or two bullets
      // side by side, add a single name to the list.
      if (!owner.empty() && (drawn.empty() || drawn.back() != owner)) drawn.push_back(owner);
    }
    const std::string bullets = isBatched ? "bullets" : shot;
    EXPECT_THAT(drawn, testing::ElementsAre("unit", "Bomb_1", bullets, "Bomb_2", bullets));
    if (!isBatched) {
      EXPECT_EQ(first->node().rotation(), 0) << "the carrier stays upright";
    }
  }
}

TEST_F(FieldTest, ALateInterceptorLeavesTheMissilesNextFlightAlone) {
  const Handle<Missile> missile = field.cache.addMissile("Missile_1");
  missile->moveTo(ours, ours->findMount(kRack), {.hit = {foe}, .isBeHit = true}, 0);
  // The interceptor is aimed at the missile's present flight, which ends before the bullet
  // arrives; the missile is then sent out anew while the bullet is still under way.
  field.cache.addBullet("Bullet_1")->moveToMissile(ours, ours->findMount(kGun), missile->flight(), true);
  missile->walkEnd();
  missile->walkEnd();

  // That the missile is no longer idle after this call shows that it was taken up again. Each call
  // carries 100, so 800 at the end means that the old bullet stopped neither.
  ours->fireMissile({kRack, {.targetRig = foe, .hitHp = -100}});
  EXPECT_FALSE(missile->isIdle());
  ours->fireMissile({kRack, {.targetRig = foe, .hitHp = -100}});
  wait(0.2);
  EXPECT_EQ(shown("Missile"), 2);
  wait(2);
  EXPECT_EQ(foe->nowHp, 800);
}

TEST_F(FieldTest, AHitIsShownHoweverBrokenItsWeaponIs) {
  const std::function<void(FirePoint&)> breakages[] = {
      [](FirePoint& mount) { mount.effectName = ""; },
      [](FirePoint& mount) { mount.effectName = "NoSuchShot"; },
      [](FirePoint& mount) { mount.bombEffect = "NoNumber"; },
      [](FirePoint& mount) { mount.fireTime = 5; },
      [](FirePoint& mount) { mount.fireSpeed = 0; },
      [this](FirePoint& mount) { ours->fireList.erase(mount.position); },
  };
  for (const auto mount : {kGun, kRack, kLaser}) {
    for (const auto& breakage : breakages) {
      lineUp();
      // lineUp has to come before this: the last breakage takes the mount out of fireList, and
      // findMount must find one again in the next round.
      breakage(*ours->findMount(mount));
      field.play(attack(1, 2, mount, -300));
      field.play(attack(1, 3, mount, -1000, true));
      wait(3);
      EXPECT_NEAR(foe->nowHp, 700, 0.1) << mount << " " << &breakage - breakages;
      EXPECT_FALSE(otherFoe);
      ours->readyDead();
      EXPECT_FALSE(ours) << "no salvo is left to wait for";
    }
  }
  // Only the two odd names may be reported. The long fireTime, the fireSpeed of 0 and the missing
  // mount must add no faults of their own.
  EXPECT_THAT(takeFaults(), testing::Each(testing::ContainsRegex("NoSuchShot|NoNumber")));
}

TEST_F(FieldTest, ALaserOutlivesItsSenderAndKillsItsFurtherTargets) {
  ours->findMount(kLaser)->fireTime = 1000;
  ours->fireLaser({kLaser, {.targetRig = foe, .hitHp = -600}, {makeRef(HitRig{otherFoe, 0, -59, {}, true})}});
  wait(0.2);
  // The sender goes while the beam is on. The main hit of 600 makes 10 a step over 60 steps, and
  // 410 shows that 590 has been dealt without the ship the beam came from.
  ours->readyDead();
  wait(0.05);
  EXPECT_EQ(foe->nowHp, 410) << "59 of 60 shares";
  EXPECT_FALSE(otherFoe) << "although its shares round down to nothing";
}

TEST_F(FieldTest, ASalvoOrVolleyHitsItsFurtherTargetOnceWithItsLastShot) {
  // This is the only loot in the test. Paid with each of the 3 shots it would come to 120, and
  // ship 3 would stand at 700 instead of 900.
  const auto further = [] {
    Action hit = entry(3, -100);
    hit->build_game_money = 40;
    return hit;
  };
  const struct {
    const char* kind;
    PracticeField::Mount mount;
    bool isNeedMiss, isCutShort;
  } cases[] = {{"salvo", kGun, false, false},
               {"salvo that misses", kGun, true, false},
               {"salvo whose target dies", kGun, false, true},
               {"volley", kRack, false, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.kind);
    lineUp();
    field.plunder = 0;
    ours->findMount(each.mount)->fireNum = 3;
    ours->findMount(each.mount)->fireTime = 1000;
    // A volley comes from a skill record, where the further target hangs on the main entry; a
    // salvo comes from an attack record, where it hangs on the record itself.
    if (each.mount == kRack) {
      const Action main = entry(2, -300);
      main->target_list = {further()};
      field.play(skill(SkillId::MissileSwarm, {main}));
    } else {
      Record record = attack(1, 2, kGun, -300);
      record.is_need_miss = each.isNeedMiss;
      record.target_list = {further()};
      field.play(record);
    }
    // A salvo that misses leaves the foe at 1000, so waiting for its first hit would not end.
    if (!each.isNeedMiss) {
      while (foe->nowHp == 1000) loop.runFrame();
      EXPECT_EQ(otherFoe->nowHp, 1000) << "the first shot has landed, the last not yet";
    }
    // The foe goes between the first shot and the last; the further hit must still fall, although
    // the shots have lost their target.
    if (each.isCutShort) foe->readyDead();
    wait(5);
    EXPECT_EQ(otherFoe->nowHp, 900);
    EXPECT_NEAR(field.plunder, 40, 0.01);
  }
}

// For -130, 60 steps of 2 deal 120 and the 10 left over fall at the end, which makes 870. For -50
// the steps deal nothing and the whole 50 falls at the end.
TEST_F(FieldTest, ALaserDealsWhatItsStepsLeftOfAFurtherHitAtItsEnd) {
  // Over 60 steps the whole-number share of -50 is 0, and that of -130 and of -131 is -2.
  const struct { int hitHp, lasers, left; } cases[] = {{-50, 1, 950}, {-130, 1, 870}, {-50, 2, 950}, {-131, 3, 869}};
  for (const auto& each : cases) {
    SCOPED_TRACE(concat(each.hitHp, " carried by ", each.lasers));
    lineUp();
    field.plunder = 0;
    ours->findMount(kLaser)->fireTime = 1000;
    // The lasers of a case share this one hit by reference, so its total and its loot count once
    // among them: three lasers with -131 end at 869, not at 1000 - 393.
    const Ref<HitRig> shared = makeRef(HitRig{.targetRig = otherFoe, .hitHp = static_cast<float>(each.hitHp)});
    shared->loot.gameMoney = 30;
    for (int laser = 0; laser < each.lasers; ++laser) {
      ours->fireLaser({kLaser, {.targetRig = foe, .hitHp = -60}, {shared}});
    }
    wait(1.5);
    EXPECT_EQ(otherFoe->nowHp, each.left);
    EXPECT_NEAR(field.plunder, 30, 0.01);
    EXPECT_EQ(shown("Skill_10"), 0) << "nothing shows the target as immune";
  }
}

TEST_F(FieldTest, TheQueueKeepsItsPaceAndWaitsFiveTimesForAMissingSender) {
  // Sixty records of 1 point are queued, and 50 of them land in the first frame that changes
  // anything; the other 10 are left for later.
  for (int i = 0; i < 60; ++i) field.play(attack(1, 2, kSkill, -1));
  while (foe->nowHp == 1000) loop.runFrame();
  EXPECT_EQ(foe->nowHp, 950);

  Record loose = attack(9, 3, kLaser, -100);
  loose.send_equip_id = 3201;
  field.play(loose);
  wait(0.7);
  field.addShip({.id = 9, .x = -100});
  wait(0.5);
  EXPECT_EQ(shown("Laser_2"), 1);

  // Ship 77 does not come, so this record holds up the one behind it. The expected 940 is 950 less
  // the 10 points left of the sixty, with the 40 still waiting.
  loose.send_id = 77;
  field.play(loose);
  field.play(attack(1, 2, kSkill, -40));
  wait(1.4);
  EXPECT_EQ(foe->nowHp, 940) << "three waits were left";
  wait(0.3);
  field.play(loose);
  field.play(attack(1, 2, kSkill, -40));
  wait(0.1);
  // This is 940 - 40 - 40. The waits are counted for the queue and not for each record: all five
  // are spent, so the missing sender now holds up nothing.
  EXPECT_EQ(foe->nowHp, 860);
}

TEST_F(FieldTest, AreaHitsAndOrphanedShotsLandAtOnceWithTheRecordsValues) {
  Record area = attack(1, 2, kSkill, -100);
  area.weapon_type = WeaponType::AOE;
  // Ships listed in an area record take the record's own hit: ship 3 loses 100, and neither the
  // -999 nor the kill flag of its entry applies.
  area.target_list = {entry(77, -1), entry(3, -999, true)};
  field.play(attack(1, 77, kGun, -5));
  field.play(skill(999, {entry(2, -5)}));
  field.play(area);
  field.play(attack(77, 1, kRack, -1000, true));
  // This leaves no time for missiles to fly, so the rack's record from the missing ship 77 has to
  // hit at once.
  wait(0.05);
  EXPECT_EQ(foe->nowHp, 900);
  EXPECT_EQ(otherFoe->nowHp, 900);
  EXPECT_FALSE(ours);
}

TEST_F(FieldTest, SkillsKillWhomTheRecordsSayEvenWithoutTheirCaster) {
  for (const int id : {1, 3, 8, 25, 28}) {
    for (const bool hasCaster : {true, false}) {
      SCOPED_TRACE(concat("skill ", id, hasCaster ? "" : " without caster"));
      lineUp();
      if (!hasCaster) ours->readyDead();
      // The list holds references, so the loop below changes the very entries that the record
      // carries.
      const List<Action> entries{entry(2, -100), entry(3, -1000, true)};
      for (const Action& each : entries) each->send_equip_id = id == SkillId::ChainLaser ? 3101 : 0;
      field.play(skill(id, entries, id == 3 ? kGun : id == 28 ? kLaser : kRack));
      wait(4);
      EXPECT_TRUE(foe);
      EXPECT_FALSE(otherFoe);
    }
  }
}

// The beam holds the first ship it names; the device's charges fly at the others, and hit when they arrive.
TEST_F(FieldTest, ATractorBeamsChargesFlyFromItsDevice) {
  ours->findMount(kSkill)->equip(11303);
  field.play(skill(SkillId::TractorBeam, {entry(2, -1), entry(3, -200)}, kSkill));
  wait(0.2);
  EXPECT_EQ(shown("Missile_8"), 1);
  EXPECT_EQ(otherFoe->nowHp, 1000);
  wait(4);
  EXPECT_EQ(otherFoe->nowHp, 800);
  EXPECT_EQ(foe->nowHp, 1000) << "the beam only holds";
}

TEST_F(FieldTest, ASkillsSeparateEntriesPlayOnceAndOnlyLive) {
  const Record record = skill(SkillId::RapidFire, {makeRef(attack(3, 1, kSkill, -100))});
  field.play(record);
  EXPECT_EQ(ours->nowHp, 900);
  // Played as a video, the same record must leave the separate attack out; dealt a second time, it
  // would bring the ship to 800.
  field.actions->videoAction({{makeRef(record)}});
  wait(2);
  EXPECT_EQ(ours->nowHp, 900);
}

TEST_F(FieldTest, BattlesLeaveNothingBehind) {
  field.closeField();
  const int before = loop.stage().nodeCount();
  for (int battle = 0; battle < 3; ++battle) {
    lineUp();
    for (const auto mount : {kGun, kRack, kLaser}) field.play(attack(1, 2, mount, -100));
    field.play(attack(1, 3, kSkill, -1000, true));
    // The battles are closed after 0, 0.3 and 0.6 seconds, to break off their shots at different
    // points. The second after closing gives late effects time to show up in the count.
    wait(0.3 * battle);
    field.closeField();
    wait(1);
    EXPECT_EQ(loop.stage().nodeCount(), before);
  }
}

TEST_F(FieldTest, ACopyFinishesItsSalvoBeforeItIsDismissed) {
  ours->findMount(kGun)->fireNum = 3;
  ours->findMount(kGun)->fireTime = 1000;
  field.play(attack(1, 2, kGun, -1000, true));
  // The dismissal is due at 200, while the salvo has a fireTime of 1000. The foe's death shows
  // that the ship stayed to finish it.
  ours->autoDismiss(200);
  wait(7);
  EXPECT_FALSE(foe);
  EXPECT_FALSE(ours);
}

TEST_F(FieldTest, AVolleyWhoseTargetHasGoneDoesNotBurstOnItsOwnShip) {
  const Ref<FirePoint> rack = ours->findMount(kRack);
  rack->fireNum = 4;
  rack->fireTime = 300;
  const Action main = entry(2, -100);
  main->target_list = {entry(3, -10)};
  field.play(skill(SkillId::MissileSwarm, {main}));
  foe->readyDead();
  // A burst may be gone a moment later, so each frame is searched. One at a negative x would lie
  // on the own ship's side of the field.
  for (int frame = 0; frame < 120; ++frame) {
    loop.runFrame();
    ASSERT_FALSE(field.effectLayer->children().any([&](const Handle<Node>& effect) {
      return effect->active() && effect->name() == rack->bombEffect && effect->position().x < 0;
    }));
  }
  // This shows that the volley did take place; one that was dropped would pass the search above as
  // well.
  EXPECT_LT(otherFoe->nowHp, 1000);
}

TEST_F(FieldTest, ALaserCanRepair) {
  // The later hit is positive and adds to what is left: 1000 - 500 + 120 = 620.
  foe->changeHp(-500);
  field.play(attack(1, 2, kLaser, 120));
  wait(4);
  EXPECT_NEAR(foe->nowHp, 620, 0.1);
}

TEST_F(FieldTest, TractorBeamAndRelayStillKillWhenTheirCasterHasGone) {
  for (const int skillId : {SkillId::TractorBeam, SkillId::Relay}) {
    lineUp();
    ours->readyDead();
    const Action victim = entry(3, -1000, true);
    victim->action_type = ActionType::Attack;
    victim->weapon_type = WeaponType::AOE;
    field.play(skill(skillId, {entry(2, 0), victim}));
    wait(0.1);
    EXPECT_TRUE(foe) << skillId;
    EXPECT_FALSE(otherFoe) << skillId;
  }
}

}  // namespace
}  // namespace pelundo
