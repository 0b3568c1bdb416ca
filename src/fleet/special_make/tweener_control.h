#pragma once

#include "engine/component.h"

namespace pelundo {

/// A one-shot effect on an object of a window: it shows at full opacity, its animation runs from the start, and it
/// fades out over `time` seconds. Playing it again while it fades starts it over.
class TweenerControl final : public Copyable<TweenerControl> {
 public:
  /// Plays the object's frame animation or layout motion, whichever it has.
  void play();

  /// How long the fade lasts; 0 leaves only the animation's own effect.
  float time = 0;
};

}  // namespace pelundo
