#include "platform/kept_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pelundo::platform {
namespace {

static_assert(sizeof(Vertex) == 20, "corners are compared byte for byte");

double areaOf(const Vertex* corners) {
  double twice = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const Vertex& a = corners[corner];
    const Vertex& b = corners[(corner + 1) % 4];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

/// A texel index, held well within an int whatever the coordinate.
int texelIndex(double place) {
  constexpr double kFar = 1 << 24;
  return static_cast<int>(std::clamp(place, -kFar, kFar));
}

}  // namespace

void KeptFrame::changed(std::uint64_t texture, const PixelRect& area) {
  const bool touchesKept = std::ranges::any_of(read_, [&](const Read& read) {
    return read.texture == texture && area.x <= read.right && area.x + area.width > read.left &&
           area.y <= read.bottom && area.y + area.height > read.top;
  });
  if (touchesKept) forget();
}

KeptFrame::Plan KeptFrame::plan(std::span<const Vertex> vertices, std::span<const Batch> batches,
                                std::span<const std::uint64_t> textures, int width, int height) {
  now_.clear();
  for (std::size_t index = 0; index < batches.size(); ++index) {
    const Batch& batch = batches[index];
    for (std::size_t first = batch.firstVertex; first + 4 <= batch.firstVertex + batch.vertexCount; first += 4) {
      Drawn& drawn = now_.emplace_back();
      drawn.texture = textures[index];
      std::copy_n(&vertices[first], 4, drawn.corners);
    }
  }

  const std::size_t stable = width == beforeWidth_ && height == beforeHeight_ ? samePrefix(now_, before_) : 0;
  const bool keptHolds =
      !kept_.empty() && width == keptWidth_ && height == keptHeight_ && samePrefix(now_, kept_) == kept_.size();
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

std::size_t KeptFrame::samePrefix(std::span<const Drawn> now, std::span<const Drawn> before) {
  const auto [differs, _] = std::ranges::mismatch(now, before, [](const Drawn& a, const Drawn& b) {
    return a.texture == b.texture && std::memcmp(a.corners, b.corners, sizeof(a.corners)) == 0;
  });
  return static_cast<std::size_t>(differs - now.begin());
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
  read_.clear();
  std::size_t quad = 0;
  for (const Batch& batch : batches) {
    const double texelsAcross = batch.texture->width;
    const double texelsDown = batch.texture->height;
    for (std::size_t inBatch = 0; inBatch < batch.vertexCount / 4 && quad < quads; ++inBatch, ++quad) {
      const Drawn& drawn = kept_[quad];
      const auto [u0, u1] =
          std::ranges::minmax({drawn.corners[0].u, drawn.corners[1].u, drawn.corners[2].u, drawn.corners[3].u});
      const auto [v0, v1] =
          std::ranges::minmax({drawn.corners[0].v, drawn.corners[1].v, drawn.corners[2].v, drawn.corners[3].v});
      read_.push_back({.texture = drawn.texture,
                       .left = texelIndex(std::floor(u0 * texelsAcross)) - 1,
                       .top = texelIndex(std::floor(v0 * texelsDown)) - 1,
                       .right = texelIndex(std::ceil(u1 * texelsAcross)) + 1,
                       .bottom = texelIndex(std::ceil(v1 * texelsDown)) + 1});
    }
  }
  keptScreens_ = screens;
  keptWidth_ = width;
  keptHeight_ = height;
  return {Step::Keep, quads};
}

}  // namespace pelundo::platform
