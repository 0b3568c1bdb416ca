/*
 * Runs waiting pieces from the front of one queue, timing each step so that the sums of sizes and
 * seconds foretell the next.
 */
#include "engine/idle_work.h"

#include <chrono>
#include <utility>

namespace pelundo {
namespace {

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

IdleWork::IdleWork(double budgetSeconds, Timer timer)
    : budget_(budgetSeconds), timer_(timer ? std::move(timer) : Timer(steadySeconds)) {}

void IdleWork::add(double size, Step step) { pieces_.push_back({size, std::move(step)}); }

double IdleWork::expectedSeconds(double size) const { return timedSize_ > 0 ? size * timedSeconds_ / timedSize_ : 0; }

int IdleWork::runFrame() {
  const double start = timer_();
  int done = 0;
  while (!pieces_.empty()) {
    const double before = timer_();
    // With 2 ms spent and 1 ms foretold per 100 units, a piece of 300 would reach 5 ms and waits
    // under a budget of 4.
    if (done > 0 && before - start + expectedSeconds(pieces_.front().size) > budget_) break;
    // Taken off while it runs, so that a step may add pieces.
    Piece piece = std::move(pieces_.front());
    pieces_.pop_front();
    const bool more = piece.step();
    timedSize_ += piece.size;
    timedSeconds_ += timer_() - before;
    ++done;
    // Back to the front, so later pieces wait until this one is finished.
    if (more) pieces_.push_front(std::move(piece));
  }
  return done;
}

}  // namespace pelundo
