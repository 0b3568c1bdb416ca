#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"

namespace pelundo {

/// A timer or a task, as its component knows it.
class Job {
 public:
  enum class Kind { Timer, Task };

  Job(Kind kind, std::string_view name) : kind(kind), name(name) {}
  virtual ~Job() = default;

  bool over() const { return over_; }
  /// Ends it. Called from within, that takes effect when the job returns or next waits.
  void stop();

  const Kind kind;
  const std::string name;

 protected:
  /// Runs one turn under the guard; a failure ends a task but not a repeating timer.
  void runTurn(const std::function<void()>& turn);
  virtual void release() = 0;

  bool over_ = false;

 private:
  bool running_ = false;
};

/// A function to call later, once or at an interval.
class Timer final : public Job {
 public:
  Timer(std::string_view name, std::optional<double> interval, std::function<void()> function)
      : Job(Kind::Timer, name), interval(interval), function_(std::move(function)) {}

  void fire();

  const std::optional<double> interval;

 private:
  void release() override { function_ = nullptr; }

  std::function<void()> function_;
};

/// A launched task with what it waits for.
class TaskRun final : public Job {
 public:
  TaskRun(std::string_view name, Task task);

  void resume();
  void resumeAfterStep();
  void resumeAfterUpdate();
  void suspend(std::coroutine_handle<> frame, Wait wait);

 private:
  void release() override;

  std::optional<Task> task_;
  std::coroutine_handle<> waiting_;
  Wait wait_;
  double waitingSince_ = 0;
  std::int64_t waitingSinceStep_ = 0;
};

/// Runs the stage's timers and tasks when they are due.
class Scheduler {
 public:
  void add(std::shared_ptr<Timer> timer, double due);
  void add(std::shared_ptr<TaskRun> task) { tasks_.push_back(std::move(task)); }

  /// Fires what is due by `now`, in order. A timer set meanwhile waits for the next call.
  void fireTimers(double now);
  void resumeTasks(void (TaskRun::*resume)());

 private:
  std::multimap<double, std::shared_ptr<Timer>> timers_;
  std::vector<std::pair<double, std::shared_ptr<Timer>>> newTimers_;
  std::vector<std::shared_ptr<TaskRun>> tasks_;
};

}  // namespace pelundo
