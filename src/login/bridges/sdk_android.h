#pragma once

#include <string>

/// The calls into the Android host. Off Android they do nothing, and a call that fails is dropped.
namespace pelundo::SDK_Android {

void doInitSdk();
void doInitPush();
void setGUId(const std::string& guid);
void doLogin(const std::string& chanleId);
void doLoginOut();
/// Reports the role, for the occasion in Common::loginState.
void loginSuccess();

/// Hands the current order to the host's store. False when no payment has started.
bool readyPay();
/// Opens a web order page. False when the host could not.
bool openPay(const std::string& url);
/// Reports the current order as paid, for the advertising channel.
void paySuccess();
void paySuccessRecord(const std::string& orderId, const std::string& payGameId, const std::string& rmb);
void consumePurchase(const std::string& token);
void googlePlayConsumePurchase(const std::string& token);
void samsungConsumePurchase(const std::string& purchaseId);
void setPrice(const std::string& productIds);

void updateDownload();
void copyText(const std::string& text);
void joinQQGroup(const std::string& key);
void shareUrl(const std::string& type, const std::string& url, const std::string& info);
void evaluateApp();
std::string getCountry();

}  // namespace pelundo::SDK_Android
