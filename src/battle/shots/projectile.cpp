#include "battle/shots/projectile.h"

#include "battle/units/rig.h"

namespace pelundo {

void Projectile::load(Rig& from, Ref<FirePoint> weapon, FireOrder given) {
  sendHero = from;
  mount = std::move(weapon);
  order = std::move(given);
  if (order.hit.targetRig) targetOffset_ = order.hit.targetRig->mountOffset(order.hit.targetPosition);
  targetVec = from.getFirePoint(mount->point);
  placeAt(targetVec);
}

Vec2 Projectile::trackTarget() {
  if (const Rig* target = order.hit.targetRig.get()) targetVec = target->getFirePoint(targetOffset_);
  return targetVec;
}

}  // namespace pelundo
