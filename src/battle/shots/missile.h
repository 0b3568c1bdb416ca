#pragma once

#include "battle/shots/projectile.h"

namespace pelundo {

class Missile;

/// One flight of a missile. It tests false once that flight is over, even if the missile flies again.
struct MissileFlight {
  Handle<Missile> missile;
  int number = 0;

  explicit operator bool() const;
};

/// A homing missile: it turns ever more tightly until it points at its target, and then speeds up straight at it.
class Missile final : public Projectile {
 public:
  using Projectile::Projectile;

  /// Leaves the mount at `heading` degrees.
  void moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given, float heading);
  /// Ends the flight; the hit is shown unless the missile was to be shot down.
  void walkEnd();
  MissileFlight flight() { return {this, flightNumber_}; }

 private:
  friend struct MissileFlight;

  void onCreate() override;
  void onStep() override;

  void drawDefensiveFire();
  Vec2 steer(Vec2 way);

  Handle<Node> movie_;
  int flightNumber_ = 0;
  int maxTime_ = 0;
  float heading_ = 0;
  float speedAdd_ = 0;
  /// How many degrees it may turn in a step, and which way.
  float omega_ = 0;
  int flyDir_ = 0;
  bool isMustHit_ = false;
  bool isBeSight_ = false;
};

}  // namespace pelundo
