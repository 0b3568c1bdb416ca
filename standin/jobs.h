#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace pelundo::standin {

/// Unix seconds on the current clock.
int now();

/// Work that is due later: a building that finishes, a fleet that arrives. A job's id can serve as its `mission_id`.
class Jobs {
 public:
  using Id = std::int64_t;

  Id after(double seconds, std::function<void()> work);
  void cancel(Id id) { pending.erase(id); }
  /// Brings a job forward. One that this makes due runs as soon as the present rule has ended.
  void hasten(Id id, double seconds);
  bool isPending(Id id) const { return pending.contains(id); }
  /// Rounded up; 0 for a job that is over.
  int secondsLeft(Id id) const;

  /// Removes the job that has been due the longest; empty when none is due.
  std::function<void()> takeDue();

 private:
  struct Job {
    double due;
    std::function<void()> work;
  };

  std::map<Id, Job> pending;
  Id lastId = 70000;
};

}  // namespace pelundo::standin
