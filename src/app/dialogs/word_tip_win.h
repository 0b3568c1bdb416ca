#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/window.h"
#include "ui/clear_place.h"

namespace pelundo {

/// A short notice near the top of the screen that goes by itself. Show it with IncClass::tipTextWin. It stands where it
/// covers no text that the player may be reading, as the title of a dialog, as near as it can to its usual place.
class WordTipWin final : public Window<WordTipWin> {
 public:
  /// The first text, shown for three seconds.
  void show(const std::string& text);
  /// Replaces the text, which then stays for a little less.
  void reShow(const std::string& text);

 private:
  void started() override;
  void present(const std::string& text, int milliseconds);
  /// Narrows the plate to the text, up to the layout's width, beyond which the text wraps.
  void fitPlate();
  void standClear();
  void lookAgain();
  Rect plateAtFullSize();
  std::vector<InPlay> whatToLeaveClear();
  Task countDown();

  int millisecondsLeft = 0;
  /// The plate's width as the layout gives it, and what the text leaves of it.
  std::optional<float> fullWidth;
  std::optional<float> margins;
  /// Where the layout puts the tip.
  std::optional<Vec2> home;
  bool isStarted = false;
  /// What the tip covered, at the least, where it was placed last.
  float coveredWhenPlaced = 0;
  /// The boxes of what lay beneath it, when it last looked.
  std::vector<Rect> beneathAtLastLook;
};

}  // namespace pelundo
