#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "support/clock.h"

/// The game clock, which is UTC+8 on every device, and the texts of durations. A negative duration reads as zero.
namespace pelundo::IncClass {

DateTime LiunxTimeToDateTime(std::int64_t timeStamp);
/// The inverse of LiunxTimeToDateTime.
std::int64_t DateTimeToLinuxTime(const DateTime& time);
/// "2026-3-14 12:05:09"
std::string convertLongToDateTimeStr(std::int64_t timeStamp);

/// "25:00:09": the usual countdown.
std::string secondToTime(std::int64_t seconds);
/// As secondToTime, with "99+" for the hours from a hundred on.
std::string secondToTime99(std::int64_t seconds);
/// "1d 01:01:01"; without the days when there are none.
std::string secondToDayTime(std::int64_t seconds);
/// "62:05"
std::string secondToTime2(std::int64_t seconds);
/// "62m5s", or "5s".
std::string secondToTime3(std::int64_t seconds);
/// The largest unit alone: "25h", "59m" or "59s"; empty for no time.
std::string secondToOneTime(std::int64_t seconds);
/// Hours and minutes, in words, the hours even when there are none: "0 h 30 min".
std::string minuteToTime(std::int64_t minutes);
/// An age: days, hours or minutes in words, and at least one minute.
std::string secondToTimeInof(std::int64_t seconds);
/// Hours and minutes in words; under an hour, the minutes alone and at least one.
std::string secondToTimeHourMinute(std::int64_t seconds);
/// The same, but under an hour the minute that has begun counts.
std::string secondToTimeHourMinute(std::chrono::seconds span);

}  // namespace pelundo::IncClass
