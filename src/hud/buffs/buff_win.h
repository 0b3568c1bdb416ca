#pragma once

#include "app/window.h"

namespace pelundo {

struct Goods;

/// Lists the effects whose icons the HUD showed when it opened.
class BuffWin final : public Window<BuffWin> {
  void started() override;
};

/// One buff with its countdown, until a press or the end of its time.
class BuffTipWin final : public Window<BuffTipWin> {
 public:
  void initData(Ref<Goods> goodsVo, int secondsLeft);

 private:
  void started() override;
  void showTime(int secondsLeft);

  int timeNum = 0;
};

}  // namespace pelundo
