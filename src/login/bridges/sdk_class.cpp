/*
 * Turns the game's platform calls into calls on the bridge that fits the build. Common::PlatCode
 * is sorted into one Bridge value, and the static methods of SdkClass test that value before they
 * call SDK_Android, SDK_Q, SDK_MyPay or a purchase window. Two small adapters offer the same calls
 * through the ISdkClass and IPlatformAccount contracts, so callers need not know this folder. The
 * role and payment paths also leave their state in Common::loginState and Common::isPaying, which
 * must be set before the bridge is called.
 */
#include "login/bridges/sdk_class.h"

#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/contracts/shop.h"
#include "app/host_calls.h"
#include "app/registry.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/store.h"
#include "app/tips.h"
#include "app/windows.h"
#include "config/texts.h"
#include "login/bridges/game_center_manager.h"
#include "login/bridges/sdk_android.h"
#include "login/bridges/sdk_q.h"
#include "login/bridges/web_pay.h"
#include "support/log.h"
#include "texts/login/platform.h"

namespace pelundo {
namespace {

enum class Bridge { None, OwnAndroid, AppStore, Ios, AndroidHost, Channel };
// The numbers are what reportRole stores in Common::loginState, so a changed value changes what is
// reported.
enum class RoleReport { Created = 1, EnteredGame = 2, LevelGained = 3 };

// The lists are asked before the ranges, so a listed code keeps its bridge even if it also lies in
// a range. An unlisted 2500 gives Ios and an unlisted 4000 gives AndroidHost.
Bridge bridge() {
  const int code = Common::PlatCode;
  if (PlatCode::OurAndroidList.contains(code)) return Bridge::OwnAndroid;
  if (PlatCode::AppStoreList.contains(code)) return Bridge::AppStore;
  if (code >= 2000 && code <= 3999) return Bridge::Ios;
  if (code >= 4000 && code <= 9999) return Bridge::AndroidHost;
  return code > PlatCode::LastWithoutChannel ? Bridge::Channel : Bridge::None;
}

/// Our own package has the host's SDK only when it belongs to an advertising channel.
bool hasHostSdk() {
  return bridge() == Bridge::AndroidHost || (bridge() == Bridge::OwnAndroid && !Common::ChanelIdAD.empty());
}

// Null on builds of another bridge, and also on a channel build whose SDK_Q has set no Instance.
// Callers test it before use.
SDK_Q* channel() { return bridge() == Bridge::Channel ? SDK_Q::Instance.get() : nullptr; }

// The occasion is stored first because loginSuccess takes no argument and reports by
// Common::loginState. At most one of the two calls is made, since hasHostSdk is false for the
// Channel bridge.
void reportRole(RoleReport report, void (SDK_Q::*toChannel)()) {
  Common::loginState = static_cast<int>(report);
  if (hasHostSdk()) SDK_Android::loginSuccess();
  if (channel()) (channel()->*toChannel)();
}

// False means that nothing was started. Tap_CL is compared by its own code ahead of the
// AndroidHost test, so it pays through the web pages whatever its bridge is. An Ios build reaches
// the end with a null holder and gets false.
bool startPayment() {
  if (bridge() == Bridge::OwnAndroid || Common::PlatCode == PlatCode::Tap_CL) return SDK_MyPay::readyPay();
  if (bridge() == Bridge::AndroidHost) return SDK_Android::readyPay();
  if (channel()) return channel()->onPay();
  IBuyRmbWin* holder = bridge() == Bridge::AppStore ? createWindow<IBuyRmbWin>() : nullptr;
  if (holder) holder->showPaying();
  return holder != nullptr;
}

/// Takes what the push service on iOS delivers.
class SDK_GetuiPush final : public Component {
  void onCreate() override {
    onHostCall("onReceiveClientId", [](const std::string& clientId) {
      logInfo("GeTuiSdkDidRegisterClient clientId : {}", clientId);
      Common::pushClientId = clientId;
    });
    // A message is logged and goes no further.
    onHostCall("onReceiveMessage", [](const std::string& payload) {
      logInfo("GeTuiSdkDidReceivePayloadData payload JsonData : {}", payload);
    });
  }
};

class ShellService final : public ISdkClass {
  std::string getCountry() override { return SDK_Android::getCountry(); }
  void onEnterGame() override { SdkClass::onEnterGame(); }
  void onRoleUpLv() override { SdkClass::onRoleUpLv(); }
  void pay() override { SdkClass::pay(); }
  void setPrice(const std::string& productIds) override { SDK_Android::setPrice(productIds); }
  void startPushClient(Node& main) override { main.attach<SDK_GetuiPush>(); }
};

class AccountService final : public IPlatformAccount {
  void login() override { SdkClass::login(); }
  void loginOut() override { SdkClass::loginOut(); }
  void loginGameCenter() override { GameCenterManager::login(); }
  void joinQQGroup() override { SdkClass::joinQQGroup(); }
  void evaluateApp() override { SDK_Android::evaluateApp(); }
  void shareUrl(const std::string& type, const std::string& url, const std::string& info) override {
    SDK_Android::shareUrl(type, url, info);
  }
};

}  // namespace

// Has to run before anyone asks the registry for either contract; registerLogin calls it.
void providePlatformServices() {
  provide<ISdkClass>(std::make_unique<ShellService>());
  provide<IPlatformAccount>(std::make_unique<AccountService>());
}

void SdkClass::onStart() {
  if (hasHostSdk()) SDK_Android::doInitSdk();
  if (channel()) channel()->onChannelType();
  // Push does not depend on hasHostSdk: our own package without an advertising channel skips
  // doInitSdk and still starts push.
  if (channel() || bridge() == Bridge::OwnAndroid) SDK_Android::doInitPush();
}

void SdkClass::login() {
  if (bridge() == Bridge::AndroidHost) SDK_Android::doLogin("");
  // The channel answers later, through SDK_Q::onLoginSuccess or SDK_Q::onLoginFailed.
  if (channel()) channel()->onLogin();
}

void SdkClass::loginOut() {
  if (bridge() == Bridge::AndroidHost) SDK_Android::doLoginOut();
  if (channel()) channel()->onLogout();
}

// The flag is set first, since a payment may end, and clear it, before its start returns.
void SdkClass::pay() {
  Common::isPaying = true;
  // With nothing started, no answer from a bridge will come to end the wait, so the waiting window
  // is closed here.
  if (!startPayment()) closeWaitWin({});
}

void SdkClass::onCreateRole() { reportRole(RoleReport::Created, &SDK_Q::onCreatRole); }
void SdkClass::onEnterGame() { reportRole(RoleReport::EnteredGame, &SDK_Q::onEnterGame); }
void SdkClass::onRoleUpLv() { reportRole(RoleReport::LevelGained, &SDK_Q::onUpdateRoleInfo); }

void SdkClass::setUID(const std::string& id) {
  if (bridge() == Bridge::AndroidHost || bridge() == Bridge::Channel) SDK_Android::setGUId(id);
}

// Narrower than setUID: on a Channel build setUID passes the id on and this call drops it.
void SdkClass::setUID_Spicial(const std::string& id) {
  if (bridge() == Bridge::AndroidHost) SDK_Android::setGUId(id);
}

// The two conditions exclude each other, and AppStore and Channel builds do nothing here.
void SdkClass::updateDonwload() {
  if (bridge() == Bridge::OwnAndroid) SDK_Android::updateDownload();
  if (bridge() == Bridge::Ios || bridge() == Bridge::AndroidHost) IncClass::gotoDownload();
}

void SdkClass::joinQQGroup() {
  SDK_Android::joinQQGroup(Common::QQGroupKey);
  SDK_Android::copyText(Common::QQGroup);
  IncClass::tipWin(Inter(text::CommunityGroupCopied, Common::QQGroup));
}

}  // namespace pelundo
