/*
 * Paints a model read from a script onto a canvas, lit by a sun, a sky and lamps. paintModel
 * builds one Shader, whose constructor rasterizes the model as seen by the viewer, from the sun
 * and from a set of sky directions; shading then asks those rasters what is hidden. Samples are
 * kSamples times finer than the canvas and are summed into two layers, one for solid colour with
 * its coverage and one for light that spreads. The light is blurred, lamps are added to it, and
 * both layers are merged at the end.
 */
#include "noise.h"
#include "raster.h"

#include <glm/glm.hpp>

#include <algorithm>

namespace pelundo::painter {
namespace {

using glm::dot;
using glm::mix;
using glm::smoothstep;

constexpr int kSamples = 2;
constexpr int kSkyDirections = 14;

// Directions are in the camera's axes, so that every picture is lit from its upper left.
const vec3 kSun = glm::normalize(vec3(-.56f, .58f, .6f));
const vec3 kRim = glm::normalize(vec3(.85f, .25f, -.35f));
const vec3 kSunColor(1.22f, 1.13f, 1.f);
const vec3 kRimColor(.22f, .36f, .95f);
const vec3 kSkyColor(.19f, .26f, .44f);
const vec3 kGroundColor(.05f, .05f, .13f);

/// One visible point of a model.
struct Spot {
  vec3 position, normal, flatNormal;
  const Material& material;
};

/// Flat coordinates on the surface, the same on both sides of the model's long axis.
vec2 surfaceCoordinates(const Spot& spot) {
  const vec3 facing = glm::abs(spot.flatNormal), point(spot.position.x, std::abs(spot.position.y), spot.position.z);
  if (facing.z > .55f) return {point.x * .6f, point.y};
  return {(facing.x > facing.y + .01f ? point.y : point.x) * .6f, point.z};
}

/// Panels of several sizes and shades, with dark seams between them.
float platingShade(const Spot& spot) {
  vec2 point = surfaceCoordinates(spot) / spot.material.plating + vec2(.13f, .5f);
  point.x += hash(0, int(std::floor(point.y)), 1);
  vec2 size(1);
  // Halves the panel up to three times, first across, then down, then across again, so the
  // smallest is .25 by .5. The hash depends on the cell and not on the point, so that points in
  // one panel take the same splits and agree on its bounds.
  for (int split = 0; split < 3; ++split) {
    const glm::ivec2 cell(glm::floor(point / size));
    if (hash(cell.x, cell.y, split) < .42f) break;
    size[split % 2] /= 2;
  }
  const glm::ivec2 cell(glm::floor(point / size));
  const vec2 fromSeam = (.5f - glm::abs(glm::fract(point / size) - .5f)) * size * vec2(1.6f, 1);
  return (.8f + .26f * hash(cell.x, cell.y, 7)) *
         mix(.5f, 1.f, smoothstep(.008f, .03f, std::min(fromSeam.x, fromSeam.y)));
}

/// Below 0 outside a window; else how brightly it is lit.
float windowLight(const Spot& spot) {
  // A result of 0 is an unlit window, which shade() still darkens, so callers must test for 0 or
  // more. The check on windows also keeps the division below from zero.
  if (spot.material.windows <= 0 || std::abs(spot.flatNormal.z) > .55f) return -1;
  const vec2 point = surfaceCoordinates(spot) / spot.material.windows * vec2(1.7f, 1);
  const vec2 inside = glm::abs(glm::fract(point) - .5f);
  if (inside.x > .38f || inside.y > .19f) return -1;
  return smoothstep(.2f, .7f, hash(int(std::floor(point.x)), int(std::floor(point.y)), 3));
}

/// What polished metal mirrors in a direction of the camera's axes: broad streaks of light on a dark ground.
vec3 surroundings(vec3 direction) {
  const float towardsSun = dot(direction, kSun);
  const float streaks = smoothstep(-.5f, 1.f, std::sin(towardsSun * 7.5f + .6f));
  return kSkyColor * .5f + kSunColor * streaks * (1.05f + .7f * towardsSun);
}

/// Lights the pixels of one view of a model.
class Shader {
 public:
  // Members are built in the order of their declaration: sun needs the camera of view, and
  // sunlight needs sun, so that order must stay. The model is held by reference and has to outlive
  // the shader.
  Shader(const Model& model, glm::ivec2 size)
      : model(model),
        view(model, Camera::of(model, size)),
        sun(view.camera.axes * kSun),
        rim(view.camera.axes * kRim),
        sunlight(model, Camera::along(sun, model, std::min(std::max(size.x, 512), 1024))) {
    // Heights fall evenly from .96 at k = 0 to -.11 at k = 13, so a little light comes from below
    // the horizon. These directions are in the model's axes, unlike kSun, so the sky stays above
    // the model from whatever side it is seen.
    for (int k = 0; k < kSkyDirections; ++k) {
      const float height = 1 - (float(k) + .5f) / kSkyDirections * 1.15f, angle = float(k) * 2.39996f;
      const vec2 level = vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - height * height);
      skylight.emplace_back(model, Camera::along(vec3(level, height), model, 160));
    }
    for (const Lamp& lamp : model.lamps)
      if (lamp.cast > 0) castingLamps.push_back(lamp);
  }

