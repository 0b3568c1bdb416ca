#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelundo::IncClass {

// Every number that the game shows with a fraction, a separator or a unit is written here, in the marks of the
// chosen language: "186.4K", "6.0%" and "1,234,567" in English are "186,4 k", "6,0 %" and "1 234 567" in French.

/// An amount in short: "999", "12.3K", "1.0M"; in Chinese, Japanese and Korean by ten thousands, "12.3万" and "20.0万":
/// always one decimal, as every other short amount has it.
std::string conversionResNum(std::int64_t amount);
/// `part` of `whole` as a percentage, such as "33.33%", rounded half to even; nothing of nothing is "0%".
std::string showPro(double part, double whole, int decimals);

/// Exactly `decimals` decimals, rounded as `fixedText`: "12.5", "12,5".
std::string showDecimal(float value, int decimals);
std::string showDecimal(double value, int decimals);
/// The plain number form: at most 7 (15) significant digits and no trailing zeros, as `floatText`.
std::string showNumber(float value);
std::string showNumber(double value);
/// A whole number with its thousands apart: "12,000", "12 000", "12.000".
std::string showGrouped(std::int64_t value);
/// How far a count has come towards its whole, both written in full: "84,200/150,000".
std::string showGroupedOf(std::int64_t part, std::int64_t whole);
/// A number already written out, as a percentage: "12.5%", "12,5 %".
std::string showPercent(std::string_view number);
/// A share already multiplied by 100, with exactly `decimals` decimals, as a percentage.
inline std::string showPercent(float value, int decimals) { return showPercent(showDecimal(value, decimals)); }
inline std::string showPercent(double value, int decimals) { return showPercent(showDecimal(value, decimals)); }

/// A level on a badge or beside a name: "Lv.12".
std::string showLevel(std::int64_t level);
/// How many of a thing there are, or how many times: "x12", "x20,000".
std::string showCount(std::int64_t count);
/// A rate, its amount already written out: "12.5/s", "40/min".
std::string showPerSecond(std::string_view amount);
std::string showPerMinute(std::string_view amount);

}  // namespace pelundo::IncClass
