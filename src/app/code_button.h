#pragma once

#include "app/view.h"

namespace pelundo {

/// Drives a button that asks for a text-message code: it locks itself for a minute, and counts that down on its label
/// "lab". The count goes on while the button is hidden.
class CodeButton final : public View {
 public:
  /// Locks the button. False when it was locked already.
  bool startCountdown();

 private:
  static constexpr int kWaitSeconds = 60;

  void onCreate() override;
  void getCodeTimer();

  int getCodeTimeNum = kWaitSeconds;
};

}  // namespace pelundo
