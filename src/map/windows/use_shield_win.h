#pragma once

#include "app/window.h"

namespace pelundo {

/// The shields that the player can raise over the city: one that is held, or one bought on the spot.
class UseShieldWin final : public Window<UseShieldWin> {
  void started() override;
  void addShield(int itemId);
  void useShield(int itemId);
};

}  // namespace pelundo
