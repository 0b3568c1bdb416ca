#pragma once

#include "app/contracts/shop.h"
#include "app/window.h"

namespace pelundo {

/// Says how many gems a purchase lacks, and leads to the top-up shop.
class GoBuyRmbWin final : public Window<GoBuyRmbWin>, public IGoBuyRmbWin {
 private:
  void started() override;
  void openShopWin();
};

}  // namespace pelundo
