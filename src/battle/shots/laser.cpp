#include "battle/shots/laser.h"

#include "battle/battle_field.h"
#include "battle/units/rig.h"
#include "support/log.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

constexpr float kStepsPerSecond = 60;
const std::string kDefaultHitMovie = "Laser_Hit_6";

/// A step's share of the loot, but nothing of a kind that has been dealt in full.
Loot lootStillDue(const HitRig& hit, const Loot& share) {
  return {hit.lootNow.gameMoney < hit.loot.gameMoney ? share.gameMoney : 0,
          hit.lootNow.particle < hit.loot.particle ? share.particle : 0,
          hit.lootNow.metal < hit.loot.metal ? share.metal : 0};
}

void countAsDealt(HitRig& hit, const HitRig& share) {
  hit.hitHpNow += share.hitHp;
  hit.lootNow.gameMoney += share.loot.gameMoney;
  hit.lootNow.particle += share.loot.particle;
  hit.lootNow.metal += share.loot.metal;
}

/// A hit of 0 is never complete: every step shows that the target is immune.
bool isComplete(const HitRig& hit) { return hit.hitHp != 0 && std::abs(hit.hitHpNow) >= std::abs(hit.hitHp); }

/// What is left of a further target's hit once the whole-number steps have been dealt.
void dealRemainder(HitRig& further) {
  if (!further.targetRig || further.targetRig->isDestroy) return;
  const auto due = [](float total, float dealt) { return dealt < total ? total - dealt : 0; };
  const HitRig rest{
      .hitHp = isComplete(further) ? 0 : further.hitHp - further.hitHpNow,
      .loot = {due(further.loot.gameMoney, further.lootNow.gameMoney),
               due(further.loot.particle, further.lootNow.particle), due(further.loot.metal, further.lootNow.metal)}};
  // A change of 0 would show the target as immune.
  if (rest.hitHp != 0) further.targetRig->changeHp(rest.hitHp);
  if (rest.loot.gameMoney > 0 || rest.loot.particle > 0 || rest.loot.metal > 0) {
    further.targetRig->field.getRewardRes(rest.loot.gameMoney, rest.loot.particle, rest.loot.metal, further.targetRig);
  }
  countAsDealt(further, rest);
}

}  // namespace

void Laser::onCreate() { body_ = find("body"); }

void Laser::moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given) {
  load(from, std::move(weapon), std::move(given));
  hitMovie_ = field.cache.addMovieByCache(mount->bombEffect.empty() ? kDefaultHitMovie : mount->bombEffect);
  movieAllFrame_ = std::max(toInt(mount->fireTime * kStepsPerSecond / 1000), 1);
  timeNum_ = 0;
  onStep();
}

void Laser::onStep() {
  ++timeNum_;
  if (!order.hit.targetRig) return walkEnd();
  if (!sendHero) {
    while (timeNum_++ < movieAllFrame_ && fireHit()) {
    }
    return walkEnd();
  }
  if (!body_) {
    logWarning("Laser {} of ship {} has no body", node().name(), sendHero->rigId);
    return walkEnd();
  }
  showBeam();
  if (!fireHit() || timeNum_ >= movieAllFrame_) walkEnd();
}

// The laser's own origin is the muzzle, where its "head" sits.
void Laser::showBeam() {
  node().setPosition(sendHero->getFirePoint(mount->point));
  const Vec2 way = trackTarget() - node().position();
  for (int index = 0; index < body_->childCount(); ++index) stretchAlong(body_->child(index), way);
  if (hitMovie_) hitMovie_->node().setPosition(targetVec);
}

bool Laser::fireHit() {
  HitRig& hit = order.hit;
  const bool goesOn = !isComplete(hit);
  if (goesOn) {
    HitRig share = hit.share(movieAllFrame_);
    share.loot = lootStillDue(hit, share.loot);
    share.land();
    countAsDealt(hit, share);
  }
  for (const Ref<HitRig>& further : order.targetList) {
    if (further->targetRig && !further->targetRig->isDestroy) dealFurther(*further);
  }
  return goesOn;
}

// The amounts dealt are kept in the entry, so the lasers of a chain together stop at its total. A step counts only
// what it shows: the loot of a step whose whole-number share of hit points is 0 is left for the end.
void Laser::dealFurther(HitRig& further) const {
  HitRig share = further.share(movieAllFrame_);
  share.hitHp = std::trunc(share.hitHp);
  if (const float left = further.hitHp - further.hitHpNow; std::abs(share.hitHp) > std::abs(left)) share.hitHp = left;
  share.loot = lootStillDue(further, share.loot);
  if (further.isKill && further.hitHpNow <= further.hitHp) further.targetRig->readyDead(sendHero);
  if (further.hitHp == 0 || (!isComplete(further) && share.hitHp != 0)) {
    share.land();
    countAsDealt(further, share);
  }
}

// The steps deal whole numbers to the further targets; what they leave over comes at the end, before the deaths.
void Laser::walkEnd() {
  const FireOrder ended = std::move(order);
  if (hitMovie_) hitMovie_->recycle();
  recycle();
  for (const Ref<HitRig>& further : ended.targetList) dealRemainder(*further);
  ended.landKills(sendHero);
}

void stretchAlong(Node& line, Vec2 way) {
  line.setWidth(glm::length(way));
  line.setRotation(angleOf(way));
}

}  // namespace pelundo