  /// Adds one sample to the picture and to the light that spreads from it.
  void shade(int x, int y, vec4& body, vec4& glow) const {
    if (view.triangleAt(x, y) == Raster::kNothing) return;
    const Spot spot = spotAt(x, y);
    const Material& material = spot.material;
    vec3 color = material.color * (material.plating > 0 ? platingShade(spot) : 1);
    vec3 emitted = material.color * material.glow;
    if (const float window = windowLight(spot); window >= 0) {
      color *= .12f;
      emitted = material.windowColor * window * 1.8f;
    }
    // Colour passes through toDisplay before the samples are averaged, and the 1 counts the sample
    // as covered: three hits in four give an alpha of .75 once paintModel has scaled the sum.
    body += vec4(toDisplay(reflected(spot, color) * edgeShade(x, y, spot) + emitted), 1);
    glow += vec4(glm::sqrt(emitted), 0);
  }

  const Raster& raster() const { return view; }

 private:
  // Needs a sample that shows a triangle, since kNothing as an index would lie far out of range.
  // Both normals are turned to the viewer, so a triangle seen from behind is lit like its front.
  Spot spotAt(int x, int y) const {
    const Triangle& triangle = model.triangles[std::size_t(view.triangleAt(x, y))];
    const vec3 weights = view.weightsAt(x, y);
    const auto blend = [&](const std::array<vec3, 3>& values) {
      return glm::mat3(values[0], values[1], values[2]) * weights;
    };
    const vec3 position = blend(triangle.corners);
    const float side = dot(triangle.flatNormal, view.camera.towardsViewer(position)) < 0 ? -1.f : 1.f;
    return {position, glm::normalize(blend(triangle.normals)) * side, triangle.flatNormal * side,
            model.materials[triangle.material]};
  }

  // The mean exposure over the sky directions in front of the surface, weighted by how squarely it
  // faces them. The .02 in both sums avoids 0 / 0 and gives 1 where no direction faces the
  // surface.
  float openness(const Spot& spot) const {
    float open = .02f, total = .02f;
    for (const Raster& sky : skylight) {
      const float facing = dot(spot.flatNormal, sky.camera.axes[2]);
      if (facing <= 0) continue;
      open += facing * sky.exposure(spot.position, spot.flatNormal);
      total += facing;
    }
    return open / total;
  }

  vec3 lamplight(const Spot& spot) const {
    vec3 light(0);
    for (const Lamp& lamp : castingLamps) {
      const vec3 offset = (lamp.position - spot.position) / lamp.radius;
      const float away = dot(offset, offset) + .6f;
      light += lamp.color * lamp.cast * std::max(dot(spot.normal, offset) + .2f, 0.f) / (away * away);
    }
    return light;
  }

  vec3 reflected(const Spot& spot, vec3 color) const {
    const vec3 eye = view.camera.towardsViewer(spot.position);
    const float open = openness(spot), facing = std::max(dot(spot.normal, sun), 0.f);
    const float sunlit = facing > 0 ? sunlight.exposure(spot.position, spot.flatNormal) : 0;
    const vec3 diffuse = kSunColor * facing * sunlit * (.45f + .55f * open) +
                         mix(kGroundColor, kSkyColor, spot.normal.z * .5f + .5f) * open * (.3f + .7f * open) +
                         kRimColor * std::max(dot(spot.normal, rim), 0.f) * open + lamplight(spot);
    const float gloss = spot.material.gloss;
    const float highlight = std::pow(std::max(dot(spot.normal, glm::normalize(sun + eye)), 0.f), 12 + 50 * gloss);
    const float grazing = std::pow(1 - glm::clamp(dot(spot.normal, eye), 0.f, 1.f), 3.f);
    const float polish = smoothstep(.6f, 1.f, gloss) * .55f;
    // A vector on the left of the matrix is multiplied by its transpose, which for perpendicular
    // unit axes is the inverse: this turns the direction from the model's axes into the camera's,
    // where kSun is given.
    const vec3 mirrored = surroundings(glm::reflect(-eye, spot.normal) * view.camera.axes) * open;
    return color * mix(diffuse, mirrored, polish) * (spot.material.glow > 0 ? .4f : 1.f) +
           gloss * (mix(color, vec3(1), .35f) * highlight * sunlit * 1.1f + kSkyColor * grazing * open * .7f);
  }

