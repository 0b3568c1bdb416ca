/*
 * Holds what all kinds of shot share: taking on an order, following the target's mount and naming
 * the memory to fetch ahead. The mount's offset is read once in `load`, and `trackTarget` turns it
 * into a point on the map as the target moves.
 */
#include "battle/shots/projectile.h"

#include "battle/units/rig.h"
#include "engine/prefetch.h"

namespace pelundo {

void Projectile::load(Rig& from, Ref<FirePoint> weapon, FireOrder given) {
  sendHero = from;
  mount = std::move(weapon);
  order = std::move(given);
  targetMemory_ = {};
  if (const Rig* target = order.hit.targetRig.get()) {
    targetOffset_ = target->mountOffset(order.hit.targetPosition);
    targetMemory_ = {&target->node(), &target->movie, target->movie.address()};
    setAsksAhead();
  }
  // Starting from the muzzle gives `targetVec` a usable point even if the target is already gone.
  targetVec = from.getFirePoint(mount->point);
  placeAt(targetVec);
}

void Projectile::askAhead() const {
  if (order.hit.targetRig.ticket() == Ticket{}) return;
  prefetch(&handle_slots::generations[order.hit.targetRig.ticket().slot], 1);
  prefetch(order.hit.targetRig.address(), 1);
  for (const void* memory : targetMemory_) prefetch(memory, 1);
  if (const FirePoint* weapon = mount.get()) prefetch(&weapon->fireSpeed, 1);
}

Vec2 Projectile::trackTarget() {
  if (const Rig* target = order.hit.targetRig.get()) targetVec = target->getFirePoint(targetOffset_);
  return targetVec;
}

}  // namespace pelundo
