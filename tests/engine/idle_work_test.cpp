#include "engine/idle_work.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelundo {
namespace {

constexpr double kBudget = 0.004;
/// Each unit of a piece's size takes this long.
constexpr double kSecondsPerUnit = 0.0001;

// A long queue of pieces of mixed sizes, some of them alone larger than the budget. Every piece gets done, in order;
// no frame spends more than the budget, unless it did one piece alone; and a frame stops only before a piece that
// would have taken it over the budget.
TEST(IdleWork, SpreadsALongQueueOverFramesWithinTheBudget) {
  double now = 100;
  IdleWork work(kBudget, [&] { return now; });
  // In units: 5 to 44, then from time to time 60 or 90, which alone take 6 or 9 ms.
  std::vector<double> sizes;
  for (int n = 0; n < 300; ++n) sizes.push_back(n % 37 == 5 ? 60 : n % 53 == 7 ? 90 : 5 + (n * 7) % 40);
  std::vector<int> done;
  for (int n = 0; n < static_cast<int>(sizes.size()); ++n) {
    work.add(sizes[n], [&, n] {
      done.push_back(n);
      now += sizes[n] * kSecondsPerUnit;
    });
  }

  int frames = 0;
  while (work.waiting() > 0 && frames < 1000) {
    const double start = now;
    const auto first = done.size();
    const int pieces = work.runFrame();
    ++frames;
    ASSERT_EQ(done.size() - first, static_cast<size_t>(pieces));
    ASSERT_GE(pieces, 1) << "frame " << frames;
    const double spent = now - start;
    if (pieces > 1) {
      EXPECT_LE(spent, kBudget + 1e-9) << "frame " << frames << " did " << pieces << " pieces";
    } else {
      EXPECT_NEAR(spent, sizes[done.back()] * kSecondsPerUnit, 1e-9);
    }
    if (work.waiting() > 0 && frames > 1) {
      EXPECT_GT(spent + sizes[done.back() + 1] * kSecondsPerUnit, kBudget - 1e-9)
          << "frame " << frames << " stopped with room for the next piece";
    }
  }
  ASSERT_EQ(done.size(), sizes.size());
  for (int n = 0; n < static_cast<int>(done.size()); ++n) EXPECT_EQ(done[n], n);
  double total = 0;
  for (const double size : sizes) total += size * kSecondsPerUnit;
  EXPECT_LT(frames, 2 * total / kBudget);
}

// A frame with nothing waiting does nothing; what the first piece took foretells the next, by size.
TEST(IdleWork, ForetellsAPieceFromThoseTimed) {
  double now = 0;
  IdleWork work(kBudget, [&] { return now; });
  EXPECT_EQ(work.runFrame(), 0);
  EXPECT_EQ(work.expectedSeconds(10), 0);
  work.add(20, [&] { now += 0.002; });
  EXPECT_EQ(work.runFrame(), 1);
  EXPECT_DOUBLE_EQ(work.expectedSeconds(10), 0.001);
}

}  // namespace
}  // namespace pelundo
