#pragma once

#include <cstdint>

namespace pelundo {

/// A small random source that gives the same numbers for the same seed on every machine. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// The game's source, for the main thread. It starts from the system's entropy; tests assign it a seeded one.
  static Random& shared();

  std::uint64_t next();
  /// From `from` up to but not including `to`; `from` when that range is empty.
  int range(int from, int to);
  float range(float from, float to);
  bool chance(float probability) { return range(0.0F, 1.0F) < probability; }

 private:
  std::uint64_t state_;
};

}  // namespace pelundo
