#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/ink_map.h"
#include "platform/picture_blitter.h"
#include "platform/sdl.h"

namespace pelundo::platform {
namespace {

constexpr int kIndicesPerQuad = 6;
/// A texture this large that had to be made is worth making ahead the next time: making one costs milliseconds.
constexpr std::int64_t kWorthMakingAheadBytes = 1 << 20;
/// The rasteriser reckons corners in steps of this much of a pixel.
constexpr float kSubpixel = 1.0F / 256;
/// A corner this near the middle of a row may be reckoned on it: half a step, and more for the rounding of a corner
/// as it is projected on a screen some thousands of pixels high.
constexpr float kNearMiddle = 0.75F * kSubpixel;

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

/// A renderer destroys its textures with itself, so one that outlives it must not do so again. While it lives, a
/// texture let go of is kept for the next of its size.
struct Texture::Uploaded {
  std::weak_ptr<SDL_Renderer> owner;
  std::weak_ptr<SpareTextures> spares;
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  std::uint64_t number = 0;
  /// Where its pixels hold anything to draw, known only while a single picture fills it whole.
  std::optional<InkMap> ink;

  ~Uploaded() {
    if (owner.expired()) return;
    if (const auto kept = spares.lock()) {
      kept->give(width, height, texture);
    } else {
      SDL_DestroyTexture(texture);
    }
  }
};

Renderer::Renderer(SDL_Window* window, bool waitForScreen)
    : renderer_(sdl::own(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                         "No graphics driver can draw the window")),
      atHand_([](PictureAtHand::Handle picture) { SDL_DestroyTexture(static_cast<SDL_Texture*>(picture)); }),
      spares_(std::make_shared<SpareTextures>(
          kSpareBytes, [](SpareTextures::Handle texture) { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); })) {
  if (waitForScreen) SDL_RenderSetVSync(renderer_.get(), 1);
  // For comparing what the kept frame shows with every quad drawn, and how long each takes.
  const std::string_view keeping = SDL_getenv("PELUNDO_KEEP_FRAMES") ? SDL_getenv("PELUNDO_KEEP_FRAMES") : "";
  keepFrames_ = keeping != "0";
  checkKept_ = keeping == "check";
  // A screen makes presenting wait for it. With none, nothing waits, and when drawing falls behind, frames pile up in
  // the driver by the hundred; so each frame waits until it is drawn.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  blitter_ = PictureBlitter::make(renderer_.get());
}

Renderer::~Renderer() = default;

PixelRect Renderer::output() const {
  PixelRect area;
  SDL_GetRendererOutputSize(renderer_.get(), &area.width, &area.height);
  return area;
}

void Renderer::show(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers) {
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  const PixelRect screen = output();
  draw(offRowMiddles(vertices), batches, layers, screen.width, screen.height);
  SDL_RenderPresent(renderer_.get());
  if (finish_) finish_();
}

std::span<const Vertex> Renderer::offRowMiddles(std::span<const Vertex> vertices) {
  const auto onMiddle = [](const Vertex& vertex) {
    return std::abs(vertex.y - std::floor(vertex.y) - 0.5F) <= kNearMiddle;
  };
  const auto first = std::ranges::find_if(vertices, onMiddle);
  if (first == vertices.end()) return vertices;
  offMiddles_.assign(vertices.begin(), vertices.end());
  for (auto vertex = offMiddles_.begin() + (first - vertices.begin()); vertex != offMiddles_.end(); ++vertex) {
    if (onMiddle(*vertex)) vertex->y = std::floor(vertex->y) + 0.5F - kSubpixel;
  }
  return offMiddles_;
}

Image Renderer::capture(std::span<const Vertex> vertices, std::span<const Batch> batches, int width, int height,
                        std::span<const Layer> layers) {
  const std::string failure = "Cannot take a screenshot";
  const auto target = sdl::own(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height), failure);
  if (SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) sdl::fail(failure);
  draw(vertices, batches, layers, width, height);
  Image image(width, height);
  const int pitch = width * static_cast<int>(sizeof(Pixel));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch) != 0) {
    sdl::fail(failure);
  }
  return image;
}

