#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace pelundo::platform {

/// Copies part of one target picture into the same place of another of its size and format inside the graphics
/// driver, with no quad drawn: under a software rasteriser a screen copied so costs a small fraction of a millisecond,
/// where drawing it as a quad costs the rasteriser a screen of texels read and pixels written. Only for a renderer
/// that draws through OpenGL with framebuffers that it can copy between; it leaves the driver bound as the renderer
/// had it.
class PictureBlitter {
 public:
  /// A blitter for `renderer`, or none when its driver cannot copy so.
  static std::unique_ptr<PictureBlitter> make(SDL_Renderer* renderer);
  ~PictureBlitter();
  PictureBlitter(const PictureBlitter&) = delete;
  PictureBlitter& operator=(const PictureBlitter&) = delete;

  /// Copies the pixels from `x`, `y` of `width` by `height` in the picture `from` to the same place in `to`, after
  /// all that the renderer was asked to draw before; false when it could not, having copied nothing.
  bool copy(SDL_Texture* from, SDL_Texture* to, int x, int y, int width, int height);

  struct Calls;

 private:
  PictureBlitter(SDL_Renderer* renderer, std::unique_ptr<Calls> calls);

  SDL_Renderer* renderer_;
  std::unique_ptr<Calls> calls_;
  /// The framebuffers read from and drawn into, made at the first copy.
  unsigned framebuffers_[2] = {0, 0};
};

}  // namespace pelundo::platform
