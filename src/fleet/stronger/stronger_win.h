#pragma once

#include "app/window.h"

namespace pelundo {

/// Six ways to a stronger fleet, offered after a lost battle: ships, captains, supply boxes, research, formations and
/// cores.
class StrongerWin final : public Window<StrongerWin> {
 private:
  void created() override;
  void started() override;
  void closing() override;

  void openWin(int button);
};

}  // namespace pelundo
