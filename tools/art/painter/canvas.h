#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <istream>
#include <string>
#include <vector>

namespace pelundo::painter {

using glm::vec2;
using glm::vec3;
using glm::vec4;

/// Pixels in display colours with premultiplied alpha, rows from the top.
struct Canvas {
  Canvas(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height, vec4(0)) {}

  vec4& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const vec4& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
  void cover(int x, int y, vec4 color) { at(x, y) = color + at(x, y) * (1 - color.a); }

  /// Covers every pixel with `shade(position)`, where both coordinates run from 0 to 1.
  template <class Shade>
  void fill(Shade shade) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) cover(x, y, shade(vec2((x + .5f) / width, (y + .5f) / height)));
  }

  int width;
  int height;
  std::vector<vec4> pixels;
};

Canvas loadPng(const std::string& file);
void savePng(const Canvas& canvas, const std::string& file);

/// Close to a Gaussian blur.
void blur(Canvas& canvas, int radius);

/// Reads RRGGBB as linear light.
vec3 readColor(std::istream& script);

/// Linear light as a display colour; highlights roll off towards white.
vec3 toDisplay(vec3 light);

/// Light as a see-through pixel that looks the same over black.
vec4 glowing(vec3 light);

}  // namespace pelundo::painter
