/*
 * Does the arithmetic of directions, 2D transforms and 8-bit colours. An Affine keeps its two axes
 * as columns, so its determinant tells whether it can be undone, and inverse relies on that test
 * before dividing. Colours are worked out as floats of 0 to 1 and rounded back to bytes in one
 * place, except for tinting, which stays in whole numbers.
 */
#include "support/geometry.h"

#include <charconv>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "support/numbers.h"

namespace pelundo {
namespace {

std::uint8_t toChannel(float level) { return static_cast<std::uint8_t>(clamp01(level) * 255 + 0.5F); }

float determinantOf(const Affine& transform) { return transform.x.x * transform.y.y - transform.y.x * transform.x.y; }

}  // namespace

Vec2 directionOf(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

float angleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

Vec2 normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vec2{0};
}

Vec2 moveTowards(Vec2 from, Vec2 to, float distance) {
  // Within reach it gives `to` itself, so repeated steps land exactly on it and never swing past.
  return glm::distance(from, to) <= distance ? to : from + normalized(to - from) * distance;
}

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
  // The y axis is the x axis after a quarter turn. At 90 degrees and scale (2, 3) they are about
  // (0, 2) and (-3, 0).
  const Vec2 axis = degrees == 0 ? Vec2{1, 0} : directionOf(degrees);
  return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Affine::apply(const Rect& rect) const {
  // The sizes of both turned axes add up: a unit square turned by 45 degrees needs a box about
  // 1.41 wide.
  return Rect::around(apply(rect.centre()), glm::abs(x * rect.width()) + glm::abs(y * rect.height()));
}

// Also false for infinite, NaN and subnormal determinants, as when both scales are 1e-20, since
// dividing by those would overflow or mean nothing.
bool Affine::invertible() const { return std::isnormal(determinantOf(*this)); }

Affine Affine::inverse() const {
  if (!invertible()) return {Vec2{0}, Vec2{0}, Vec2{0}};
  const float determinant = determinantOf(*this);
  Affine result{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{0}};
  // The inverse must take the old origin to zero. For scale 2 at (10, 0) the axes halve and the
  // origin becomes (-5, 0), so (12, 0) goes back to (1, 0).
  result.origin = -result.applyToVector(origin);
  return result;
}

Color Color::fromFloats(float red, float green, float blue, float alpha) {
  return {toChannel(red), toChannel(green), toChannel(blue), toChannel(alpha)};
}

std::optional<Color> Color::parse(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  // from_chars stops at the first character that is not a hex digit, so only a full read counts.
  // Eight digits just fill 32 bits and cannot overflow.
  if (std::from_chars(hex.data(), hex.data() + hex.size(), value, 16).ptr != hex.data() + hex.size()) {
    return std::nullopt;
  }
  if (hex.size() == 6) return rgb(value);
  Color color = rgb(value >> 8);
  color.a = static_cast<std::uint8_t>(value);
  return color;
}

Color Color::mix(Color from, Color to, float amount) {
  const auto blend = [amount](float start, float end) { return (start + (end - start) * amount) / 255; };
  return fromFloats(blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a));
}

Color Color::faded(float factor) const { return {r, g, b, toChannel(a * factor / 255)}; }

Color Color::operator*(Color tint) const {
  // Adding 127 rounds to the nearest, and a tint of 255 leaves the level as it was.
  const auto scale = [](int level, int by) { return static_cast<std::uint8_t>((level * by + 127) / 255); };
  return {scale(r, tint.r), scale(g, tint.g), scale(b, tint.b), scale(a, tint.a)};
}

}  // namespace pelundo
