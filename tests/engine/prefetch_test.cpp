#include "engine/prefetch.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pelundo {
namespace {

/// A caller of its own, as the walks over the tree are, so that what the compiler made of the call can be read.
[[gnu::noinline]] void askAhead(const void* object) { prefetch(object); }

/// Ends the machine code of `askAhead`, so that reading it stops before what follows.
[[gnu::noinline]] void afterAskAhead(const void*) { asm volatile(""); }

// A compiler may take a function that only prefetches for one without effects and drop every call to it, which leaves
// each long walk waiting on memory while it seems to ask for it. The loads must be in the program (three where the
// loop over the lines is unrolled, one inside it where it is not, as in the sanitizers' build).
TEST(Prefetch, AskingAheadLeavesItsLoadsInTheProgram) {
#if defined(__x86_64__)
  const auto* code = reinterpret_cast<const std::uint8_t*>(&askAhead);
  const auto* end = reinterpret_cast<const std::uint8_t*>(&afterAskAhead);
  const std::size_t length = end > code && end - code < 512 ? static_cast<std::size_t>(end - code) : 64;
  int loads = 0;
  for (std::size_t at = 0; at + 2 < length; ++at) {
    // PREFETCHT0 is 0F 18 with 1 in the middle field of the byte after them.
    if (code[at] == 0x0F && code[at + 1] == 0x18 && ((code[at + 2] >> 3) & 7) == 1) ++loads;
  }
  EXPECT_GE(loads, 1);
#else
  GTEST_SKIP() << "reads x86-64 machine code";
#endif
  askAhead(nullptr);
}

}  // namespace
}  // namespace pelundo
