#pragma once

#include <memory>
#include <span>

#include "engine/atlas_held.h"
#include "platform/texture.h"
#include "support/geometry.h"

namespace pelundo {

namespace platform {
struct ShapedText;
}
struct Picture;

/// Where a visual is drawn. The screen is measured in pixels from its top left.
struct DrawState {
  /// From the visual's own space, in which y is up.
  Affine toScreen{};
  float alpha = 1;
  Rect clip{};
  /// Inside a panel that cuts what it holds to its box, so that what lies well outside `clip` need not be drawn.
  bool isClipped = false;
};

enum class Blend { Normal, Additive };

struct Paint {
  Color color{};
  Blend blend = Blend::Normal;
  /// Drains the picture of colour before `color` tints it.
  bool grey = false;
};

/// A corner of a free shape. `uv` is a place in the picture, from (0, 0) at its bottom left to (1, 1).
struct Corner {
  Vec2 position{};
  Vec2 uv{};
  /// Multiplies the paint's colour.
  Color color{};
};

/// One frame's geometry, back to front. Pictures, glyphs and plain colour share one atlas, both blends share one
/// formula, and clipping cuts the geometry itself, so only a picture too large for the atlas starts a new draw call.
/// All shapes are given in the visual's own space.
class DrawList {
 public:
  DrawList();
  ~DrawList();

  /// Starts the next frame.
  void clear();
  /// See `Atlas::waitsForPictures`; a new list waits.
  void setWaitsForPictures(bool waits);
  /// See `Atlas::onlyStartsPictures`.
  void setOnlyStartsPictures(bool onlyStarts);
  /// How many pictures have been left out so far, for want of their pixels (see `Atlas::waitsForPictures`): a drawing
  /// that raised it is missing something.
  int picturesLeftOut() const;

  void picture(const DrawState& state, const Picture& picture, const Rect& box, const Paint& paint = {});
  /// Stretches `part` of the picture (in `uv` terms; a reversed range mirrors it) over `box`.
  void picturePart(const DrawState& state, const Picture& picture, const Rect& box, const Rect& part,
                   const Paint& paint = {});
  /// Stretches the middle and keeps the border, which shrinks only when the box is too small for it.
  void sliced(const DrawState& state, const Picture& picture, const Rect& box, const Paint& paint = {});
  /// A convex shape of three to eight corners; plain colour without a picture.
  void polygon(const DrawState& state, const Picture* picture, std::span<const Corner> corners,
               const Paint& paint = {});
  void fill(const DrawState& state, const Rect& box, const Paint& paint);

  /// Draws text, rasterised at the size it has on screen. Runs with a colour of their own take only `color`'s alpha.
  void text(const DrawState& state, const platform::ShapedText& text, Vec2 topLeft, Color color);
  /// The same shapes all in one colour, for shadows and outlines.
  void textSilhouette(const DrawState& state, const platform::ShapedText& text, Vec2 topLeft, Color color);
  /// The silhouette spread `width` of the text's units every way, to go under the text.
  void textOutline(const DrawState& state, const platform::ShapedText& text, Vec2 topLeft, Color color, float width);

  /// What is drawn from here up to `endLayer` fades as one sheet at `alpha`: drawn at full alpha into a picture of its
  /// own, which the frame shows at `alpha`. Layers do not nest.
  void beginLayer(float alpha);
  void endLayer();

  /// Leaves out what opaque shapes drawn later hide wholly on a screen of this size. See `QuadStream::dropHidden`.
  void dropHidden(Vec2 screenPixels);

  /// What the atlas holds, for measuring.
  AtlasHeld atlasHeld() const;

  std::span<const platform::Vertex> vertices() const;
  std::span<const platform::Batch> batches() const;
  std::span<const platform::Layer> layers() const;
  int drawCalls() const { return static_cast<int>(batches().size()); }

 private:
  struct Builder;
  std::unique_ptr<Builder> builder_;
};

}  // namespace pelundo
