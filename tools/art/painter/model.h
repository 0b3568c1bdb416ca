#pragma once

#include "canvas.h"

#include <glm/mat3x3.hpp>

#include <array>

namespace pelundo::painter {

/// How a surface takes light. `plating` and `windows` are the sizes of its panels and lit panes, 0 for none.
struct Material {
  vec3 color{};
  float gloss = 0, glow = 0, plating = 0, windows = 0;
  vec3 windowColor{};
};

/// Seen from both sides.
struct Triangle {
  std::array<vec3, 3> corners{};
  std::array<vec3, 3> normals{};
  vec3 flatNormal{};
  std::size_t material = 0;
  bool smooth = false;
};

/// A ball of light in the air. `cast` is how strongly it lights the surfaces near it.
struct Lamp {
  vec3 position{};
  vec3 color{};
  float radius = 0, power = 0, cast = 0;
};

/// Where the model is seen from. A `span` of 0 fits it into the canvas, leaving `margin` of each side free.
struct View {
  float yaw = 0, pitch = 0, distance = 0, span = 0, margin = 0;
  vec3 target{};
};

/// Solids with z up, and the view of them.
struct Model {
  View view;
  std::vector<Material> materials;
  std::vector<Triangle> triangles;
  std::vector<Lamp> lamps;
};

/// YAW PITCH DISTANCE SPAN MARGIN X Y Z, then any of these, then "end":
///   material COLOR GLOSS GLOW PLATING WINDOWS WINDOW_COLOR
///   face SMOOTH COUNT and the corners of a convex polygon
///   lamp X Y Z COLOR RADIUS POWER CAST
Model readModel(std::istream& script);

/// model ...: draws a model with sunlight, soft shadows and glowing parts.
void paintModel(Canvas& canvas, std::istream& script);

}  // namespace pelundo::painter
