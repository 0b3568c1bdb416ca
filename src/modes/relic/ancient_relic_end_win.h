#pragma once

#include "app/contracts/modes.h"
#include "app/window.h"

namespace pelundo {

/// The player's result when the relic's event is over: the score and what it earned.
class AncientRelicEndWin final : public Window<AncientRelicEndWin>, public IAncientRelicEndWin {
 public:
  /// The last report shown, which a later opening without one of its own shows again.
  static inline Ref<recv_ancient_show_info> lastRecord;

 private:
  void started() override;
};

}  // namespace pelundo
