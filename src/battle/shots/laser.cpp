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

// The amounts dealt are kept in the entry, so the lasers of a chain together stop at its total.
void Laser::dealFurther(HitRig& further) const {
  HitRig share = further.share(movieAllFrame_);
  share.hitHp = std::trunc(share.hitHp);
  if (further.isKill && further.hitHpNow <= further.hitHp) further.targetRig->readyDead(sendHero);
  if (further.hitHp == 0 || (!isComplete(further) && share.hitHp != 0)) share.land();
  countAsDealt(further, share);
}

void Laser::walkEnd() {
  const FireOrder ended = std::move(order);
  if (hitMovie_) hitMovie_->recycle();
  recycle();
  ended.landKills(sendHero);
}

void stretchAlong(Node& line, Vec2 way) {
  line.setWidth(glm::length(way));
  line.setRotation(angleOf(way));
}

}  // namespace pelundo
