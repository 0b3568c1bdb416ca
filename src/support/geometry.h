#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace pelundo {

using Vec2 = glm::vec2;

inline bool isFinite(Vec2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

/// The unit vector at `degrees` anticlockwise from the x axis.
Vec2 directionOf(float degrees);
/// The angle of `direction` anticlockwise from the x axis, from -180 to 180 degrees.
float angleOf(Vec2 direction);
/// `vector` at length 1; zero stays zero.
Vec2 normalized(Vec2 vector);
/// `from` moved towards `to` by at most `distance`.
Vec2 moveTowards(Vec2 from, Vec2 to, float distance);

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5F; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return !(min.x < max.x && min.y < max.y); }
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool contains(const Rect& other) const { return contains(other.min) && contains(other.max); }
  bool overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect intersected(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect united(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin of an inner space lie in the outer one.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine from(Vec2 position, float degrees, Vec2 scale);

  Vec2 applyToVector(Vec2 vector) const { return {x.x * vector.x + y.x * vector.y, x.y * vector.x + y.y * vector.y}; }
  Vec2 apply(Vec2 point) const {
    return {x.x * point.x + y.x * point.y + origin.x, x.y * point.x + y.y * point.y + origin.y};
  }
  /// The upright bounds of the transformed rectangle.
  Rect apply(const Rect& rect) const;
  /// Turns the axes to face along `direction`, of length 1, at `scale`, without the trigonometry of an angle.
  void setHeading(Vec2 direction, Vec2 scale) {
    x = direction * scale.x;
    y = Vec2{-direction.y, direction.x} * scale.y;
  }
  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {applyToVector(inner.x), applyToVector(inner.y), apply(inner.origin)};
  }
  bool invertible() const;
  /// A transform that flattens space has no inverse, and gives one that takes everything to the origin.
  Affine inverse() const;
};

/// A colour with straight (not premultiplied) alpha.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  /// From 0xRRGGBB.
  static constexpr Color rgb(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), 255};
  }
  /// From channels of 0 to 1.
  static Color fromFloats(float red, float green, float blue, float alpha = 1);
  /// From "RRGGBB" or "RRGGBBAA".
  static std::optional<Color> parse(std::string_view hex);
  static Color mix(Color from, Color to, float amount);

  /// This colour with its alpha multiplied by `factor`.
  Color faded(float factor) const;
  /// Channel by channel, as a tint does.
  Color operator*(Color tint) const;
  bool operator==(const Color&) const = default;
};

}  // namespace pelundo
