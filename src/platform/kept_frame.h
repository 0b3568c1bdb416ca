#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/drawn_quads.h"
#include "platform/texture.h"

namespace pelundo::platform {

/// Which of a frame's first quads are the same as the frame before drew, so that they need not be drawn again: a
/// software rasteriser pays for every pixel of every quad, and the base's backdrop, its glow, its planet, its pads
/// and its buildings ask for over three screens' worth of pixels that stay as they are while only a few things move
/// over them. Those first quads are drawn once into a picture of the screen's size, and then each frame copies it, one
/// screen of pixels without blending, before it draws the rest. What the frame shows stays the same to the pixel.
///
/// It decides only; the renderer draws. Textures are told apart by a number of their own, for the place of a
/// `Texture` may hold another in a later frame.
class KeptFrame {
 public:
  enum class Step {
    /// Draws every quad.
    DrawAll,
    /// Draws the first `quads` into the kept picture, copies that, and draws the rest.
    Keep,
    /// Copies the kept picture, which stands for the first `quads`, and draws the rest.
    Reuse,
  };
  struct Plan {
    Step step = Step::DrawAll;
    std::size_t quads = 0;
  };

  /// The first quads are kept only when they cover this many screens' worth of pixels, for the copy costs one.
  static constexpr double kWorthKeeping = 1.5;
  /// A kept picture is drawn again to stand for more of the frame once that more covers this many screens.
  static constexpr double kWorthKeepingMore = 0.5;

  /// The pixels of `area` in the texture numbered `texture` have changed, so that a kept picture drawn from any of
  /// them no longer stands for its quads.
  void changed(std::uint64_t texture, const PixelRect& area);

  /// Decides how to draw a frame of `width` by `height` pixels. `textures` numbers the texture of each batch, and
  /// every change to their pixels has been told first. Quads from the `keepsUpTo`th on are never kept: they fade as
  /// one sheet of their own.
  Plan plan(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const std::uint64_t> textures,
            int width, int height, std::size_t keepsUpTo = SIZE_MAX);

  /// Forgets the kept picture, as when it could not be drawn.
  void forget() {
    kept_.clear();
    read_.clear();
  }

  /// Counts a frame drawn from the kept picture that was drawn whole as well, and whether the two were the same.
  void checked(bool same) {
    ++checkedFrames_;
    if (!same) ++differingFrames_;
  }
  int checkedFrames() const { return checkedFrames_; }
  int differingFrames() const { return differingFrames_; }

  /// The last frame's plan, and the screens' worth of pixels that its kept quads cover.
  Plan lastPlan() const { return last_; }
  double lastKeptScreens() const { return last_.step == Step::DrawAll ? 0 : keptScreens_; }

 private:
  /// The screens' worth of pixels that the first `quads` of this frame cover.
  double screensOf(std::size_t quads, int width, int height) const;
  Plan keep(std::span<const Batch> batches, std::size_t quads, double screens, int width, int height);

  std::vector<DrawnQuad> now_;
  std::vector<DrawnQuad> before_;
  int beforeWidth_ = 0, beforeHeight_ = 0;

  /// The quads that the kept picture stands for; none when there is no picture.
  std::vector<DrawnQuad> kept_;
  std::vector<TexelsRead> read_;
  double keptScreens_ = 0;
  int keptWidth_ = 0, keptHeight_ = 0;
  Plan last_;
  int checkedFrames_ = 0;
  int differingFrames_ = 0;
};

}  // namespace pelundo::platform
