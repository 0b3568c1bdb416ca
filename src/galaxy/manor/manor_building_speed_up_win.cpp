/*
 * Counts down a building's remaining construction time and sends the items used to shorten it,
 * while the building's panel supplies new times through initData() after each use.
 */
#include "galaxy/manor/manor_building_speed_up_win.h"

#include "app/constants/goods.h"
#include "app/names/galaxy.h"
#include "app/rules.h"
#include "app/windows.h"
#include "base/windows/speed_up_row.h"
#include "protocol/128_map_info.h"
#include "support/strings.h"
#include "ui/sprite.h"

namespace pelundo {

void ManorBuildingSpeedUpWin::created() {
  get<Sprite>("buildInfoBox/lvUpPro")->setFill(0);
  addRows(ItemSort::AddBuildSpeed);
  int place = 0;
  // Names are numbered from 1.
  for (Row& row : allItemList) row.node().setName(concat("ItemManorBuildingSpeedUpWinChooseList", ++place));
}

void ManorBuildingSpeedUpWin::initData(int areaId, std::int64_t goodsId, int lastTime, int needTime,
                                       const std::string& buildName) {
  mapAreaId = areaId;
  mapGoodsId = goodsId;
  _lastTime = lastTime;
  _needTime = needTime;
  setText("buildInfoBox/buildInfoLab", buildName);
  // The bar shows the part already done: with 100 seconds needed and 25 left, it stands at 75 of
  // 100.
  showProgress(ratio(needTime - lastTime, needTime), lastTime);
  restartClock();
}

void ManorBuildingSpeedUpWin::tick() {
  // From 2 the display goes to 1, then 0, and the tick after that closes the window.
  if (_lastTime < 1) return stopAndClose();
  --_lastTime;
  showProgress(ratio(_needTime - _lastTime, _needTime), _lastTime);
}

void ManorBuildingSpeedUpWin::useItem(int itemId, int count) {
  Net::send(send_fast_planet_make_build{.is_index = IncClass::checkIsIndexArea(mapAreaId),
                                        .map_area_id = mapAreaId,
                                        .map_goods_id = mapGoodsId,
                                        .item_id = itemId,
                                        .item_num = count});
}

// The building's panel closes along with this window.
void ManorBuildingSpeedUpWin::closing() { Windows::close(WinName::ManorBuildInfoWin); }

}  // namespace pelundo
