/*
 * Reads a model's script into triangles, materials and lamps. readModel() takes the view first and
 * then the parts in any order, except that a face uses the latest material before it. Once the
 * faces are known, roundSmoothFaces() gives the smooth ones a normal per corner.
 */
#include "model.h"

#include <glm/glm.hpp>

#include <map>
#include <stdexcept>

namespace pelundo::painter {
namespace {

/// Smooth faces that meet at a sharper angle than this cosine keep their edge.
constexpr float kCrease = .83f;

vec3 readPoint(std::istream& script) {
  vec3 point{};
  script >> point.x >> point.y >> point.z;
  return point;
}

Material readMaterial(std::istream& script) {
  Material material{.color = readColor(script)};
  script >> material.gloss >> material.glow >> material.plating >> material.windows;
  material.windowColor = readColor(script);
  return material;
}

Lamp readLamp(std::istream& script) {
  // Braces evaluate their parts from left to right, so the position is read before the colour, as
  // the script has them.
  Lamp lamp{.position = readPoint(script), .color = readColor(script)};
  script >> lamp.radius >> lamp.power >> lamp.cast;
  return lamp;
}

void readFace(std::istream& script, Model& model) {
  bool smooth = false;
  std::size_t count = 0;
  script >> smooth >> count;
  if (model.materials.empty()) throw std::runtime_error("a face comes before any material");
  std::vector<vec3> corners(count);
  for (vec3& corner : corners) corner = readPoint(script);
  // One normal for the whole face, so that a slightly bent one shows no diagonal.
  vec3 area(0);
  // The cross products add up to a vector along the normal, twice the area long: a unit square
  // gives (0, 0, 1) twice, so (0, 0, 2).
  for (std::size_t k = 2; k < count; ++k) area += glm::cross(corners[k - 1] - corners[0], corners[k] - corners[0]);
  // A face with fewer than three corners or no area has no direction to normalize. Its corners are
  // already read, so the script stays in step.
  if (glm::length(area) < 1e-6f) return;
  const vec3 normal = glm::normalize(area);
  for (std::size_t k = 2; k < count; ++k)
    model.triangles.push_back({{corners[0], corners[k - 1], corners[k]},
                               {normal, normal, normal},
                               normal,
                               model.materials.size() - 1,
                               smooth});
}

void roundSmoothFaces(std::vector<Triangle>& triangles) {
  // Keyed by exact coordinates: faces only blend where their corners are written as equal numbers.
  std::map<std::array<float, 3>, std::vector<vec3>> meeting;
  for (const Triangle& triangle : triangles)
    for (const vec3& corner : triangle.corners) {
      if (!triangle.smooth) break;
      auto& normals = meeting[{corner.x, corner.y, corner.z}];
      // The triangles of one face follow each other with the same normal, so comparing with the
      // last entry keeps a face of many triangles from counting more than once.
      if (normals.empty() || normals.back() != triangle.flatNormal) normals.push_back(triangle.flatNormal);
    }
  for (Triangle& triangle : triangles)
    for (std::size_t k = 0; k < 3 && triangle.smooth; ++k) {
      const vec3 corner = triangle.corners[k];
      vec3 sum(0);
      // The triangle's own normal is among these and passes the test, so the sum is not zero.
      // Faces at a right angle have a dot product of 0 and stay sharp.
      for (const vec3& other : meeting[{corner.x, corner.y, corner.z}])
        if (glm::dot(other, triangle.flatNormal) > kCrease) sum += other;
      triangle.normals[k] = glm::normalize(sum);
    }
}

}  // namespace

Model readModel(std::istream& script) {
  Model model;
  View& view = model.view;
  script >> view.yaw >> view.pitch >> view.distance >> view.span >> view.margin;
  view.target = readPoint(script);
  for (std::string word; script >> word && word != "end";) {
    if (word == "material")
      model.materials.push_back(readMaterial(script));
    else if (word == "face")
      readFace(script, model);
    else if (word == "lamp")
      model.lamps.push_back(readLamp(script));
    else
      throw std::runtime_error("unknown part of a model: " + word);
  }
  // Has to wait for the last face, since any later one may share a corner with an earlier one.
  roundSmoothFaces(model.triangles);
  return model;
}

}  // namespace pelundo::painter
