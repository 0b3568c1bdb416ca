#include "standin/jobs.h"

#include <algorithm>

#include "support/clock.h"
#include "support/numbers.h"

namespace pelundo::standin {
namespace {

/// A stepped clock gathers rounding errors, which must not add a second to a countdown or a step to a wait.
constexpr double kTolerance = 1e-6;

double secondsUntil(double due) { return due - Clock::current().monotonicSeconds() - kTolerance; }

}  // namespace

int now() { return toInt(Clock::current().unixSeconds()); }

Jobs::Id Jobs::after(double seconds, std::function<void()> work) {
  pending[++lastId] = {Clock::current().monotonicSeconds() + seconds, std::move(work)};
  return lastId;
}

void Jobs::hasten(Id id, double seconds) {
  if (isPending(id)) pending.at(id).due -= seconds;
}

int Jobs::secondsLeft(Id id) const {
  return isPending(id) ? std::max(0, ceilToInt(secondsUntil(pending.at(id).due))) : 0;
}

std::function<void()> Jobs::takeDue() {
  const auto first = std::ranges::min_element(pending, {}, [](const auto& entry) { return entry.second.due; });
  if (first == pending.end() || secondsUntil(first->second.due) > 0) return {};
  return std::move(pending.extract(first).mapped().work);
}

}  // namespace pelundo::standin
