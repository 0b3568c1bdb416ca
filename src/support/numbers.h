#pragma once

// Arithmetic and number text that are defined for every input and free of the locale.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace pelundo {

[[noreturn]] void failDivisionByZero();
[[noreturn]] void failNotANumber(std::string_view text);

/// Whole division towards zero. Throws when `divisor` is 0.
template <std::integral A, std::integral B>
auto divide(A dividend, B divisor) -> decltype(dividend / divisor) {
  if (divisor == 0) failDivisionByZero();
  return std::cmp_equal(divisor, -1) ? -dividend : dividend / divisor;
}

/// The rest of `divide`, with the sign of `dividend`. Throws when `divisor` is 0.
template <std::integral A, std::integral B>
auto modulo(A dividend, B divisor) -> decltype(dividend % divisor) {
  if (divisor == 0) failDivisionByZero();
  return std::cmp_equal(divisor, -1) ? 0 : dividend % divisor;
}

/// `part / whole`, or 0 when `whole` is 0.
inline float ratio(double part, double whole) { return whole == 0 ? 0 : static_cast<float>(part / whole); }

/// `value` held within 0 to 1; NaN gives 0.
inline float clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Float to integer: a value out of range gives the nearest limit, and NaN gives 0.
std::int32_t toInt(double value);  ///< Towards zero.
std::int64_t toLong(double value);
std::int32_t floorToInt(double value);
std::int32_t ceilToInt(double value);
std::int32_t roundToInt(double value);  ///< Half to even.
std::int64_t roundToLong(double value);
double roundHalfToEven(double value);

/// A 64-bit amount held within 32 bits.
std::int32_t clampToInt(std::int64_t value);

// Parsing allows blanks around the number and a sign before it, and nothing else.
std::optional<std::int64_t> tryParseLong(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

/// Nothing when `text` is no whole number within the range of T.
template <std::integral T>
std::optional<T> tryParse(std::string_view text) {
  const auto value = tryParseLong(text);
  return value && std::in_range<T>(*value) ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

/// Throws when `text` is no whole number within the range of T.
template <std::integral T>
T parse(std::string_view text) {
  const auto value = tryParse<T>(text);
  if (!value) failNotANumber(text);
  return *value;
}

inline std::int32_t parseInt(std::string_view text) { return parse<std::int32_t>(text); }
inline std::int64_t parseLong(std::string_view text) { return parse<std::int64_t>(text); }
double parseDouble(std::string_view text);
float parseFloat(std::string_view text);

/// At most 7 significant digits and no trailing zeros: 0.1f * 100 reads "10".
std::string floatText(float value);
/// As above, with 15 digits.
std::string floatText(double value);

/// Exactly `decimals` decimals: the value is cut to 7 significant digits, then rounded half away from zero.
std::string fixedText(float value, int decimals);
/// As above, with 15 digits.
std::string fixedText(double value, int decimals);

/// With a comma between thousands: "12,000".
std::string groupedText(std::int64_t value);

}  // namespace pelundo
