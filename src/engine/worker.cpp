/*
 * Runs queued jobs one after another on each worker's own thread. `mutex_` guards the queue and
 * both flags; `wake_` tells the thread of a job or the stop, and `idle_` tells `finish` that
 * nothing is left. A set of live workers lets `finishAll` wait for each in turn.
 */
#include "engine/worker.h"

#include <set>
#include <utility>

namespace pelundo {
namespace {

std::mutex& registryMutex() {
  static std::mutex mutex;
  return mutex;
}

std::set<Worker*>& registry() {
  static std::set<Worker*> workers;
  return workers;
}

}  // namespace

Worker::Worker() : thread_([this] { work(); }) {
  const std::lock_guard lock(registryMutex());
  registry().insert(this);
}

Worker::~Worker() {
  {
    const std::lock_guard lock(registryMutex());
    registry().erase(this);
  }
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Worker::post(std::function<void()> job) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Worker::finish() {
  std::unique_lock lock(mutex_);
  // A running job has already left the queue, so `busy_` must be checked too.
  idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

void Worker::finishAll() {
  const std::lock_guard lock(registryMutex());
  for (Worker* worker : registry()) worker->finish();
}

void Worker::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
    // An empty queue here means that the stop woke it; jobs still waiting are run first.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    // What the job holds goes here, beside the frames.
    job = nullptr;
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace pelundo
