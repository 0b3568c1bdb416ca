/*
 * Paints skies and effects from scripts: clouds of gas, planets, suns, explosions, whirls and
 * smoke. The painters read their parameters from the stream in a fixed order, then hand
 * Canvas::fill a function that computes a colour from a position in shares of the canvas. Planets
 * and suns share Disc, which turns that position into radii from the body's centre. Shapes come
 * from fractal noise, which the seed moves to another region, and layers are stacked with over().
 */
#include "sky.h"

#include "noise.h"

#include <glm/glm.hpp>

#include <array>

namespace pelundo::painter {
namespace {

using glm::mix;
using glm::smoothstep;

const vec3 kSunward = glm::normalize(vec3(-.62f, .52f, .58f));
const vec3 kDeepSpace(.0003f, .0009f, .0045f);

// Colours have their alpha already multiplied in, as solid() makes them, so the top layer is added
// unscaled.
vec4 over(vec4 top, vec4 bottom) { return top + bottom * (1 - top.a); }
vec4 solid(vec3 light, float alpha) { return vec4(toDisplay(light), 1) * alpha; }

vec2 turned(vec2 point, float angle) {
  return {point.x * std::cos(angle) - point.y * std::sin(angle), point.x * std::sin(angle) + point.y * std::cos(angle)};
}

/// Where a round body lies on the canvas.
struct Disc {
  Disc(const Canvas& canvas, std::istream& script) : aspect(float(canvas.width) / float(canvas.height)) {
    script >> centre.x >> centre.y >> radius >> seed;
    // The size of one canvas pixel in radii, so it has to wait until radius is read: .25 on a
    // height of 400 is 100 pixels, hence .01.
    pixel = 1 / (radius * float(canvas.height));
  }

  /// In radii from the centre, y up.
  vec2 local(vec2 position) const { return (position - centre) * vec2(aspect, -1) / radius; }
  // Blends over one pixel at the rim: .5 on the edge itself, 0 from half a pixel outside.
  float coverage(vec2 point) const { return glm::clamp((1 - glm::length(point)) / pixel + .5f, 0.f, 1.f); }
  // The max keeps the root real just outside the disc, where coverage is still above 0.
  static vec3 normal(vec2 point) { return {point, std::sqrt(std::max(1 - glm::dot(point, point), 0.f))}; }

  float aspect;
  vec2 centre{};
  float radius = 0, seed = 0, pixel = 0;
};

/// A world: ground or gas bands, seas, clouds, air and rings, lit from the upper left.
class Planet {
 public:
  Planet(const Canvas& canvas, std::istream& script) : disc(canvas, script) {
    script >> sea >> clouds >> bands >> molten >> cratered >> rings;
    air = readColor(script);
    for (vec3& color : ramp) color = readColor(script);
  }

  vec4 shade(vec2 position) const {
    const vec2 point = disc.local(position);
    const float coverage = disc.coverage(point);
    const vec4 body = over(coverage > 0 ? solid(surface(Disc::normal(point)), coverage) : vec4(0), haze(point));
    if (rings <= 0) return body;
    const vec2 level = turned(point, kTilt);
    return level.y < 0 ? over(ring(level), body) : over(body, ring(level));
  }

 private:
  static constexpr float kTilt = -.35f;

  // Tips the pole towards the viewer: .96 and .28 are the cosine and sine of one angle. ring()
  // flattens by the same .28, and shade() puts the lower half of the ring in front of the globe,
  // so these must change together.
  vec3 onGlobe(vec3 normal) const {
    const vec2 level = turned(normal, kTilt);
    return {level.x, level.y * .96f + normal.z * .28f, normal.z * .96f - level.y * .28f + disc.seed * 7.3f};
  }

  float height(vec3 globe) const {
    if (bands > 0) {
      const float latitude = globe.y + .07f * fractal(globe * vec3(2.5f, 6, 2.5f), 5);
      return .5f + .62f * fractal({.3f, latitude * bands, disc.seed + .4f}, 4);
    }
    const float land = .5f + .5f * fractal(globe * 1.7f + .22f * fractal(globe * 3.1f, 3), 8);
    return cratered > 0 ? land + cratered * (craters(globe * 3.f) + .5f * craters(globe * 8.f)) : land;
  }

  vec3 colorAt(float level) const {
    // The limit below 1 keeps the second index inside the five colours: .999 gives 3.996, hence
    // colours 3 and 4. A level of .6 gives 2.4, four tenths of the way from colour 2 to colour 3.
    const float place = glm::clamp(level, 0.f, .999f) * 4;
    return mix(ramp[std::size_t(place)], ramp[std::size_t(place) + 1], glm::fract(place));
  }