void Renderer::draw(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers,
                    int width, int height) {
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
                offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
  batchTextures_.clear();
  for (const Batch& batch : batches) {
    upload(*batch.texture);
    batchTextures_.push_back(batch.texture->uploaded_->number);
  }
  cutAny_ = false;
  KeptFrame::Plan plan;
  // A layer is shown at its own alpha, which changes from frame to frame: what the kept picture holds ends before it.
  if (keepFrames_) {
    plan = kept_.plan(vertices, batches, batchTextures_, width, height,
                      layers.empty() ? SIZE_MAX : layers.front().firstQuad);
  }
  if (plan.takesBack) std::swap(keptPicture_, backdropPicture_);
  if (plan.setsAside) setAside(layers.empty());
  if (plan.step == KeptFrame::Step::Keep && !drawKept(vertices, batches, plan, width, height)) {
    kept_.forget();
    plan = {};
  }
  // A screen's worth of memory that no kept picture will begin with, at hand for the next picture of its size.
  if (backdropPicture_ && !kept_.holdsBackdrop()) letGo(backdropPicture_);
  layers_.plan(vertices, batches, batchTextures_, layers, width, height, keepFrames_);
  drawLayerPictures(vertices, batches, layers, false, width, height);
  // The kept picture, copied with no blending, sets every pixel: clearing them first would cost the rasteriser a
  // screen of writes.
  if (plan.step == KeptFrame::Step::DrawAll) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  } else {
    SDL_RenderCopy(renderer_.get(), keptPicture_, nullptr, nullptr);
  }
  drawFrom(vertices, batches, layers, plan.step == KeptFrame::Step::DrawAll ? Quads::All : Quads::Rest);
  if (checkKept_ && (plan.step != KeptFrame::Step::DrawAll || !layers.empty() || cutAny_)) {
    compareWithWhole(vertices, batches, layers, plan, width, height);
  }
  letIdleLayersGo();
}

void Renderer::compareWithWhole(std::span<const Vertex> vertices, std::span<const Batch> batches,
                                std::span<const Layer> layers, const KeptFrame::Plan& plan, int width, int height) {
  const std::string failure = "Cannot compare a kept frame";
  const int pitch = width * static_cast<int>(sizeof(Pixel));
  Image shown(width, height);
  Image whole(width, height);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), pitch) != 0) {
    sdl::fail(failure);
  }
  // Drawn whole where it was shown, for the screen fills the pixels of an edge that lies on the middle of a row
  // otherwise than a picture does. Every layer's picture is drawn afresh, as a frame that kept none would draw it, and
  // every quad whole, not only where its texture holds anything.
  cutQuads_ = false;
  drawLayerPictures(vertices, batches, layers, true, width, height);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
  drawFrom(vertices, batches, layers, Quads::All);
  cutQuads_ = true;
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, whole.pixels.data(), pitch) != 0) {
    sdl::fail(failure);
  }
  KeptFrame::Difference difference;
  for (std::size_t pixel = 0; pixel < shown.pixels.size(); ++pixel) {
    if (shown.pixels[pixel] == whole.pixels[pixel]) continue;
    if (difference.pixels++ > 0) continue;
    difference.x = static_cast<int>(pixel % static_cast<std::size_t>(width));
    difference.y = static_cast<int>(pixel / static_cast<std::size_t>(width));
    difference.shown = shown.pixels[pixel];
    difference.whole = whole.pixels[pixel];
  }
  kept_.checked(difference);
  // What the frame shows stays what it drew from the kept picture.
  SDL_RenderClear(renderer_.get());
  if (plan.step != KeptFrame::Step::DrawAll) SDL_RenderCopy(renderer_.get(), keptPicture_, nullptr, nullptr);
  drawFrom(vertices, batches, layers, plan.step == KeptFrame::Step::DrawAll ? Quads::All : Quads::Rest);
}

void Renderer::drawLayerPictures(std::span<const Vertex> vertices, std::span<const Batch> batches,
                                 std::span<const Layer> layers, bool all, int width, int height) {
  const std::span<const KeptLayers::Plan> plans = layers_.lastPlans();
  layerDrawn_.assign(layers.size(), true);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_.get());
  for (std::size_t index = 0; index < layers.size(); ++index) {
    const KeptLayers::Plan& plan = plans[index];
    if (!plan.draw && !all) continue;
    if (layerPictures_.size() < layers_.slots()) layerPictures_.resize(layers_.slots(), nullptr);
    SDL_Texture*& picture = layerPictures_[plan.slot];
    int pictureWidth = 0, pictureHeight = 0;
    if (picture) SDL_QueryTexture(picture, nullptr, nullptr, &pictureWidth, &pictureHeight);
    if (picture && (pictureWidth != width || pictureHeight != height)) {
      SDL_DestroyTexture(std::exchange(picture, nullptr));
    }
    if (!picture) {
      picture = makeTarget(width, height);
      // Its colours premultiplied as every quad's are.
      if (picture) SDL_SetTextureBlendMode(picture, premultipliedBlend());
    }
    if (!picture || SDL_SetRenderTarget(renderer_.get(), picture) != 0) {
      layers_.forget(plan.slot);
      layerDrawn_[index] = false;
      continue;
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer_.get());
    drawQuads(vertices, batches, layers[index].firstQuad, layers[index].endQuad);
  }
  if (SDL_GetRenderTarget(renderer_.get()) != target && SDL_SetRenderTarget(renderer_.get(), target) != 0) {
    sdl::fail("Cannot draw a frame");
  }
}

