#pragma once

#include "app/contracts/login.h"
#include "app/window.h"

namespace pelundo {

/// Takes the name and identity number of a player to whom the real-name rules apply.
class CheckIdWin final : public Window<CheckIdWin>, public ICheckIdWin {
 public:
  void showBoyTip() override { setActive("timeLab", true); }

 private:
  void started() override;
  /// While the check is compulsory a close only offers the way back to the login.
  bool mayClose() override;
  void clickSend();
  Task doCheckId(std::string name, std::string idNumber);
};

/// The rules for minors: their payment limits, and the report of their time online.
void registerAgeRules();

}  // namespace pelundo
