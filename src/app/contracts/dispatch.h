#pragma once

#include "app/contract.h"
#include "support/ref.h"

namespace pelundo {

struct recv_battle_open;

struct IBattleWarningWin : Contract {
  static constexpr auto window = WinName::BattleWarningWin;
  virtual void initData(Ref<recv_battle_open> push) = 0;
};

struct IBattleListWin : Contract {
  static constexpr auto window = WinName::BattleListWin;
  virtual bool showsGatherings() const = 0;
};

// What the dispatch window reads from the windows that open it.

struct IRaidWin : Contract {
  static constexpr auto window = WinName::RaidWin;
  int raidHard = 0;
};

struct IBaseBattleWin : Contract {
  static constexpr auto window = WinName::BaseBattleWin;
  int allowPower = 0;
  int minRank = 0;
  int maxRank = 0;
};

struct IManorWin : Contract {
  static constexpr auto window = WinName::ManorWin;
  virtual bool showsBusiness() const = 0;
  virtual bool showsUserArmy() const = 0;
};

}  // namespace pelundo
