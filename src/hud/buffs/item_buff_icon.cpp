/*
 * Keeps the seconds left of one effect and destroys its icon below 1.
 */
#include "hud/buffs/item_buff_icon.h"

#include "protocol/proto_goods_info.h"

namespace pelundo {

void ItemBuffIcon::initData(Ref<proto_goods_info> buff) {
  dataVo = buff;
  // A refreshed buff starts its count over with a single timer.
  cancelTimers();
  every("timer", 1, 1, [this] { setTime(timeNum - 1); });
  setTime(buff->last_time);
}

void ItemBuffIcon::initData(int secondsLeft) { setTime(secondsLeft); }

void ItemBuffIcon::setTime(int secondsLeft) {
  timeNum = secondsLeft;
  if (timeNum < 1) node().destroy();
}

}  // namespace pelundo