void Renderer::drawFrom(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers,
                        Quads which) {
  const std::span<const KeptLayers::Plan> plans = layers_.lastPlans();
  std::size_t next = 0;
  for (std::size_t index = 0; index < layers.size(); ++index) {
    const Layer& layer = layers[index];
    drawQuads(vertices, batches, next, layer.firstQuad, which);
    next = std::max(next, layer.endQuad);
    if (!layerDrawn_[index]) {
      drawFaded(vertices, batches, layer);
      continue;
    }
    const PixelRect& bounds = plans[index].bounds;
    if (bounds.width <= 0 || bounds.height <= 0) continue;
    SDL_Texture* const picture = layerPictures_[plans[index].slot];
    SDL_SetTextureColorMod(picture, layer.alpha, layer.alpha, layer.alpha);
    SDL_SetTextureAlphaMod(picture, layer.alpha);
    const SDL_Rect area{bounds.x, bounds.y, bounds.width, bounds.height};
    SDL_RenderCopy(renderer_.get(), picture, &area, &area);
  }
  drawQuads(vertices, batches, next, vertices.size() / 4, which);
}

void Renderer::drawFaded(std::span<const Vertex> vertices, std::span<const Batch> batches, const Layer& layer) {
  const std::size_t first = layer.firstQuad * 4;
  faded_.assign(vertices.begin(), vertices.end());
  const auto fade = [alpha = layer.alpha](std::uint8_t channel) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
  };
  for (std::size_t vertex = first; vertex < layer.endQuad * 4 && vertex < faded_.size(); ++vertex) {
    Pixel& color = faded_[vertex].color;
    color = {fade(color.r), fade(color.g), fade(color.b), fade(color.a)};
  }
  drawQuads(faded_, batches, layer.firstQuad, layer.endQuad);
}

void Renderer::letIdleLayersGo() {
  for (std::size_t slot = 0; slot < layerPictures_.size() && slot < layers_.slots(); ++slot) {
    if (layerPictures_[slot] && layers_.isIdle(slot)) {
      letGo(layerPictures_[slot]);
      layers_.forget(slot);
    }
  }
}

bool Renderer::makePicture(SDL_Texture*& picture, int width, int height) {
  int pictureWidth = 0, pictureHeight = 0;
  if (picture) SDL_QueryTexture(picture, nullptr, nullptr, &pictureWidth, &pictureHeight);
  if (picture && pictureWidth == width && pictureHeight == height) return true;
  if (picture) SDL_DestroyTexture(std::exchange(picture, nullptr));
  picture = makeTarget(width, height);
  if (!picture) return false;
  // Copied over all that lies beneath it, which is only the black of a cleared frame.
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  return true;
}

SDL_Texture* Renderer::makeTarget(int width, int height) {
  if (auto* held = static_cast<SDL_Texture*>(atHand_.take(width, height))) {
    // A layer's picture was copied at the layer's alpha: another use copies it at full strength.
    SDL_SetTextureColorMod(held, 255, 255, 255);
    SDL_SetTextureAlphaMod(held, SDL_ALPHA_OPAQUE);
    return held;
  }
  SDL_Texture* const made =
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  // Every target is copied pixel for pixel, from its nearest texels, and told so only as it is made. The driver binds
  // a texture to change how it is read, and the renderer, which takes the texture that it bound last to be bound
  // still, would read the next quads of that one from this picture: the first quads of a layer's picture taken up
  // again read that picture itself, cleared, and the layer's first frame showed nothing of them. Making a texture
  // has the renderer bind the next one anew.
  if (made) SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
  return made;
}

void Renderer::setAside(bool settled) {
  if (backdropPicture_) letGo(backdropPicture_);
  backdropPicture_ = std::exchange(keptPicture_, nullptr);
  // The window has settled, and its layer's picture is the one at hand for the picture kept anew; while it fades, that
  // picture is still shown.
  if (!settled) return;
  for (std::size_t slot = 0; slot < layerPictures_.size() && slot < layers_.slots(); ++slot) {
    if (!layerPictures_[slot]) continue;
    letGo(layerPictures_[slot]);
    layers_.forget(slot);
    return;
  }
}

