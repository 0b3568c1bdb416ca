#pragma once

#include "engine/visual.h"

namespace pelundo {

/// The faint lines of the area's coordinates and its border, which let the eye feel the map move over the sky.
class MapGrid final : public Visual {
 public:
  void draw(DrawList& list, const DrawState& state) override;
};

}  // namespace pelundo
