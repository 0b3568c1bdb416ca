#pragma once

#include <string>

#include "app/window.h"

namespace pelundo {

/// Guards what cannot be undone: the player has to type YES. Ask it with IncClass::confirmYesWin.
class ConfirmYesWin final : public Window<ConfirmYesWin> {
 public:
  /// Replaces the open question, and keeps what has been typed.
  void show(const std::string& text, Callback<> onConfirm, Callback<> onCancel = {});

 private:
  void created() override;
  void onUpdate() override;

  void confirm();
  void answer(const Callback<>& callback);

  Callback<> confirmFun;
  Callback<> cancelFun;
};

}  // namespace pelundo
