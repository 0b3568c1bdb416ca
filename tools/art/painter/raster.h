#pragma once

#include "model.h"

namespace pelundo::painter {

/// Projects model space to pixels. The third coordinate grows towards the viewer, in model units.
struct Camera {
  /// Looks at the model from `direction` without perspective, with all of it inside `size` pixels.
  static Camera along(vec3 direction, const Model& model, int size);
  static Camera of(const Model& model, glm::ivec2 size);

  vec3 project(vec3 point) const;
  /// How much larger something at that depth looks.
  float perspective(float depth) const { return distance > 0 ? distance / (distance - depth) : 1; }
  vec3 towardsViewer(vec3 point) const;

  /// Right, up and towards the viewer.
  glm::mat3 axes{1};
  glm::ivec2 size{};
  vec3 target{};
  vec2 origin{};
  float distance = 0;
  float pixelsPerUnit = 1;

 private:
  void fit(const Model& model, float margin);
};

/// What a camera sees: for each pixel the nearest triangle and its depth.
class Raster {
 public:
  static constexpr int kNothing = -1;

  Raster(const Model& model, const Camera& camera);

  int triangleAt(int x, int y) const { return contains(x, y) ? triangles[index(x, y)] : kNothing; }
  float depthAt(int x, int y) const { return contains(x, y) ? depths[index(x, y)] : kFar; }
  /// The share that each corner of the pixel's triangle has in it.
  vec3 weightsAt(int x, int y) const;
  /// How much of a small patch at `point` the camera sees, from 0 to 1.
  float exposure(vec3 point, vec3 normal) const;

  const Camera camera;

 private:
  static constexpr float kFar = -1e9f;

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < camera.size.x && y < camera.size.y; }
  std::size_t index(int x, int y) const { return std::size_t(y) * camera.size.x + x; }
  vec3 weights(const std::array<vec3, 3>& corners, int x, int y) const;
  void draw(int triangle);

  std::vector<std::array<vec3, 3>> projected;
  std::vector<int> triangles;
  std::vector<float> depths;
};

}  // namespace pelundo::painter
