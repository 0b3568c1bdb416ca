#include "engine/quad_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "support/fault.h"

namespace pelundo {
namespace {

using platform::Vertex;

/// Smaller opaque quads hide little, and each cover is weighed against every quad before it.
constexpr std::int64_t kSmallestCover = 32 * 32;
constexpr std::size_t kMostCovers = 8;

/// A column or row of pixels, held well within an int beyond any screen.
int pixelIndex(float place) {
  constexpr float kFar = 1 << 24;
  return static_cast<int>(std::clamp(place, -kFar, kFar));
}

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
  layers_.clear();
  inLayer_ = false;
  covers_.clear();
}

void QuadStream::beginLayer(float alpha) {
  if (inLayer_) fail("Layers do not nest");
  const float cover = std::clamp(alpha, 0.0F, 1.0F);
  layers_.push_back(
      {.firstQuad = used_ / 4, .endQuad = used_ / 4, .alpha = static_cast<std::uint8_t>(cover * 255 + 0.5F)});
  inLayer_ = true;
}

void QuadStream::endLayer() {
  if (!std::exchange(inLayer_, false)) fail("No layer to end");
  layers_.back().endQuad = used_ / 4;
  if (layers_.back().firstQuad == layers_.back().endQuad) layers_.pop_back();
}

void QuadStream::addUpright(Atlas::Cell cell, float x0, float y0, float x1, float y1, platform::Pixel color,
                            const Rect& clip, bool opaque) {
  if (!clipAxis(y0, y1, cell.v0, cell.v1, clip.min.y, clip.max.y)) return;
  if (!clipAxis(x0, x1, cell.u0, cell.u1, clip.min.x, clip.max.x)) return;
  if (opaque) {
    // A pixel is painted whole when all of it lies within the quad, whichever way the rasteriser rounds its edges.
    const Cover cover{.quad = used_ / 4,
                      .floor = inLayer_ ? layers_.back().firstQuad : 0,
                      .left = pixelIndex(std::ceil(x0)),
                      .top = pixelIndex(std::ceil(y0)),
                      .right = pixelIndex(std::floor(x1)) - 1,
                      .bottom = pixelIndex(std::floor(y1)) - 1};
    if (cover.pixels() >= kSmallestCover && cover.right >= cover.left && cover.bottom >= cover.top) {
      covers_.push_back(cover);
    }
  }
  Vertex* quad = addQuad(cell.texture, opaque);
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

bool QuadStream::meets(const Cover& one, const Cover& other) {
  if (one.floor != other.floor) return false;
  const bool columns =
      one.left == other.left && one.right == other.right && one.top <= other.bottom + 1 && other.top <= one.bottom + 1;
  const bool rows =
      one.top == other.top && one.bottom == other.bottom && one.left <= other.right + 1 && other.left <= one.right + 1;
  return columns || rows;
}

QuadStream::Cover QuadStream::joined(const Cover& one, const Cover& other) {
  return {.quad = std::min(one.quad, other.quad),
          .floor = one.floor,
          .left = std::min(one.left, other.left),
          .top = std::min(one.top, other.top),
          .right = std::max(one.right, other.right),
          .bottom = std::max(one.bottom, other.bottom)};
}

void QuadStream::dropHidden(int width, int height) {
  if (covers_.empty()) return;
  // Nothing lies above the last cover's quad but what comes after it. From there back, each quad is tested against the
  // largest covers met so far, which all lie above it.
  const std::size_t lastCover = covers_.back().quad;
  hidden_.assign(lastCover + 1, false);
  std::array<Cover, kMostCovers + 1> above;
  std::size_t aboveCount = 0;
  // The highest first quad that any cover above may hide: below it, a layer's covers hide nothing more.
  std::size_t highestFloor = 0;
  bool hidesAny = false;
  auto cover = covers_.rbegin();
  for (std::size_t quad = lastCover + 1; quad-- > 0;) {
    if (quad < highestFloor) {
      const auto end = std::remove_if(above.begin(), above.begin() + aboveCount,
                                      [quad](const Cover& over) { return over.floor > quad; });
      aboveCount = static_cast<std::size_t>(end - above.begin());
      highestFloor = 0;
      for (std::size_t index = 0; index < aboveCount; ++index) {
        highestFloor = std::max(highestFloor, above[index].floor);
      }
    }
    const Vertex* corners = &vertices_[quad * 4];
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (int corner = 1; corner < 4; ++corner) {
      x0 = std::min(x0, corners[corner].x);
      x1 = std::max(x1, corners[corner].x);
      y0 = std::min(y0, corners[corner].y);
      y1 = std::max(y1, corners[corner].y);
    }
    // The columns and rows of the pixels whose middles the quad may reach, on the screen.
    const int left = std::max(0, pixelIndex(std::ceil(x0 - 0.5F)));
    const int right = std::min(width - 1, pixelIndex(std::floor(x1 - 0.5F)));
    const int top = std::max(0, pixelIndex(std::ceil(y0 - 0.5F)));
    const int bottom = std::min(height - 1, pixelIndex(std::floor(y1 - 0.5F)));
    const bool isHidden = std::any_of(above.begin(), above.begin() + aboveCount, [&](const Cover& over) {
      return left >= over.left && right <= over.right && top >= over.top && bottom <= over.bottom;
    });
    hidden_[quad] = isHidden;
    hidesAny = hidesAny || isHidden;
    for (; cover != covers_.rend() && cover->quad == quad; ++cover) {
      // Covers that meet along a whole edge hide together what neither hides alone, as a window's title bar, its
      // star field and its foot bar hide the screen: each joins those it meets, of its own layer.
      Cover adding = *cover;
      for (std::size_t index = 0; index < aboveCount;) {
        if (!meets(adding, above[index])) {
          ++index;
          continue;
        }
        adding = joined(adding, above[index]);
        std::move(above.begin() + index + 1, above.begin() + aboveCount, above.begin() + index);
        --aboveCount;
        index = 0;
      }
      // Kept largest first; the smallest goes when there are too many.
      std::size_t place = std::min(aboveCount, kMostCovers);
      while (place > 0 && above[place - 1].pixels() < adding.pixels()) --place;
      if (place == kMostCovers) continue;
      std::move_backward(above.begin() + place, above.begin() + std::min(aboveCount, kMostCovers - 1),
                         above.begin() + std::min(aboveCount + 1, kMostCovers));
      above[place] = adding;
      aboveCount = std::min(aboveCount + 1, kMostCovers);
      highestFloor = std::max(highestFloor, cover->floor);
    }
  }
  // Each cover is counted by its place before the quads move; a list drawn on and looked at again starts afresh.
  covers_.clear();
  if (!hidesAny) return;

  // The quads that stay move forward over those left out, and runs of one texture join up again; each layer keeps
  // those of its own that stay.
  const auto staying = [this, lastCover](std::size_t end) {
    const std::size_t looked = std::min(end, lastCover + 1);
    return end - static_cast<std::size_t>(std::count(hidden_.begin(), hidden_.begin() + looked, true));
  };
  for (platform::Layer& layer : layers_) {
    layer.firstQuad = staying(layer.firstQuad);
    layer.endQuad = staying(layer.endQuad);
  }
  std::erase_if(layers_, [](const platform::Layer& layer) { return layer.firstQuad == layer.endQuad; });
  const std::vector<platform::Batch> before = std::exchange(batches_, {});
  used_ = 0;
  for (const platform::Batch& batch : before) {
    for (std::size_t quad = batch.firstVertex / 4; quad < (batch.firstVertex + batch.vertexCount) / 4; ++quad) {
      if (quad <= lastCover && hidden_[quad]) continue;
      const bool opaque = opaque_[quad];
      Vertex* kept = addQuad(batch.texture, opaque);
      if (kept != &vertices_[quad * 4]) std::copy_n(&vertices_[quad * 4], 4, kept);
    }
  }
}

Vertex* QuadStream::addQuad(platform::Texture* texture, bool opaque) {
  if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, used_, 0, true});
  if (used_ == vertices_.size()) {
    vertices_.resize(std::max<std::size_t>(4096, used_ * 2));
    opaque_.resize(vertices_.size() / 4);
  }
  batches_.back().vertexCount += 4;
  batches_.back().opaque = batches_.back().opaque && opaque;
  opaque_[used_ / 4] = opaque;
  return &vertices_[std::exchange(used_, used_ + 4)];
}

}  // namespace pelundo
