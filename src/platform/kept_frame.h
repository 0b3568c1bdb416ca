#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/drawn_quads.h"
#include "platform/texture.h"

namespace pelundo::platform {

/// Which of a frame's quads are the same as the frame before drew, so that they need not be drawn again: a software
/// rasteriser pays for every pixel of every quad, and the base's backdrop, its glow, its planet, its pads and its
/// buildings ask for over three screens' worth of pixels that stay as they are while only a few things move over them.
/// Those quads are drawn once into a picture of the screen's size, and then each frame copies it, one screen of pixels
/// without blending, before it draws the rest in their order. What the frame shows stays the same to the pixel.
///
/// A quad that stays the same may stand in the picture even though a changed one comes before it, as long as no
/// quad drawn after the copy and before it in the frame touches any of its pixels: two quads that share no pixel may
/// be drawn in either order. So the still areas of the map that come after a moving marker are kept, and only those
/// that a moving quad, or one that waits for it, overlaps wait to be drawn over the copy.
///
/// When the picture must be drawn again, as when a unit that stood still moves off, what it held is nearly all the
/// frame's first quads, a backdrop of several screens that stays as it was, and a few small quads over it. So once a
/// picture is drawn again beginning with the same first quads, those are drawn into a picture of their own, the
/// backdrop's, and from then on a kept picture drawn again begins as a copy of it: one screen in place of several.
///
/// Even that copy is a screen of pixels, where what changed over the backdrop is a few small quads: in a battle, pieces
/// of the captains' cards along the foot of the screen, which a unit's glow drifting near them sets aside. So a
/// picture drawn again over the backdrop's that already holds the same quads over it as before, in the same order, but
/// for some that came or went, is drawn again only within the box of those: the backdrop's picture is copied there,
/// and the quads that it is to stand for are drawn over it within the box. Beyond it, the picture already shows what
/// they would draw. A picture drawn again from black, as while a window fades in over the base and a line of the chat
/// changes beneath it, is drawn again the same way over black within the box: a few lines of text in place of the
/// base's three and a half screens.
///
/// A quad that changes beneath much else, as a pulsing card of a panel drawn just after the base's backdrop, would
/// leave all drawn over it out of the picture drawn again, to be drawn over the copy in every frame: where a few such
/// quads went and others came in their place, the picture takes those in at once and is drawn again within their box.
///
/// A window that settles over the base breaks the picture kept beneath it while it faded in, and one that covers the
/// screen leaves every quad of the base out; closing it, the base's picture had to be drawn anew, its three and a half
/// screens. So the picture kept beneath a window that fades in is set aside, in the place of the backdrop's, as the
/// window settles, and the picture kept anew is drawn into another: over a copy of it, where the base comes first, as
/// beneath a dialog. Once the frame draws all that it stood for again, as when the window has closed, it is taken back
/// as the kept picture, and the window's goes. A window that hides the base while it still fades in, as a map of
/// routes over all of it but its backdrop does, breaks that picture before it settles: it is set aside then, and kept
/// through the fade, so that a window closed as it fades or after it settled gives the base back the same way.
///
/// It decides only; the renderer draws. Textures are told apart by a number of their own, for the place of a
/// `Texture` may hold another in a later frame.
class KeptFrame {
 public:
  enum class Step {
    /// Draws every quad.
    DrawAll,
    /// Draws the `quads` that `pictured` marks into the kept picture, copies that, and draws the rest.
    Keep,
    /// Copies the kept picture, which stands for the `quads` that `pictured` marks, and draws the rest.
    Reuse,
  };
  struct Plan {
    Step step = Step::DrawAll;
    std::size_t quads = 0;
    /// When it keeps: how many of the frame's first quads the kept picture begins with as a copy of the backdrop's
    /// picture, which holds those alone drawn over black; none when it is drawn from black.
    std::size_t backdrop = 0;
    /// Whether the backdrop's picture is to be drawn first, from those quads.
    bool drawsBackdrop = false;
    /// When it keeps: whether the kept picture is drawn again only within `redrawn`, over the backdrop's picture
    /// copied there or over black, for beyond it the picture already shows what its quads draw. An empty area draws
    /// nothing.
    bool inPart = false;
    PixelRect redrawn;
    /// Whether the kept picture is set aside as the backdrop's, before the frame is drawn, and the one kept anew is
    /// drawn into another.
    bool setsAside = false;
    /// Whether the picture set aside is the kept picture again, before the frame is drawn, and the one kept goes.
    bool takesBack = false;
  };

