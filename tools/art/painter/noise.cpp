/*
 * Makes repeatable noise without stored tables or state: scramble() turns the coordinates of a
 * grid cell into bits, and the rest is built on these. gradientNoise() blends the slopes at a
 * cell's eight corners, and fractal() adds up ever finer layers of it.
 */
#include "noise.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cstdint>

namespace pelundo::painter {
namespace {

std::uint32_t scramble(int x, int y, int z) {
  std::uint32_t bits = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ std::uint32_t(z) * 0xCB1AB31Fu;
  bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
  bits = (bits ^ bits >> 12) * 0x297A2D39u;
  return bits ^ bits >> 15;
}

/// A vector with parts from -1 to 1.
vec3 scatter(glm::ivec3 cell) {
  const std::uint32_t bits = scramble(cell.x, cell.y, cell.z);
  return vec3(bits & 1023, bits >> 10 & 1023, bits >> 20 & 1023) / 511.5f - 1.f;
}

// The remainder of a negative number is negative in C++, hence the second step: -1 with period 4
// gives -1, then 3. A period of 0 means no repeat.
int wrap(int value, int period) { return period > 0 ? (value % period + period) % period : value; }

float gradientNoise(vec3 point, glm::ivec2 period) {
  const glm::ivec3 cell(glm::floor(point));
  const vec3 inside = point - vec3(cell);
  // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
  const vec3 ease = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
  const int columns[] = {wrap(cell.x, period.x), wrap(cell.x + 1, period.x)};
  const int rows[] = {wrap(cell.y, period.y), wrap(cell.y + 1, period.y)};
  const auto corner = [&](int x, int y, int z) {
    return glm::dot(scatter({columns[x], rows[y], cell.z + z}), inside - vec3(x, y, z));
  };
  const auto edge = [&](int y, int z) { return glm::mix(corner(0, y, z), corner(1, y, z), ease.x); };
  const auto face = [&](int z) { return glm::mix(edge(0, z), edge(1, z), ease.y); };
  return glm::mix(face(0), face(1), ease.z);
}

}  // namespace

// 24 bits fit a float exactly, so the result stays below 1.
float hash(int x, int y, int z) { return float(scramble(x, y, z) >> 8) / float(1 << 24); }

float fractal(vec3 point, int octaves, glm::ivec2 period) {
  float sum = 0;
  float strength = 1.3f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += strength * gradientNoise(point, period);
    point = point * 2.f + vec3(.37f, .71f, 5.3f);
    // Must double along with the point, or the finer layers would show a seam where the noise
    // repeats.
    period *= 2;
    strength *= .54f;
  }
  return sum;
}

float craters(vec3 point) {
  const glm::ivec3 cell(glm::floor(point));
  const float radius = .12f + .2f * hash(cell.z, cell.x, cell.y);
  // The radius is at most .32 and the rim fades out at 1.25 of it, .4; with the centre moved by up
  // to .1, a crater stays within its cell, so no neighbour need be looked at.
  const float away = glm::distance(point, vec3(cell) + .5f + scatter(cell) * .1f) / radius;
  // -2 at the centre, 1 at the rim, then down to 0.
  return away < 1 ? 3 * away * away * away * away - 2 : 1 - glm::smoothstep(1.f, 1.25f, away);
}

}  // namespace pelundo::painter
