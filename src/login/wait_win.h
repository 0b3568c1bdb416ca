#pragma once

#include "app/contracts/login.h"
#include "app/window.h"

namespace pelundo {

/// Covers the screen while the client waits for an answer, and reconnects when the game server was lost.
class WaitWin final : public PlainWindow<WaitWin>, public IWaitWin {
 public:
  /// Starts reconnecting afresh. Every start counts as a try.
  void sendConnect() override;
  void cancelReConnect() override { stopTasks(); }

 private:
  Task connectTimer();
  void sendReconnection();

  int maxConnectNum = 0;
};

}  // namespace pelundo
