#pragma once

#include "app/window.h"

namespace pelundo {

/// The reward for joining a first guild, claimed when the window closes.
class JoinLeagueGiftWin final : public Window<JoinLeagueGiftWin> {
  void created() override;
  void started() override;
  void closing() override;
};

}  // namespace pelundo
