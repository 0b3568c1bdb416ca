#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "app/constants/battle.h"
#include "app/state/battle.h"
#include "app/state/screen.h"
#include "battle/units/rig_cost_hp.h"
#include "field_fixture.h"
#include "ui/label.h"

namespace pelundo {
namespace {

TEST_F(FieldTest, UnitsFaceTheCentreOfAnOblongMap) {
  field.mapWidth = 4000;
  field.mapHeight = 1000;
  const Handle<Rig> rig = field.addShip({.id = 4, .x = 3000, .y = 500});
  loop.runFrame();
  EXPECT_EQ(rig->movie->rotation(), 180);
}

// Mounts come in any order, beside the practice ship's own at 1 and 3; a slot that is taken keeps the first, slot 0 is
// added, and they are met by key.
TEST_F(FieldTest, AUnitsMountsAreKeptOncePerSlotInTheOrderOfTheirKeys) {
  const auto mount = [](int position, int x) { return makeRef(proto_battle_fire_info{.position = position, .x = x}); };
  const Handle<Rig> rig =
      field.addShip({.id = 4, .fire_list = {mount(8, 10), mount(2, 20), mount(8, 30), mount(5, 40)}});
  std::vector<std::pair<int, int>> kept;
  for (const auto& [position, each] : rig->fireList) kept.emplace_back(position, static_cast<int>(each->point.x));
  EXPECT_EQ(kept, (std::vector<std::pair<int, int>>{{0, 0}, {1, 60}, {2, 20}, {3, 60}, {5, 40}, {8, 10}}));
  EXPECT_EQ(rig->mountOffset(8), Vec2(10, 0));
  EXPECT_EQ(rig->mountOffset(6), Vec2(0));
  EXPECT_FALSE(rig->findMount(9));
  rig->fireList.erase(5);
  EXPECT_FALSE(rig->findMount(5));
  EXPECT_EQ(rig->findMount(8)->point.x, 10);
}

TEST_F(FieldTest, AUnitSteersToEveryBearingWithoutLooping) {
  for (float bearing = -1; bearing < 360; bearing += 30.1F) {
    lineUp();
    const Vec2 goal = ours->position() + directionOf(bearing) * 700.0F;
    ours->moveTo(goal);
    float turned = 0;
    for (int step = 0; step < 600; ++step) {
      const float before = ours->movie->rotation();
      loop.runFrame();
      if (glm::distance(ours->position(), goal) > 40)
        turned += std::abs(std::remainder(ours->movie->rotation() - before, 360.0F));
    }
    EXPECT_LT(glm::distance(ours->position(), goal), 45) << bearing;
    EXPECT_LT(turned, 240) << bearing;
  }
}

TEST_F(FieldTest, AFollowerLeavesItsSlotAndFliesBack) {
  const Handle<Rig> escort = field.addShip({.id = 4, .main_id = 1, .fly_px = -150, .fly_py = 100});
  const auto offSlot = [&] { return glm::distance(escort->position(), ours->position() + Vec2{-150, 100}); };
  ours->moveTo({0, 0});
  wait(1);
  EXPECT_EQ(offSlot(), 0);
  ours->holdFormation(false);
  wait(4);
  ours->holdFormation(true);
  wait(0.2);
  EXPECT_GT(offSlot(), 100);
  wait(10);
  EXPECT_EQ(offSlot(), 0);
}

TEST_F(FieldTest, DeathsCascadeOnceEachAfterTheLastSalvo) {
  const Handle<Rig> first = field.addShip({.id = 4, .main_id = 2, .call_round_id = 7});
  field.addShip({.id = 5, .main_id = 2, .call_round_id = 7});
  field.addShip({.id = 6, .main_id = 2});
  field.addShip({.id = 7, .main_id = 77, .call_team_id = 2});
  first->readyDead();
  EXPECT_EQ(shown("Bomb_102"), 2);
  EXPECT_EQ(foe->formationArmyList.size(), 1);

  foe->fireBullet({kGun, {.targetRig = ours, .hitHp = -90}});
  foe->readyDead();
  foe->readyDead();
  EXPECT_TRUE(foe);
  wait(0.55);
  EXPECT_EQ(shown("Bomb_101"), 1);
  EXPECT_EQ(field.allRigList, (List{ours, otherFoe}));
  wait(3);
  EXPECT_EQ(ours->nowHp, 910);
  EXPECT_EQ(shown(""), 0);
}

TEST_F(FieldTest, OnlyAReplayEndsWithItsLastOrMainUnit) {
  ours->readyDead();
  EXPECT_FALSE(field.isOver);

  Common::openBattleType = OpenBattleType::Replay;
  lineUp();
  foe->readyDead();
  EXPECT_FALSE(field.isOver);
  EXPECT_TRUE(field.isWatching) << "the player commands nothing";
  const Handle<Rig> tower = field.addShip({.id = 4, .x = 100, .rig_type_id = 8});
  field.addShip({.id = 5, .x = 100, .is_mian_rig = true})->readyDead();
  EXPECT_TRUE(field.isOver);
  EXPECT_EQ(field.allRigList, (List{ours, tower}));
}

TEST_F(FieldTest, HitsAddUpInOneNumberAndImmunityShowsAgain) {
  const auto numbers = [&] {
    List<std::string> texts;
    for (const Handle<Label>& label : ours->node().componentsBelow<Label>()) {
      if (label->activeAndEnabled()) texts.push_back(label->text());
    }
    return texts;
  };
  for (const float change : {-40.0F, 90.0F, -0.4F}) ours->changeHp(change);
  EXPECT_EQ(numbers(), (List<std::string>{"[CD3D3D]-41[-]", "[46C714]90[-]"}));
  EXPECT_FLOAT_EQ(ours->nowHp, 999.6F);

  for (int round = 0; round < 2; ++round) {
    ours->changeHp(0);
    ours->changeHp(0);
    EXPECT_EQ(shown("NoHitHpEff_1"), 1);
    wait(1.6);
    EXPECT_EQ(shown("NoHitHpEff_1"), 0);
  }
  EXPECT_TRUE(numbers().empty());
}

// A station or a boss tells its hit points under its name with their thousands apart.
TEST_F(FieldTest, AStationsHitPointsKeepTheirThousandsApart) {
  const Handle<Rig> station =
      field.addShip({.id = 4, .x = 600, .now_hp = 120'500, .max_hp = 250'000, .rig_type_id = 10});
  loop.runFrame();
  ASSERT_TRUE(station->nameLab);
  station->changeHp(-500);
  EXPECT_EQ(station->nameLab->text(), "120,000/250,000");
}

TEST_F(FieldTest, ALongFightKeepsOnlyTheNumbersItCanShowAtOnce) {
  struct Case {
    double every;
    /// Every so many hits is a repair.
    int repairEvery;
    std::size_t numbers;
  };
  // Hits that add up in one number; hits that each find the last still fading; hits and repairs side by side. A number
  // that has faded is taken again, so however long the fight, a unit holds no more than can be in the air at once.
  for (const auto& [every, repairEvery, numbers] : {Case{0.1, 0, 1}, {1.0, 0, 3}, {0.5, 2, 5}, {1.0, 3, 3}}) {
    lineUp();
    for (int hit = 1; hit <= 600; ++hit) {
      ours->changeHp(repairEvery > 0 && hit % repairEvery == 0 ? 5.0F : -1.0F);
      wait(every);
    }
    EXPECT_EQ(ours->node().componentsBelow<RigCostHp>().size(), numbers) << every << " " << repairEvery;
  }
}

// A number waits 0.6 s after it has risen, or after its latest hit if that came later, and then fades.
TEST_F(FieldTest, ANumberFadesOnlyOnceItsLatestHitHasWaited) {
  struct Case {
    std::vector<double> hits;
    double fadesAt;
  };
  for (const auto& [hits, fadesAt] : {Case{{0}, 0.9}, {{0, 0.1}, 0.9}, {{0, 0.5, 1.0}, 1.6}, {{0, 0.7, 0.9}, 1.5}}) {
    lineUp();
    Handle<Node> number;
    double now = 0;
    double faded = 0;
    for (std::size_t hit = 0; now < 3 && !faded; now += 1.0 / 60) {
      if (hit < hits.size() && now + 1e-6 >= hits[hit]) {
        ours->changeHp(-10);
        ++hit;
      }
      if (!number) number = ours->node().componentsBelow<RigCostHp>().front()->node();
      wait(1.0 / 60);
      if (number->alpha() < 1) faded = now;
    }
    EXPECT_NEAR(faded, fadesAt, 1.5 / 60) << hits.size() << " " << hits.back();
    EXPECT_EQ(ours->node().componentsBelow<RigCostHp>().size(), 1);
  }
}

TEST_F(FieldTest, TheNumbersOfOneUnitReadApart) {
  const auto numbersInSight = [&] {
    std::vector<Rect> boxes;
    for (const Handle<Label>& label : ours->node().componentsBelow<Label>()) {
      if (label->node().name() == "num" && label->activeAndEnabled() && label->node().alpha() > 0.3F) {
        boxes.push_back(label->node().toScreen().apply(label->textBox()));
      }
    }
    return boxes;
  };
  // A hit and a repair in one moment, and a hit as the number of the first begins to fade.
  ours->changeHp(-40);
  ours->changeHp(90);
  std::size_t most = 0;
  int overlapping = 0;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    if (frame == 60) ours->changeHp(-30);
    wait(1.0 / 60);
    const std::vector<Rect> boxes = numbersInSight();
    most = std::max(most, boxes.size());
    for (std::size_t one = 0; one < boxes.size(); ++one) {
      for (std::size_t other = one + 1; other < boxes.size(); ++other) {
        if (!boxes[one].intersected(boxes[other]).empty()) ++overlapping;
      }
    }
  }
  EXPECT_EQ(most, 3);
  EXPECT_EQ(overlapping, 0);
}

TEST_F(FieldTest, ANumberThatStartsAgainStandsALineAboveTheNextAndNoHigher) {
  const auto middles = [&] {
    std::vector<Rect> boxes;
    for (const Handle<Label>& label : ours->node().componentsBelow<Label>()) {
      if (label->node().name() == "num" && label->activeAndEnabled()) {
        boxes.push_back(label->node().toScreen().apply(label->textBox()));
      }
    }
    return boxes;
  };
  // The first number rises and ends alone; then it starts again, just before a second one starts beside it.
  ours->changeHp(-40);
  wait(3);
  ASSERT_TRUE(middles().empty());
  ours->changeHp(-30);
  ours->changeHp(50);
  for (int frame = 0; frame < 40; ++frame) {
    wait(1.0 / 60);
    const std::vector<Rect> boxes = middles();
    ASSERT_EQ(boxes.size(), 2);
    // The older goes up ahead of the later, one line of that and a tenth above it, and no higher.
    EXPECT_NEAR(boxes[1].centre().y - boxes[0].centre().y, 1.1F * boxes[1].height(), 0.01F) << frame;
  }
}

// Two units side by side, hit at once and again: the number of the one whose late update comes later goes up over the
// other's, so that the two read apart where they stood one over the other, «-114» across «-226».
TEST_F(FieldTest, TheNumbersOfTwoUnitsSideBySideReadApart) {
  for (const int beside : {0, 20, 60}) {
    lineUp();
    const Handle<Rig> neighbour = field.addShip({.id = 4, .x = -300 + beside, .y = 10});
    loop.runFrame();
    const auto numbersOf = [](const Rig& rig) {
      std::vector<Rect> boxes;
      for (const Handle<Label>& label : rig.node().componentsBelow<Label>()) {
        if (label->node().name() == "num" && label->activeAndEnabled() && label->node().alpha() > 0.3F) {
          boxes.push_back(label->node().toScreen().apply(label->textBox()));
        }
      }
      return boxes;
    };
    int bothInSight = 0;
    int overlapping = 0;
    ours->changeHp(-114);
    neighbour->changeHp(-226);
    for (int frame = 0; frame < 3 * 60; ++frame) {
      if (frame == 20) neighbour->changeHp(-90);
      if (frame == 40) ours->changeHp(-30);
      wait(1.0 / 60);
      const std::vector<Rect> one = numbersOf(*ours);
      const std::vector<Rect> other = numbersOf(*neighbour);
      if (!one.empty() && !other.empty()) ++bothInSight;
      for (const Rect& each : one) {
        overlapping +=
            static_cast<int>(std::ranges::count_if(other, [&](const Rect& box) { return box.overlaps(each); }));
      }
    }
    EXPECT_GT(bothInSight, 60) << beside;
    EXPECT_EQ(overlapping, 0) << beside;
  }
}

TEST_F(FieldTest, TheNumbersOfAUnitRiseClearOfTheNamesAbove) {
  // A captain's name at several heights over the unit that is hit, across the path of its rising numbers.
  for (const int above : {150, 220, 300, 380}) {
    lineUp();
    const Handle<Rig> captain = field.addShip({.id = 4, .x = -260, .y = above});
    captain->nameLab->setText("Lancer");
    // Shown, hidden and shown again, and another name shown and hidden meanwhile: the captain's still counts.
    for (const auto& [rig, shown] :
         {std::pair{captain, true}, {captain, false}, {captain, true}, {ours, true}, {ours, false}}) {
      rig->nameLab->setActive(shown);
      loop.runFrame();
    }
    const Rect name = captain->nameLab->node().toScreen().apply(captain->nameLab->textBox());
    int touching = 0;
    int inSight = 0;
    ours->changeHp(-40);
    for (int frame = 0; frame < 3 * 60; ++frame) {
      if (frame == 30) ours->changeHp(75);
      wait(1.0 / 60);
      for (const Handle<Label>& label : ours->node().componentsBelow<Label>()) {
        if (label->node().name() != "num" || !label->activeAndEnabled() || label->node().alpha() <= 0.3F) continue;
        ++inSight;
        if (label->node().toScreen().apply(label->textBox()).overlaps(name)) ++touching;
      }
    }
    EXPECT_GT(inSight, 60) << above;
    EXPECT_EQ(touching, 0) << above;
  }
}

/// Three captains' names: two in one column of the screen, one over the other, and one alone beside the upper.
struct ThreeNames {
  Rect lower, upper, lone;
  const Rig* lowerRig;
};

ThreeNames showThreeNames(PracticeField& field, MainLoop& loop) {
  std::vector<Handle<Rig>> captains;
  for (const auto& [x, y] : {std::pair{-300, 300}, {-300, -300}, {300, 300}}) {
    captains.push_back(field.addShip({.id = 4 + static_cast<int>(captains.size()), .x = x, .y = y}));
    captains.back()->nameLab->setText("Lancer");
    captains.back()->nameLab->setActive(true);
  }
  loop.runFrame();
  const std::vector<BattleField::NamePlate>& names = field.shownNames();
  EXPECT_EQ(names.size(), 3);
  const auto boxOf = [&](std::size_t captain) {
    return std::ranges::find(names, captains[captain].get(), &BattleField::NamePlate::rig)->box;
  };
  const bool firstLower = boxOf(0).max.y > boxOf(1).max.y;
  return {.lower = boxOf(firstLower ? 0 : 1),
          .upper = boxOf(firstLower ? 1 : 0),
          .lone = boxOf(2),
          .lowerRig = captains[firstLower ? 0 : 1].get()};
}

// A number looks only through the names that it may meet as it rises: those across its columns of the screen, but for
// any whose tops lie below it, lowest first.
TEST_F(FieldTest, ARisingNumberLooksThroughTheNamesAboveAndAcrossIt) {
  const auto [lower, upper, lone, lowerRig] = showThreeNames(field, loop);
  const std::vector<BattleField::NamePlate>& names = field.shownNames();
  ASSERT_GT(lone.min.x - lower.max.x, 100);
  ASSERT_GT(lower.min.y - upper.max.y, 100);
  const auto under = [](const Rect& box, float left, float right) {
    return Rect{{left, box.max.y + 40}, {right, box.max.y + 60}};
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    Rect box;
    std::size_t near;
  } cases[] = {
      {"beneath the two names of one column", under(lower, lower.min.x, lower.max.x), 2},
      {"beneath the lone name", under(lone, lone.min.x, lone.max.x), 1},
      {"beneath the lone name's right end", under(lone, lone.max.x - 4, lone.max.x + 10), 1},
      {"across both columns", under(lower, lower.min.x, lone.max.x), 3},
      {"between the columns", under(lower, lower.max.x + 40, lone.min.x - 40), 0},
      {"over the upper name, above the lower", {upper.min, upper.max}, 1},
      {"above them all", {{lower.min.x, upper.min.y - 60}, {lone.max.x, upper.min.y - 40}}, 0},
      {"not a number", {{nan, 0}, {nan, 10}}, 0},
  };
  for (const auto& each : cases) {
    // What a number there may meet: a name across it whose top lies above its foot.
    std::vector<std::uint32_t> meets;
    for (std::uint32_t place = 0; place < names.size(); ++place) {
      const Rect& name = names[place].box;
      if (name.min.x - 2 < each.box.max.x && each.box.min.x < name.max.x + 2 && name.min.y - 2 < each.box.max.y) {
        meets.push_back(place);
      }
    }
    const std::span<const std::uint32_t> near = field.namesNear(each.box, 2);
    EXPECT_EQ(std::vector(near.begin(), near.end()), meets) << each.what;
    EXPECT_EQ(meets.size(), each.near) << each.what;
  }
}

// Most numbers stand clear of every name, and a look at the names at their height tells so without their exact box.
TEST_F(FieldTest, ANameMeetsABoxOnlyWithinItsMarginAtTheBoxsHeight) {
  const auto [lower, upper, lone, lowerRig] = showThreeNames(field, loop);
  ASSERT_GT(lone.min.x - lower.max.x, 100);
  ASSERT_GT(lone.min.x - upper.max.x, 100);
  const auto row = [](const Rect& name, float left, float right, float top, float bottom) {
    return Rect{{left, name.min.y + top}, {right, name.min.y + bottom}};
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    Rect box;
    const Rig* rig;
    bool meets;
  } cases[] = {
      {"across the name", row(lower, lower.min.x + 4, lower.min.x + 30, 2, 12), nullptr, true},
      {"its own name", row(lower, lower.min.x + 4, lower.min.x + 30, 2, 12), lowerRig, false},
      {"a pixel below it, within the margin", row(lower, lower.min.x, lower.max.x, lower.height() + 1, 60), nullptr,
       true},
      {"three pixels below it", row(lower, lower.min.x, lower.max.x, lower.height() + 3, 60), nullptr, false},
      {"a pixel above it", row(lower, lower.min.x, lower.max.x, -40, -1), nullptr, true},
      {"three pixels above it", row(lower, lower.min.x, lower.max.x, -40, -3), nullptr, false},
      {"beside it", row(lower, lower.max.x + 3, lower.max.x + 40, 0, lower.height()), nullptr, false},
      {"from beside it to the lone name's end", row(lone, lower.max.x + 3, lone.min.x + 1, 0, 10), nullptr, true},
      {"not a number", {{nan, 0}, {nan, 10}}, nullptr, true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(field.nameMeets(each.box, 2, each.rig), each.meets) << each.what;
  }
}

TEST_F(FieldTest, HiddenEffectsStillHoldHastenAndCloak) {
  Common::isShowEffect = false;
  const auto flown = [&](BuffList buffs) {
    lineUp();
    ours->addBuff(buffs);
    ours->moveTo({5000, 0});
    wait(2);
    EXPECT_EQ(shown(""), 0);
    return ours->position().x + 300;
  };
  const float usual = flown({});
  EXPECT_NEAR(flown({buff(SkillId::Afterburner, 4000, 1)}), 2 * usual, 1);
  EXPECT_EQ(flown({buff(SkillId::Afterburner, 1000, 1)}), usual);
  EXPECT_EQ(flown({buff(SkillId::Stasis)}), 0);
  wait(2);
  EXPECT_GT(ours->position().x, -300);

  lineUp();
  field.play(
      skill(SkillId::Cloak, {makeRef(Record{.target_id = 2, .send_id = 1, .eff_list = {buff(SkillId::Cloak, 6000)}})}));
  wait(1.6);
  EXPECT_EQ(foe->movie->alpha(), 0);
  ours->addBuff({buff(SkillId::Scanner)});
  for (const auto& [range, alpha] : {std::pair{700.0F, 0.45F}, {500.0F, 0.0F}}) {
    ours->atkRange = range;
    wait(1.1);
    EXPECT_FLOAT_EQ(foe->movie->alpha(), alpha);
  }
  wait(3.5);
  EXPECT_EQ(foe->movie->alpha(), 1);
}

TEST_F(FieldTest, RamsDashesAndTractorBeamsMoveTheirUnits) {
  Record strike = attack(1, 2, kSkill, -100);
  strike.skill_id = SkillId::Dash;
  const Vec2 beyond = foe->position() + normalized(foe->position() - ours->position()) * 200.0F;
  field.play(strike);
  wait(1.1);
  EXPECT_LT(glm::distance(ours->position(), beyond), 0.1);
  EXPECT_FALSE(ours->isStopMove);

  field.play(skill(SkillId::TractorBeam, {entry(2, 0)}));
  wait(4.1);
  EXPECT_NEAR(glm::distance(ours->position(), foe->position()), 100, 2);

  strike.skill_id = SkillId::Ram;
  strike.target_list = {entry(3, -250)};
  field.play(strike);
  wait(6);
  EXPECT_FALSE(ours);
  EXPECT_EQ(foe->nowHp, 800);
  EXPECT_EQ(otherFoe->nowHp, 750);
}

TEST_F(FieldTest, OrderLinesFollowTheirUnitAndGoWithTheTarget) {
  ours->chooseTeam();
  ours->showPointLine({-300, 400});
  EXPECT_EQ(field.effectLayer->get("MoveLine")->size().x, 400);
  ours->showTargetLine(foe);
  EXPECT_EQ(shown("Move"), 0);
  foe->node().setPosition({200, 0});
  loop.runFrame();
  EXPECT_EQ(ours->get("MoveLine")->size().x, 500);
  foe->readyDead();
  EXPECT_FALSE(ours->find("MoveLine"));
}

}  // namespace
}  // namespace pelundo
