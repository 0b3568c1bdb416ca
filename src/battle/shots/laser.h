#pragma once

#include "battle/shots/projectile.h"

namespace pelundo {

/// A beam between two mounts that deals its hit bit by bit while it burns.
class Laser final : public Projectile {
 public:
  using Projectile::Projectile;

  /// Deals the first step at once.
  void moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given);

 private:
  void onCreate() override;
  void onStep() override;

  void showBeam();
  /// False once the main hit is complete.
  bool fireHit();
  void dealFurther(HitRig& further) const;
  void walkEnd();

  Handle<Node> body_;
  Handle<Pooled> hitMovie_;
  int movieAllFrame_ = 1;
  int timeNum_ = 0;
};

/// Lays a picture that starts at its own origin along `way`.
void stretchAlong(Node& line, Vec2 way);

}  // namespace pelundo