  vec3 surface(vec3 normal) const {
    const vec3 globe = onGlobe(normal);
    const float level = height(globe);
    const float dry = sea > 0 ? smoothstep(sea - .004f, sea + .004f, level) : 1;
    const float facing = glm::dot(normal, kSunward);
    const float day = smoothstep(-.12f, .95f, facing);
    // Compares the height a small step towards the sun: ground that rises that way slopes away
    // from the light and turns darker. Water and gas bands stay flat.
    const float relief = bands > 0 ? 0 : (level - height(onGlobe(normal + kSunward * .008f))) * 11 * dry;
    // With a sea the ramp is split: water uses 0 to .25, from deep to shore, and land starts at
    // .5. With sea at .5, a level of .4 looks up .08 and a level of .7 looks up .8.
    const vec3 ground = sea > 0 ? mix(colorAt(.25f * std::pow(std::max(level, 0.f) / sea, 5.f)),
                                      colorAt(.5f + (level - sea) * 1.5f), dry)
                                : colorAt(level);
    const float glint =
        (1 - dry) * std::pow(std::max(glm::dot(normal, glm::normalize(kSunward + vec3(0, 0, 1))), 0.f), 60.f);
    const vec3 swirl = globe * vec3(2, 4, 2) + .5f * fractal(globe * 2.3f + 9.f, 3);
    const float cloud = clouds > 0 ? smoothstep(.45f - clouds, 1.05f - clouds, fractal(swirl + 4.f, 7)) : 0;
    const vec3 lit = mix(ground * glm::clamp(1 + relief, .3f, 1.7f) + glint * .3f, mix(vec3(1), air, .15f), cloud);
    // Brightest where the height is .5, and down to about half at .02 from it. The sum below does
    // not scale it by day, so cracks glow on the night side too, except under clouds.
    const float cracks = molten * std::exp(-std::abs(level - .5f) * 34) * (1 - cloud);
    const float limb = std::pow(1 - normal.z, 2.6f) * smoothstep(-.45f, .6f, facing);
    return lit * (day * 1.25f + vec3(.006f, .01f, .028f)) + air * (cracks + limb * .9f + .012f);
  }

  vec4 haze(vec2 point) const {
    const float away = glm::length(point);
    const float side = smoothstep(-1.1f, .8f, glm::dot(point / std::max(away, .01f), vec2(kSunward)));
    return glowing(air * side * .75f) * std::exp(-std::max(away - 1, 0.f) * 26) * (1 - smoothstep(1.05f, 1.14f, away));
  }

  vec4 ring(vec2 level) const {
    const float away = glm::length(level / vec2(1, .28f));
    const float grooves = .62f + .6f * fractal({away * 9, .5f, disc.seed + .3f}, 3);
    const float alpha = smoothstep(1.3f, 1.36f, away) * (1 - smoothstep(rings - .1f, rings, away));
    const float shadow = level.y > 0 && level.x > 0 ? smoothstep(1.f, 1.35f, level.x) : 1;
    return solid(colorAt(grooves) * (.06f + .8f * shadow), alpha * glm::clamp(grooves, 0.f, .92f));
  }

