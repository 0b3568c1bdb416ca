#pragma once

#include <string>
#include <string_view>

#include "app/contract.h"

namespace pelundo {

namespace WinName {
inline constexpr std::string_view CheckIdWin = "CheckIdWin";
inline constexpr std::string_view LoadingWin = "LoadingWin";
inline constexpr std::string_view LoginWin = "LoginWin";
inline constexpr std::string_view NoticeWin = "NoticeWin";
inline constexpr std::string_view SafeWin = "SafeWin";
inline constexpr std::string_view WaitWin = "WaitWin";
}  // namespace WinName

class Node;

struct ILoginWin : Contract {
  static constexpr auto window = WinName::LoginWin;
  virtual void backLoginInput(bool isClear) = 0;
  /// Takes "progress|done|total": hundredths of a percent, then kilobytes.
  virtual void showDownloadPro(const std::string& text) = 0;
};

struct ILoadingWin : Contract {
  static constexpr auto window = WinName::LoadingWin;
  /// Starts the switch to Common::ReadyLoadScene.
  virtual void openScene() = 0;
  /// The new scene's content is ready. Scenes call it through shown<ILoadingWin>().
  virtual void readyCloseWin() = 0;
};

struct IWaitWin : Contract {
  static constexpr auto window = WinName::WaitWin;
  virtual void sendConnect() = 0;
  virtual void cancelReConnect() = 0;
};

struct ICheckIdWin : Contract {
  static constexpr auto window = WinName::CheckIdWin;
  /// Says that a minor's play time is used up.
  virtual void showBoyTip() = 0;

  bool isAllowClose = false;
};

struct INoticeWin : Contract {
  static constexpr auto window = WinName::NoticeWin;
  bool isNoCheck = false;  ///< The player asked for it, so it stays open during the tutorial.
};

struct ISafeWin : Contract {
  static constexpr auto window = WinName::SafeWin;
  enum class Mode { BindMail = 1, RecoverPassword = 2, UnbindMail = 3 };
  virtual void initData(Mode mode) = 0;
};

/// The service for what the settings and sharing windows ask of the platform.
struct IPlatformAccount : Contract {
  virtual void login() = 0;
  virtual void loginOut() = 0;
  virtual void loginGameCenter() = 0;
  virtual void joinQQGroup() = 0;
  virtual void evaluateApp() = 0;
  virtual void shareUrl(const std::string& type, const std::string& url, const std::string& info) = 0;
};

/// The service that reaches the platform's store and account services.
struct ISdkClass : Contract {
  virtual std::string getCountry() = 0;
  virtual void onEnterGame() = 0;
  virtual void onRoleUpLv() = 0;
  virtual void pay() = 0;
  /// Asks the store for the prices of the products, whose ids are joined by commas.
  virtual void setPrice(const std::string& productIds) = 0;
  /// Attaches the push client to the main object.
  virtual void startPushClient(Node& main) = 0;
};

/// The service that applies the real-name and age rules.
struct IAgeRules : Contract {
  /// Tells the player when it refuses.
  virtual bool checkPayIsAllow(float price) = 0;
  /// Asks the web server for a minor's time online.
  virtual void refreshUserCodeTime() = 0;
};

}  // namespace pelundo
