#pragma once

#include <optional>

#include "app/contracts/login.h"
#include "app/window.h"
#include "protocol/146_account.h"

namespace pelundo {

/// Binds a mail address to the account, unbinds it, or sets a forgotten password, each against a mailed code.
class SafeWin final : public Window<SafeWin>, public ISafeWin {
 public:
  void initData(Mode mode) override;

 private:
  void started() override;
  void requestData(const ServerData& frame) override;

  std::string typed(std::string_view inputPath) const;
  void askForCode(std::string_view box);
  void getCodeTimer();
  void showCodeButtons(const std::string& label, bool isEnabled);
  void sendBinding(std::string_view box, const std::string& mail, bool isRemoval);
  void takeBinding(int result);
  void checkCode();
  void changePassword();

  std::optional<send_update_account> bindSendUpdateAccount;
  int getCodeTimeNum = 0;
};

}  // namespace pelundo
