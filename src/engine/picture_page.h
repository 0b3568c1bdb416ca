#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "platform/image.h"
#include "support/geometry.h"

namespace pelundo {

/// The pixels that one or more pictures are cut from. A file is decoded only when somebody needs them, and freed again
/// when nobody has for a while: what is on screen lives in the atlas, which keeps a copy of its own.
class PicturePage {
 public:
  PicturePage(std::filesystem::path file, int width, int height);
  /// Pixels made in memory, which are kept for good.
  explicit PicturePage(platform::Image image);

  bool contains(const platform::PixelRect& area) const;

  enum class Opacity : std::uint8_t { Unknown, Opaque, SeeThrough };
  /// Whether every pixel is fully opaque, as the page's first decoding found; false until then.
  bool isOpaque() const { return opacity_->load(std::memory_order_relaxed) == Opacity::Opaque; }

  /// Throws when the file is missing.
  void checkFile() const;
  /// When a decoding may start: at once, for a frame that waits for its pictures, or in turn, once the pages being
  /// decoded or taken in hold less than `kInTurnBytes`.
  enum class Start { InTurn, Now };
  /// Starts to decode in the background if need be, and tells whether that is done. In turn, the picture waits for
  /// other pages first and comes a few frames later: a screen that asks for six pages in one frame, as the base does
  /// on arrival, held them all at once, 91 MiB.
  bool prepare(Start start = Start::InTurn);
  /// Whether the pixels are decoded or on their way.
  bool isStarted() const { return pixels_.valid(); }
  /// Waits for the decoding. Throws when the file is broken.
  const platform::Image& pixels();
  /// The pixels of these areas, each as `pixels().cropped` gives it, read beside the frames. A page that is not
  /// decoded stays so: its file is read a row at a time, and only the areas are kept. Each area then goes through
  /// `finish`, where given, with its place among them, on the same thread.
  using Finish = std::function<platform::Image(std::size_t, platform::Image)>;
  std::future<std::vector<platform::Image>> cut(std::vector<platform::PixelRect> areas, Finish finish = {});
  /// Starts to decode if need be, and gives what another thread may wait on for the pixels, which it keeps alive.
  std::shared_future<platform::Image> decoding();
  /// Frees the pixels of a file that have not been asked for in a while. Called once a frame.
  void age();

  /// Frees the pixels of the pages unused longest, until those that could be decoded again take at most `budget`
  /// bytes. Only a page asked for in the last tenth of a second is kept whatever the budget: a screen takes in the
  /// pictures of a page over a few frames, and once they are in the atlas, it has its own copy.
  /// While a page waits its turn, the pages taken in before it are held so only for `kFramesInTurn`.
  static void bound(std::span<const std::shared_ptr<PicturePage>> pages, std::int64_t budget);

  /// Two pages of a feature's pictures; one larger page decodes alone.
  static constexpr std::int64_t kInTurnBytes = std::int64_t{32} << 20;
  /// A tenth of a second, while nothing waits its turn: a screen that fades in asks for more of a page's pictures over
  /// a few frames.
  static constexpr int kFramesInUse = 6;
  static constexpr int kFramesInTurn = 2;

  /// The bytes of decoded pixels that could be freed and decoded again: those of a file, whose decoding is done.
  std::int64_t freeableBytes() const;
  /// Frames since the pixels were last asked for.
  int idleFrames() const { return idleFrames_; }
  /// Frees the pixels of a file now, if their decoding is done.
  void release();
  /// Tells that all that was asked of the page is in the atlas, with nothing on its way, as after a settled screen took
  /// back at once what it showed: from then on the page is held only within the budget, as one unused for a while.
  void settle();

 private:
  std::filesystem::path file_;
  int width_;
  int height_;
  int idleFrames_ = 0;
  std::shared_future<platform::Image> pixels_;
  /// Learnt beside the frames by the decoding, which may outlive the page.
  std::shared_ptr<std::atomic<Opacity>> opacity_ = std::make_shared<std::atomic<Opacity>>(Opacity::Unknown);

  /// The bytes of the pages being decoded or taken in, as the last frame left them and with those started since.
  static inline std::int64_t busyBytes_ = 0;
  /// Whether a page has waited its turn since the last frame.
  static inline bool waiting_ = false;

  std::int64_t bytes() const { return std::int64_t{width_} * height_ * 4; }
  bool isBusy(int framesInUse) const;
};

struct Picture;

/// The smallest part of the picture that holds all its pixels that are at least half opaque, within the unit square
/// and from the bottom left as a sprite's box is; the whole square for a picture with none. Known once per picture, on
/// the main thread.
Rect opaquePart(const Picture& picture);
/// How much of what lies beneath the middle of the picture it hides, from 0 to 1: for a plate, its fill. Known once
/// per picture, on the main thread; 1 for a picture whose pixels are not to be had.
float middleOpacity(const Picture& picture);

}  // namespace pelundo
