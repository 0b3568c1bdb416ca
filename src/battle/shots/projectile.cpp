#include "battle/shots/projectile.h"

#include "battle/units/rig.h"

namespace pelundo {

void Projectile::load(Rig& from, Ref<FirePoint> weapon, FireOrder given) {
  sendHero = from;
  mount = std::move(weapon);
  order = std::move(given);
  targetVec = from.getFirePoint(mount->position);
  node().setPosition(targetVec);
}

Vec2 Projectile::trackTarget() {
  if (const Rig* target = order.hit.targetRig.get()) targetVec = target->getFirePoint(order.hit.targetPosition);
  return targetVec;
}

}  // namespace pelundo
