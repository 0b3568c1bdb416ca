/*
 * Carries one purchase through the store. initData must come first, as it registers the products
 * and makes this object the listener; BuyConsumable then tries until the store is ready, and the
 * store answers through ProcessPurchase or OnPurchaseFailed. Those answers, and running out of
 * retries, all go through endPurchase, which clears the waiting state and lets the open holder
 * take over.
 */
#include "login/bridges/purchaser.h"

#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/state/payment.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "platform/device.h"
#include "support/log.h"
#include "texts/login/platform.h"

namespace pelundo {
namespace {

using platform::Store;

constexpr char kProductIDNonConsumable[] = "nonconsumable";
constexpr char kProductIDSubscription[] = "subscription";
constexpr int kMostRetries = 16;
constexpr float kRetrySeconds = 2;

Store* store() { return platform::phone().store.get(); }

}  // namespace

bool Purchaser::endPurchase() {
  // The store may answer with an older purchase while a retry waits, which would then buy without an order.
  cancelTimers();
  IncClass::hideWaitWin();
  IBuyRmbWin* holder = opened<IBuyRmbWin>();
  // With no holder open the answer is false, which leaves a purchase that has just arrived pending
  // in the store.
  return holder && holder->paySuccessBack();
}

void Purchaser::initData() {
  // isInitialized turns true only in OnInitialized, so after a failed start this can be called
  // again.
  if (isInitialized || !store()) return;
  std::vector<Store::Product> products;
  for (const ProductVo& product : Common::productIdList) {
    // Several rows may share a store product, and each id is to be registered once.
    if (std::ranges::count(products, product.productId, &Store::Product::id) == 0)
      products.push_back({product.productId});
  }
  products.push_back({kProductIDNonConsumable, Store::Product::Kind::NonConsumable});
  products.push_back({kProductIDSubscription, Store::Product::Kind::Subscription});
  // The listener is set before initialize, so that even an immediate answer finds it.
  store()->listener = this;
  store()->initialize(products);
}

void Purchaser::onDestroy() {
  // Another listener may have taken the place since, and must not be removed.
  if (store() && store()->listener == this) store()->listener = nullptr;
}

void Purchaser::BuyConsumable() {
  cancelTimers();
  initTime = 0;
  BuyProductID();
}

void Purchaser::BuyProductID() {
  if (isInitialized) {
    if (store()->isAvailable(kProductIDConsumable)) return store()->buy(kProductIDConsumable);
    // A product that the store cannot sell ends like a failed purchase, so the player is told and
    // the wait window closes.
    return OnPurchaseFailed(false);
  }
  IncClass::tipTextWin(text::StoreNotReady);
  // The count is compared before it rises, so 0 to 15 allow 16 retries of 2 seconds, 32 in all.
  // The next try gives up.
  if (initTime++ < kMostRetries) return after(kRetrySeconds, [this] { BuyProductID(); });
  endPurchase();
}

void Purchaser::RestorePurchases() {
  if (!isInitialized) return IncClass::tipTextWin("RestorePurchases FAIL. Not initialized.");
  if (platform::device().kind != platform::DeviceKind::Ios) {
    return IncClass::tipTextWin("RestorePurchases FAIL. Not supported on this platform. Current = " +
                                platform::device().model);
  }
  IncClass::tipTextWin("RestorePurchases started ...");
  store()->restore([](bool result) {
    IncClass::tipTextWin(concat("RestorePurchases continuing: ", result,
                                ". If no further messages, no purchases available to restore."));
  });
}

void Purchaser::OnInitialized() {
  IncClass::tipTextWin(text::StoreReady);
  logInfo("{}", Inter(text::StoreReady));
  isInitialized = true;
}

// The store stays not ready, so a purchase that is waiting goes on retrying up to its limit.
void Purchaser::OnInitializeFailed(const std::string& reason) { IncClass::tipTextWin("Init Fail:" + reason); }

Store::Outcome Purchaser::ProcessPurchase(const std::string& productId, const std::string& receipt) {
  if (productId == kProductIDConsumable) {
    IncClass::tipTextWin(text::PurchaseDone);
    // The receipt must be in Common before endPurchase below calls the holder.
    Common::receipt = receipt;
  } else if (productId != kProductIDNonConsumable && productId != kProductIDSubscription) {
    IncClass::tipTextWin(formatText("Error. Unrecognized product: {0}", productId));
  }
  // The store forgets a complete purchase, so until its receipt is ours it must stay pending there.
  return endPurchase() ? Store::Outcome::Complete : Store::Outcome::Pending;
}

void Purchaser::OnPurchaseFailed(bool playerCancelled) {
  // The result is of no use here, since there is no purchase to complete. A player who cancelled
  // gets no tip.
  endPurchase();
  if (!playerCancelled) IncClass::tipTextWin(text::PurchaseFailed);
}

}  // namespace pelundo
