/*
 * Sells through web order pages. SdkClass::pay reaches readyPay, which opens PayChooseWin; the
 * chosen wallet function then builds the page's address and has the Android host open it. Order,
 * price and product name travel in Common, so they must be set before the window starts.
 */
#include "login/bridges/web_pay.h"

#include "app/amounts.h"
#include "app/constants/platform.h"
#include "app/dialogs.h"
#include "app/names/login.h"
#include "app/prefs_name.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "login/bridges/order.h"
#include "login/bridges/sdk_android.h"
#include "platform/preferences.h"
#include "protocol/proto_user_info.h"
#include "ui/markup.h"

namespace pelundo {
namespace {

// The placeholders {0} to {3} take the order id, price, product name and attachment. For Tap_CL
// the wallet folder "alipay" becomes "alipay_tap".
bool openOrderPage(std::string_view wallet, std::string_view page) {
  const Endpoint order{concat(Common::URLHead, Common::serverPath, "/index.php/Home/sdk/", wallet,
                              Common::PlatCode == PlatCode::Tap_CL ? "_tap/" : "/", page)};
  return SDK_Android::openPay(order.url(Common::orderId, Common::payPrice, Common::productName, orderAttachment()));
}

}  // namespace

bool SDK_MyPay::readyPay() {
  IncClass::hideWaitWin();
  // Stored before the product lookup, so the order is remembered even when readyPay returns false.
  platform::preferences().setString(PrefsName::ofPlayer(PrefsName::OurPayReceipt), toText(Common::orderId));
  const auto product = orderedProduct();
  if (!product) return false;
  Common::productName = product->productName;
  openWindow(WinName::PayChooseWin);
  return true;
}

bool SDK_MyPay::wxPay() {
  return openOrderPage("wei_xin", "get_pay_order.html?out_trade_no={0}&total_fee={1}&body={2}&attach={3}");
}

bool SDK_MyPay::alPay() {
  return openOrderPage("alipay", "get_pay_order?out_trade_no={0}&total_amount={1}&body={2}&passback_params={3}");
}

void PayChooseWin::started() {
  onTap("wechatBt", [this] { payWith(SDK_MyPay::wxPay); });
  onTap("alipayBt", [this] { payWith(SDK_MyPay::alPay); });
  setText("serverNameLab", Common::serverName);
  setText("playerNameLab", escapeMarkup(Common::userVo->my_user_name));
  setText("moneyNumLab", IncClass::showDecimal(Common::payPrice, 2));
  setText("goodsNameLab", Common::productName);
}

void PayChooseWin::payWith(bool (*wallet)()) {
  // Must be set before closeWin, because destroyed reads it.
  hasHandedOver = wallet();
  closeWin();
}

// Closing without a choice, or after a page that failed to open, ends the payment here.
void PayChooseWin::destroyed() {
  if (!hasHandedOver) Common::isPaying = false;
}

}  // namespace pelundo
