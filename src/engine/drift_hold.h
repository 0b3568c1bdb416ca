#pragma once

#include <optional>

#include "support/geometry.h"

namespace pelundo {

/// Where a backdrop that drifts slowly behind a moving view is shown. While its exact place moves by less than a
/// sixteenth of a screen pixel a frame, it stays where it stood until that place lies half a pixel or more away along
/// either axis, and then stands there; once its place is the same as at the last call, or moves faster, it stands
/// exactly there. The map's sky and dust then stay the same for ten frames and more of a slow drag, so the renderer
/// keeps their pixels and copies them, where otherwise the software rasteriser would filter and blend screens of them
/// again in every frame. At rest, and so in every screenshot of a still view, each is where it always was.
class DriftHold {
 public:
  /// So far from its exact place a backdrop may stand, in screen pixels.
  static constexpr float kMostOff = 0.5F;
  /// A place that moves by this many screen pixels a frame or more is followed exactly: the backdrop would hold for
  /// fewer than eight frames, and each picture that it breaks costs the renderer more than drawing it again.
  static constexpr float kMostStep = 1.0F / 16;

  /// The place to show for `exact`, a point of a space that `toScreen` takes to the screen's pixels.
  Vec2 follow(Vec2 exact, const Affine& toScreen);

 private:
  std::optional<Vec2> last_;
  Vec2 shown_{0};
};

}  // namespace pelundo
