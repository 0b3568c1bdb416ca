#include "engine/quad_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "support/fault.h"

namespace pelundo {
namespace {

using platform::Vertex;

/// Puts one axis of a quad in order and cuts it to a range. False when nothing is left, or it is not a number.
inline bool clipAxis(float& from, float& to, float& texelFrom, float& texelTo, float low, float high) {
  if (from > to) {
    std::swap(from, to);
    std::swap(texelFrom, texelTo);
  }
  if (from >= low && to <= high) return from < to;
  if (!(from < high && to > low && low < high)) return false;

  const float texelsPerPixel = (texelTo - texelFrom) / (to - from);
  if (from < low) texelFrom += (low - std::exchange(from, low)) * texelsPerPixel;
  if (to > high) texelTo -= (std::exchange(to, high) - high) * texelsPerPixel;
  return true;
}

Vertex between(const Vertex& a, const Vertex& b, float amount) {
  const auto mix = [&](float from, float to) { return from + (to - from) * amount; };
  const auto channel = [&](float from, float to) { return static_cast<std::uint8_t>(mix(from, to) + 0.5F); };
  const platform::Pixel color{channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
                              channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)};
  return {mix(a.x, b.x), mix(a.y, b.y), color, mix(a.u, b.u), mix(a.v, b.v)};
}

/// Each of the four cuts adds at most one corner to a convex shape.
struct Outline {
  std::array<Vertex, QuadStream::kMaxCorners + 4> corners;
  std::size_t count = 0;

  void add(const Vertex& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  /// The part where `side * (corner.*axis - limit)` is not negative.
  Outline cut(float Vertex::*axis, float limit, float side) const {
    Outline kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Vertex& corner = corners[i];
      const Vertex& next = corners[(i + 1) % count];
      const float depth = side * (corner.*axis - limit);
      const float nextDepth = side * (next.*axis - limit);
      if (depth >= 0) kept.add(corner);
      if ((depth >= 0) != (nextDepth >= 0)) kept.add(between(corner, next, depth / (depth - nextDepth)));
    }
    return kept;
  }
};

}  // namespace

void QuadStream::clear() {
  used_ = 0;
  batches_.clear();
}

void QuadStream::addUpright(Atlas::Cell cell, float x0, float y0, float x1, float y1, platform::Pixel color,
                            const Rect& clip) {
  if (!clipAxis(y0, y1, cell.v0, cell.v1, clip.min.y, clip.max.y)) return;
  if (!clipAxis(x0, x1, cell.u0, cell.u1, clip.min.x, clip.max.x)) return;
  Vertex* quad = addQuad(cell.texture);
  quad[0] = {x0, y0, color, cell.u0, cell.v0};
  quad[1] = {x1, y0, color, cell.u1, cell.v0};
  quad[2] = {x1, y1, color, cell.u1, cell.v1};
  quad[3] = {x0, y1, color, cell.u0, cell.v1};
}

void QuadStream::addConvex(platform::Texture* texture, std::span<const Vertex> corners, const Rect& clip) {
  if (corners.size() > kMaxCorners) fail("A shape has too many corners");
  // Most shapes are turned pictures within the clip: they go as they are, without an outline to cut.
  const auto isInside = [&clip](const Vertex& corner) { return clip.contains(Vec2(corner.x, corner.y)); };
  if (corners.size() == 4 && std::ranges::all_of(corners, isInside)) {
    std::ranges::copy(corners, addQuad(texture));
    return;
  }
  Outline outline;
  bool inside = true;
  for (const Vertex& corner : corners) {
    if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return;
    inside = inside && clip.contains(Vec2(corner.x, corner.y));
    outline.add(corner);
  }
  if (!inside) {
    outline = outline.cut(&Vertex::x, clip.min.x, 1).cut(&Vertex::x, clip.max.x, -1);
    outline = outline.cut(&Vertex::y, clip.min.y, 1).cut(&Vertex::y, clip.max.y, -1);
  }
  // A fan of quads; with an odd number of corners the last one is a triangle.
  for (std::size_t i = 1; i + 1 < outline.count; i += 2) {
    Vertex* quad = addQuad(texture);
    quad[0] = outline.corners[0];
    quad[1] = outline.corners[i];
    quad[2] = outline.corners[i + 1];
    quad[3] = outline.corners[std::min(i + 2, outline.count - 1)];
  }
}

Vertex* QuadStream::addQuad(platform::Texture* texture) {
  if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, used_, 0});
  if (used_ == vertices_.size()) vertices_.resize(std::max<std::size_t>(4096, used_ * 2));
  batches_.back().vertexCount += 4;
  return &vertices_[std::exchange(used_, used_ + 4)];
}

}  // namespace pelundo
