#pragma once

#include <string>

#include "engine/component.h"
#include "support/list.h"

namespace pelundo {

/// Once the player has arrived in the base, builds the templates of the windows ahead, and then those of the rows that
/// the windows' own layouts hold, in frames that have nothing else to do, so that a window's first opening costs no
/// more than its later ones. In such frames after a window has gone, or while none has come or gone for a while, it
/// also lets the main loop make ahead the large textures that windows took. Only while frames are shown: a scripted
/// run opens few windows, and would pay for all of them.
class WindowWarmUp final : public Component {
 private:
  void onUpdate() override;
  bool isIdle() const;
  /// Notes whether a window came or went since the last frame, and tells whether the screen is at rest.
  bool isAtRest();

  List<std::string> names_;
  int next_ = 0;
  int windows_ = -1;
  int framesUnchanged_ = 0;
  bool wentLast_ = false;
};

}  // namespace pelundo
