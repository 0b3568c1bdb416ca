/*
 * Matches each layer of a frame with a picture kept from earlier frames, and says which layers
 * must be drawn first. `changed` must be told of altered texels before `plan` runs, because
 * emptying a slot's quads is what stops it from matching. `plan` lets all layers claim matching
 * slots, gives the remaining layers the slots idle longest, and then ages the slots that none
 * took.
 */
#include "platform/kept_layers.h"

#include <algorithm>
#include <cmath>

namespace pelundo::platform {
namespace {

constexpr std::size_t kNone = SIZE_MAX;

/// The pixels that `quads` may reach, cut to a frame of `width` by `height`; empty when they reach none.
PixelRect boundsOf(std::span<const DrawnQuad> quads, int width, int height) {
  // The bounds start inside out, so with no quads in a frame 1280 wide x0 is 1280 and x1 is 0, and
  // the result is empty.
  float left = static_cast<float>(width), top = static_cast<float>(height), right = 0, bottom = 0;
  for (const DrawnQuad& quad : quads) {
    // The running bound stands first in each call because `std::min` and `std::max` return their
    // first argument when the comparison is false; swapped, a NaN would replace it.
    for (const Vertex& corner : quad.corners) {
      // A corner that is not a number reaches nothing, and compares false with everything.
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
      top = std::min(top, corner.y);
      bottom = std::max(bottom, corner.y);
    }
  }
  // Cut to the frame before the cast, as a float beyond the range of int has no defined
  // conversion. Rounding goes outward: 10.2 to 20.5 becomes 10 to 21, a width of 11.
  const int x0 = static_cast<int>(std::floor(std::max(left, 0.0F)));
  const int y0 = static_cast<int>(std::floor(std::max(top, 0.0F)));
  const int x1 = static_cast<int>(std::ceil(std::min(right, static_cast<float>(width))));
  const int y1 = static_cast<int>(std::ceil(std::min(bottom, static_cast<float>(height))));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void KeptLayers::changed(std::uint64_t texture, const PixelRect& area) {
  for (Slot& slot : slots_) {
    if (reaches(slot.read, texture, area)) slot.quads.clear();
  }
}

std::span<const KeptLayers::Plan> KeptLayers::plan(std::span<const Vertex> vertices, std::span<const Batch> batches,
                                                   std::span<const std::uint64_t> textures,
                                                   std::span<const Layer> layers, int width, int height, bool reuses) {
  // Every picture that still shows its layer is found first, so that a layer drawn anew takes none of them.
  plans_.assign(layers.size(), {});
  now_.resize(std::max(now_.size(), layers.size()));
  taken_.assign(slots_.size(), false);
  for (std::size_t index = 0; index < layers.size(); ++index) {
    collectQuads(vertices, batches, textures, layers[index].firstQuad, layers[index].endQuad, now_[index]);
    Plan& plan = plans_[index];
    plan.bounds = boundsOf(now_[index], width, height);
    // Marking the slot as taken gives two layers with equal quads a picture each.
    plan.slot = reuses ? holding(now_[index], taken_, width, height) : kNone;
    if (plan.slot != kNone) taken_[plan.slot] = true;
  }
  for (std::size_t index = 0; index < layers.size(); ++index) {
    Plan& plan = plans_[index];
    if (plan.slot != kNone) continue;
    plan.slot = freeSlot(taken_);
    plan.draw = true;
    // Taken after `freeSlot`, which may append to `slots_` and so move its elements.
    Slot& slot = slots_[plan.slot];
    // The swap moves the layer's quads into the slot without copying them; from here on they must
    // be read from `slot.quads`, as the next line does.
    std::swap(slot.quads, now_[index]);
    collectTexelsRead(batches, slot.quads, layers[index].firstQuad, slot.read);
    slot.width = width;
    slot.height = height;
    // `freeSlot` may have added a slot, so `taken_` must grow before it is indexed.
    taken_.resize(slots_.size());
    taken_[plan.slot] = true;
  }
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    slots_[slot].idleFrames = taken_[slot] ? 0 : slots_[slot].idleFrames + 1;
  }
  return plans_;
}

std::size_t KeptLayers::holding(std::span<const DrawnQuad> quads, const std::vector<bool>& taken, int width,
                                int height) const {
  for (std::size_t index = 0; index < slots_.size(); ++index) {
    const Slot& slot = slots_[index];
    // Since empty slots are skipped, a layer without quads never matches and is planned as drawn
    // in every frame.
    if (taken[index] || slot.quads.empty() || slot.width != width || slot.height != height) continue;
    // The sizes must agree too: a slot of 5 quads that begins with the layer's 3 would otherwise
    // pass.
    if (slot.quads.size() == quads.size() && samePrefix(quads, slot.quads) == quads.size()) return index;
  }
  return kNone;
}

std::size_t KeptLayers::freeSlot(const std::vector<bool>& taken) {
  std::size_t best = slots_.size();
  for (std::size_t index = 0; index < slots_.size(); ++index) {
    // Ties go to the lowest index: idle counts of 3, 7 and 7 give slot 1.
    if (!taken[index] && (best == slots_.size() || slots_[index].idleFrames > slots_[best].idleFrames)) best = index;
  }
  if (best == slots_.size()) slots_.emplace_back();
  return best;
}

// The slot itself stays, so the numbers of the other slots do not shift. An unknown number throws
// from `at`.
void KeptLayers::forget(std::size_t slot) {
  slots_.at(slot).quads.clear();
  slots_.at(slot).read.clear();
}

void KeptLayers::forget() {
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) forget(slot);
}

}  // namespace pelundo::platform
