#pragma once

#include <string>

#include "app/window.h"

namespace pelundo {

/// A question with Confirm and Cancel. Ask it with IncClass::confirmWin.
class ConfirmWin final : public Window<ConfirmWin> {
 public:
  /// Replaces the open question, whose callbacks never run. With a `prefsName` the player may choose not to be asked
  /// again, which stores 1 under it.
  void show(const std::string& text, Callback<> onConfirm, Callback<> onCancel = {}, const std::string& prefsName = {});

 private:
  void created() override;
  void onUpdate() override;

  void confirm();
  void cancel();
  void toggleNoTip();
  bool isNoTipOn() const;

  Callback<> confirmFun;
  Callback<> cancelFun;
  std::string tipCacheStr;
};

}  // namespace pelundo
