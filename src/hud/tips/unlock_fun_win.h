#pragma once

#include "app/window.h"

namespace pelundo {

/// Announces a function that has just opened, then fades and hands over to its tutorial.
class UnlockFunWin final : public Window<UnlockFunWin> {
 public:
  /// Opens on Common::newUnlockFunId, if the player is in the base with nothing else to attend to.
  static void announceWhenIdle();

  void initData(int funId);

 private:
  void started() override;
  /// Refused until the fade has begun.
  bool mayClose() override { return isAllowClose; }
  void closing() override;
  void beginTimer();

  int funId = 0;
  bool isAllowClose = false;
};

}  // namespace pelundo
