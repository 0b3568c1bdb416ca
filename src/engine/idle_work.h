#pragma once

#include <deque>
#include <functional>

namespace pelundo {

/// Work that can wait, done a step at a time in frames that have time for it, so that none of them spends more than
/// its budget on it. A piece of work comes in one or more steps. A step starts only where what the frame has spent so
/// far and what the step is expected to take fit the budget together. The frame's first step always starts, so one
/// larger than the budget has a frame to itself. What a step will take is foretold from the size of its piece, at the
/// rate per unit that the steps done so far took.
class IdleWork {
 public:
  /// Seconds that only ever rise: what the budget is measured with.
  using Timer = std::function<double()>;

  /// The timer is the steady clock when none is given.
  explicit IdleWork(double budgetSeconds, Timer timer = {});

  /// Takes a step of a piece, and tells whether more remain.
  using Step = std::function<bool()>;

  /// Adds a piece after those already waiting. `size` is what the time of each of its steps grows with, such as the
  /// elements of a layout.
  void add(double size, Step step);
  /// Takes the steps at the front that fit this frame, and tells how many.
  int runFrame();

  /// The pieces not yet done.
  int waiting() const { return static_cast<int>(pieces_.size()); }
  /// What a step of a piece of that size is expected to take, in seconds; 0 until one has been timed.
  double expectedSeconds(double size) const;

 private:
  struct Piece {
    double size = 0;
    Step step;
  };

  double budget_;
  Timer timer_;
  std::deque<Piece> pieces_;
  double timedSize_ = 0;
  double timedSeconds_ = 0;
};

}  // namespace pelundo
