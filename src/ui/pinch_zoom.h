#pragma once

namespace pelundo {

/// Turns the wheel and two fingers into a zoom. A notch of the wheel glides to its end; a pinch is followed at once, by
/// the cube of the change in the fingers' distance.
class PinchZoom {
 public:
  /// What the number is: a camera's size falls as the view closes in, and a layer's scale rises.
  enum class Measure { ViewSize, Scale };

  PinchZoom(Measure measure, float least, float most) : measure_(measure), least_(least), most_(most) {}

  /// Call once in each frame in which zooming is allowed. Others may change the zoom between calls.
  float follow(float zoom);
  /// Two fingers are down, so nothing should pan.
  static bool isPinching();

 private:
  float pinched(float zoom);
  float wheeled(float zoom);

  Measure measure_;
  float least_;
  float most_;
  float goal_ = 0;
  float lastGiven_ = 0;
  float zoomAtStart_ = 0;
  /// 0 while there is no pinch.
  float spreadAtStart_ = 0;
};

}  // namespace pelundo
