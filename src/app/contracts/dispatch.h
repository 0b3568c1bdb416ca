#pragma once

#include <string_view>

#include "app/contract.h"
#include "support/ref.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view BaseBattleWin = "BaseBattleWin";
inline constexpr std::string_view BattleListWin = "BattleListWin";
inline constexpr std::string_view BattleWarningWin = "BattleWarningWin";
inline constexpr std::string_view ManorWin = "ManorWin";
inline constexpr std::string_view RaidWin = "RaidWin";
}  // namespace WinName

struct proto_planet_info;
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
  /// Centres the map on the position of Common::autoOpenBaseBattlePosition.
  virtual void gotoTip() {}
  int allowPower = 0;
  int minRank = 0;
  int maxRank = 0;
};

struct IManorWin : Contract {
  static constexpr auto window = WinName::ManorWin;
  /// The planet shown; absent until its record has arrived.
  Ref<proto_planet_info> nowVo;
  virtual bool showsBusiness() const = 0;
  virtual bool showsUserArmy() const = 0;
};

}  // namespace pelundo
