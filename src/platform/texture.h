#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/image.h"

namespace pelundo::platform {

/// A surface to draw from. It is only a size and a list of promised pixels until a window first shows it, so frames
/// that nobody looks at decode, rasterise and upload nothing.
class Texture {
 public:
  Texture(int width, int height) : width(width), height(height) {}

  /// Promises the pixels of `area`; `paint` is asked for them at most once.
  void write(const PixelRect& area, std::function<Image()> paint) {
    promised_.push_back({.area = area, .paint = std::move(paint)});
  }
  /// Promises that `area` is `from` in an image that lives at least until the next frame is drawn, copied straight
  /// from there: a large picture is then never copied in memory on its way.
  void copy(const PixelRect& area, std::function<const Image&()> source, const PixelRect& from) {
    promised_.push_back({.area = area, .source = std::move(source), .from = from});
  }

  /// Forgets the pixels promised and not yet shown: the texture is about to be filled anew. What it showed before
  /// stays until new pixels cover it.
  void discardPromises() { promised_.clear(); }

  const int width;
  const int height;

 private:
  friend class Renderer;

  struct Patch {
    PixelRect area;
    std::function<Image()> paint;
    std::function<const Image&()> source;
    PixelRect from;
  };
  struct Uploaded;

  std::vector<Patch> promised_;
  std::shared_ptr<Uploaded> uploaded_;
};

/// A corner in screen pixels. The colour multiplies the texture; with an alpha of 0 it adds light.
struct Vertex {
  float x, y;
  Pixel color;
  float u, v;
};

/// Quads that share a texture, and so one draw call. Each is four vertices in order around its edge.
struct Batch {
  Texture* texture = nullptr;
  std::size_t firstVertex = 0;
  std::size_t vertexCount = 0;
  /// Every quad comes out fully opaque: drawn without blending, which would leave nothing of what lies beneath.
  bool opaque = false;
};

/// Quads that fade as one sheet, as a window does while it fades in: drawn at full alpha into a picture of their own,
/// which the frame then shows at `alpha`, so that nothing of one of them shows through another half-way.
struct Layer {
  std::size_t firstQuad = 0;
  std::size_t endQuad = 0;
  /// Multiplies each of the picture's premultiplied channels.
  std::uint8_t alpha = 255;
};

}  // namespace pelundo::platform
