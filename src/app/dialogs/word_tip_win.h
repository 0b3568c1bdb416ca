#pragma once

#include <string>

#include "app/window.h"

namespace pelundo {

/// A short notice near the top of the screen that goes by itself. Show it with IncClass::tipTextWin.
class WordTipWin final : public Window<WordTipWin> {
 public:
  /// The first text, shown for three seconds.
  void show(const std::string& text);
  /// Replaces the text, which then stays for a little less.
  void reShow(const std::string& text);

 private:
  void present(const std::string& text, int milliseconds);
  Task countDown();

  int millisecondsLeft = 0;
};

}  // namespace pelundo
