#pragma once

#include <string>

#include "engine/component.h"

namespace pelundo {

/// A switch that a click turns over. While it is on, its child "mark" is shown, if it has one.
class Toggle final : public Copyable<Toggle> {
 public:
  bool isOn() const { return on_; }
  void setOn(bool on);

  /// Pictures for the first sprite on or below the node, if not empty.
  std::string onSprite;
  std::string offSprite;
  /// Turning it on turns its exclusive siblings off, and a click does not turn it off.
  bool exclusive = false;
  /// Runs after every change, whoever made it.
  Callback<bool> onChange;

 private:
  void onCreate() override;
  bool onGesture(const Gesture& gesture) override;
  void show();

  bool on_ = false;
};

}  // namespace pelundo
