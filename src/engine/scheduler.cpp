/*
 * Runs timers by due time and resumes coroutine tasks when their waits are over. A task awaiting
 * another hands its `run` down the chain, so `Wait` can tell the owning `TaskRun` which innermost
 * frame to resume. Both kinds of job take their turns through `runTurn`, which catches failures
 * and puts off the release of a job stopped from within.
 */
#include "engine/scheduler.h"

#include "engine/stage.h"
#include "support/fault.h"

namespace pelundo {

Task::~Task() {
  if (frame_) frame_.destroy();
}

// Control passes straight to the awaiting task. If the run was stopped meanwhile, it goes back to
// `TaskRun::resume` instead, so the caller's code does not continue.
std::coroutine_handle<> Task::Return::await_suspend(Frame frame) noexcept {
  const std::coroutine_handle<> caller = frame.promise().caller;
  return caller && !frame.promise().run->over() ? caller : std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Frame caller) {
  frame_.promise().run = caller.promise().run;
  frame_.promise().caller = caller;
  return frame_;
}

void Task::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Task::Frame frame) { frame.promise().run->suspend(frame, *this); }

void Job::stop() {
  over_ = true;
  // Releasing a running job would destroy the function or coroutine frame being executed;
  // `runTurn` calls `stop` again afterwards.
  if (!running_) release();
}

void Job::runTurn(const std::function<void()>& turn) {
  running_ = true;
  const bool succeeded = guard(kind == Kind::Task ? "task " + name : "timer " + name, turn);
  running_ = false;
  if (over_ || (!succeeded && kind == Kind::Task)) stop();
}

void Timer::fire() {
  if (over_) return;
  // A timer without an interval is over before its function runs, so `runTurn` releases it
  // afterwards.
  over_ = !interval;
  runTurn(function_);
}

TaskRun::TaskRun(std::string_view name, Task task) : Job(Kind::Task, name), task_(std::move(task)) {
  task_->frame_.promise().run = this;
  waiting_ = task_->frame_;
}

void TaskRun::resume() {
  runTurn([this] {
    // Tested inside the turn, so a condition that throws ends the task like any other failure.
    if (wait_.what == Wait::For::Condition && !wait_.condition()) return;
    waiting_.resume();
    if (!task_->frame_.done()) return;
    over_ = true;
    // Rethrows a failure stored in the outermost task, so that the guard around this turn sees it.
    task_->await_resume();
  });
}

void TaskRun::resumeAfterStep() {
  if (!over_ && wait_.what == Wait::For::Step && Stage::current().stepCount() > waitingSinceStep_) resume();
}

void TaskRun::resumeAfterUpdate() {
  if (over_ || wait_.what == Wait::For::Step) return;
  const double waited = Stage::current().time() - waitingSince_;
  // Even a wait of 0 seconds lasts until game time has moved on, so a task resumes at most once
  // per frame here.
  if (waited > 0 && !(waited + Stage::kTimeTolerance < wait_.seconds)) resume();
}

void TaskRun::suspend(std::coroutine_handle<> frame, Wait wait) {
  waiting_ = frame;
  wait_ = std::move(wait);
  waitingSince_ = Stage::current().time();
  waitingSinceStep_ = Stage::current().stepCount();
}

void TaskRun::release() {
  wait_ = {};
  task_.reset();
}

void Scheduler::add(std::shared_ptr<Timer> timer, double due) { newTimers_.emplace_back(due, std::move(timer)); }

void Scheduler::fireTimers(double now) {
  for (auto& entry : std::exchange(newTimers_, {})) timers_.insert(std::move(entry));
  while (!timers_.empty() && timers_.begin()->first <= now + Stage::kTimeTolerance) {
    auto entry = timers_.extract(timers_.begin());
    entry.mapped()->fire();
    if (entry.mapped()->over()) continue;
    // Counted from the due time, not from `now`, so delays do not add up. Due at 1.0 with an
    // interval of 0.1, a call at 1.25 fires it for 1.0, 1.1 and 1.2.
    entry.key() += *entry.mapped()->interval;
    timers_.insert(std::move(entry));
  }
}

void Scheduler::resumeTasks(void (TaskRun::*resume)()) {
  // Walked by index because a resumed task may add others, which can reallocate the vector.
  for (std::size_t index = 0; index < tasks_.size(); ++index) (*tasks_[index].*resume)();
  std::erase_if(tasks_, [](const auto& task) { return task->over(); });
}

}  // namespace pelundo
