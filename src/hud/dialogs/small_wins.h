#pragma once

#include "app/window.h"

namespace pelundo {

/// The answer to a phone's back key: leave the game, or write to support.
class ExitGameWin final : public Window<ExitGameWin> {
  void started() override;
};

/// Asks how the player likes the game, and leads to the store's rating page or to support.
class EvaluateWin final : public Window<EvaluateWin> {
  void started() override;
};

/// Sends a command line to a test server.
class GmWin final : public Window<GmWin> {
  void started() override;
  void onUpdate() override;
  void sendChat();
};

}  // namespace pelundo
