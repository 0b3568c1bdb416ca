/*
 * Turns calls of the game into calls by name on the Android host. All of them pass through
 * callStatic, which yields nothing on another platform, without a host or when the host throws, so
 * a caller may ignore the outcome. readyPay, openPay and getCountry are the ones that hand it on.
 * The order and login calls read their values from Common at the moment of the call, so these have
 * to be filled in beforehand.
 */
#include "login/bridges/sdk_android.h"

#include "app/goods_counts.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "login/bridges/order.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/phone.h"
#include "protocol/proto_user_info.h"

namespace pelundo::SDK_Android {
namespace {

using Arguments = std::vector<platform::AndroidHost::Argument>;

constexpr char kPushClass[] = "com.velquarion.pelundo.PUSH";
constexpr char kAppClass[] = "com.dunvik.MyApp";

/// The host's answer, or nothing when the call did not reach it.
std::optional<std::string> callStatic(const char* className, const char* method, const Arguments& arguments = {}) {
  const auto& host = platform::phone().host;
  // Both tests come before the call, so the game can use these functions on any platform without
  // asking first.
  if (!host || platform::device().kind != platform::DeviceKind::Android) return std::nullopt;
  try {
    return host->call(className, method, arguments);
  } catch (const std::exception&) {
    return std::nullopt;  // Hosts differ in the methods that they have.
  }
}

std::optional<std::string> call(const char* method, const Arguments& arguments = {}) {
  return callStatic("", method, arguments);
}

bool callWithOrder(const char* method) {
  // When the list lacks the product, orderedProduct has already told the player, and the host is
  // not called.
  const auto product = orderedProduct();
  // The nine values go by position, so their order has to match what the host expects. True means
  // that the host answered, even with an empty text; it does not say that the host agreed.
  return product && call(method, {toText(Common::orderId), toText(Common::serverId), Common::serverName,
                                  toText(Common::userId), Common::userName, product->price, product->productName,
                                  product->productId, toText(product->payGameId)});
}

}  // namespace

void doInitSdk() { call("initSdk"); }
void doInitPush() { callStatic(kPushClass, "initPush"); }
void setGUId(const std::string& guid) { call("setGUId", {guid}); }
void doLogin(const std::string& chanleId) { call("doLogin", {chanleId}); }
void doLoginOut() { call("doLoginOut"); }

void loginSuccess() {
  // Common::userVo is dereferenced here, so the player's data must have arrived before this is
  // called.
  call("sendLoginSuccess", {toText(Common::loginState), toText(Common::serverId), Common::serverName,
                            toText(Common::userId), Common::userName, toText(IncClass::getUserLv()),
                            toText(Common::userVo->money), toText(Common::vipLv), toText(Common::userVo->reg_time)});
}

// False covers a product missing from the list as well as a call that did not reach the host.
bool readyPay() { return callWithOrder("readyPay"); }
// Only whether the call came through is reported; the text of the answer is dropped.
bool openPay(const std::string& url) { return call("openPay", {url, Common::URLHead}).has_value(); }
void paySuccess() { callWithOrder("paySuccess"); }

// Uses the same host method name as paySuccess, but with three values in place of nine. It takes
// the order from its arguments, so it does not depend on the current order in Common.
void paySuccessRecord(const std::string& orderId, const std::string& payGameId, const std::string& rmb) {
  call("paySuccess", {orderId, payGameId, rmb});
}

void consumePurchase(const std::string& token) { call("consumePurchase", {token}); }
void googlePlayConsumePurchase(const std::string& token) { call("googlePlayConsumePurchase", {token}); }
void samsungConsumePurchase(const std::string& purchaseId) { call("samsungConsumePurchase", {purchaseId}); }
void setPrice(const std::string& productIds) { call("setPrice", {productIds}); }

void updateDownload() {
  // An address that does not pass as a web address is dropped without a message, and the host is
  // not called.
  if (platform::isWebAddress(Common::UpdateDownloadUrl))
    callStatic(kAppClass, "updateDownload", {Common::UpdateDownloadUrl});
}

void copyText(const std::string& text) { callStatic(kAppClass, "copyText", {text}); }
void joinQQGroup(const std::string& key) { call("joinQQGroup", {key}); }

void shareUrl(const std::string& type, const std::string& url, const std::string& info) {
  call("shareUrl", {type, url, info});
}

void evaluateApp() { call("evaluateApp"); }
// An empty text stands for no answer, so a caller cannot tell it from a host that answered with
// nothing.
std::string getCountry() { return call("getCountry").value_or(""); }

}  // namespace pelundo::SDK_Android
