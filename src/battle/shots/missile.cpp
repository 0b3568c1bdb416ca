/*
 * Flies a homing missile step by step to its target and lands its order there. `moveTo` resets
 * what the last flight left in the pooled object; each `onStep` then tracks the target, steers and
 * moves. `walkEnd` takes the order out and recycles the missile before it shows the hit.
 */
#include "battle/shots/missile.h"

#include "battle/battle_field.h"
#include "battle/shots/explosions.h"
#include "battle/steering.h"
#include "battle/units/rig.h"

namespace pelundo {
namespace {

constexpr float kFirstOmega = 5;
constexpr float kOmegaGrowth = 0.2F;
constexpr int kLastTighteningStep = 199;
constexpr float kAcceleration = 0.5F;
constexpr float kTopSpeed = 28;
constexpr float kDefenceRange = 500;
/// The one missile that carries its particles along.
constexpr std::string_view kTrailless = "Missile_53";

}  // namespace

// Each `moveTo` raises the number, so a flight kept as number 3 is false once the missile flies as
// number 4.
MissileFlight::operator bool() const { return missile && !missile->isIdle() && missile->flightNumber_ == number; }

void Missile::onCreate() {
  movie_ = find("movie");
  if (node().name() != kTrailless) leaveTrail(node(), field.effectLayer);
}

void Missile::moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given, float heading) {
  load(from, std::move(weapon), std::move(given));
  ++flightNumber_;
  maxTime_ = 0;
  heading_ = asHeading(heading);
  speedAdd_ = mount->fireSpeed;
  omega_ = kFirstOmega;
  flyDir_ = 0;
  isMustHit_ = false;
  isBeSight_ = false;
  if (movie_) movie_->setRotation(heading_);
  trackTarget();
}

void Missile::onStep() {
  // The first step allows a turn of 5.2 degrees; from the 199th on it stays at about 44.8.
  if (++maxTime_ <= kLastTighteningStep) omega_ += kOmegaGrowth;
  if (isMustHit_) speedAdd_ = std::min(speedAdd_ + kAcceleration, kTopSpeed);
  if (!order.hit.targetRig) return walkEnd();
  if (order.isBeHit && !isBeSight_) drawDefensiveFire();

  const Vec2 way = trackTarget() - node().position();
  node().setPosition(node().position() + steer(way) * speedAdd_);
  if (hasArrived(node().position(), targetVec, speedAdd_)) walkEnd();
}

void Missile::drawDefensiveFire() {
  Rig& target = order.hit.targetRig;
  if (glm::distance(node().position(), target.position()) >= kDefenceRange) return;
  isBeSight_ = true;
  target.fireBeBullet(order.hit.targetPosition, flight());
}

Vec2 Missile::steer(Vec2 way) {
  if (isMustHit_) return normalized(way);
  const float wanted = asHeading(angleOf(way));
  // The side is chosen once a flight and then kept, even if the other way round becomes shorter.
  if (flyDir_ == 0) flyDir_ = turnDirection(heading_, wanted);
  // From heading 350 to a wanted 10 it is 20 degrees. With an omega of 5.2 the missile turns on to
  // 355.2 and is not yet locked on.
  isMustHit_ = degreesApart(heading_, wanted) < omega_;
  heading_ = isMustHit_ ? wanted : asHeading(heading_ + omega_ * static_cast<float>(flyDir_));
  if (movie_) movie_->setRotation(heading_);
  return directionOf(heading_);
}

void Missile::walkEnd() {
  if (isIdle()) return;
  const FireOrder ended = std::move(order);
  recycle();
  if (ended.isBeHit) return;
  showImpact(field, mount->bombEffect, targetVec, ended.hit);
  field.playSound(mount->bombSound);
  ended.landAll(sendHero);
}

}  // namespace pelundo
