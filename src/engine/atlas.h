#pragma once

#include <array>
#include <deque>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/atlas_held.h"
#include "engine/picture.h"
#include "engine/skyline.h"
#include "platform/text.h"
#include "platform/texture.h"

namespace pelundo {

/// Gathers whatever is being drawn, pictures and glyphs alike, into one texture, so that their order never costs a
/// draw call. Things enter when first drawn; once it has outgrown its room, or is crowded while the screen is settled,
/// all leave and those in use enter again.
class Atlas {
 public:
  /// A rectangle of a texture. v runs downwards.
  struct Cell {
    platform::Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    /// For a picture with a texture of its own, the slot that keeps it.
    int lone = -1;
  };
  /// A glyph's cell, and where its pixels lie relative to the pen.
  struct Glyph {
    Cell cell;
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  /// The glyphs of one size.
  struct Typeface {
    float pixelSize = 0;
    /// For each glyph and phase, one more than its place among the atlas's glyphs.
    std::vector<std::uint32_t> places;
  };

  /// Each glyph comes in this many shifts within a pixel, which keeps the spacing of small text even.
  static constexpr int kPhases = 3;

  /// A copy shrunk by halves until `texelsPerPixel` is at most 2, which is as much as the filter can smooth. While its
  /// file is still being decoded, and the atlas does not wait for pictures, a cell with no texture.
  const Cell& picture(const Picture& picture, float texelsPerPixel, bool grey);
  const Cell& white();

  /// The typeface nearest to `pixelSize`. Above a limit the caller stretches it.
  Typeface& typeface(float pixelSize);
  const Glyph& glyph(Typeface& face, platform::GlyphId id, int phase) {
    const std::size_t slot = id * kPhases + phase;
    const bool known = slot < face.places.size() && face.places[slot] != 0;
    return known ? glyphs_[face.places[slot] - 1] : addGlyph(face, id, phase);
  }

  /// The glyph's outline: its shape spread by `radius` pixels every way, to lie under the glyph itself. One quad
  /// where shifted copies would take eight.
  const Glyph& outline(Typeface& face, platform::GlyphId id, int phase, float radius);

  /// Whether a picture drawn at this size in texels gets a texture of its own rather than a cell of a shared page.
  static bool takesOwnTexture(int width, int height);

  using Held = AtlasHeld;
  Held held() const;

  /// Between frames: starts afresh if too much has gathered, or if much has gathered and the screen is settled.
  /// Cells given out before must not be used again, but for those of large pictures when only the shared pages had
  /// outgrown their room.
  void tidy();

  /// A frame that waits decodes what it lacks when it is shown, and stalls until then. One that does not starts to
  /// decode in the background and leaves those pictures out; they come a few frames later. The frame after starting
  /// afresh on a settled screen always waits: its pictures were on screen already, and would blink out.
  bool waitsForPictures = true;
  /// A pass that only starts to decode and shrink what it lacks, side by side, and adds none of it: the pass after it,
  /// which waits, then adds every picture in the order drawn, whichever of them the decoding threads finished first.
  bool onlyStartsPictures = false;

 private:
  static constexpr int kHalvings = 4;

  /// A texture of one picture's own, which goes when it has not been drawn for a while.
  struct Lone {
    platform::Texture texture;
    int pictureId = 0;
    int variant = 0;
    int idleFrames = 0;
    bool drawn = true;
  };
  /// How much room is taken.
  struct Load {
    int sharedPages = 0;
    std::int64_t lonePixels = 0;
  };

  const Glyph& addGlyph(Typeface& face, platform::GlyphId id, int phase);
  /// A cell of the shared page.
  Cell add(int width, int height, std::function<platform::Image()> paint);
  /// A texture of its own, whose pixels `fill` promises.
  Cell addLone(int width, int height, const std::function<void(platform::Texture&)>& fill, int pictureId, int variant);
  void dropIdleLones();
  platform::PixelRect reserve(int width, int height);
  platform::Texture& openNewPage();

  std::deque<platform::Texture> textures_;
  /// The pages of the last start afresh, to be filled again rather than made anew: a page is 64 MiB to clear.
  std::deque<platform::Texture> sparePages_;
  std::deque<std::optional<Lone>> lones_;
  platform::Texture* openPage_ = nullptr;
  /// Where the open page's cells lie.
  std::optional<Skyline> packing_;
  Load load_;
  /// What the first frame after starting afresh needed; starting afresh again would not take less.
  std::optional<Load> needed_ = Load{.sharedPages = 1};
  /// The rows of the shared page that the screen took once it had settled after the last start afresh.
  std::optional<int> settledRows_;
  /// What entered, or is still on its way in, since the last tidy.
  int newSinceTidy_ = 0;
  int settledFrames_ = 0;
  /// The last tidy started afresh on a settled screen: this frame takes back whole what the screen showed.
  bool refills_ = false;
  /// The pages that the frame taking back the screen decoded, for its shrunk and large pictures and those of pages
  /// decoded already. All were held for a tenth of a second after it, as if a window were taking them in.
  std::vector<std::shared_ptr<PicturePage>> refilled_;
  /// What that frame takes back of pages that are not decoded, cut from their files, shrunk and greyed pictures and
  /// large ones too. Decoded whole for it, each page of the base's pictures was held at once, some 80 MiB, for the
  /// moment of that frame, and those of its shrunk pictures still 54 MiB when the rest was cut.
  struct Cuts;
  std::shared_ptr<Cuts> cuts_;
  /// What a settled screen shows, being cut beside the frames before the atlas starts afresh: the first frame after it
  /// was begun tells what to cut, and the frames go on from the pages there are until all of it is cut.
  std::shared_ptr<Cuts> readying_;
  /// Whether the large pictures keep their textures, so that what is cut ahead leaves them out.
  bool readyingKeepsLones_ = true;
  /// Whether a frame since the cutting began showed a picture that it leaves out: it is then asked for again, with it.
  bool readyingMissed_ = false;
  /// What the frame that takes back the screen finds cut already.
  std::shared_ptr<Cuts> readied_;
  /// The pictures that that frame cut, decoded or shrunk itself, for want of them among those cut ahead.
  int tookOnTheSpot_ = 0;
  /// Whether what the screen shows is cut, and so the atlas may start afresh. Begins or goes on cutting it if not.
  bool isReadied(bool keepsLones);

  static constexpr int kVariants = 2 * (kHalvings + 1);
  std::vector<std::array<Cell, kVariants>> pictures_;
  /// A picture being shrunk or greyed beside the frames.
  struct Altering {
    std::shared_ptr<std::future<platform::Image>> made;
    bool asked = true;
  };
  /// By picture and variant; those that no frame has asked for since the last tidy are let go.
  std::unordered_map<std::int64_t, Altering> altered_;
  std::unordered_map<int, Typeface> typefaces_;
  std::vector<Glyph> glyphs_;
  /// Places among the glyphs, by glyph, phase, size and radius.
  std::unordered_map<std::uint64_t, std::uint32_t> outlines_;
  Cell white_;
};

}  // namespace pelundo