  Disc disc;
  float sea = 0, clouds = 0, bands = 0, molten = 0, cratered = 0, rings = 0;
  vec3 air{};
  std::array<vec3, 5> ramp{};
};

}  // namespace

void paintNebula(Canvas& canvas, std::istream& script) {
  float seed = 0, density = 0;
  bool opaque = false;
  script >> seed >> density >> opaque;
  const vec3 cool = readColor(script), middle = readColor(script), warm = readColor(script);
  const glm::ivec2 period(4, 2);
  canvas.fill([&](vec2 position) {
    const auto field = [&](vec2 point, int layer, int octaves, int zoom = 1) {
      // Zoom scales the point and the period alike, and the canvas spans one period, so the noise
      // still meets itself at opposite edges.
      return fractal(vec3(point * float(zoom), seed * 9.7f + float(layer) * 3.4f), octaves, period * zoom);
    };
    const vec2 flat = position * vec2(period);
    const vec2 point = flat + .2f * vec2(field(flat, 1, 4), field(flat, 2, 4));
    const float gas = smoothstep(-.55f, 1.f, field(point, 3, 8) + density);
    const float hue = field(flat, 4, 2) * 1.7f;
    // At hue 0 the share is 0, so the change between cool and warm passes through middle without a
    // jump.
    const vec3 color = mix(middle, hue < 0 ? cool : warm, smoothstep(0.f, .8f, std::abs(hue)));
    const float dust = smoothstep(-.05f, .65f, field(point, 5, 6, 2));
    const vec3 light = (color * gas * gas * .5f + (color + .2f) * std::pow(gas, 7.f) * .24f) * (1 - .82f * dust);
    const float dither = (hash(int(position.x * 9973), int(position.y * 9973), 0) - .5f) / 255;
    return opaque ? vec4(toDisplay(light + kDeepSpace) + dither, 1) : glowing(light);
  });
}

void paintPlanet(Canvas& canvas, std::istream& script) {
  const Planet planet(canvas, script);
  canvas.fill([&](vec2 position) { return planet.shade(position); });
}

void paintSun(Canvas& canvas, std::istream& script) {
  const Disc disc(canvas, script);
  const vec3 color = readColor(script);
  canvas.fill([&](vec2 position) {
    const vec2 point = disc.local(position);
    const float away = glm::length(point);
    if (away > 2) return vec4(0);
    const float rays = fractal(vec3(point / std::max(away, .01f) * 3.f, disc.seed + away * .7f), 5);
    const float corona = std::exp(-std::max(away - 1, 0.f) * (6.5f - 3.5f * rays)) * 2.2f;
    const vec3 normal = Disc::normal(point);
    const float cells = fractal(normal * 5.f + disc.seed, 6);
    // Leaving cells aside, heat is 5.1 at the centre, about 3.6 at normal.z = .5 and 7.7 at the
    // rim.
    const float heat = 1.7f + 3.4f * normal.z + 3.4f * cells + 6 * std::pow(1 - normal.z, 5.f);
    return over(solid(color * std::max(heat, .5f), disc.coverage(point)),
                glowing(color * corona) * (1 - smoothstep(1.15f, 2.f, away)));
  });
}

void paintFire(Canvas& canvas, std::istream& script) {
  float seed = 0, phase = 0;
  script >> seed >> phase;
  const vec3 color = readColor(script);
  const float reach = .26f + .52f * (1 - std::pow(1 - phase, 3.f));
  canvas.fill([&](vec2 position) {
    const vec2 point = position * 2.f - 1.f;
    const float away = glm::length(point);
    const float billow = fractal(vec3(point / reach * 1.9f, seed + phase * 1.3f), 5);
    const float depth = 1 - away / reach + .42f * billow;
    const float body = smoothstep(0.f, .16f + phase * .5f, depth) * (1 - smoothstep(.5f, 1.05f, phase));
    // The floor of 0 has to come before the squaring below, or cold parts would turn bright again.
    const float heat = std::max(std::min(depth, .8f) * (1.5f - phase) + billow * .6f * phase + .22f - phase * .8f, 0.f);
    const vec4 ball = solid(color * heat * heat * 13.f + .02f * (1 + billow), body);
    const vec4 flash = glowing(color * 2.5f) * std::exp(-away * 3.2f) * (1 - phase) * (1 - phase);
    return over(ball, flash) * (1 - smoothstep(.8f, 1.f, away));
  });
}

void paintVortex(Canvas& canvas, std::istream& script) {
  float seed = 0;
  script >> seed;
  const vec3 inner = readColor(script), outer = readColor(script);
  canvas.fill([&](vec2 position) {
    const vec2 point = turned(position * 2.f - 1.f, .35f) / vec2(1, .72f);
    const float away = glm::length(point);
    // The angle grows with the logarithm of the distance, which winds the arms into a spiral; the
    // .05 keeps the logarithm finite at the centre.
    const float arms =
        smoothstep(-.6f, .8f, fractal(vec3(turned(point, 3.6f * std::log(away + .05f)) * 2.6f, seed), 5));
    const float light = (arms * arms * 3.4f + .1f) * std::exp(-away * 2.4f) + 5 * std::exp(-std::abs(away - .2f) * 26);
    const vec4 whirl =
        glowing(mix(inner, outer, smoothstep(.15f, .6f, away)) * light) * (1 - smoothstep(.6f, 1.f, away));
    // The eye lies on top, opaque up to .13 and gone by .2, so it hides the inner side of the
    // bright ring that peaks there.
    return over(solid(kDeepSpace, 1 - smoothstep(.13f, .2f, away)), whirl);
  });
}

void paintSmoke(Canvas& canvas, std::istream& script) {
  float seed = 0;
  script >> seed;
  canvas.fill([&](vec2 position) {
    const vec2 point = position * 2.f - 1.f;
    const float billow = fractal(vec3(point * 2.f, seed + .5f), 5);
    // Opacity reaches 0 at distance 1, where the canvas ends, so the puff is not cut off; low
    // billow thins it further inside.
    return solid(vec3(.8f + .4f * billow),
                 (1 - smoothstep(.1f, 1.f, glm::length(point))) * smoothstep(-1.f, .7f, billow));
  });
}

}  // namespace pelundo::painter
