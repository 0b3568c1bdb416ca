#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace pelundo::platform {

/// Textures let go of, kept for the next one of the same size, and textures made ahead for the sizes that had to be
/// made most often. Making a texture costs several times what filling it does, for the driver clears fresh memory
/// that the system must first map: a 2,048 by 1,024 backdrop takes 6 to 9 ms to make and about 1 ms to fill. A window
/// that shows a large picture, of a size that windows showed before, then pays only for the filling.
class SpareTextures {
 public:
  using Handle = void*;

  struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
  };

  /// Keeps at most `budget` bytes of textures of four bytes a pixel. `destroy` frees one.
  SpareTextures(std::int64_t budget, std::function<void(Handle)> destroy)
      : budget_(budget), destroy_(std::move(destroy)) {}
  ~SpareTextures();
  SpareTextures(const SpareTextures&) = delete;
  SpareTextures& operator=(const SpareTextures&) = delete;

  /// A kept texture of this size, which is then no longer kept; null when there is none.
  Handle take(int width, int height);
  /// Keeps `texture`, or frees it when it alone is larger than the budget. Beyond the budget the oldest leave first,
  /// but for one of each size to keep ready, which leaves last.
  void give(int width, int height, Handle texture);

  /// Tells that a texture of this size had to be made, for none was kept.
  void missed(int width, int height);
  /// Tells that a window will take `count` textures of this size at once, before any was missed: they are kept ready
  /// ahead of the sizes missed, as many of them as the budget holds. A later call for the size sets its count anew.
  void expect(int width, int height, int count);
  /// The sizes to keep a texture of ready, a size once for each texture of it: those expected, in the order told, and
  /// then those missed most often, the latest first among equals, as many as the budget holds.
  std::vector<Size> ready() const;
  /// The first size to keep ready of which fewer textures are kept than it is to have, if any: the one to make ahead.
  std::optional<Size> lacking() const;

  std::int64_t bytes() const { return bytes_; }

 private:
  struct Spare {
    Size size;
    Handle texture = nullptr;
  };
  struct Miss {
    Size size;
    int count = 0;
    std::int64_t latest = 0;
  };
  struct Expected {
    Size size;
    int count = 0;
  };

  void freeOne();

  std::int64_t budget_;
  std::function<void(Handle)> destroy_;
  std::deque<Spare> spares_;
  std::int64_t bytes_ = 0;
  std::vector<Miss> misses_;
  std::vector<Expected> expected_;
  std::int64_t missCount_ = 0;
};

}  // namespace pelundo::platform
