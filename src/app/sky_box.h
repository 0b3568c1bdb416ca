#pragma once

#include <string_view>

#include "engine/drift_hold.h"
#include "engine/visual.h"

namespace pelundo {

struct Picture;

/// The deep-space backdrop behind every scene. It fills the screen at any zoom, and drifts as the view turns.
class SkyBox final : public Visual {
 public:
  void setPicture(std::string_view name);

  /// Where the view points, in degrees about the screen's x and y axes.
  Vec2 rotation{0};

  void draw(DrawList& list, const DrawState& state) override;

 private:
  void onCreate() override { setPicture("sky_base"); }

  const Picture* picture_ = nullptr;
  /// The map turns it by about a two-hundredth of a pixel for each pixel that the player drags.
  DriftHold hold_;
};

}  // namespace pelundo
