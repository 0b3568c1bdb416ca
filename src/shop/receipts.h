#pragma once

#include "app/contracts/shop.h"
#include "app/window.h"

namespace pelundo {

class Purchaser;

/// Covers the screen during a purchase in the App Store, and hands its receipt to the game server.
class BuyRmbWin final : public PlainWindow<BuyRmbWin>, public IBuyRmbWin {
 public:
  void showPaying() override;
  bool paySuccessBack() override;

 private:
  void created() override;

  Handle<Purchaser> purchaser;
};

/// Takes the stores' results to the game server, and keeps each until the server has confirmed it.
void registerReceipts();

}  // namespace pelundo