  /// Quads are kept only when they cover this many screens' worth of pixels. The copy costs a screen of pixels, but
  /// read one for one with no filtering and written with no blending it costs the rasteriser less than a screen of
  /// quads drawn from their textures: the base's backdrop alone, kept while the player drags all else over it, saves
  /// about a tenth of each frame.
  static constexpr double kWorthKeeping = 1.0;
  /// The backdrop's picture holds a screen's worth of memory more, and is drawn only for first quads that cover this
  /// many screens.
  static constexpr double kWorthBackdrop = 1.5;
  /// A kept picture is drawn again to stand for more of the frame once that more covers this many screens.
  static constexpr double kWorthKeepingMore = 0.5;
  /// A picture drawn again from black is drawn again in part only within a box of at most this many screens: the
  /// rasteriser clears a whole picture for less than it fills a box, and the box's quads then cost nearly as much.
  static constexpr double kMostInPartOverBlack = 0.5;

  /// The pixels of `area` in the texture numbered `texture` have changed, so that a kept picture drawn from any of
  /// them no longer stands for its quads.
  void changed(std::uint64_t texture, const PixelRect& area);

  /// Decides how to draw a frame of `width` by `height` pixels. `textures` numbers the texture of each batch, and
  /// every change to their pixels has been told first. Quads from the `keepsUpTo`th on are never kept: they fade as
  /// one sheet of their own, and while they do, no picture begins with the backdrop's.
  Plan plan(std::span<const Vertex> vertices, std::span<const Batch> batches, std::span<const std::uint64_t> textures,
            int width, int height, std::size_t keepsUpTo = SIZE_MAX);

  /// Forgets the kept picture and the backdrop's, as when they could not be drawn.
  void forget() {
    forgetKept();
    forgetBackdrop();
    forgetDrawn();
  }

  /// Whether a kept picture may begin as a copy of the backdrop's, or the backdrop's is a picture set aside: while
  /// neither, that picture may go.
  bool holdsBackdrop() const { return backdropDrawn_; }

  /// Where a frame drawn from the kept picture showed otherwise than the same frame drawn whole: how many pixels, and
  /// the first of them, row by row from the top left, as each showed it.
  struct Difference {
    int pixels = 0;
    int x = 0, y = 0;
    Pixel shown, whole;
  };
  /// Counts a frame drawn from the kept picture that was drawn whole as well, with what differed between the two.
  void checked(const Difference& difference) {
    ++checkedFrames_;
    if (difference.pixels == 0) return;
    ++differingFrames_;
    lastDifference_ = difference;
  }
  int checkedFrames() const { return checkedFrames_; }
  int differingFrames() const { return differingFrames_; }
  /// What the last frame that differed showed otherwise.
  const Difference& lastDifference() const { return lastDifference_; }

  /// The last frame's plan, and the screens' worth of pixels that its kept quads cover.
  Plan lastPlan() const { return last_; }
  double lastKeptScreens() const { return last_.step == Step::DrawAll ? 0 : kept_.screens; }
  /// For each quad of the last frame, whether the kept picture stands for it; none is when it draws all.
  std::span<const std::uint8_t> pictured() const { return pictured_; }

 private:
  /// Quads drawn into a picture of the screen's size, in their order, the texels that they read, the screens' worth of
  /// pixels that they cover and the size of the screen.
  struct Picture {
    std::vector<DrawnQuad> quads;
    std::vector<TexelsRead> read;
    double screens = 0;
    int width = 0, height = 0;
    void clear() {
      quads.clear();
      read.clear();
    }
  };

  /// The pixels that a quad may touch, a pixel more on each side, within the screen: `right` and `bottom` lie beyond.
  struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
  };

