#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/image.h"
#include "platform/texture.h"

namespace pelundo::platform {

/// Which cells of a texture hold anything to draw. A texel whose four channels are all 0 adds nothing to what lies
/// beneath it, however it is tinted and blended, for every colour is premultiplied; a pixel whose filtering reads only
/// such texels is left as it was. The map's star fields are a screen each of such texels with a star here and there,
/// and the software rasteriser blends every one of their pixels: drawn only within the areas whose texels hold a star,
/// the same quad leaves the same pixels and costs a fraction of a screen.
///
/// A cell counts as inked when any texel within two texels of it is not clear, so that a pixel is drawn wherever the
/// cell under its centre is inked: filtering reads a texel to each side of the centre, and the rasteriser's texture
/// coordinates may stray from ours by a hair.
class InkMap {
 public:
  /// The side of a cell, in texels.
  static constexpr int kCell = 16;
  /// Quads that cover fewer pixels than this are drawn whole: the areas would cost more calls than they spare.
  static constexpr double kWorthCutting = 256.0 * 256.0;
  /// An area is a draw call of its own, which costs the rasteriser as much as blending some 8,000 pixels: so rows of
  /// cells are taken this many at a time, and a run of clear cells this short or shorter between inked ones is drawn
  /// with them. Cells of one row each, one call each, made a drag of the map slower than drawing its star fields whole.
  static constexpr int kBand = 4;
  static constexpr std::size_t kGap = 2;
  /// Cut quads are drawn in at most this many areas.
  static constexpr std::size_t kMostAreas = 640;
  /// And only when the areas cover at most this part of the quad.
  static constexpr double kMostCovered = 0.6;

  /// The map of `pixels`, the whole of a texture.
  explicit InkMap(const Image& pixels) : InkMap(pixels, {0, 0, pixels.width, pixels.height}) {}
  /// The map of `from` within `pixels`, which is the whole of a texture.
  InkMap(const Image& pixels, const PixelRect& from);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inked(int column, int row) const { return inked_[static_cast<std::size_t>(row * columns_ + column)] != 0; }

  /// The areas of the target, within `clip`, outside which the quad whose four corners begin at `corners` draws
  /// nothing from this texture: disjoint, and none of them empty. Nothing when the quad is not worth cutting, as when
  /// it is not a rectangle along the axes of both the target and the texture, or when its areas would cover most of
  /// it; an empty list when it draws nothing at all.
  std::optional<std::vector<PixelRect>> areas(const Vertex* corners, const PixelRect& clip) const;

 private:
  int width_ = 0, height_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint8_t> inked_;
};

}  // namespace pelundo::platform
