#pragma once

#include <optional>

#include "battle/shots/missile.h"

namespace pelundo {

/// A bullet. One that hits follows its target; a miss flies past in a straight line.
class Bullet final : public Projectile {
 public:
  using Projectile::Projectile;

  void moveTo(Rig& from, Ref<FirePoint> weapon, FireOrder given, bool isMiss);
  /// Chases a missile, and with `isKill` ends its flight on arrival.
  void moveToMissile(Rig& from, Ref<FirePoint> weapon, MissileFlight missile, bool isKill);

 private:
  void onCreate() override;
  void onStep() override;

  void aim();
  void dirSpeed();
  void walkEnd();
  void endAtMissile();

  Handle<Node> movie_;
  std::optional<MissileFlight> targetMissile_;
  Vec2 velocity_{0};
  /// Squared, to where it aims.
  float distance_ = 0;
  int maxTime_ = 0;
  bool isMiss_ = false;
};

}  // namespace pelundo
