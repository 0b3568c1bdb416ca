/*
 * Lets a callback run only after the player has typed the consent word. The button, the field's
 * submit and the Enter key all lead to confirm(), and both outcomes that end the question pass
 * through answer().
 */
#include "app/dialogs/confirm_yes_win.h"

#include "app/tips.h"
#include "engine/stage.h"
#include "texts/app/questions.h"
#include "ui/input.h"

namespace pelundo {
namespace {

constexpr std::string_view kConsentWord = "YES";

}  // namespace

void ConfirmYesWin::created() {
  onTap("confirmBt", [this] { confirm(); });
  onTap("cancelBt", [this] { answer(cancelFun); });
  get<Input>("inputTxt")->onSubmit = {this, [this] { get("confirmBt")->click(); }};
  get<Input>("inputTxt")->setFocus(true);
}

void ConfirmYesWin::onUpdate() {
  if (stage().input().keyWentDown(platform::Key::Enter)) get("confirmBt")->click();
}

void ConfirmYesWin::show(const std::string& text, Callback<> onConfirm, Callback<> onCancel) {
  confirmFun = std::move(onConfirm);
  cancelFun = std::move(onCancel);
  setText("infoListBox/infoListGridBox/infoLab", text + "\n" + Inter(text::TypeYesToGoOn));
}

void ConfirmYesWin::confirm() {
  // Case does not matter: "yes" becomes "YES" and passes.
  if (toUpperAscii(get<Input>("inputTxt")->text()) == kConsentWord) {
    answer(confirmFun);
  } else {
    // The window stays open with its callbacks, so the player can correct the word.
    IncClass::tipTextWin(text::WrongEntry);
  }
}

// A closing window still hears the keyboard, and a question is answered only once.
void ConfirmYesWin::answer(const Callback<>& callback) {
  // The callback is a field of this window, so it runs before the window closes.
  if (isClosing()) return;
  callback();
  closeWin();
}

}  // namespace pelundo