  /// Marks in `chosen` the quads of this frame, in their order, for which `joins` holds and that overlap no quad
  /// before them that was not chosen, telling `take` of each; gives the screens' worth of pixels that they cover.
  template <typename Joins, typename Take>
  double choose(Joins joins, Take take, std::vector<std::uint8_t>& chosen, int width, int height);
  static Box boxOf(const DrawnQuad& drawn, int width, int height);
  /// Whether `box` overlaps that of a quad passed by so far, which is drawn after the copy.
  bool overlapsPassed(const Box& box) const;
  void pass(const Box& box);
  Plan keep(std::span<const Batch> batches, double screens, int width, int height);
  /// Makes the picture stand for the first `count` quads of this frame, which cover `screens`.
  void holdFirst(Picture& picture, std::span<const Batch> batches, std::size_t count, double screens, int width,
                 int height);
  /// Where the picture kept anew begins: with the backdrop's picture as it is, drawn anew, or with black.
  void planBackdrop(std::span<const Batch> batches, Plan& plan, int width, int height);
  /// Whether the picture kept anew over the backdrop's may be drawn again in part, and where.
  void planPart(Plan& plan, int width, int height);
  /// Whether the picture that stopped holding is drawn again at once for the quads that it still stands for and those
  /// that came in their stead or among them, changed or new, as `plan`: where a few small quads beneath much else
  /// changed, all over them would wait for them, and `screens` less be kept, while the picture drawn again only within
  /// their box costs little.
  bool takeIn(std::span<const Batch> batches, std::size_t keepsUpTo, double screens, int width, int height, Plan& plan);
  /// Notes in `gone_` the boxes of the kept picture's quads that this frame does not draw, as it stops holding.
  void noteGone(int width, int height);
  /// The screens' worth of pixels of the kept picture's quads that this frame does not draw at all.
  double hiddenScreens();
  /// Sets the kept picture aside as the backdrop's, for the frames after a window that settles over it.
  void setAside();
  /// Whether the picture set aside stands for quads that this frame draws again, marking them in `pictured_`.
  bool asideHolds(std::size_t keepsUpTo, int width, int height);
  /// Makes the picture set aside the kept picture again.
  void takeBack();
  void forgetKept() { kept_.clear(); }
  void forgetBackdrop() {
    backdrop_.clear();
    backdropDrawn_ = false;
    aside_ = false;
    asideInFade_ = false;
    leading_.clear();
  }
  void forgetDrawn() { drawn_.clear(); }

  /// Forgets the kept picture as it stops holding, remembering which quads it stood for until the frame is planned.
  void letGo();

  static std::uint64_t hashOf(const DrawnQuad& drawn);
  static constexpr std::uint64_t kEmptySlot = 0;
  static constexpr std::uint64_t kTakenSlot = 1;
  /// The slot of the frame before's table that holds `hash` and is not taken, or else the empty one that ends its run.
  std::uint64_t* beforeSlot(std::uint64_t hash);

  std::vector<DrawnQuad> now_;
  std::vector<Box> boxes_;
  int beforeWidth_ = 0, beforeHeight_ = 0;
  /// The hash of each quad of this frame; and those of the frame before, in a table with open slots, where each found
  /// again in this frame is taken: for finding the quads that both frames drew, in whatever place.
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint64_t> sortedHashes_;
  std::vector<std::uint64_t> before_;

  /// The boxes of the quads passed by in `choose`, and for each cell of the screen, those that reach into it.
  std::vector<Box> passed_;
  std::vector<std::vector<std::uint32_t>> cells_;
  int cellsAcross_ = 0;
  std::vector<std::uint8_t> stable_;
  /// For each quad of this frame, whether the frame before drew it too; and those that a picture taken in stands for.
  std::vector<std::uint8_t> seenBefore_, takenIn_;
  /// The boxes of the quads of the picture that stopped holding in this frame that it does not draw, unless more than
  /// `kMostGone` went.
  std::vector<Box> gone_;
  static constexpr std::size_t kMostGone = 64;
  std::vector<std::uint8_t> pictured_;

  /// The quads that the kept picture stands for; none when there is no picture.
  Picture kept_;
  /// The hashes of the quads that the picture stood for when it stopped holding, in this frame.
  std::vector<std::uint64_t> letGo_;
  /// The quads of the backdrop's picture once `backdropDrawn_`: its first quads, or the kept picture set aside.
  Picture backdrop_;
  bool backdropDrawn_ = false;
  /// Whether the backdrop's picture is a kept picture set aside, which is never drawn again: it stands for
  /// `backdrop_`, whether or not the frame begins with them.
  bool aside_ = false;
  /// Whether the last frame had a layer fading in, and whether this one sets aside the picture kept beneath it: as the
  /// first frame after the fade, or as one in which the window hides what the picture stood for.
  bool faded_ = false;
  bool settling_ = false;
  /// Whether the picture set aside was set aside while the window that fades in now hid it, which the fade keeps.
  bool asideInFade_ = false;
  /// The first quads of the last picture kept, before any that it drew over the copy.
  Picture leading_;
  /// The quads whose pixels the kept picture shows, whether or not it still stands for them; none once those pixels
  /// are not known, as when one of the texels that they read changes.
  Picture drawn_;
  /// For telling apart the quads that a picture drawn again in part held and is to hold.
  std::vector<std::uint64_t> heldHashes_, holdsHashes_;
  std::vector<std::size_t> heldBoth_, holdsBoth_;
  Plan last_;
  int checkedFrames_ = 0;
  int differingFrames_ = 0;
  Difference lastDifference_;
};

}  // namespace pelundo::platform
