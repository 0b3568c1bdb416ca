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

void IdleWork::add(double size, std::function<void()> piece) { pieces_.push_back({size, std::move(piece)}); }

double IdleWork::expectedSeconds(double size) const { return timedSize_ > 0 ? size * timedSeconds_ / timedSize_ : 0; }

int IdleWork::runFrame() {
  const double start = timer_();
  int done = 0;
  while (!pieces_.empty()) {
    const double before = timer_();
    if (done > 0 && before - start + expectedSeconds(pieces_.front().size) > budget_) break;
    // Taken off first, so that a piece may add others.
    Piece piece = std::move(pieces_.front());
    pieces_.pop_front();
    piece.run();
    timedSize_ += piece.size;
    timedSeconds_ += timer_() - before;
    ++done;
  }
  return done;
}

}  // namespace pelundo
