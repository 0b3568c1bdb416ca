#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/spare_textures.h"
#include "platform/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace pelundo::platform {

/// Draws batches into a window, and fetches the pixels of each texture when it is first needed.
class Renderer {
 public:
  /// With `waitForScreen`, frames are shown between two refreshes of the screen, and so never tear.
  Renderer(SDL_Window* window, bool waitForScreen);

  PixelRect output() const;
  void show(std::span<const Vertex> vertices, std::span<const Batch> batches);
  Image capture(std::span<const Vertex> vertices, std::span<const Batch> batches, int width, int height);
  /// Makes one texture of a size that large pictures took before and that no spare has, for the next of them; false
  /// when none is lacking. For a frame with time to spare.
  bool makeAhead();

 private:
  SDL_Texture* make(int width, int height);
  void draw(std::span<const Vertex> vertices, std::span<const Batch> batches);
  void upload(Texture& texture);
  void growIndices(std::size_t quads);

  std::shared_ptr<SDL_Renderer> renderer_;
  std::vector<int> quadIndices_;
  void (*finish_)() = nullptr;
  /// After the renderer, so that its textures go first.
  std::shared_ptr<SpareTextures> spares_;
};

}  // namespace pelundo::platform
