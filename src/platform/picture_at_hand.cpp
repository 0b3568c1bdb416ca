/*
 * Owns at most one picture: `give` destroys the one held before, while `take` hands it over to the
 * caller.
 */
#include "platform/picture_at_hand.h"

namespace pelundo::platform {

void PictureAtHand::give(Handle picture, int width, int height) {
  // Giving the held picture again must not reach `free`, which would destroy it.
  if (!picture || picture == picture_) return;
  free();
  picture_ = picture;
  width_ = width;
  height_ = height;
}

PictureAtHand::Handle PictureAtHand::take(int width, int height) {
  if (width != width_ || height != height_) return nullptr;
  return std::exchange(picture_, nullptr);
}

void PictureAtHand::free() {
  if (picture_) destroy_(std::exchange(picture_, nullptr));
}

}  // namespace pelundo::platform
