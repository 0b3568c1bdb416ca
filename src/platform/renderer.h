#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/kept_frame.h"
#include "platform/kept_layers.h"
#include "platform/picture_at_hand.h"
#include "platform/spare_textures.h"
#include "platform/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace pelundo::platform {

class PictureBlitter;

/// Draws batches into a window, and fetches the pixels of each texture when it is first needed.
class Renderer {
 public:
  /// The spare textures' budget: the battle pass's two scenes of 1,668 by 938, the fort windows' star field of 1,024 by
  /// 1,024 that are told ahead, and beside them a backdrop of 2,048 by 1,024 that windows show, or many smaller
  /// pictures. Held to 12 MiB, the scene's size was never kept ready beside the backdrop and the battle pass made its
  /// texture anew in three of five openings; held to 20, a fort window made its own backdrop at every opening.
  static constexpr std::int64_t kSpareBytes = 24 << 20;

  /// With `waitForScreen`, frames are shown between two refreshes of the screen, and so never tear.
  Renderer(SDL_Window* window, bool waitForScreen);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  PixelRect output() const;
  /// Shows the quads of each of `layers` as one sheet, at the layer's alpha.
  void show(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers = {});
  Image capture(std::span<const Vertex> vertices, std::span<const Batch> batches, int width, int height,
                std::span<const Layer> layers = {});
  /// Makes one texture of a size that large pictures took before and that no spare has, for the next of them; false
  /// when none is lacking. For a frame with time to spare.
  bool makeAhead();
  /// Tells that a window will take `count` textures of this size at once, for `makeAhead` to make them before any was
  /// needed.
  void expect(int width, int height, int count) { spares_->expect(width, height, count); }
  /// How the last frame was drawn: which of its quads came from the picture kept of the frames before.
  const KeptFrame& kept() const { return kept_; }
  /// How the last frame showed its layers: which of their pictures it drew again.
  const KeptLayers& keptLayers() const { return layers_; }
  /// Tells that the driver lost what its target textures held, the kept pictures among them.
  void lostTargets() {
    kept_.forget();
    layers_.forget();
  }

 private:
  SDL_Texture* make(int width, int height);
  /// The screen's rows run the other way from a picture's, so a quad whose top or bottom edge lies on the middle of a
  /// row fills that row on the one and not on the other, and a kept picture would show it otherwise than the screen
  /// drawing the frame whole. So a frame for the screen has each corner that lies on a row's middle moved up by a step
  /// of the rasteriser's, and both fill the row that a top edge lay on and not the one that a bottom edge lay on, as
  /// the screen did. The corners as they are, or a copy with those moved.
  std::span<const Vertex> offRowMiddles(std::span<const Vertex> vertices);
  void draw(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers, int width,
            int height);
  /// Makes `picture` a target of this size for quads copied over black, unless it is one; false when it cannot.
  bool makePicture(SDL_Texture*& picture, int width, int height);
  /// A target of this size, read from its nearest texels: the one at hand if it has that size; null when none can be
  /// made.
  SDL_Texture* makeTarget(int width, int height);
  /// Lets go of a target, to be at hand for the next of its size.
  void letGo(SDL_Texture*& picture);
  /// Holds the kept picture as the backdrop's, as the kept frame's plan sets it aside, with the picture of a layer
  /// that showed nothing in this frame at hand for the one kept anew once no layer is `settled`.
  void setAside(bool settled);
  /// Draws the quads that the kept picture is to stand for into it, over the backdrop's picture where the plan says,
  /// drawing that first if need be; false when there can be none.
  bool drawKept(std::span<const Vertex> vertices, std::span<const Batch> batches, const KeptFrame::Plan& plan,
                int width, int height);
  /// Draws the kept picture again within the area that the plan gives, over the backdrop's picture copied there or
  /// over black.
  bool drawPart(std::span<const Vertex> vertices, std::span<const Batch> batches, const KeptFrame::Plan& plan);
  /// Copies `area` of one target picture into the same place of another of its size and format, the one that is drawn
  /// into now, pixel for pixel.
  void copyPicture(SDL_Texture* from, SDL_Texture* to, const PixelRect& area);
  /// Draws the frame whole where it showed it, tells the kept frame whether the two are the same, and then shows again
  /// what it showed.
  void compareWithWhole(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers,
                        const KeptFrame::Plan& plan, int width, int height);
  /// Draws the pictures of the layers that the plans say must be drawn, or all of them. The quads of one whose picture
  /// could not be drawn are drawn faded one by one.
  void drawLayerPictures(std::span<const Vertex> vertices, std::span<const Batch> batches,
                         std::span<const Layer> layers, bool all, int width, int height);
  /// Every quad, those that the last plan keeps in the picture, or those that it draws over the copy; each in its
  /// order.
  enum class Quads { All, Pictured, Rest };
  /// Draws the frame's quads, or those of them that are not in the kept picture, each layer among them from its
  /// picture.
  void drawFrom(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const Layer> layers,
                Quads which);
  /// Draws a layer's quads one by one at its alpha, for want of its picture.
  void drawFaded(std::span<const Vertex> vertices, std::span<const Batch> batches, const Layer& layer);
  /// Lets go of the pictures of the layers that have shown nothing for a while.
  void letIdleLayersGo();
  /// Draws the quads from the `from`th up to the `to`th, or those of them that `which` names.
  void drawQuads(std::span<const Vertex> vertices, std::span<const Batch> batches, std::size_t from, std::size_t to,
                 Quads which = Quads::All);
  void upload(Texture& texture);
  void growIndices(std::size_t quads);
  /// The area that drawing is clipped to, and whether a clip is set, or else the whole target.
  struct Clip {
    bool set = false;
    PixelRect area;
  };
  Clip currentClip() const;

  std::shared_ptr<SDL_Renderer> renderer_;
  std::vector<int> quadIndices_;
  std::vector<Vertex> gathered_;
  /// Numbers each texture as it is first uploaded, for the kept frame to tell them apart.
  std::uint64_t uploads_ = 0;
  std::vector<std::uint64_t> batchTextures_;
  KeptFrame kept_;
  /// False when PELUNDO_KEEP_FRAMES is 0: every frame is then drawn whole.
  bool keepFrames_ = true;
  /// When it is `check`, each frame that copies the kept picture is drawn whole as well, and the two compared.
  bool checkKept_ = false;
  /// Whether a large quad of a mostly clear texture is drawn only where the texture holds anything; and whether the
  /// frame drew one so, which `check` then compares with the frame drawn whole as well.
  bool cutQuads_ = true;
  bool cutAny_ = false;
  /// Destroyed with the renderer, as its other textures are.
  SDL_Texture* keptPicture_ = nullptr;
  /// The frame's first quads alone, which a kept picture drawn again begins with.
  SDL_Texture* backdropPicture_ = nullptr;
  KeptLayers layers_;
  /// The picture of each of the kept layers' slots, or none; destroyed with the renderer, as its other textures are.
  std::vector<SDL_Texture*> layerPictures_;
  /// Whether each of the frame's layers has its picture drawn.
  std::vector<bool> layerDrawn_;
  std::vector<Vertex> faded_;
  std::vector<Vertex> offMiddles_;
  void (*finish_)() = nullptr;
  /// Copies between pictures inside the driver, where one is there; see `copyPicture`.
  std::unique_ptr<PictureBlitter> blitter_;
  /// After the renderer, so that it frees what it holds while the renderer lives.
  PictureAtHand atHand_;
  /// After the renderer, so that its textures go first.
  std::shared_ptr<SpareTextures> spares_;
};

}  // namespace pelundo::platform
