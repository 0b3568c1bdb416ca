#pragma once

#include "canvas.h"

namespace pelundo::painter {

/// nebula SEED DENSITY OPAQUE COLOR COLOR COLOR: clouds that repeat across and down.
void paintNebula(Canvas& canvas, std::istream& script);

/// planet X Y RADIUS SEED SEA CLOUDS BANDS MOLTEN CRATERS RINGS AIR_COLOR and five colours from low ground to high.
/// X and Y are shares of the canvas, RADIUS a share of its height.
void paintPlanet(Canvas& canvas, std::istream& script);

/// sun X Y RADIUS SEED COLOR
void paintSun(Canvas& canvas, std::istream& script);

/// fire SEED PHASE COLOR: an explosion at a phase from 0 to 1.
void paintFire(Canvas& canvas, std::istream& script);

/// vortex SEED COLOR COLOR: a whirl of light round a dark eye.
void paintVortex(Canvas& canvas, std::istream& script);

/// smoke SEED: a white puff.
void paintSmoke(Canvas& canvas, std::istream& script);

}  // namespace pelundo::painter
