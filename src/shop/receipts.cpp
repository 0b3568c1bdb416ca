/*
 * Carries store purchases to the game server and acts on its confirmations. A store's result
 * arrives through a host call, or through BuyRmbWin for the App Store, is reduced to an order id
 * plus proof of purchase, and goes out with Net::send. App Store receipts are written to
 * preferences first and sent again until a reply drops them. Huawei and Samsung purchases are kept
 * by order id until a successful confirmation takes them out to be consumed. The order id links
 * the stored entry, the message and the reply, so it must stay the same in all three.
 */
#include "shop/receipts.h"

#include <nlohmann/json.hpp>

#include "app/constants/platform.h"
#include "app/json_text.h"
#include "app/main.h"
#include "app/prefs_name.h"
#include "app/pushes.h"
#include "app/registry.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/tips.h"
#include "login/bridges/purchaser.h"
#include "login/bridges/sdk_android.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/200_main.h"
#include "support/log.h"
#include "texts/login/platform.h"

namespace pelundo {
namespace {

using nlohmann::json;
using platform::DeviceKind;
using platform::preferences;

// How long a new App Store receipt may wait for its reply before the stored receipts are sent
// again.
constexpr float kResendSeconds = 15;
/// Purchases on servers below this id are tests, and are not reported.
constexpr int kFirstLiveServerId = 1000;

// With exceptions turned off, bad text gives a discarded value. That value is not an object and
// contains no key, so callers check the shape of the result and need no try block.
json parseOrDiscard(const std::string& text) { return json::parse(text, nullptr, false); }

// The App Store's receipts: one JSON object for each player, from order id to receipt.

std::string receiptsKey() { return concat(PrefsName::PayReceipt, Common::serverId, "_", Common::userId); }

// A missing, damaged or non-object entry counts as an empty set of receipts, so callers can erase
// from it or add to it without a check.
json storedReceipts() {
  const json receipts = parseOrDiscard(preferences().getString(receiptsKey()));
  return receipts.is_object() ? receipts : json::object();
}

void storeReceipts(const json& receipts) {
  // The replace handler swaps invalid UTF-8 for the replacement character. With the default
  // handler, dump would throw on such a receipt and nothing would be stored.
  preferences().setString(receiptsKey(), receipts.dump(-1, ' ', false, json::error_handler_t::replace));
  preferences().save();
}

/// False when there was none for that order.
bool dropReceipt(std::int64_t orderId) {
  json receipts = storedReceipts();
  // erase returns the number of keys removed. On 0 the preferences are not rewritten, and
  // payServer takes the false as a sign that this order was settled before.
  if (receipts.erase(toText(orderId)) == 0) return false;
  storeReceipts(receipts);
  return true;
}

/// Nothing when the receipt cannot be read.
std::optional<send_client_result> resultOf(std::int64_t orderId, const std::string& receipt) {
  const json fields = parseOrDiscard(receipt);
  // contains is false for anything but an object, so text that failed to parse ends here too, as
  // does a receipt that lacks either field.
  if (!fields.contains("Payload") || !fields.contains("TransactionID")) return std::nullopt;
  send_client_result result;
  result.user_pay_id = orderId;
  result.payload = jsonText(fields, "Payload");
  result.transaction_id = jsonText(fields, "TransactionID");
  return result;
}

// Sending removes nothing: an entry stays until dropReceipt erases it on the server's reply, so
// the same receipt may go out several times.
void resendAppStoreReceipts() {
  const json receipts = storedReceipts();
  for (const auto& [order, receipt] : receipts.items()) {
    const auto orderId = tryParseLong(order);
    // The type is checked before the receipt is converted to a string, as the conversion throws on
    // any other JSON type and would end the loop before the remaining orders.
    if (const auto result = orderId && receipt.is_string() ? resultOf(*orderId, receipt) : std::nullopt) {
      Net::send(*result);
    } else {
      logWarning("The receipt of order {} is unreadable", order);
    }
  }
}

// Runs from payTimer and once more after each App Store purchase that was stored. An iOS device
// sends whole receipts; an Android device has one pending order for the player and sends only its
// id.
void resendUnconfirmed() {
  // Both ids are part of the receipts' key, so without a server and a player there is no entry to
  // look up.
  if (Common::serverId < 1 || Common::userId < 1) return;
  const DeviceKind device = platform::device().kind;
  if (device == DeviceKind::Ios && PlatCode::AppStoreList.contains(Common::PlatCode)) resendAppStoreReceipts();
  if (device == DeviceKind::Android && PlatCode::OurAndroidList.contains(Common::PlatCode)) {
    const auto orderId = tryParseLong(preferences().getString(PrefsName::ofPlayer(PrefsName::OurPayReceipt)));
    if (orderId) Net::send(send_other_pay{.user_pay_id = *orderId});
  }
}

class Receipts final : public IReceipts {
  void payTimer() override { resendUnconfirmed(); }
};

// The Android stores' results. Some stores must be told later which purchase to consume, which is kept by order.

std::string purchaseKey(std::int64_t orderId) { return concat(PrefsName::OurPayReceipt, orderId); }

// Reads and removes in one step, so a repeated confirmation of an order does not find the purchase
// again.
std::string takePurchase(std::int64_t orderId) {
  std::string purchase = preferences().getString(purchaseKey(orderId));
  preferences().remove(purchaseKey(orderId));
  return purchase;
}

// Checks the number of parts for the caller as well: once an id comes back, each index below
// partsNeeded may be read. For Google Play, "data|token|57|signature" has the 4 parts needed and
// gives 57 from index 2.
std::optional<std::int64_t> orderIdAt(const List<std::string>& parts, int index, int partsNeeded) {
  return parts.size() >= partsNeeded ? tryParseLong(parts[index]) : std::nullopt;
}

void googlePlayPaySuccess(const std::string& payInfo) {
  const List<std::string> parts = split(payInfo, '|');
  const auto orderId = orderIdAt(parts, 2, 4);
  if (!orderId) return;
  send_google_result result;
  result.user_pay_id = *orderId;
  result.inapp_purchase_data = parts[0];
  result.purchasetoken = parts[1];
  result.inapp_data_signature = parts[3];
  Net::send(result);
}

void amazonPaySuccess(const std::string& payInfo) {
  const List<std::string> parts = split(payInfo, '|');
  const auto orderId = orderIdAt(parts, 1, 3);
  if (orderId)
    Net::send(send_amazon_result{.user_pay_id = *orderId, .amazon_user_id = parts[2], .receiptid = parts[0]});
}

void samsungPaySuccess(const std::string& payInfo) {
  const List<std::string> parts = split(payInfo, '|');
  const auto orderId = orderIdAt(parts, 1, 2);
  if (!orderId) return;
  // Stored before the message goes out, so that ourAndroidPayBack finds the purchase under the
  // same order id when the confirmation comes.
  preferences().setString(purchaseKey(*orderId), parts[0]);
  Net::send(send_samsung_result{.user_pay_id = *orderId, .purchaseid = parts[0]});
}

void huaweiPaySuccess(const std::string& payInfo) {
  const json purchase = parseOrDiscard(payInfo);
  if (!purchase.contains("developerPayload") || !purchase.contains("productId") || !purchase.contains("purchaseToken"))
    return;
  // The order id is the second part of the comma-separated payload: "x,57" gives 57, while "57"
  // alone has too few parts and the purchase is not sent.
  const auto orderId = orderIdAt(split(jsonText(purchase, "developerPayload"), ','), 1, 2);
  if (!orderId) return;
  // The whole JSON text is kept, not just the token, because consumePurchase is later given this
  // text.
  preferences().setString(purchaseKey(*orderId), payInfo);
  Net::send(send_huawei_result{.user_pay_id = *orderId,
                               .purchase_token = jsonText(purchase, "purchaseToken"),
                               .product_id = jsonText(purchase, "productId")});
}

// The game server's confirmations.

template <class Confirmation>
void paySuccessRecord(const Confirmation& reply) {
  if (Common::serverId < kFirstLiveServerId) return;
  SDK_Android::paySuccessRecord(toText(reply.user_pay_id), toText(reply.pay_game_id), toText(reply.rmb));
}

void payServer(const recv_client_result& reply) {
  // The receipt is dropped whatever the result, which ends the resending for a refused order as
  // well. Only a reply that found a receipt is recorded, so a second reply to the same order is
  // not counted twice.
  if (dropReceipt(reply.user_pay_id) && reply.result == 0) paySuccessRecord(reply);
}

void ourAndroidPayBack(const recv_other_pay& reply) {
  if (platform::device().kind == DeviceKind::Ios) dropReceipt(reply.user_pay_id);
  // A nonzero result stops here, with the stored purchase and the pending order left in place.
  if (reply.result != 0) return;
  Common::isPaying = false;
  if (reply.user_pay_id > 0) paySuccessRecord(reply);
  // Google Play's token comes back in the reply, so nothing had to be kept on the device; Huawei
  // and Samsung need what was stored when the purchase was made.
  if (PlatCode::GooglePlayList.contains(Common::PlatCode))
    return SDK_Android::googlePlayConsumePurchase(reply.purchasetoken);
  if (PlatCode::HuaweiList.contains(Common::PlatCode))
    return SDK_Android::consumePurchase(takePurchase(reply.user_pay_id));
  if (PlatCode::SamsungList.contains(Common::PlatCode)) {
    return SDK_Android::samsungConsumePurchase(takePurchase(reply.user_pay_id));
  }
  if (!Common::ChanelIdAD.empty()) SDK_Android::paySuccess();
  // In every package, or the order would be asked about, and reported, at each start.
  const std::string pending = PrefsName::ofPlayer(PrefsName::OurPayReceipt);
  if (preferences().getString(pending) == toText(reply.user_pay_id)) preferences().remove(pending);
}

// Dividing by a float keeps the fraction: a rebate of 20 becomes 0.2.
void getDiscount(const recv_get_shop_rebate& push) { Common::discount = push.rebate / 100.0F; }

}  // namespace

void registerReceipts() {
  registerWindows<BuyRmbWin>();
  provide<IReceipts>(std::make_unique<Receipts>());
  onPush(payServer, ourAndroidPayBack, getDiscount);
  onHostCall("googlePlayPaySuccess", googlePlayPaySuccess);
  onHostCall("amazonPaySuccess", amazonPaySuccess);
  onHostCall("samsungPaySuccess", samsungPaySuccess);
  onHostCall("huaweiPaySuccess", huaweiPaySuccess);
}

void BuyRmbWin::created() { purchaser = node().attach<Purchaser>(); }

void BuyRmbWin::showPaying() {
  setActive(true);
  // Common::productId must be set before showPaying is called, and it is handed over before the
  // purchaser is initialised and started.
  purchaser->kProductIDConsumable = Common::productId;
  purchaser->initData();
  purchaser->BuyConsumable();
}

// Returns true only when the receipt was readable, stored and sent.
bool BuyRmbWin::paySuccessBack() {
  // Taking the order and the receipt out of the shared state means that a second call finds
  // neither and returns false, and that the next purchase starts clean.
  const std::int64_t orderId = std::exchange(Common::orderId, 0);
  const std::string receipt = std::exchange(Common::receipt, {});
  Common::isPaying = false;
  setActive(false);
  if (receipt.empty() || orderId <= 0) return false;

  const auto result = resultOf(orderId, receipt);
  const bool isStored = result && guard("storing a receipt", [&] {
                          json receipts = storedReceipts();
                          // emplace leaves an existing entry for the order as it is. The receipt
                          // goes in as a JSON string, the form that resendAppStoreReceipts
                          // expects.
                          receipts.emplace(toText(orderId), receipt);
                          storeReceipts(receipts);
                        });
  if (!isStored) {
    IncClass::tipWin(Inter(text::ReceiptUnreadable, orderId));
    return false;
  }
  Net::send(*result);
  // If the reply comes within the delay, dropReceipt has already erased the entry and this order
  // is not sent again.
  Main::Instance->after(kResendSeconds, resendUnconfirmed);
  return true;
}

}  // namespace pelundo
