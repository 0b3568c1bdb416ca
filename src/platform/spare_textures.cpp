#include "platform/spare_textures.h"

#include <algorithm>

namespace pelundo::platform {
namespace {

std::int64_t bytesOf(SpareTextures::Size size) { return std::int64_t{size.width} * size.height * 4; }

/// Sizes missed beyond these many, the least missed, are forgotten.
constexpr std::size_t kSizesRemembered = 16;

}  // namespace

SpareTextures::~SpareTextures() {
  for (const Spare& spare : spares_) destroy_(spare.texture);
}

SpareTextures::Handle SpareTextures::take(int width, int height) {
  const Size size{width, height};
  const auto found = std::ranges::find(spares_, size, &Spare::size);
  if (found == spares_.end()) return nullptr;
  const Handle texture = found->texture;
  bytes_ -= bytesOf(size);
  spares_.erase(found);
  return texture;
}

void SpareTextures::give(int width, int height, Handle texture) {
  const Size size{width, height};
  if (bytesOf(size) > budget_) {
    destroy_(texture);
    return;
  }
  spares_.push_back({.size = size, .texture = texture});
  bytes_ += bytesOf(size);
  while (bytes_ > budget_) freeOne();
}

void SpareTextures::freeOne() {
  const std::vector<Size> keep = ready();
  // The first spare of each size to keep ready stays, while any other may go.
  std::vector<Size> seen;
  auto victim = spares_.begin();
  for (auto each = spares_.begin(); each != spares_.end(); ++each) {
    const bool isReady =
        std::ranges::find(keep, each->size) != keep.end() && std::ranges::find(seen, each->size) == seen.end();
    seen.push_back(each->size);
    if (!isReady) {
      victim = each;
      break;
    }
  }
  destroy_(victim->texture);
  bytes_ -= bytesOf(victim->size);
  spares_.erase(victim);
}

void SpareTextures::missed(int width, int height) {
  const Size size{width, height};
  if (bytesOf(size) > budget_) return;
  auto found = std::ranges::find(misses_, size, &Miss::size);
  if (found == misses_.end()) {
    if (misses_.size() == kSizesRemembered) {
      misses_.erase(
          std::ranges::min_element(misses_, {}, [](const Miss& each) { return std::pair(each.count, each.latest); }));
    }
    found = misses_.insert(misses_.end(), {.size = size});
  }
  ++found->count;
  found->latest = ++missCount_;
}

std::vector<SpareTextures::Size> SpareTextures::ready() const {
  std::vector<Miss> order = misses_;
  std::ranges::sort(order, std::ranges::greater{}, [](const Miss& each) { return std::pair(each.count, each.latest); });
  std::vector<Size> sizes;
  std::int64_t bytes = 0;
  for (const Miss& each : order) {
    if (bytes + bytesOf(each.size) > budget_) continue;
    bytes += bytesOf(each.size);
    sizes.push_back(each.size);
  }
  return sizes;
}

std::optional<SpareTextures::Size> SpareTextures::lacking() const {
  for (const Size size : ready()) {
    if (std::ranges::find(spares_, size, &Spare::size) == spares_.end()) return size;
  }
  return std::nullopt;
}

}  // namespace pelundo::platform
