#pragma once

#include "app/contracts/dispatch.h"
#include "app/window.h"

namespace pelundo {

/// Tells that a battle of the player's has begun, and for some seconds offers to watch it.
class BattleWarningWin final : public PlainWindow<BattleWarningWin>, public IBattleWarningWin {
 public:
  void initData(Ref<recv_battle_open> push) override;

 private:
  void created() override;
  void countDown();
  void enterBattle();

  Ref<recv_battle_open> battle_;
  int timeNum = 0;
};

}  // namespace pelundo
