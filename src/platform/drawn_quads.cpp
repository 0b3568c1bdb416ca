/*
 * Records which quads a frame drew and which texels they read, so that a caller can tell whether a
 * picture kept of them still holds. `collectQuads` copies the quads out of the batches, and
 * `samePrefix` compares two such lists. `collectTexelsRead` turns quads into texel boxes, which
 * `reaches` tests against a changed area of a texture.
 */
#include "platform/drawn_quads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pelundo::platform {
namespace {

// A size with padding in it would let bytes without meaning make equal corners differ.
static_assert(sizeof(Vertex) == 20, "corners are compared byte for byte");

/// A texel index, held well within an int whatever the coordinate.
int texelIndex(double place) {
  // Converting a double too large for an int is undefined, and the limit also leaves room for the
  // texel added on each side.
  constexpr double kFar = 1 << 24;
  return static_cast<int>(std::clamp(place, -kFar, kFar));
}

}  // namespace

void collectQuads(std::span<const Vertex> vertices, std::span<const Batch> batches,
                  std::span<const std::uint64_t> textures, std::size_t from, std::size_t to,
                  std::vector<DrawnQuad>& into) {
  into.clear();
  for (std::size_t index = 0; index < batches.size(); ++index) {
    const Batch& batch = batches[index];
    // Four vertices make a quad. A batch with first vertex 8 and 12 vertices holds quads 2 to 4;
    // with `from` at 3, quads 3 and 4 are taken. A batch outside the range gives `first` >= `last`
    // and adds nothing.
    const std::size_t first = std::max(batch.firstVertex / 4, from);
    const std::size_t last = std::min((batch.firstVertex + batch.vertexCount) / 4, to);
    for (std::size_t quad = first; quad < last; ++quad) {
      DrawnQuad& drawn = into.emplace_back();
      drawn.texture = textures[index];
      std::copy_n(&vertices[quad * 4], 4, drawn.corners);
    }
  }
}

bool sameQuad(const DrawnQuad& a, const DrawnQuad& b) {
  return a.texture == b.texture && std::memcmp(a.corners, b.corners, sizeof(a.corners)) == 0;
}

std::size_t samePrefix(std::span<const DrawnQuad> now, std::span<const DrawnQuad> before) {
  // Stops at the end of the shorter list, so the lists may differ in length.
  const auto [differs, _] = std::ranges::mismatch(now, before, sameQuad);
  return static_cast<std::size_t>(differs - now.begin());
}

// The shoelace sum, with corners in order around the quad. A rectangle of 10 by 4 sums to 80 or
// -80, depending on the direction, and gives 40.
double areaOf(const Vertex* corners) {
  double twice = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const Vertex& a = corners[corner];
    const Vertex& b = corners[(corner + 1) % 4];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

void collectTexelsRead(std::span<const Batch> batches, std::span<const DrawnQuad> quads, std::size_t from,
                       std::vector<TexelsRead>& into) {
  into.clear();
  const std::size_t to = from + quads.size();
  for (const Batch& batch : batches) {
    const std::size_t first = std::max(batch.firstVertex / 4, from);
    const std::size_t last = std::min((batch.firstVertex + batch.vertexCount) / 4, to);
    // `quads` starts at the frame's quad `from`, while batches count from the start of the frame,
    // hence the subtraction.
    for (std::size_t quad = first; quad < last; ++quad) into.push_back(texelsRead(quads[quad - from], *batch.texture));
  }
}

TexelsRead texelsRead(const DrawnQuad& quad, const Texture& texture) {
  const double texelsAcross = texture.width;
  const double texelsDown = texture.height;
  // The smallest and largest are sought because a mirrored quad has its coordinates the other way
  // round. In a texture 64 wide, u from 0.25 to 0.5 covers texels 16 to 32 and gives `left` 15 and
  // `right` 33.
  const auto [u0, u1] =
      std::ranges::minmax({quad.corners[0].u, quad.corners[1].u, quad.corners[2].u, quad.corners[3].u});
  const auto [v0, v1] =
      std::ranges::minmax({quad.corners[0].v, quad.corners[1].v, quad.corners[2].v, quad.corners[3].v});
  return {.texture = quad.texture,
          .left = texelIndex(std::floor(u0 * texelsAcross)) - 1,
          .top = texelIndex(std::floor(v0 * texelsDown)) - 1,
          .right = texelIndex(std::ceil(u1 * texelsAcross)) + 1,
          .bottom = texelIndex(std::ceil(v1 * texelsDown)) + 1};
}

bool reaches(std::span<const TexelsRead> read, std::uint64_t texture, const PixelRect& area) {
  return std::ranges::any_of(read, [&](const TexelsRead& each) {
    // Both boxes exclude their far edges: an area starting at x 33 does not reach a read whose
    // `right` is 33.
    return each.texture == texture && area.x < each.right && area.x + area.width > each.left && area.y < each.bottom &&
           area.y + area.height > each.top;
  });
}

}  // namespace pelundo::platform
