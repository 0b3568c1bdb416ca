/*
 * Converts timestamps to the game clock and back by a fixed shift, and writes durations as text.
 * Each duration text starts from a Duration, which clamps the length and divides it once. The
 * functions then take totals where the largest unit may run on, as in 25 hours, and remainders
 * where a larger unit has been shown or ruled out.
 */
#include "app/time_formats.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/texts.h"
#include "texts/app/units.h"

namespace pelundo::IncClass {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kGameZoneOffset = 8 * kHour;

/// A duration as whole totals, and as what is left within the next larger unit.
struct Duration {
  explicit Duration(std::int64_t length) : total(std::max<std::int64_t>(length, 0)) {}

  // Members initialise in the order of declaration, so this one must stay ahead of those derived
  // from it, and the totals ahead of their remainders. 90061 gives 1 day, 25 total hours and 1501
  // total minutes, with 1 hour, 1 minute and 1 second left over.
  std::int64_t total;
  std::int64_t days = total / kDay;
  std::int64_t totalHours = total / kHour;
  std::int64_t totalMinutes = total / kMinute;
  std::int64_t hours = totalHours % 24;
  std::int64_t minutes = totalMinutes % 60;
  std::int64_t seconds = total % 60;
};

// The hours are passed separately, so that the caller chooses between the total and those within
// the day. Two digits are a minimum: 100 hours take three.
std::string clockText(std::int64_t hours, const Duration& time) {
  return fmt::format("{:02}:{:02}:{:02}", hours, time.minutes, time.seconds);
}

std::int64_t atLeastOne(std::int64_t minutes) { return std::max<std::int64_t>(minutes, 1); }

}  // namespace

// The shift is part of the result, whose own toSeconds is therefore 28800 ahead of the timestamp;
// go back through DateTimeToLinuxTime.
DateTime LiunxTimeToDateTime(std::int64_t timeStamp) { return DateTime::fromSeconds(timeStamp + kGameZoneOffset); }

std::int64_t DateTimeToLinuxTime(const DateTime& time) { return time.toSeconds() - kGameZoneOffset; }

std::string convertLongToDateTimeStr(std::int64_t timeStamp) {
  const DateTime at = LiunxTimeToDateTime(timeStamp);
  // Month and day are not padded, but the clock is.
  return fmt::format("{:04}-{}-{} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

std::string secondToTime(std::int64_t seconds) {
  const Duration time(seconds);
  return clockText(time.totalHours, time);
}

std::string secondToTime99(std::int64_t seconds) {
  const Duration time(seconds);
  // 359999 still reads "99:59:59", and 360000 reads "99+:00:00".
  return time.totalHours > 99 ? fmt::format("99+:{:02}:{:02}", time.minutes, time.seconds) : secondToTime(seconds);
}

std::string secondToDayTime(std::int64_t seconds) {
  const Duration time(seconds);
  const std::string withinDay = clockText(time.hours, time);
  return time.days > 0 ? Inter(text::DaysAndClock, time.days, withinDay) : withinDay;
}

std::string secondToTime2(std::int64_t seconds) {
  const Duration time(seconds);
  return fmt::format("{:02}:{:02}", time.totalMinutes, time.seconds);
}

std::string secondToTime3(std::int64_t seconds) {
  const Duration time(seconds);
  if (time.totalMinutes == 0) return Inter(text::SecondsShort, time.seconds);
  return Inter(text::MinutesSeconds, time.totalMinutes, time.seconds);
}

std::string secondToOneTime(std::int64_t seconds) {
  const Duration time(seconds);
  // Smaller units are dropped without rounding, so 7199 seconds read as one hour.
  if (time.totalHours > 0) return Inter(text::HoursShort, time.totalHours);
  if (time.minutes > 0) return Inter(text::MinutesShort, time.minutes);
  return time.seconds > 0 ? Inter(text::SecondsShort, time.seconds) : "";
}

std::string minuteToTime(std::int64_t minutes) {
  const Duration time(minutes * kMinute);
  // Days are not split off: 1500 minutes are 25 hours and 0 minutes.
  return Inter(text::HoursAndMinutes, time.totalHours, time.minutes);
}

std::string secondToTimeInof(std::int64_t seconds) {
  const Duration time(seconds);
  // Rounds down as well: 172799 seconds, one short of two days, read as one day.
  if (time.days > 0) return Inter(text::AgeInDays, time.days);
  if (time.hours > 0) return Inter(text::AgeInHours, time.hours);
  return Inter(text::AgeInMinutes, atLeastOne(time.minutes));
}

std::string secondToTimeHourMinute(std::int64_t seconds) {
  const Duration time(seconds);
  return time.totalHours > 0 ? minuteToTime(time.totalMinutes) : Inter(text::MinutesOnly, atLeastOne(time.minutes));
}

std::string secondToTimeHourMinute(std::chrono::seconds span) {
  const Duration time(span.count());
  // The type of the argument selects this overload. It adds one to the whole minutes, so 0 gives
  // 1, 59 gives 1, 60 gives 2 and 3599 gives 60.
  return time.totalHours > 0 ? minuteToTime(time.totalMinutes) : Inter(text::MinutesOnly, time.minutes + 1);
}

}  // namespace pelundo::IncClass
