#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/drawn_quads.h"
#include "platform/texture.h"

namespace pelundo::platform {

/// Which picture shows each layer of a frame, and whether it must be drawn first. A window fading in over the base
/// asks, at a new alpha in each frame, for its dimming, its backdrop and its contents, over three screens of pixels for
/// the bag; drawn once at full alpha into a picture, it costs its own area once and then a copy at the fade's alpha
/// in each frame. A layer whose quads and the texels that they read are as its picture was drawn from is only shown
/// again; one that changes in any of them, as a window whose timer ticks or whose list fills while it fades, is drawn
/// again.
///
/// It decides only; the renderer draws, and holds a picture for each slot.
class KeptLayers {
 public:
  struct Plan {
    std::size_t slot = 0;
    /// The slot's picture does not show the layer's quads, and must be drawn first.
    bool draw = false;
    /// The pixels that the layer's quads may reach, within the frame.
    PixelRect bounds;
  };

  /// A slot that has shown no layer for this many frames lets its picture go.
  static constexpr int kIdleFrames = 60;

  /// The pixels of `area` in the texture numbered `texture` have changed, so that a picture drawn from any of them no
  /// longer shows its layer.
  void changed(std::uint64_t texture, const PixelRect& area);

  /// Decides how to show each of `layers` in a frame of `width` by `height` pixels. `textures` numbers the texture of
  /// each batch, and every change to their pixels has been told first. Unless it `reuses`, every picture is drawn.
  std::span<const Plan> plan(std::span<const Vertex> vertices, std::span<const Batch> batches,
                             std::span<const std::uint64_t> textures, std::span<const Layer> layers, int width,
                             int height, bool reuses = true);

  /// Forgets what the picture of `slot` shows, as when it could not be drawn.
  void forget(std::size_t slot);
  /// Forgets what every picture shows, as when the driver lost them.
  void forget();

  std::size_t slots() const { return slots_.size(); }
  /// Whether the picture of `slot` has shown no layer for long enough to be let go of.
  bool isIdle(std::size_t slot) const { return slots_.at(slot).idleFrames >= kIdleFrames; }

  /// The last frame's plans.
  std::span<const Plan> lastPlans() const { return plans_; }

 private:
  struct Slot {
    /// The quads that its picture shows; none when it shows nothing.
    std::vector<DrawnQuad> quads;
    std::vector<TexelsRead> read;
    int width = 0, height = 0;
    int idleFrames = 0;
  };

  /// A slot not taken yet in this frame whose picture shows `quads` as they are, or else `SIZE_MAX`.
  std::size_t holding(std::span<const DrawnQuad> quads, const std::vector<bool>& taken, int width, int height) const;
  /// The slot not taken yet in this frame that has been idle longest, made when there is none.
  std::size_t freeSlot(const std::vector<bool>& taken);

  std::vector<Slot> slots_;
  std::vector<Plan> plans_;
  /// The quads of each of the frame's layers.
  std::vector<std::vector<DrawnQuad>> now_;
  std::vector<bool> taken_;
};

}  // namespace pelundo::platform