void Renderer::letGo(SDL_Texture*& picture) {
  int width = 0, height = 0;
  SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
  atHand_.give(std::exchange(picture, nullptr), width, height);
}

bool Renderer::drawKept(std::span<const Vertex> vertices, std::span<const Batch> batches, const KeptFrame::Plan& plan,
                        int width, int height) {
  const bool overBackdrop = plan.backdrop > 0;
  if (!makePicture(keptPicture_, width, height) || (overBackdrop && !makePicture(backdropPicture_, width, height))) {
    return false;
  }
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_.get());
  const auto drawInto = [&](SDL_Texture* picture, std::size_t from, std::size_t to, SDL_Texture* beneath) {
    if (SDL_SetRenderTarget(renderer_.get(), picture) != 0) return false;
    if (beneath) {
      copyPicture(beneath, picture, {0, 0, width, height});
    } else {
      SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(renderer_.get());
    }
    drawQuads(vertices, batches, from, to, Quads::Pictured);
    return true;
  };
  const std::size_t quads = vertices.size() / 4;
  bool drawn = false;
  if (!overBackdrop) {
    drawn = plan.inPart ? drawPart(vertices, batches, plan) : drawInto(keptPicture_, 0, quads, nullptr);
  } else if (!plan.drawsBackdrop || drawInto(backdropPicture_, 0, plan.backdrop, nullptr)) {
    drawn = plan.inPart ? drawPart(vertices, batches, plan)
                        : drawInto(keptPicture_, plan.backdrop, quads, backdropPicture_);
  }
  if (SDL_SetRenderTarget(renderer_.get(), target) != 0) sdl::fail("Cannot draw a frame");
  return drawn;
}

bool Renderer::drawPart(std::span<const Vertex> vertices, std::span<const Batch> batches, const KeptFrame::Plan& plan) {
  const PixelRect& area = plan.redrawn;
  if (area.width <= 0 || area.height <= 0) return true;
  if (SDL_SetRenderTarget(renderer_.get(), keptPicture_) != 0) return false;
  const SDL_Rect clip{area.x, area.y, area.width, area.height};
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  if (plan.backdrop > 0) {
    copyPicture(backdropPicture_, keptPicture_, area);
  } else {
    // Clearing would clear the whole picture, whatever the clip.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer_.get(), &clip);
  }
  drawQuads(vertices, batches, plan.backdrop, vertices.size() / 4, Quads::Pictured);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  return true;
}

void Renderer::copyPicture(SDL_Texture* from, SDL_Texture* to, const PixelRect& area) {
  if (blitter_ && blitter_->copy(from, to, area.x, area.y, area.width, area.height)) return;
  // Both have no blending and the nearest texel, so that a quad copies them pixel for pixel too.
  const SDL_Rect within{area.x, area.y, area.width, area.height};
  SDL_RenderCopy(renderer_.get(), from, &within, &within);
}

void Renderer::drawQuads(std::span<const Vertex> vertices, std::span<const Batch> batches, std::size_t from,
                         std::size_t to, Quads which) {
  const std::span<const std::uint8_t> pictured = kept_.pictured();
  for (const Batch& batch : batches) {
    const std::size_t first = std::max(batch.firstVertex / 4, from);
    const std::size_t last = std::min((batch.firstVertex + batch.vertexCount) / 4, to);
    if (first >= last) continue;
    std::span<const Vertex> drawn = vertices.subspan(first * 4, (last - first) * 4);
    if (which != Quads::All) {
      // Those of the batch that are to be drawn, gathered so that they still take one call.
      gathered_.clear();
      for (std::size_t quad = first; quad < last; ++quad) {
        if ((pictured[quad] != 0) == (which == Quads::Pictured)) {
          gathered_.insert(gathered_.end(), vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4),
                           vertices.begin() + static_cast<std::ptrdiff_t>(quad * 4 + 4));
        }
      }
      drawn = gathered_;
    }
    if (drawn.empty()) continue;
    const std::size_t quads = drawn.size() / 4;
    growIndices(quads);
    SDL_Texture* texture = batch.texture->uploaded_->texture;
    // Blending an opaque quad leaves nothing of what lies beneath, and costs the rasteriser a read of every pixel.
    SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : premultipliedBlend());
    const auto drawRun = [&](std::size_t from, std::size_t to) {
      if (from >= to) return;
      SDL_RenderGeometry(renderer_.get(), texture, reinterpret_cast<const SDL_Vertex*>(drawn.data() + from * 4),
                         static_cast<int>((to - from) * 4), quadIndices_.data(),
                         static_cast<int>(to - from) * kIndicesPerQuad);
    };
    const std::optional<InkMap>& ink = batch.texture->uploaded_->ink;
    if (batch.opaque || !ink || !cutQuads_) {
      drawRun(0, quads);
      continue;
    }
    // A large quad of a texture that is mostly clear is drawn only where it holds anything, each area clipped: the
    // same triangles, and so the same pixels there.
    const Clip clip = currentClip();
    std::size_t next = 0;
    for (std::size_t quad = 0; quad < quads; ++quad) {
      const auto areas = ink->areas(&drawn[quad * 4], clip.area);
      if (!areas) continue;
      drawRun(next, quad);
      next = quad + 1;
      cutAny_ = true;
      for (const PixelRect& area : *areas) {
        const SDL_Rect within{area.x, area.y, area.width, area.height};
        SDL_RenderSetClipRect(renderer_.get(), &within);
        drawRun(quad, quad + 1);
      }
      const SDL_Rect was{clip.area.x, clip.area.y, clip.area.width, clip.area.height};
      SDL_RenderSetClipRect(renderer_.get(), clip.set ? &was : nullptr);
    }
    drawRun(next, quads);
  }
}

