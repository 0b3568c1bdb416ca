#include "engine/worker.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace pelundo {
namespace {

/// Notes the thread that lets go of it.
struct Held {
  std::thread::id* goneOn;
  ~Held() { *goneOn = std::this_thread::get_id(); }
};

// What a job holds, such as pixels to give back, goes on the worker's thread and not on the one that posted it; and the
// jobs run in the order given, all of them, even those still waiting when the worker goes.
TEST(Worker, RunsJobsInOrderAndLetsGoOfWhatTheyHoldOnItsOwnThread) {
  std::vector<int> order;
  std::thread::id ranOn;
  std::thread::id goneOn;
  {
    Worker worker;
    auto held = std::make_shared<Held>(&goneOn);
    worker.post([held = std::move(held), &ranOn] { ranOn = std::this_thread::get_id(); });
    for (int n = 0; n < 100; ++n) worker.post([&order, n] { order.push_back(n); });
  }
  EXPECT_NE(ranOn, std::thread::id());
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(goneOn, ranOn);
  ASSERT_EQ(order.size(), 100U);
  for (int n = 0; n < 100; ++n) EXPECT_EQ(order[n], n);
}

}  // namespace
}  // namespace pelundo
