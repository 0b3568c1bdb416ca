/*
 * Drives a component through its hooks and owns its timers and tasks. Enabling and ending both
 * lead to sync, which compares what the node and flags call for with what has already run, and
 * fires the hooks for the difference. Timers and tasks are kept in one list, by which they are
 * found and stopped by name, while the stage's scheduler is handed them to run. Once ended, a
 * component takes on no more of either.
 */
#include "engine/component.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scheduler.h"
#include "engine/stage.h"

namespace pelundo {
namespace {

using Jobs = std::vector<std::shared_ptr<Job>>;

/// Keeps a timer with no interval from never leaving its frame.
constexpr double kShortestInterval = 0.001;

// A negative delay counts as none: at time 10, both -2 and 0 fall due at 10.
double dueAfter(float seconds) { return Stage::current().time() + (seconds > 0 ? seconds : 0); }

bool hasJob(const Jobs& jobs, Job::Kind kind, std::string_view name) {
  return std::ranges::any_of(jobs,
                             [&](const auto& job) { return !job->over() && job->kind == kind && job->name == name; });
}

/// Takes the jobs by value, since a task's destructors may change the component's list.
void stopJobs(Jobs jobs, Job::Kind kind, std::optional<std::string_view> name = std::nullopt) {
  for (const auto& job : jobs) {
    if (job->kind == kind && (!name || job->name == *name)) job->stop();
  }
}

}  // namespace

Component::Component() = default;

// Jobs and progress through the hooks are not copied, so a copy goes through its own creation.
Component::Component(const Component& other)
    : Tracked(other), enabled_(other.enabled_), asksAhead_(other.asksAhead_), readBytes_(other.readBytes_) {}

Component::~Component() {
  cancelTimers();
  stopTasks();
}

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (node_) sync();
}

void Component::detach() {
  // Ending comes first, since its hooks and error reports still need the node.
  end();
  node_->disown(*this);
}

void Component::onClick(Node& target, std::function<void()> handler) { target.setOnClick({this, std::move(handler)}); }

void Component::onPress(Node& target, std::function<void(bool)> handler) {
  target.setOnPress({this, std::move(handler)});
}

void Component::after(std::string_view name, float seconds, std::function<void()> function) {
  if (ended_) return;
  const auto timer = std::make_shared<Timer>(name, std::nullopt, std::move(function));
  keep(timer);
  Stage::current().scheduler().add(timer, dueAfter(seconds));
}

void Component::every(std::string_view name, float delay, float interval, std::function<void()> function) {
  if (ended_) return;
  const auto timer = std::make_shared<Timer>(name, std::max<double>(kShortestInterval, interval), std::move(function));
  keep(timer);
  Stage::current().scheduler().add(timer, dueAfter(delay));
}

bool Component::isTimerPending(std::string_view name) const { return hasJob(jobs_, Job::Kind::Timer, name); }
void Component::cancelTimer(std::string_view name) { stopJobs(jobs_, Job::Kind::Timer, name); }
void Component::cancelTimers() { stopJobs(jobs_, Job::Kind::Timer); }

void Component::launch(std::string_view name, Task task) {
  if (ended_ || !node_->activeInTree()) return;
  const auto run = std::make_shared<TaskRun>(name, std::move(task));
  // Kept before it first resumes, so that the task's own code can already find or stop it by name.
  // It runs at once up to its first suspension, and is scheduled only if something is left.
  keep(run);
  run->resume();
  if (!run->over()) Stage::current().scheduler().add(run);
}

bool Component::isTaskRunning(std::string_view name) const { return hasJob(jobs_, Job::Kind::Task, name); }
void Component::stopTask(std::string_view name) { stopJobs(jobs_, Job::Kind::Task, name); }
void Component::stopTasks() { stopJobs(jobs_, Job::Kind::Task); }

void Component::keep(std::shared_ptr<Job> job) {
  // Finished jobs are cleared only here, so lookups must skip them.
  std::erase_if(jobs_, [](const auto& old) { return old->over(); });
  jobs_.push_back(std::move(job));
}

void Component::run(void (Component::*hook)(), std::string_view what) {
  try {
    (this->*hook)();
  } catch (...) {
    reportCaught(fmt::format("{} of {}", what, node_->path()));
  }
}

// Any hook may hide, show or destroy the node, so the state is read afresh after each.
void Component::sync() {
  if (!created_ && !ended_ && node_->activeInTree()) {
    // Set before the hook runs, so that a nested sync cannot create twice.
    created_ = true;
    run(&Component::onCreate, "creation");
  }
  // Hiding the node stops tasks, but disabling the component alone does not; timers outlast both.
  if (!node_->activeInTree()) stopTasks();
  const bool shouldRun = !ended_ && activeAndEnabled();
  if (shouldRun == running_) return;
  running_ = shouldRun;
  if (running_) Stage::current().enlist(*this);
  run(running_ ? &Component::onEnable : &Component::onDisable, "showing or hiding");
}

void Component::end() {
  if (ended_) return;
  // Set before sync, which then disables a running component and cannot create one that was never
  // active.
  ended_ = true;
  sync();
  if (created_) run(&Component::onDestroy, "destruction");
  cancelTimers();
  stopTasks();
  retire();
}

}  // namespace pelundo
