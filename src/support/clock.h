#pragma once

#include <atomic>
#include <cstdint>

namespace pelundo {

/// The device's time. Game code reads it only through `Clock::current()`, so that tests can step it.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds that only ever rise, from no particular start.
  virtual double monotonicSeconds() const = 0;
  /// Seconds since 1970 in UTC.
  virtual double unixSeconds() const = 0;
  /// How far the device's time zone is ahead of UTC.
  virtual int zoneOffsetSeconds() const = 0;

  /// The newest SteppedClock, or the system's clock when there is none.
  static const Clock& current();
};

/// A clock that moves only when told to. It is the current clock while it lives, and any thread may read it.
class SteppedClock final : public Clock {
 public:
  /// Saturday, 14 March 2026, 04:00 UTC.
  static constexpr double kDefaultStart = 1773460800;

  explicit SteppedClock(double unixStart = kDefaultStart, int zoneOffsetSeconds = 0);
  ~SteppedClock() override;

  void advance(double seconds) { elapsed_ = elapsed_ + seconds; }

  double monotonicSeconds() const override { return elapsed_; }
  double unixSeconds() const override { return unixStart_ + elapsed_; }
  int zoneOffsetSeconds() const override { return zoneOffset_; }

 private:
  const double unixStart_;
  const int zoneOffset_;
  std::atomic<double> elapsed_ = 0;
  const Clock* previous_;
};

/// A date and a time of day in the Gregorian calendar, in no particular zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  /// From seconds since 1970. Throws outside the years 1 to 9999.
  static DateTime fromSeconds(std::int64_t seconds);
  std::int64_t toSeconds() const;
  /// 0 for Sunday to 6 for Saturday.
  int weekday() const;
  /// False for a day or an hour that does not exist.
  bool valid() const;

  auto operator<=>(const DateTime&) const = default;
};

/// What the device's own clock shows.
DateTime localNow();

}  // namespace pelundo
