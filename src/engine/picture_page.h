#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>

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

  /// Throws when the file is missing.
  void checkFile() const;
  /// Starts to decode in the background if need be, and tells whether that is done.
  bool prepare();
  /// Waits for the decoding. Throws when the file is broken.
  const platform::Image& pixels();
  /// Starts to decode if need be, and gives what another thread may wait on for the pixels, which it keeps alive.
  std::shared_future<platform::Image> decoding();
  /// Frees the pixels of a file that have not been asked for in a while. Called once a frame.
  void age();

  /// Frees the pixels of the pages unused longest, until those that could be decoded again take at most `budget`
  /// bytes. Only a page asked for in the last tenth of a second is kept whatever the budget: a screen takes in the
  /// pictures of a page over a few frames, and once they are in the atlas, it has its own copy.
  static void bound(std::span<const std::shared_ptr<PicturePage>> pages, std::int64_t budget);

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
