#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/texture.h"

namespace pelundo::platform {

/// One quad as it was drawn: its corners and its texture's number. A picture that stands for quads holds while each of
/// them is drawn again the same, corner for corner, and the texels that they read stay as they were.
struct DrawnQuad {
  std::uint64_t texture = 0;
  Vertex corners[4];
};

/// The texels that a quad read, with a texel more on each side for the filtering: `right` and `bottom` lie beyond.
struct TexelsRead {
  std::uint64_t texture = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
};

/// Puts the quads from the `from`th up to the `to`th in `into`, in place of what it held. `textures` numbers the
/// texture of each batch.
void collectQuads(std::span<const Vertex> vertices, std::span<const Batch> batches,
                  std::span<const std::uint64_t> textures, std::size_t from, std::size_t to,
                  std::vector<DrawnQuad>& into);

/// Whether two quads are drawn the same: the same texture, and corner for corner the same bytes.
bool sameQuad(const DrawnQuad& a, const DrawnQuad& b);

/// How many first quads of `now` are the same as those of `before`.
std::size_t samePrefix(std::span<const DrawnQuad> now, std::span<const DrawnQuad> before);

/// The pixels that the quad's corners enclose.
double areaOf(const Vertex* corners);

/// The texels of `texture` that the quad reads.
TexelsRead texelsRead(const DrawnQuad& quad, const Texture& texture);

/// Puts the texels that `quads`, the frame's quads from the `from`th on, read in `into`, in place of what it held.
void collectTexelsRead(std::span<const Batch> batches, std::span<const DrawnQuad> quads, std::size_t from,
                       std::vector<TexelsRead>& into);

/// Whether a change to the pixels of `area` in the texture numbered `texture` reaches any of `read`.
bool reaches(std::span<const TexelsRead> read, std::uint64_t texture, const PixelRect& area);

}  // namespace pelundo::platform
