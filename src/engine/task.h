#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace pelundo {

class TaskRun;

/// A step-wise task: a coroutine that `Component::launch` starts, or that another task awaits.
///
///     Task Banner::blink(int times) {
///       for (int i = 0; i < times; ++i) {
///         co_await waitSeconds(0.5F);
///         setActive("light", i % 2 == 0);
///       }
///     }
///
/// Take parameters by value and write tasks as functions: references and a lambda's captures are gone after a wait.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// On its end a task goes on with the one that awaited it.
  struct Return {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    TaskRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Task();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class TaskRun;
  explicit Task(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a task awaits. To give a result, derive from it and hide `await_resume`.
struct [[nodiscard]] Wait {
  enum class For { Time, Step, Condition };

  For what = For::Time;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return what == For::Condition && condition(); }
  void await_suspend(Task::Frame frame);
  void await_resume() const {}
};

/// Until the first later frame by which that much game time has passed.
inline Wait waitSeconds(float seconds) { return {Wait::For::Time, seconds}; }
inline Wait nextFrame() { return waitSeconds(0); }
inline Wait nextStep() { return {Wait::For::Step}; }
/// Tests `condition` now, and then once a frame.
inline Wait waitUntil(std::function<bool()> condition) { return {Wait::For::Condition, 0, std::move(condition)}; }

}  // namespace pelundo
