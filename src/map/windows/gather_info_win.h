#pragma once

#include "app/contracts/map.h"
#include "app/window.h"

namespace pelundo {

/// The fleets that gather at a planet, guild by guild.
class GatherInfoWin final : public Window<GatherInfoWin>, public IGatherInfoWin {
 public:
  void initData(int planetId) override;
  void requestData(const ServerData& frame) override;
};

}  // namespace pelundo
