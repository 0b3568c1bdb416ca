#pragma once

#include <string>

#include "app/contract.h"

namespace pelundo {

/// A window that shows the server's clock: SysWin, ActivityWin, ActiveCenterWin and OperationWin.
struct IServerClock : Contract {
  /// Called once a second with the finished wording.
  virtual void showServerTime(const std::string& text) = 0;
};

/// A view that carries the one-line chat: the three HUDs, the two fortress windows and the battle.
struct IChatLine : Contract {
  /// The empty text clears the line.
  virtual void showChatLine(const std::string& text) = 0;
};

/// A fortress window, whose repair button carries the repair marker.
struct IRepairMarker : Contract {
  virtual void showRepairMarker(bool isShown) = 0;
};

}  // namespace pelundo
