/*
 * Moves units step by step. doMove turns a tower towards its target; for other units it runs
 * onMove, redraws the goal line and lets a flagship that holds formation place its followers.
 * moveTo sets the goal that onMove steers for, until coast or endRam finishes the walk.
 */
#include "battle/battle_field.h"
#include "battle/steering.h"
#include "battle/units/rig.h"
#include "engine/prefetch.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

/// Within this distance of its goal a unit coasts to a stop, and a ram strikes.
constexpr float kArrivalRadius = 40;
// Shares of the cruise speed, for each step.
constexpr float kFlagshipAcceleration = 0.008F;
constexpr float kAcceleration = 0.015F;
constexpr float kBraking = 0.016F;
constexpr float kSlowestTurn = 0.6F;
constexpr float kRamBoost = 1.5F;
constexpr float kSlotTolerance = 5;

// Adding 360 first keeps a negative angle in range: -90 becomes 270.
float wholeHeading(float degrees) { return static_cast<float>(roundToInt(degrees + 360) % 360); }

}  // namespace

void Rig::rotationZero() {
  if (rotationSpeed_ > 0) face(Vec2{field.mapWidth, field.mapHeight} / 2.0F);
}

void Rig::face(Vec2 point) { movie->setRotation(wholeHeading(angleOf(point - position()))); }

void Rig::askAheadForStep() const {
  prefetch(&node(), 2);
  for (const Ticket ticket : {movie.ticket(), miniIcon.ticket()}) {
    if (ticket != Ticket{}) prefetch(&handle_slots::generations[ticket.slot], 1);
  }
  prefetch(movie.address(), 2);
  prefetch(miniIcon.address(), 1);
}

void Rig::doMove() {
  if (checkIsDeadNum > 0) --checkIsDeadNum;
  if (isTower) {
    if (target_ && rotationSpeed_ > 0) face(target_->position());
  } else {
    onMove();
    // Runs after onMove, so the line is stretched from the new position.
    drawLine();
    if (isHero && isHoldFormation_) formationMove();
  }
  showOnMiniMap();
}

void Rig::moveTo(Vec2 point) {
  targetVec_ = point;
  // Zero makes steer pick a turning side again; otherwise it keeps the side it chose first.
  rotationDir_ = 0;
  isWalk_ = true;
  checkIsDeadNum = kActiveSteps;
}

void Rig::stopMove(bool isClearLine) {
  isWalk_ = false;
  if (isClearLine) clearLine();
}

void Rig::walkEnd() {
  isWalk_ = false;
  rotationDir_ = 0;
}

void Rig::onMove() {
  if (!isWalk_) return;
  const Vec2 way = targetVec_ - position();
  // A ram is exempt, as it has to go on to endRam even when it is already at its goal.
  if (!ram_ && std::abs(way.x) < 1 && std::abs(way.y) < 1) return;
  if (ram_ && ram_->hit.targetRig) targetVec_ = ram_->hit.targetRig->position();

  const Vec2 velocity = steer(way) * addSpeed_;
  // Checked after steer, so a unit that is held in place still turns.
  if (isStopMove) return;
  node().setPosition(position() + velocity);

  if (squaredDistance(position(), targetVec_) >= kArrivalRadius * kArrivalRadius) {
    // From rest, a flagship needs about 125 steps to reach cruise speed and other units about 67.
    if (nowSpeed_ < oldSpeed_) nowSpeed_ += oldSpeed_ * (isHero ? kFlagshipAcceleration : kAcceleration);
  } else if (ram_) {
    endRam();
  } else {
    coast();
  }
}

// A unit flies where its bow points, and a turn slows it.
Vec2 Rig::steer(Vec2 way) {
  const float wanted = wholeHeading(angleOf(way));
  const float facing = wholeHeading(movie->rotation());
  if (rotationDir_ == 0) rotationDir_ = turnDirection(facing, wanted);

  const float left = degreesApart(facing, wanted);
  // With a rotation speed of 2, less than 3 degrees left ends the turn in one step.
  if (left < rotationSpeed_ + 1 || rotationSpeedAdd_ > 0) {
    if (left > 1 || ram_) movie->setRotation(wanted);
    return directionOf(facing) * nowSpeed_;
  }
  const float turned = facing + rotationSpeed_ * static_cast<float>(rotationDir_);
  movie->setRotation(ram_ ? wanted : turned);
  // Being 45 degrees off leaves 0.75 of the speed; 90 degrees would leave 0.5, which is raised to
  // 0.6.
  return directionOf(turned) * nowSpeed_ * std::max(1 - std::abs(wanted - facing) / 180, kSlowestTurn);
}

// Runs once per step inside the arrival radius. From full cruise speed the unit stops on the 63rd
// step, when the speed drops below zero.
void Rig::coast() {
  nowSpeed_ -= oldSpeed_ * kBraking;
  if (nowSpeed_ >= 0) return;
  nowSpeed_ = 0;
  walkEnd();
}

void Rig::ram(FireOrder order) {
  oldSpeed_ *= kRamBoost;
  // The target must still exist here, and its position is read before the order is moved into
  // ram_.
  moveTo(order.hit.targetRig->position());
  ram_ = std::move(order);
}

void Rig::endRam() {
  walkEnd();
  if (ram_->hit.targetRig) ram_->landAll(nullptr);
  // The ramming unit is spent even if its target has gone and nothing is hit.
  readyDead();
}

void Rig::holdFormation(bool isHold) {
  isHoldFormation_ = isHold;
  if (isHold) return;
  for (const Handle<Rig>& follower : formationArmyList) {
    // Released followers must fly back to their slots at the next hold instead of jumping there.
    if (follower) follower->isMoveToFormation_ = true;
  }
}

void Rig::formationMove() {
  for (const Handle<Rig>& follower : formationArmyList) {
    if (!follower) continue;
    const Vec2 slot = position() + follower->pxVec;
    if (!follower->isMoveToFormation_) {
      follower->isWalk_ = false;
      follower->node().setPosition(slot);
      follower->movie->setRotation(movie->rotation());
    } else if (glm::distance(follower->position(), slot) < kSlotTolerance) {
      // The follower keeps its place for this step and is locked to its slot from the next one.
      follower->isMoveToFormation_ = false;
    } else {
      follower->moveTo(slot);
    }
  }
}

}  // namespace pelundo
