#pragma once

#include "canvas.h"

namespace pelundo::painter {

/// A number from 0 to 1 that depends only on the three given.
float hash(int x, int y, int z);

/// Layers of smooth noise, about -1 to 1. With a `period`, it repeats after that distance along x and y.
float fractal(vec3 point, int octaves, glm::ivec2 period = {});

/// 1 on the rim of a crater, falling to below 0 in its bowl; 0 on open ground.
float craters(vec3 point);

}  // namespace pelundo::painter
