#pragma once

#include "engine/component.h"
#include "support/geometry.h"

namespace pelundo {

/// The number that floats over a unit. Hits in quick succession add up in it.
class RigCostHp final : public Component {
 public:
  /// Where over the unit a number starts to rise.
  static constexpr Vec2 kFrom{0, 50};

  /// Damage to the viewer's own side is shown in red.
  explicit RigCostHp(bool isOwnSide) : isOwnSide_(isOwnSide) {}

  /// It shows an amount of the same sign, and has not begun to fade.
  bool canAdd(int amount) const;
  bool isIdle() const { return !isAlphaMovie_ && preShowHp_ == 0; }
  void initData(int amount);

 private:
  void setInit();
  void readyHpMovie();
  void fadeAway();

  bool isOwnSide_;
  std::int64_t preShowHp_ = 0;
  bool isAlphaMovie_ = false;
};

}  // namespace pelundo
