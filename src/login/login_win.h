#pragma once

#include "app/contracts/login.h"
#include "app/saved_accounts.h"
#include "app/window.h"
#include "engine/web.h"
#include "login/server_rows.h"

namespace pelundo {

class Input;
struct Region;

/// The way into the game: the agreement, an account, the web login, a server and a role, and the game server's login.
/// Each of these has a source file of its own.
class LoginWin final : public Window<LoginWin>, public ILoginWin {
 public:
  void backLoginInput(bool isClear) override;
  void showDownloadPro(const std::string& progress) override;
  /// A platform login's result: "account", "account|password" or "account|password|channel"; empty when it failed.
  void SDKLogin(const std::string& result);
  /// Game Center has signed the player in as Common::gamecenterUserId.
  void gameCenterCallBack();
  /// The password has changed, so the one that was typed is of no more use.
  void setPasswordAndLogin();

  /// `mayEnter` goes on into the game when the account has a role there.
  void chooseServer(ItemLoginWinServer& slot, bool mayEnter);
  void chooseRole(ItemLoginWinRoleList& row);

  void requestData(const ServerData& frame) override;

 private:
  // The ways to log in
  void created() override;
  void started() override;
  void bindButtons();
  void showBuildsParts();
  void showQuickLoginButtons();
  void backLogin();
  void showLoginBox();
  void loginWithSavedAccount();
  void interSDKLogin();
  void gamecenterRegLogin();
  void onLogin(SavedAccount credentials);
  void gotoDownload();
  void showVersion(const std::string& version);
  void showUpdatedVersion();

  // The agreement
  void setUpAgreement();
  void hideAgreementBox();
  void showAgreementText(int number);
  bool isAgreementTicked() const;
  bool isAgreementShown() const;

  // The web login
  Task loginGetServerList();
  void takeLoginReply(const LoginVo& reply);
  void acceptAccount(const LoginVo& reply);
  void showDesktopRegion(const std::string& letter);
  void applyAgeRules(const LoginVo& reply);
  void saveAccount(const LoginVo& reply);
  void markRegionsWithRoles();
  void askToRetryLogin();
  Task fetchAccountAndLogin(web::Request request, bool tellsFailure);
  void loadData();
  Task getHelpUrl();
  Task getUpdateDownloadUrl();
  void reLoadHttp();

  // The account, registration and phone boxes
  void setUpAccountBoxes();
  void bindPasswordEye(Node& box);
  void recoverPassword();
  Task showLoginBoxOnceRecovered();
  void showAccountPart(Node& part);
  void showInputAccountBox();
  void showPhoneAcountBox();
  void showRegisteredBox();
  void loginWithTypedAccount();
  void onInputChange();
  void doRegister(int isUser);
  void randomAccAndPwd();
  void confirmVistorReg();
  bool loginWithEntry(const std::string& key);
  void showPhoneStep(bool isCodeStep);
  void doPhoneLogin();
  void sendGetPhoneCode();

  // The server box
  void registerServerSlots();
  void bindServerBox();
  void hideRegions();
  void showRegion(const Region& region);
  void showRegionButtons(const Region& region, bool isShown);
  void showChooseServerBox();
  void showEnterGameBox();
  void initServerList();
  void fillListSlots(List<Ref<ServerVo>> servers, bool marksLastPlayed);
  void fillTestServerList();
  void preselectServer();
  void showServerBox0(const Region& region);
  void hideRoleBoxes();
  void showRoleBox(Node& userBox, const ServerVo& server, const List<Ref<RoleVo>>& roles);
  void showOpening(Node& userBox, const ServerVo& server);

  // Entering the game
  bool showAndCheckVerUpdate();
  void doEnterGame();
  void reconnect();
  void enterGame(int result);
  void startAutoLoginTimer();
  void autoLoginTimer();

  Handle<Node> quickLoginBox, sdkLoginBt, loginBox, enterGameBox, chooseServerBox;
  Handle<Node> inputAccountBox, registeredBox, inputNumBox;
  Handle<Node> serverListBox, serverBox0, featuredUserBox, listUserBox;

  SavedAccount login;  ///< The login under way.
  bool isSdkLogin = false;
  bool waysWaitForAgreement = false;  ///< The login choice is held back until the terms are accepted.
  bool isOpenUpdateDownload = false;
  int domainIndex = 0;
  double serverListTime = 0;  ///< When the server list came, on the stage's clock; its servers' times are of then.

  std::string phoneStr;
  bool isSendPhoneCodeYet = false;

  List<Handle<ItemLoginWinServer>> allServer;  ///< The featured slots, then those of the list.
  Handle<ItemLoginWinServer> nowServerItem;
  Handle<ItemLoginWinRoleList> nowRoleItem;
};

/// Characters drawn evenly from 0 to 9 and A to Z, by the system's random source: they serve as passwords.
std::string randomCode(int length);

}  // namespace pelundo
