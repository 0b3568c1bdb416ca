#pragma once

#include "app/contract.h"
#include "support/ref.h"

namespace pelundo {

struct recv_battle_open;

struct IBattleWarningWin : Contract {
  static constexpr auto window = WinName::BattleWarningWin;
  virtual void initData(Ref<recv_battle_open> push) = 0;
};

}  // namespace pelundo
