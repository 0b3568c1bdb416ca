#pragma once

#include "engine/component.h"

namespace pelundo {

/// An icon of plundered goods that jumps out of a unit, falls back and fades.
class BattleGetResMovie final : public Component {
 private:
  void onCreate() override;
  void onStep() override;

  Vec2 speed_{0};
};

}  // namespace pelundo
