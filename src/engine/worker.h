#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace pelundo {

/// Runs jobs beside the frames, in the order given, on one thread of its own: the memory that they take and give back
/// stays with one pool, where a thread for each job would leave a pool of its own behind. A job and what it holds are
/// let go of on that thread too. Jobs still waiting when it goes are run first.
class Worker {
 public:
  Worker();
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void post(std::function<void()> job);
  /// Waits until every job posted so far has run and what it held is let go.
  void finish();
  /// Finishes the jobs of every worker there is: what the threads beside the frames take and give back of the memory,
  /// such as pictures still being shrunk or let go for a screen that has gone, is then settled, for measuring it.
  static void finishAll();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  /// Last, so that it starts once the rest is there.
  std::thread thread_;
};

}  // namespace pelundo
