#pragma once

#include <functional>
#include <utility>

namespace pelundo::platform {

/// The last target picture let go of, held for the next picture of its size. Making a target of the screen's size
/// costs the frame's thread 3 to 4 ms, most of it the driver clearing memory that the system must first map, and a
/// window fading in over the base makes one each time it opens, a second after the last let go of its own. One held
/// is a screen's worth of memory at rest, and none at the peak of an opening, where it is taken.
class PictureAtHand {
 public:
  using Handle = void*;

  /// `destroy` frees a picture.
  explicit PictureAtHand(std::function<void(Handle)> destroy) : destroy_(std::move(destroy)) {}
  ~PictureAtHand() { free(); }
  PictureAtHand(const PictureAtHand&) = delete;
  PictureAtHand& operator=(const PictureAtHand&) = delete;

  /// Holds `picture` of `width` by `height` pixels in place of the one held, which goes.
  void give(Handle picture, int width, int height);
  /// The picture held, if it has this size, which is then no longer held; null otherwise.
  Handle take(int width, int height);

 private:
  void free();

  std::function<void(Handle)> destroy_;
  Handle picture_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace pelundo::platform
