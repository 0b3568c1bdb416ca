#pragma once

#include "app/window.h"

namespace pelundo {

/// Asks for the account to be deleted after a waiting time, or withdraws that request.
class CancelAccountWin final : public Window<CancelAccountWin> {
  void started() override;
  void requestData(const ServerData& frame) override;
  void refData(int deletionTime);
  void tick();
  void toggleAgreement();
  void askForCode();
  void requestDeletion();

  Handle<View> infoBox;
  int endCancelTime = 0;  ///< By the server's clock; 0 or less while no deletion is pending.
  int getCodeTimeNum = 0;
};

}  // namespace pelundo
