/*
 * Runs a named repeating timer that rewrites the label, and whose last tick cancels it and unlocks
 * the button.
 */
#include "app/code_button.h"

#include "config/texts.h"
#include "texts/login/login.h"
#include "ui/button.h"

namespace pelundo {
namespace {

constexpr std::string_view kTimer = "getCodeTimer";

}  // namespace

void CodeButton::onCreate() {
  if (!isTimerPending(kTimer)) setText("lab", Inter(text::SendCode));
}

bool CodeButton::startCountdown() {
  setText("lab", Inter(text::ResendCodeIn, getCodeTimeNum));
  get<Button>()->setEnabled(false);
  if (isTimerPending(kTimer)) return false;
  every(kTimer, 0, 1, [this] { getCodeTimer(); });
  return true;
}

void CodeButton::getCodeTimer() {
  // The label gets the count before it drops, so it shows 60 down to 1; the next tick finds 0 and
  // resets for another round.
  if (getCodeTimeNum >= 1) return setText("lab", Inter(text::ResendCodeIn, getCodeTimeNum--));
  cancelTimer(kTimer);
  getCodeTimeNum = kWaitSeconds;
  get<Button>()->setEnabled(true);
  setText("lab", Inter(text::SendCode));
}

}  // namespace pelundo
