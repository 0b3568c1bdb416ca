#pragma once

#include <string>

#include "app/window.h"

namespace pelundo {

/// A message that stays until the player closes it. Show it with IncClass::tipWin.
class TipWin final : public Window<TipWin> {
 public:
  /// Replaces the text that is shown.
  void show(const std::string& text);

 private:
  void created() override;
  void onUpdate() override;

  void followLink();
};

}  // namespace pelundo
