#pragma once

#include "app/contract.h"

namespace pelundo {

struct ItemData;

struct IApplyFriendWin : Contract {
  static constexpr auto window = WinName::ApplyFriendWin;
  /// `asker` goes with its row at the end of the frame: copy what is needed.
  virtual void initData(const ItemData& asker) = 0;
};

}  // namespace pelundo
