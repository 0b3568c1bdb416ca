#pragma once

#include "app/window.h"

namespace pelundo {

/// Paying through our own web pages, which the Android host opens.
namespace SDK_MyPay {

/// Remembers the order as pending and asks for a wallet. False when the product is unknown.
bool readyPay();
// Each is false when the page could not be opened.
bool wxPay();
bool alPay();

}  // namespace SDK_MyPay

/// Shows an order and lets the player choose the wallet that pays for it.
class PayChooseWin final : public Window<PayChooseWin> {
  void started() override;
  void destroyed() override;
  void payWith(bool (*wallet)());

  bool hasHandedOver = false;
};

}  // namespace pelundo
