#pragma once

#include <string_view>

#include "app/contract.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view Battle = "Battle";
}  // namespace WinName

/// The battle scene. It is an IChatLine too.
struct IBattle : Contract {
  static constexpr auto window = WinName::Battle;
  /// Starts a battle in the view that an earlier battle left hidden.
  virtual void initData() = 0;
  /// Applies the battle's own zoom.
  virtual void mapChange() = 0;
  /// Writes these amounts, as plain numbers, into the three resource counters.
  virtual void showResNums(int gameMoney, int particle, int metal) = 0;
};

}  // namespace pelundo
