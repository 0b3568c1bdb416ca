#include "engine/worker.h"

#include <gtest/gtest.h>

#include <future>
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

// Finishing waits for the job that is running and those behind it, and for what they hold to be let go.
TEST(Worker, FinishingWaitsForEveryJobPostedSoFar) {
  Worker worker;
  std::promise<void> go;
  std::thread::id goneOn;
  worker.post([started = go.get_future().share()] { started.wait(); });
  auto held = std::make_shared<Held>(&goneOn);
  int ran = 0;
  for (int n = 0; n < 100; ++n) worker.post([&ran, held] { ++ran; });
  held.reset();
  go.set_value();
  Worker::finishAll();
  EXPECT_EQ(ran, 100);
  EXPECT_NE(goneOn, std::thread::id()) << "what the last job held is gone too";
  worker.finish();
}

}  // namespace
}  // namespace pelundo
