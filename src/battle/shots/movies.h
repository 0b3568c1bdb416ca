#pragma once

// The pictures that skills and buffs put on and between units. None of them is pooled.

#include <optional>
#include <string_view>

#include "engine/component.h"

namespace pelundo {

class Rig;

/// An effect that stays on a unit, fits its hull, hides while it is in stealth, and goes when it goes.
/// Its pictures lie under the child "movie".
class FrameMovie final : public Component {
 public:
  explicit FrameMovie(Rig& target) : target_(target) {}

  /// Without `seconds` it lasts as long as the unit. Gives nothing when the template is missing.
  static Handle<FrameMovie> show(std::string_view name, Rig& target, std::optional<float> seconds = {});

  /// Ends early once none of these units has hit points left.
  void dependOn(List<Handle<Rig>> units) { bindTargetVos_ = std::move(units); }
  void showInStealth() { hidesInStealth_ = false; }

 private:
  void onCreate() override;
  void onUpdate() override;

  Handle<Rig> target_;
  Handle<Node> movie_;
  bool hidesInStealth_ = true;
  std::optional<List<Handle<Rig>>> bindTargetVos_;
};

/// A beam between two units, which may hold the far one in place and drag it closer.
class LaserMovie final : public Component {
 public:
  enum class Grip { None, Hold, Drag };

  LaserMovie(Rig& from, Rig& to, float seconds, Grip grip);

  static void show(std::string_view name, Rig& from, Rig& to, float seconds, Grip grip);

 private:
  void onCreate() override;
  void onUpdate() override;

  Handle<Rig> sendHero_;
  Handle<Rig> target_;
  Handle<Node> movie_;
  Grip grip_;
  /// Map units a second.
  float speed_;
};

/// A spark that flies to a unit, and fades there.
class FlashMove final : public Component {
 public:
  /// `onArrival` runs only if the unit still exists then.
  FlashMove(Handle<Rig> target, float speed, Callback<Rig&> onArrival);

 private:
  void onStep() override;
  void walkEnd();

  Handle<Rig> target_;
  float speed_;
  Callback<Rig&> onArrival_;
};

}  // namespace pelundo
