#pragma once

#include <cstdint>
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

  /// Stretches `cell` from (x0, y0) to (x1, y1); either range may be reversed. `opaque` when every pixel that it
  /// covers comes out fully opaque, so that it hides whatever lies beneath.
  void addUpright(Atlas::Cell cell, float x0, float y0, float x1, float y1, platform::Pixel color, const Rect& clip,
                  bool opaque = false);
  void addConvex(platform::Texture* texture, std::span<const platform::Vertex> corners, const Rect& clip);

  /// The quads added from here up to `endLayer` fade as one sheet at `alpha` (see `platform::Layer`). An opaque one
  /// among them hides only the layer's own quads before it, for the layer is shown translucent.
  void beginLayer(float alpha);
  void endLayer();

  /// Leaves out every quad that opaque ones after it hide wholly on a screen of `width` by `height` pixels, as a
  /// window's backdrop hides the scene behind it. What the frame shows stays the same to the pixel.
  void dropHidden(int width, int height);

  std::span<const platform::Vertex> vertices() const { return {vertices_.data(), used_}; }
  std::span<const platform::Batch> batches() const { return batches_; }
  std::span<const platform::Layer> layers() const { return layers_; }

 private:
  /// The pixels that an opaque quad paints whole, as the indices of their first and last columns and rows.
  struct Cover {
    std::size_t quad = 0;
    /// The first quad that it may hide: the first of its layer's.
    std::size_t floor = 0;
    int left = 0, top = 0, right = 0, bottom = 0;

    std::int64_t pixels() const { return std::int64_t{right - left + 1} * (bottom - top + 1); }
  };

  /// Whether two covers of one layer share their columns and their rows meet or overlap, or the other way about, so
  /// that between them they paint every pixel of the box around both whole.
  static bool meets(const Cover& one, const Cover& other);
  static Cover joined(const Cover& one, const Cover& other);

  platform::Vertex* addQuad(platform::Texture* texture, bool opaque = false);

  /// Only ever grows, so that a frame does not pay for clearing it.
  std::vector<platform::Vertex> vertices_;
  std::size_t used_ = 0;
  /// Whether each quad is opaque.
  std::vector<bool> opaque_;
  std::vector<platform::Batch> batches_;
  std::vector<platform::Layer> layers_;
  bool inLayer_ = false;
  std::vector<Cover> covers_;
  /// Whether each quad up to the last cover is hidden, kept from frame to frame.
  std::vector<bool> hidden_;
};

}  // namespace pelundo
