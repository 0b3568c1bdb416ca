#pragma once

#include "app/window.h"

namespace pelundo {

class Input;

/// Gives a role that was never named its name and its first portrait.
class CreateRoleWin final : public Window<CreateRoleWin> {
  void started() override;
  void requestData(const ServerData& frame) override;
  void onChooseRace(int number);
  void onInputChange();
  void sendCreateRole();

  Handle<Input> inputName;
  int headPicId = 1;
};

}  // namespace pelundo
