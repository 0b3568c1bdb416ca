#pragma once

#include "engine/component.h"

namespace pelundo {

/// A value from 0 to 1 along its node's box. It fills the sprite of its child "fill" (without one, its own sprite)
/// and moves its child "thumb". Without a thumb it is a gauge, which the pointer cannot move.
class Slider final : public Copyable<Slider> {
 public:
  float value() const { return value_; }
  /// Any value may be given; NaN is 0.
  void setValue(float value);

  /// How many positions there are, counting both ends; below 2 it moves freely.
  int steps = 0;
  /// Runs after every change, whoever made it, except for one that it makes itself.
  Callback<> onChange;

 private:
  void onCreate() override;
  void onResize() override { show(); }
  bool onGesture(const Gesture& gesture) override;
  void show();

  float value_ = 0;
  bool notifying_ = false;
};

}  // namespace pelundo
