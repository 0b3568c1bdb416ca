#pragma once

#include <deque>
#include <functional>

namespace pelundo {

/// Work that can wait, done a piece at a time in frames that have time for it, so that none of them spends more than
/// its budget on it. A piece starts only where what the frame has spent on pieces so far and what this one is expected
/// to take fit the budget together. The frame's first piece always starts, so one larger than the budget has a frame
/// to itself. What a piece will take is foretold from its size, at the rate per unit that the pieces done so far took.
class IdleWork {
 public:
  /// Seconds that only ever rise: what the budget is measured with.
  using Timer = std::function<double()>;

  /// The timer is the steady clock when none is given.
  explicit IdleWork(double budgetSeconds, Timer timer = {});

  /// Adds a piece after those already waiting. `size` is what its time grows with, such as the elements of a layout.
  void add(double size, std::function<void()> piece);
  /// Does the pieces at the front that fit this frame, and tells how many.
  int runFrame();

  int waiting() const { return static_cast<int>(pieces_.size()); }
  /// What the next piece is expected to take, in seconds; 0 until one has been timed.
  double expectedSeconds(double size) const;

 private:
  struct Piece {
    double size = 0;
    std::function<void()> run;
  };

  double budget_;
  Timer timer_;
  std::deque<Piece> pieces_;
  double timedSize_ = 0;
  double timedSeconds_ = 0;
};

}  // namespace pelundo
