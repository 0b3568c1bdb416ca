/*
 * Holds idle textures within a byte budget, so that a later request for the same size can reuse
 * one. give() adds a texture and take() hands one out, while missed() and expect() record demand.
 * ready() turns that demand into a list that fits the budget; freeOne() goes by it to choose what
 * leaves, and lacking() to name what is still to be made. bytes_ must match the sum over spares_
 * after each change.
 */
#include "platform/spare_textures.h"

#include <algorithm>

namespace pelundo::platform {
namespace {

// Widened before multiplying, so the product is not computed in int: 2,048 by 1,024 gives
// 8,388,608 bytes.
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
  // The first spares of each size, as many as it is to be kept ready, stay, while any other may go.
  std::vector<Size> seen;
  auto victim = spares_.begin();
  for (auto each = spares_.begin(); each != spares_.end(); ++each) {
    seen.push_back(each->size);
    // ready() fits the budget and the spares here exceed it, so some size has a surplus to find.
    // With spares A, A, B and one of each to keep, the second A goes.
    if (std::ranges::count(seen, each->size) > std::ranges::count(keep, each->size)) {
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
  // A running number, so no two sizes share one and it settles ties in count.
  found->latest = ++missCount_;
}

void SpareTextures::expect(int width, int height, int count) {
  const Size size{width, height};
  const auto found = std::ranges::find(expected_, size, &Expected::size);
  if (found != expected_.end()) {
    found->count = count;
  } else {
    expected_.push_back({.size = size, .count = count});
  }
}

std::vector<SpareTextures::Size> SpareTextures::ready() const {
  std::vector<Size> sizes;
  std::int64_t bytes = 0;
  const auto keep = [&](Size size) {
    // Skips only this copy: a smaller size further down may still fit.
    if (bytes + bytesOf(size) > budget_) return;
    bytes += bytesOf(size);
    sizes.push_back(size);
  };
  for (const Expected& each : expected_) {
    for (int copy = 0; copy < each.count; ++copy) keep(each.size);
  }
  std::vector<Miss> order = misses_;
  // An expected size goes by its told count alone, even if that is 0.
  std::erase_if(order, [&](const Miss& each) {
    return std::ranges::find(expected_, each.size, &Expected::size) != expected_.end();
  });
  std::ranges::sort(order, std::ranges::greater{}, [](const Miss& each) { return std::pair(each.count, each.latest); });
  for (const Miss& each : order) keep(each.size);
  return sizes;
}

std::optional<SpareTextures::Size> SpareTextures::lacking() const {
  std::vector<Size> wanted;
  for (const Size size : ready()) {
    wanted.push_back(size);
    // The second mention of a size asks for two spares, and so on.
    if (std::ranges::count(spares_, size, &Spare::size) < std::ranges::count(wanted, size)) return size;
  }
  return std::nullopt;
}

}  // namespace pelundo::platform
