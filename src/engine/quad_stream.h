#pragma once

#include <span>
#include <vector>

#include "engine/atlas.h"
#include "platform/texture.h"
#include "support/geometry.h"

namespace pelundo {

/// Collects shapes in screen pixels as quads, cut to their clip, in runs of one texture.
class QuadStream {
 public:
  static constexpr std::size_t kMaxCorners = 8;

  void clear();

  /// Stretches `cell` from (x0, y0) to (x1, y1); either range may be reversed.
  void addUpright(Atlas::Cell cell, float x0, float y0, float x1, float y1, platform::Pixel color, const Rect& clip);
  void addConvex(platform::Texture* texture, std::span<const platform::Vertex> corners, const Rect& clip);

  std::span<const platform::Vertex> vertices() const { return {vertices_.data(), used_}; }
  std::span<const platform::Batch> batches() const { return batches_; }

 private:
  platform::Vertex* addQuad(platform::Texture* texture);

  /// Only ever grows, so that a frame does not pay for clearing it.
  std::vector<platform::Vertex> vertices_;
  std::size_t used_ = 0;
  std::vector<platform::Batch> batches_;
};

}  // namespace pelundo
