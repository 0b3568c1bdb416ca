#pragma once

#include <array>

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
  /// The target and the places that tracking it reads, and the mount, which a shot in flight reads at every step.
  void askAhead() const override;

  Handle<Rig> sendHero;
  Ref<FirePoint> mount;
  FireOrder order;
  Vec2 targetVec{0};

 private:
  Vec2 targetOffset_{0};
  /// Where the target's node and body lie, and its field that leads to the body: only asked for ahead, never read.
  std::array<const void*, 3> targetMemory_{};
};

}  // namespace pelundo
