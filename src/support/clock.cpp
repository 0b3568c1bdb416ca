/*
 * Reads the time from the clock now in use, and turns seconds into calendar dates and back. One
 * atomic pointer names that clock: it starts at the system's, and a SteppedClock swaps itself in
 * and later puts back what it found. localNow joins the two halves, reading the clock and passing
 * the shifted seconds to DateTime.
 */
#include "support/clock.h"

#include <chrono>
#include <ctime>

#include "support/fault.h"
#include "support/numbers.h"

namespace pelundo {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

class SystemClock final : public Clock {
  template <class Source>
  static double secondsOf() {
    return chrono::duration<double>(Source::now().time_since_epoch()).count();
  }

  double monotonicSeconds() const override { return secondsOf<chrono::steady_clock>(); }
  double unixSeconds() const override { return secondsOf<chrono::system_clock>(); }
  // Asked anew on each call, so the offset is the present one, daylight saving included.
  int zoneOffsetSeconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
  }
};

const SystemClock systemClock;
std::atomic<const Clock*> currentClock = &systemClock;

chrono::year_month_day dateOf(const DateTime& time) { return chrono::year(time.year) / time.month / time.day; }

}  // namespace

const Clock& Clock::current() { return *currentClock; }

// previous_ is declared last, so the exchange shows this clock to other threads only after its
// other fields are set.
SteppedClock::SteppedClock(double unixStart, int zoneOffsetSeconds)
    : unixStart_(unixStart), zoneOffset_(zoneOffsetSeconds), previous_(currentClock.exchange(this)) {}

// Stepped clocks must end in the reverse of the order they began, or this puts back one that is
// gone.
SteppedClock::~SteppedClock() { currentClock = previous_; }

DateTime DateTime::fromSeconds(std::int64_t seconds) {
  if (seconds < DateTime{1}.toSeconds() || seconds >= DateTime{kLastYear + 1}.toSeconds()) {
    fail("a time lies outside the calendar");
  }
  const chrono::sys_seconds point{chrono::seconds(seconds)};
  // floor goes down to the earlier midnight before 1970 too: -1 gives 31 December 1969, 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(point);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(point - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

// A day past the month's end runs on, so 31 February 2026 counts as 3 March.
std::int64_t DateTime::toSeconds() const {
  const auto point =
      chrono::sys_days(dateOf(*this)) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  return point.time_since_epoch().count();
}

int DateTime::weekday() const {
  return static_cast<int>(chrono::weekday(chrono::sys_days(dateOf(*this))).c_encoding());
}

bool DateTime::valid() const {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  // The ranges come first because chrono's month and day hold only small numbers; ok() then turns
  // down 30 February.
  return within(year, 1, kLastYear) && within(month, 1, 12) && within(day, 1, 31) && dateOf(*this).ok() &&
         within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

DateTime localNow() {
  const Clock& clock = Clock::current();
  return DateTime::fromSeconds(toLong(clock.unixSeconds()) + clock.zoneOffsetSeconds());
}

}  // namespace pelundo