Renderer::Clip Renderer::currentClip() const {
  SDL_Renderer* const renderer = renderer_.get();
  Clip clip;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect area;
    SDL_RenderGetClipRect(renderer, &area);
    clip = {true, {area.x, area.y, area.w, area.h}};
  } else if (SDL_Texture* const picture = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(picture, nullptr, nullptr, &clip.area.width, &clip.area.height);
  } else {
    SDL_GetRendererOutputSize(renderer, &clip.area.width, &clip.area.height);
  }
  return clip;
}

bool Renderer::makeAhead() {
  const auto size = spares_->lacking();
  if (!size) return false;
  spares_->give(size->width, size->height, make(size->width, size->height));
  return true;
}

SDL_Texture* Renderer::make(int width, int height) {
  auto made =
      sdl::own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
               "Cannot make a texture");
  SDL_SetTextureBlendMode(made.get(), premultipliedBlend());
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
  return made.release();
}

void Renderer::upload(Texture& texture) {
  if (!texture.uploaded_) {
    auto* kept = static_cast<SDL_Texture*>(spares_->take(texture.width, texture.height));
    if (!kept) {
      if (std::int64_t{texture.width} * texture.height * 4 >= kWorthMakingAheadBytes) {
        spares_->missed(texture.width, texture.height);
      }
      kept = make(texture.width, texture.height);
    }
    texture.uploaded_ = std::make_shared<Texture::Uploaded>();
    texture.uploaded_->owner = renderer_;
    texture.uploaded_->spares = spares_;
    texture.uploaded_->texture = kept;
    texture.uploaded_->width = texture.width;
    texture.uploaded_->height = texture.height;
    texture.uploaded_->number = ++uploads_;
  }
  if (texture.uploaded_->owner.lock() != renderer_) throw std::logic_error("A texture serves one display only");

  for (const Texture::Patch& patch : std::exchange(texture.promised_, {})) {
    kept_.changed(texture.uploaded_->number, patch.area);
    layers_.changed(texture.uploaded_->number, patch.area);
    const SDL_Rect area{patch.area.x, patch.area.y, patch.area.width, patch.area.height};
    const bool fillsWhole = patch.area == PixelRect{0, 0, texture.width, texture.height};
    texture.uploaded_->ink.reset();
    if (patch.source) {
      const Image& image = patch.source();
      const PixelRect& from = patch.from;
      if (from.width != area.w || from.height != area.h || from.x < 0 || from.y < 0 ||
          from.x + from.width > image.width || from.y + from.height > image.height) {
        throw std::logic_error("A texture was promised pixels from outside an image");
      }
      if (fillsWhole) texture.uploaded_->ink.emplace(image, from);
      SDL_UpdateTexture(texture.uploaded_->texture, &area, &image.at(from.x, from.y),
                        image.width * static_cast<int>(sizeof(Pixel)));
      continue;
    }
    const Image image = patch.paint();
    if (image.width != area.w || image.height != area.h) {
      throw std::logic_error("A texture was given other pixels than it was promised");
    }
    if (fillsWhole) texture.uploaded_->ink.emplace(image);
    SDL_UpdateTexture(texture.uploaded_->texture, &area, image.pixels.data(),
                      image.width * static_cast<int>(sizeof(Pixel)));
  }
}

void Renderer::growIndices(std::size_t quads) {
  for (auto quad = quadIndices_.size() / kIndicesPerQuad; quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(static_cast<int>(quad) * 4 + corner);
  }
}

}  // namespace pelundo::platform
