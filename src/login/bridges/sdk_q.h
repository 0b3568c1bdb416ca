#pragma once

#include "engine/component.h"
#include "platform/phone.h"

namespace pelundo {

/// The game's side of a channel's SDK: it passes on the facade's calls, and takes the SDK's answers.
/// It lives on the main object, and only where the device has such an SDK does it have an Instance.
class SDK_Q final : public Component, public platform::ChannelSdk::Listener {
 public:
  using Sdk = platform::ChannelSdk;

  static inline Handle<SDK_Q> Instance;

  void onLogin() { sdk().login(); }
  void onLogout() { sdk().logout(); }
  /// False when no payment has started.
  bool onPay();
  void onCreatRole();
  void onEnterGame();
  void onUpdateRoleInfo();
  void onChannelType();
  void callCheckId() { sdk().callFunction(Sdk::Function::RealNameRegister); }
  void onExit();

  void onShowToolbar() { sdk().showToolBar(Sdk::kBottomLeft); }
  void onHideToolbar() { sdk().hideToolBar(); }
  void onEnterUserCenter() { sdk().callFunction(Sdk::Function::UserCenter); }
  void onEnterBBS() { sdk().callFunction(Sdk::Function::Bbs); }
  void onEnterCustomer() { sdk().callFunction(Sdk::Function::CustomerService); }
  void onPauseGame();
  void onResumeGame();
  // These three log what the SDK answers.
  void onUserId();
  void onFuctionSupport(Sdk::Function function);
  void onGetConfigValue(const std::string& key);

 private:
  static Sdk& sdk() { return *platform::phone().channel; }

  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

  void onInitSuccess() override;
  void onInitFailed(const std::string& errMsg) override;
  void onLoginSuccess(const Sdk::UserInfo& user) override;
  void onSwitchAccountSuccess(const Sdk::UserInfo& user) override;
  void onLoginFailed(const std::string& errMsg) override;
  void onLogoutSuccess() override;
  void onSucceed(const std::string& result) override;
  void onPaySuccess(const Sdk::PayResult& result) override;
  void onPayFailed(const Sdk::PayResult& result) override;
  void onPayCancel(const Sdk::PayResult& result) override;
  void onExitSuccess() override;
};

}  // namespace pelundo
