#include "engine/idle_work.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pelundo {
namespace {

constexpr double kBudget = 0.004;
/// Each unit of a piece's size takes this long, in each of its steps.
constexpr double kSecondsPerUnit = 0.0001;
constexpr double kTolerance = 1e-9;

// A long queue of pieces of mixed sizes and one to four steps, some steps alone larger than the budget. Every step
// gets done, in order; no frame spends more than the budget, unless it took one step alone; and a frame stops only
// before a step that would have taken it over the budget.
TEST(IdleWork, SpreadsALongQueueOverFramesWithinTheBudget) {
  double now = 100;
  IdleWork work(kBudget, [&] { return now; });
  struct Planned {
    double size;
    int steps;
  };
  // In units: 5 to 44, then from time to time 60 or 90, whose steps alone take 6 or 9 ms.
  std::vector<Planned> pieces;
  for (int n = 0; n < 300; ++n) {
    pieces.push_back({n % 37 == 5 ? 60 : n % 53 == 7 ? 90 : 5.0 + (n * 7) % 40, 1 + n % 4});
  }
  std::vector<std::pair<int, int>> done;
  for (int n = 0; n < static_cast<int>(pieces.size()); ++n) {
    work.add(pieces[n].size, [&, n, step = 0]() mutable {
      done.emplace_back(n, step);
      now += pieces[n].size * kSecondsPerUnit;
      return ++step < pieces[n].steps;
    });
  }

  int frames = 0;
  double total = 0;
  while (work.waiting() > 0 && frames < 2000) {
    const double start = now;
    const auto before = done.size();
    const int steps = work.runFrame();
    ++frames;
    ASSERT_EQ(done.size() - before, static_cast<size_t>(steps));
    ASSERT_GE(steps, 1) << "frame " << frames;
    const double spent = now - start;
    total += spent;
    if (steps > 1) {
      EXPECT_LE(spent, kBudget + kTolerance) << "frame " << frames << " took " << steps << " steps";
    }
    if (work.waiting() > 0) {
      const auto [piece, step] = done.back();
      const int next = step + 1 < pieces[piece].steps ? piece : piece + 1;
      EXPECT_GT(spent + pieces[next].size * kSecondsPerUnit, kBudget - kTolerance)
          << "frame " << frames << " stopped with room for the next step";
    }
  }
  std::vector<std::pair<int, int>> expected;
  for (int n = 0; n < static_cast<int>(pieces.size()); ++n) {
    for (int step = 0; step < pieces[n].steps; ++step) expected.emplace_back(n, step);
  }
  EXPECT_EQ(done, expected);
  EXPECT_LT(frames, 2 * total / kBudget);
}

// A frame with nothing waiting does nothing; what the first step took foretells the next, by size.
TEST(IdleWork, ForetellsAStepFromThoseTimed) {
  double now = 0;
  IdleWork work(kBudget, [&] { return now; });
  EXPECT_EQ(work.runFrame(), 0);
  EXPECT_EQ(work.expectedSeconds(10), 0);
  work.add(20, [&] {
    now += 0.002;
    return false;
  });
  EXPECT_EQ(work.runFrame(), 1);
  EXPECT_EQ(work.waiting(), 0);
  EXPECT_DOUBLE_EQ(work.expectedSeconds(10), 0.001);
}

}  // namespace
}  // namespace pelundo
