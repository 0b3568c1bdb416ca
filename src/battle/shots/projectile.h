#pragma once

#include "battle/shots/cache.h"
#include "battle/shots/hit_rig.h"
#include "battle/units/fire_point.h"

namespace pelundo {

/// A pooled shot that carries a fire order from a unit's mount to its target.
class Projectile : public Pooled {
 public:
  using Pooled::Pooled;

 protected:
  /// Takes on the order, and goes to the mount.
  void load(Rig& from, Ref<FirePoint> weapon, FireOrder given);
  /// Where the target's mount is, or was last.
  Vec2 trackTarget();
  virtual void placeAt(Vec2 position) { node().setPosition(position); }

  Handle<Rig> sendHero;
  Ref<FirePoint> mount;
  FireOrder order;
  Vec2 targetVec{0};

 private:
  Vec2 targetOffset_{0};
};

}  // namespace pelundo
