#include "app/dialogs/confirm_win.h"

#include "app/names/app.h"
#include "engine/input_router.h"
#include "engine/stage.h"
#include "platform/preferences.h"
#include "ui/button.h"

namespace pelundo {

void ConfirmWin::created() {
  onTap("confirmBt", [this] { confirm(); });
  onTap("cancelBt", [this] { cancel(); });
  onTap("noTipBt", [this] { toggleNoTip(); });
}

void ConfirmWin::onUpdate() {
  // A message lies over the question, and the Enter that closes it must not agree to what it hides.
  const bool isInFront = !isClosing() && !Windows::isOpen(WinName::TipWin);
  if (isInFront && stage().input().keyWentDown(platform::Key::Enter)) get("confirmBt")->click();
}

void ConfirmWin::show(const std::string& text, Callback<> onConfirm, Callback<> onCancel,
                      const std::string& prefsName) {
  confirmFun = std::move(onConfirm);
  cancelFun = std::move(onCancel);
  tipCacheStr = prefsName;
  setText("infoListBox/infoListGridBox/infoLab", text);
  setActive("noTipBt", !prefsName.empty());
}

// The dialog goes before a callback runs, so that the callback can ask a question of its own.
void ConfirmWin::confirm() {
  const bool isLastTime = !tipCacheStr.empty() && isNoTipOn();
  node().destroy();
  confirmFun();
  if (isLastTime) platform::preferences().setInt(tipCacheStr, 1);
}

void ConfirmWin::cancel() {
  node().destroy();
  cancelFun();
}

void ConfirmWin::toggleNoTip() { setOn("noTipBt", !isNoTipOn()); }

bool ConfirmWin::isNoTipOn() const { return isOn("noTipBt"); }

}  // namespace pelundo
