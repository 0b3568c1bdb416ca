#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace pelundo::platform {

/// Textures let go of, kept for the next one of the same size. Making a texture costs several times what filling it
/// does, for the driver clears fresh memory that the system must first map: a 2,048 by 1,024 backdrop takes 6 to 9 ms
/// to make and about 1 ms to fill. A window that shows a large picture again, or one the same size as another's, then
/// pays only for the filling.
class SpareTextures {
 public:
  using Handle = void*;

  /// Keeps at most `budget` bytes of textures of four bytes a pixel, the oldest leaving first. `destroy` frees one.
  SpareTextures(std::int64_t budget, std::function<void(Handle)> destroy)
      : budget_(budget), destroy_(std::move(destroy)) {}
  ~SpareTextures();
  SpareTextures(const SpareTextures&) = delete;
  SpareTextures& operator=(const SpareTextures&) = delete;

  /// A kept texture of this size, which is then no longer kept; null when there is none.
  Handle take(int width, int height);
  /// Keeps `texture`, or frees it when it alone is larger than the budget.
  void give(int width, int height, Handle texture);

  std::int64_t bytes() const { return bytes_; }

 private:
  struct Spare {
    int width = 0;
    int height = 0;
    Handle texture = nullptr;
  };

  std::int64_t budget_;
  std::function<void(Handle)> destroy_;
  std::deque<Spare> spares_;
  std::int64_t bytes_ = 0;
};

}  // namespace pelundo::platform