  /// Outer edges catch the light, and whatever lies just behind another part is darker.
  float edgeShade(int x, int y, const Spot& spot) const {
    const float pixel = 1 / view.camera.pixelsPerUnit, depth = view.depthAt(x, y);
    float shade = 1;
    for (const glm::ivec2 step : {glm::ivec2(2, 0), {-2, 0}, {0, 2}, {0, -2}}) {
      const int other = view.triangleAt(x + step.x, y + step.y);
      if (other == Raster::kNothing || other == view.triangleAt(x, y)) continue;
      const float nearer = view.depthAt(x + step.x, y + step.y) - depth;
      if (std::abs(dot(model.triangles[std::size_t(other)].flatNormal, spot.flatNormal)) > .88f && nearer < 8 * pixel)
        continue;
      if (nearer >= 8 * pixel) return .45f;
      // Negative where the surface bulges towards the viewer: depth 5 between 4.9 and 4.9 gives
      // -.2 and is brightened, while between 5.1 and 5.1 it is a crease and stays as it is.
      // Background on the opposite side is so far away that it counts as an outer edge.
      if (nearer + view.depthAt(x - step.x, y - step.y) - depth < 0) shade = 1.4f;
    }
    return shade;
  }

  const Model& model;
  Raster view;
  vec3 sun, rim;
  Raster sunlight;
  std::vector<Raster> skylight;
  std::vector<Lamp> castingLamps;
};

void addLamp(Canvas& glow, const Lamp& lamp, const Raster& view) {
  const vec3 seen = view.camera.project(lamp.position);
  const vec2 centre = vec2(seen) / float(kSamples);
  const float radius = lamp.radius * view.camera.pixelsPerUnit * view.camera.perspective(seen.z) / kSamples;
  const glm::ivec2 low = glm::max(glm::ivec2(centre - radius), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(centre + radius), glm::ivec2(glow.width, glow.height) - 1);
  for (int y = low.y; y <= high.y; ++y)
    for (int x = low.x; x <= high.x; ++x) {
      const float near = std::max(1 - glm::distance(vec2(x, y) + .5f, centre) / radius, 0.f);
      // A surface in front of the lamp dims it by degrees: not at all at the lamp's depth, by half
      // at .35 radii in front, fully from .7 radii on. Background lies far behind and hides
      // nothing.
      const float unhidden = 1 - smoothstep(0.f, lamp.radius * .7f, view.depthAt(x * kSamples, y * kSamples) - seen.z);
      glow.at(x, y) +=
          vec4((glm::sqrt(lamp.color) + .25f * near * near) * lamp.power * near * near * near * unhidden, 0);
    }
}

/// Light fades out before the canvas ends, so that no picture shows its frame.
float fadeAtBorder(const Canvas& canvas, int x, int y) {
  const int gap = std::min({x, y, canvas.width - 1 - x, canvas.height - 1 - y});
  return smoothstep(0.f, float(canvas.height) * .05f, float(gap));
}

}  // namespace

void paintModel(Canvas& canvas, std::istream& script) {
  const Model model = readModel(script);
  const Shader shader(model, glm::ivec2(canvas.width, canvas.height) * kSamples);
  constexpr float share = 1.f / (kSamples * kSamples);
  Canvas body(canvas.width, canvas.height), glow(canvas.width, canvas.height);
  for (int y = 0; y < canvas.height * kSamples; ++y)
    for (int x = 0; x < canvas.width * kSamples; ++x)
      shader.shade(x, y, body.at(x / kSamples, y / kSamples), glow.at(x / kSamples, y / kSamples));

  blur(glow, std::clamp(canvas.height / 80, 2, 6));
  // share turns the sum of four samples into a mean. Lamps come after the blur and this scaling,
  // because addLamp works in canvas pixels and brings its own soft falloff.
  for (vec4& light : glow.pixels) light *= share * .75f;
  for (const Lamp& lamp : model.lamps) addLamp(glow, lamp, shader.raster());

  for (int y = 0; y < canvas.height; ++y)
    for (int x = 0; x < canvas.width; ++x) {
      const vec3 light = (1.f - glm::exp(-vec3(glow.at(x, y)))) * fadeAtBorder(canvas, x, y);
      const vec4 solid = body.at(x, y) * share;
      // Light is screened over the solid colour, so .5 and .5 give .75 and not 1. Its alpha is its
      // brightest channel, which lets it show beyond the model's outline too.
      canvas.cover(x, y, solid + vec4(light, std::max({light.r, light.g, light.b})) * (1.f - solid));
    }
}

}  // namespace pelundo::painter
