/*
 * Produces repeatable numbers from one 64-bit state, which each draw advances, so results depend
 * on the order of calls.
 */
#include "support/random.h"

#include <random>

namespace pelundo {

Random& Random::shared() {
  static Random instance = [] {
    std::random_device entropy;
    // Each draw of entropy gives 32 bits; widening the first before the shift makes room for both.
    return Random(std::uint64_t{entropy()} << 32 | entropy());
  }();
  return instance;
}

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t value = state_ += 0x9E3779B97F4A7C15;
  value = (value ^ value >> 30) * 0xBF58476D1CE4E5B9;
  value = (value ^ value >> 27) * 0x94D049BB133111EB;
  return value ^ value >> 31;
}

int Random::range(int from, int to) {
  // An empty range draws nothing and leaves the sequence where it was.
  if (to <= from) return from;
  // The difference is taken in 64 bits because the span of two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(next() % span));
}

float Random::range(float from, float to) {
  constexpr int kFractionBits = 24;
  // A float holds 24 bits exactly, so the fraction never rounds up to 1.
  const float fraction = static_cast<float>(next() >> (64 - kFractionBits)) / (1 << kFractionBits);
  return from + (to - from) * fraction;
}

}  // namespace pelundo
