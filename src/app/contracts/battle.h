#pragma once

#include <cstdint>
#include <string_view>

#include "app/contract.h"
#include "support/handle.h"

namespace pelundo {

class Node;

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
  /// The layer of the units: their places, and the marks put among them, are in its space.
  virtual Handle<Node> unitLayer() const { return nullptr; }
  /// The node of the unit of this army, or none.
  virtual Handle<Node> unitOfArmy(std::int64_t) const { return nullptr; }
  /// Story talk: only this unit shows its bubble, and the view moves to it.
  virtual void chooseRig(int) {}
  /// Hides every unit's talk bubble.
  virtual void cancelAllTalk() {}
};

}  // namespace pelundo
