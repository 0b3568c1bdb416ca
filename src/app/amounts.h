#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelundo::IncClass {

/// An amount in short: "999", "12.3K", "1.0M"; in Chinese, Japanese and Korean by ten thousands.
std::string conversionResNum(std::int64_t amount);
/// `part` of `whole` as a percentage, such as "33.33%", rounded half to even; nothing of nothing is "0%".
std::string showPro(double part, double whole, int decimals);

/// A level on a badge or beside a name: "Lv.12".
std::string showLevel(std::int64_t level);
/// How many of a thing there are, or how many times: "x12".
std::string showCount(std::int64_t count);
/// A rate, its amount already written out: "12.5/s", "40/min".
std::string showPerSecond(std::string_view amount);
std::string showPerMinute(std::string_view amount);

}  // namespace pelundo::IncClass
