#pragma once

#include <string>

#include "app/view.h"

namespace pelundo {

class MapItem;

/// The shot of a guild battery at a fleet. It turns towards its target ever more sharply, and dashes once it faces it.
class MapMissile final : public View {
 public:
  /// Starts from `sendHero`, for the ship in one slot of the fleet.
  void moveTo(Handle<MapItem> fleet, int slot);

  Handle<MapItem> sendHero;
  bool isKillTeam = false;
  bool isKillRig = false;
  std::string bombEffect = "UiBomb_102";
  std::string bombSound = "sound_bomb_3";

 private:
  void onStep() override;
  void steer();
  void walkEnd();
  void showKill() const;

  Handle<MapItem> target;
  int targetPosition = 0;
  Vec2 targetVec{0};
  float heading_ = 0;
  float speedAdd = 6;    ///< In map units a step.
  float omega = 0.001F;  ///< In degrees a step.
  int flyDir = 0;
  int maxTime = 0;  ///< The steps flown.
  bool isMustHit = false;
};

}  // namespace pelundo
