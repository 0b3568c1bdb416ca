#include "platform/spare_textures.h"

#include <algorithm>

namespace pelundo::platform {
namespace {

std::int64_t bytesOf(int width, int height) { return std::int64_t{width} * height * 4; }

}  // namespace

SpareTextures::~SpareTextures() {
  for (const Spare& spare : spares_) destroy_(spare.texture);
}

SpareTextures::Handle SpareTextures::take(int width, int height) {
  const auto found =
      std::ranges::find_if(spares_, [&](const Spare& each) { return each.width == width && each.height == height; });
  if (found == spares_.end()) return nullptr;
  const Handle texture = found->texture;
  bytes_ -= bytesOf(width, height);
  spares_.erase(found);
  return texture;
}

void SpareTextures::give(int width, int height, Handle texture) {
  const std::int64_t bytes = bytesOf(width, height);
  if (bytes > budget_) {
    destroy_(texture);
    return;
  }
  while (bytes_ + bytes > budget_) {
    destroy_(spares_.front().texture);
    bytes_ -= bytesOf(spares_.front().width, spares_.front().height);
    spares_.pop_front();
  }
  spares_.push_back({.width = width, .height = height, .texture = texture});
  bytes_ += bytes;
}

}  // namespace pelundo::platform
