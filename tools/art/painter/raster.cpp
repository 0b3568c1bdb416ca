/*
 * Finds which triangle is seen at each pixel, from the viewer or along a direction of light. A
 * Camera turns points into pixel positions with a depth that grows towards the viewer. The Raster
 * projects the triangles through it and keeps the nearest one per pixel; afterwards weightsAt()
 * tells where on its triangle a pixel lies, and exposure() compares a point's depth with those
 * kept.
 */
#include "raster.h"

#include <glm/glm.hpp>

namespace pelundo::painter {
namespace {

float cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Camera Camera::along(vec3 direction, const Model& model, int size) {
  Camera camera;
  // `direction` must have length 1, as it becomes an axis itself, and must not be parallel to the
  // vector here, which would leave nothing to normalize.
  const vec3 right = glm::normalize(glm::cross(vec3(.1f, .2f, .97f), direction));
  camera.axes = {right, glm::cross(direction, right), direction};
  camera.size = {size, size};
  camera.fit(model, .01f);
  return camera;
}

Camera Camera::of(const Model& model, glm::ivec2 size) {
  const View& view = model.view;
  const float yaw = glm::radians(view.yaw), pitch = glm::radians(view.pitch);
  const vec3 right(std::cos(yaw), std::sin(yaw), 0);
  const vec3 up = vec3(-right.y, right.x, 0) * std::sin(pitch) + vec3(0, 0, std::cos(pitch));
  Camera camera;
  // With yaw and pitch 0, the third axis is (0, -1, 0), so the model is seen from -y with z up; at
  // pitch 90 it is (0, 0, 1), a view from above.
  camera.axes = {right, up, glm::cross(right, up)};
  camera.size = size;
  camera.target = view.target;
  camera.distance = view.distance;
  if (view.span <= 0) {
    camera.fit(model, view.margin);
  } else {
    camera.pixelsPerUnit = float(size.x) / view.span;
    camera.origin = vec2(size) / 2.f;
  }
  return camera;
}

// Measures with project() itself, so the scale must still be 1 and the origin 0 when this is
// called.
void Camera::fit(const Model& model, float margin) {
  vec2 low(1e9f), high(-1e9f);
  const auto include = [&](vec3 point, float radius) {
    low = glm::min(low, vec2(project(point)) - radius);
    high = glm::max(high, vec2(project(point)) + radius);
  };
  for (const Triangle& triangle : model.triangles)
    for (const vec3& corner : triangle.corners) include(corner, 0);
  for (const Lamp& lamp : model.lamps) include(lamp.position, lamp.radius * .3f);
  // The tighter side decides: 100 pixels with a margin of .1 leave 80, so a model 4 wide gets at
  // most 20 pixels per unit.
  const vec2 room = vec2(size) * (1 - 2 * margin) / (high - low);
  pixelsPerUnit = std::min(room.x, room.y);
  origin = (vec2(size) - (low + high) * pixelsPerUnit) / 2.f;
}

vec3 Camera::project(vec3 point) const {
  // A vector times a matrix gives its dot product with each axis. The y below is negated because
  // rows run downwards.
  const vec3 seen = (point - target) * axes;
  return {origin + vec2(seen.x, -seen.y) * pixelsPerUnit * perspective(seen.z), seen.z};
}

vec3 Camera::towardsViewer(vec3 point) const {
  return distance > 0 ? glm::normalize(target + axes[2] * distance - point) : axes[2];
}

Raster::Raster(const Model& model, const Camera& camera)
    : camera(camera), triangles(std::size_t(camera.size.x) * camera.size.y, kNothing), depths(triangles.size(), kFar) {
  for (const Triangle& triangle : model.triangles) {
    const auto& [a, b, c] = triangle.corners;
    // Kept in the model's order, so an index in `triangles` fits both lists.
    projected.push_back({camera.project(a), camera.project(b), camera.project(c)});
    draw(int(projected.size()) - 1);
  }
}

vec3 Raster::weights(const std::array<vec3, 3>& corners, int x, int y) const {
  const vec2 pixel = vec2(x, y) + .5f;
  const vec2 a = vec2(corners[0]) - pixel, b = vec2(corners[1]) - pixel, c = vec2(corners[2]) - pixel;
  // Each corner's share is the area opposite to it, scaled by that corner's perspective so that
  // values spread rightly over slanted triangles. The shares do not add up to 1 yet.
  return {cross(b, c) * camera.perspective(corners[0].z), cross(c, a) * camera.perspective(corners[1].z),
          cross(a, b) * camera.perspective(corners[2].z)};
}

vec3 Raster::weightsAt(int x, int y) const {
  // Only for pixels that a triangle covers; draw() skipped those with a total of 0, so the
  // division holds.
  const vec3 shares = weights(projected[std::size_t(triangleAt(x, y))], x, y);
  return shares / (shares.x + shares.y + shares.z);
}

void Raster::draw(int triangle) {
  const auto& corners = projected[std::size_t(triangle)];
  const auto& [a, b, c] = corners;
  const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), camera.size - 1);
  for (int y = low.y; y <= high.y; ++y)
    for (int x = low.x; x <= high.x; ++x) {
      const vec3 shares = weights(corners, x, y);
      const float total = shares.x + shares.y + shares.z;
      // The shares' sign depends on which way the corners turn. Comparing with the total's sign
      // accepts both: (-2, -1, -1) with total -4 is inside. Triangles seen edge-on are left out.
      if (total == 0 || shares.x * total < 0 || shares.y * total < 0 || shares.z * total < 0) continue;
      const float depth = glm::dot(shares, vec3(a.z, b.z, c.z)) / total;
      // At equal depth, the triangle drawn first stays.
      if (depth <= depths[index(x, y)]) continue;
      depths[index(x, y)] = depth;
      triangles[index(x, y)] = triangle;
    }
}

float Raster::exposure(vec3 point, vec3 normal) const {
  // Lifted off its surface, which would otherwise shadow itself between two pixels.
  const vec3 seen = camera.project(point + normal * 1.6f / camera.pixelsPerUnit);
  // Blends the four pixel centres around the point, which softens a shadow's edge. At x = 10.7,
  // pixel 10 counts 80% and pixel 11 counts 20%. The result runs from 0 in shadow to 1 in the
  // open.
  const vec2 corner = glm::floor(vec2(seen) - .5f), share = vec2(seen) - .5f - corner;
  const auto open = [&](int x, int y) { return float(depthAt(int(corner.x) + x, int(corner.y) + y) <= seen.z); };
  return glm::mix(glm::mix(open(0, 0), open(1, 0), share.x), glm::mix(open(0, 1), open(1, 1), share.x), share.y);
}

}  // namespace pelundo::painter
