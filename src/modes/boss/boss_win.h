#pragma once

#include "app/window.h"

namespace pelundo {

struct recv_map_ui_probe_map_info;

/// A boss of the map: its hull, its escort and the best of what it may drop. Its attack marches the fleet of the
/// event HUD in the event areas, and goes through the dispatch window elsewhere.
class BossWin final : public Window<BossWin> {
 public:
  static constexpr int kMostGoods = 10;

  void requestData(const ServerData& frame) override;

 private:
  void started() override;
  void destroyed() override;

  void getUserInfo(const recv_map_ui_probe_map_info& reply);
  void openWarWin();
};

}  // namespace pelundo
