#pragma once

#include "app/contracts/modes.h"
#include "app/window.h"

namespace pelundo {

/// The player's result when the relic's event is over: the score and what it earned.
class AncientRelicEndWin final : public Window<AncientRelicEndWin>, public IAncientRelicEndWin {
 private:
  void started() override;
};

}  // namespace pelundo
