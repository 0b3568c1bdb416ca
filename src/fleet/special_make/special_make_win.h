#pragma once

#include "app/window.h"

namespace pelundo {

/// The special production window.
class SpecialMakeWin final : public Window<SpecialMakeWin> {
 private:
  void created() override;
};

}  // namespace pelundo
