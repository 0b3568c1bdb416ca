#pragma once

#include "engine/component.h"

namespace pelundo {

/// An orthographic view of the world, centred on its node. While it is hidden or disabled its panels are not shown.
class Camera final : public Copyable<Camera> {
 public:
  /// Design pixels in one world unit: at size 1 the screen is two units high.
  static constexpr float kPixelsPerUnit = 375;

  /// At size s it shows s times as much.
  float size = 1;
  /// Cameras draw from the lowest depth up.
  int depth = 0;
};

}  // namespace pelundo
