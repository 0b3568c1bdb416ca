#pragma once

#include "app/contracts/hud.h"
#include "app/contracts/shared.h"
#include "app/window.h"

namespace pelundo {

struct SavedAccount;
struct recv_update_account;

/// The player's own page: an identity card, and a menu that leads to the account, the switches and the small print.
class OperationWin final : public Window<OperationWin>, public IOperationWin, public IServerClock {
 public:
  void refreshData() override;
  void requestData(const ServerData& frame) override;
  void refOperation() override;
  void bindAccountCallBack(const std::string& account, const std::string& password, int type) override;
  void showAccountBox() override;
  void showServerTime(const std::string& text) override { setText("serverTimeLab", text); }

 private:
  void created() override;
  void started() override;

  // The card and the menu
  void bindCard();
  void bindMenu();
  void bindBoxes();
  void showCamp();
  void showGuild();
  void showPayTotals();
  void sendGiftCode();
  Handle<Node> entry(int number) const { return operationList->get(concat("operation", number)); }

  // The push and sound switches
  void bindSwitches();
  void showPushBox();
  void closePushBox();
  void showSettingBox();

  // The account box
  void bindAccountBox();
  void showAccountWays();
  void filterCredentials();
  void askToRegister();
  void sendRegister(const SavedAccount& credentials);
  void sendGetPhoneCode();
  void sendBindPhone();
  void updateAccountBack(const recv_update_account& reply);
  void hideAccountOffer();

  static constexpr int kAccountEntry = 1;

  Handle<Node> operationList;
  Handle<Node> accountBox;
  Handle<Node> accountList;
  Handle<Node> registeredBox;
  Handle<Node> phoneBox;
};

/// Once after a visitor account was made or used without a keyring to keep its password: says so, and offers the
/// account box of the settings window to bind it.
void offerToKeepVisitor();

}  // namespace pelundo
