#pragma once

#include "engine/component.h"
#include "platform/phone.h"

namespace pelundo {

/// Drives one purchase at a time through the App Store, and ends each with the holder's `paySuccessBack`.
class Purchaser final : public Component, public platform::Store::Listener {
 public:
  /// Registers the product list with the store, unless that is done.
  void initData();
  /// Waits for the store for about half a minute.
  void BuyConsumable();
  void RestorePurchases();

  std::string kProductIDConsumable = "consumable";

 private:
  void onDestroy() override;
  void BuyProductID();
  /// True when the holder has stored a receipt.
  bool endPurchase();

  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  platform::Store::Outcome ProcessPurchase(const std::string& productId, const std::string& receipt) override;
  void OnPurchaseFailed(bool playerCancelled) override;

  bool isInitialized = false;
  int initTime = 0;  ///< Retries made for this purchase.
};

}  // namespace pelundo
