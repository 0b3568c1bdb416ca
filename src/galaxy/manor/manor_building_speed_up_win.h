#pragma once

#include <cstdint>
#include <string>

#include "base/windows/speed_up_wins.h"

namespace pelundo {

/// The speed-up items at work on a guild building under construction. Its rows are the base's: the same items
/// shorten both kinds of construction.
using ItemManorBuildingSpeedUpWinChooseList = ItemBuildingSpeedUpWinChooseList;

/// Hurries the construction of a guild building. The building's panel takes the answers, and feeds this window the
/// time left after each.
class ManorBuildingSpeedUpWin final : public Window<ManorBuildingSpeedUpWin, SpeedUpWin> {
 public:
  void initData(int mapAreaId, std::int64_t mapGoodsId, int lastTime, int needTime, const std::string& buildName);

  int mapAreaId = 0;
  std::int64_t mapGoodsId = 0;
  int _lastTime = 0;
  int _needTime = 0;

 private:
  void created() override;
  void closing() override;
  void tick() override;
  void useItem(int itemId, int count) override;
};

}  // namespace pelundo
