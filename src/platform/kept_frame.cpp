#include "platform/kept_frame.h"

#include <algorithm>

namespace pelundo::platform {

void KeptFrame::changed(std::uint64_t texture, const PixelRect& area) {
  if (reaches(read_, texture, area)) forget();
}

KeptFrame::Plan KeptFrame::plan(std::span<const Vertex> vertices, std::span<const Batch> batches,
                                std::span<const std::uint64_t> textures, int width, int height, std::size_t keepsUpTo) {
  collectQuads(vertices, batches, textures, 0, SIZE_MAX, now_);

  const std::size_t stable =
      width == beforeWidth_ && height == beforeHeight_ ? std::min(samePrefix(now_, before_), keepsUpTo) : 0;
  const bool keptHolds = !kept_.empty() && width == keptWidth_ && height == keptHeight_ && kept_.size() <= keepsUpTo &&
                         samePrefix(now_, kept_) == kept_.size();
  if (!keptHolds) forget();
  const double stableScreens = screensOf(stable, width, height);
  Plan plan;
  if (keptHolds && stableScreens < keptScreens_ + kWorthKeepingMore) {
    plan = {Step::Reuse, kept_.size()};
  } else if (stableScreens >= kWorthKeeping) {
    plan = keep(batches, stable, stableScreens, width, height);
  }

  std::swap(now_, before_);
  beforeWidth_ = width;
  beforeHeight_ = height;
  last_ = plan;
  return plan;
}

double KeptFrame::screensOf(std::size_t quads, int width, int height) const {
  if (width <= 0 || height <= 0) return 0;
  double covered = 0;
  for (std::size_t quad = 0; quad < quads; ++quad) covered += areaOf(now_[quad].corners);
  return covered / (static_cast<double>(width) * height);
}

KeptFrame::Plan KeptFrame::keep(std::span<const Batch> batches, std::size_t quads, double screens, int width,
                                int height) {
  kept_.assign(now_.begin(), now_.begin() + static_cast<std::ptrdiff_t>(quads));
  collectTexelsRead(batches, kept_, 0, read_);
  keptScreens_ = screens;
  keptWidth_ = width;
  keptHeight_ = height;
  return {Step::Keep, quads};
}

}  // namespace pelundo::platform
