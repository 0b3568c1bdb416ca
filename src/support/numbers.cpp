/*
 * Converts floating-point values to integers, and numbers to text and back, without using the
 * locale. Conversions to integer end in `saturate`, and parsing goes through `parseWhole`. The two
 * kinds of decimal text differ: `generalText` leaves the layout to fmt, while `fixedText` rounds a
 * string of digits itself and reads the exponent back with `parseInt`.
 */
#include "support/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "support/fault.h"
#include "support/strings.h"

namespace pelundo {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// Casting a NaN or an out-of-range double to an integer is undefined in C++, so those cases are
// answered before the cast.
template <class Integer>
Integer saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // The largest 64-bit integer becomes 2^63 as a double, one more than fits, so equality must
  // saturate too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// `std::from_chars` takes neither blanks nor a plus sign, so both are removed first. It stops
// quietly at the first foreign character, hence the test of `end`: "12a" gives nothing.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  text = trimmedView(text);
  // The plus stays on "+-5", so that it fails instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string nonFiniteText(double value) { return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity"; }

std::string generalText(double value, int significant) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  // Zero is answered apart so that negative zero has no minus sign.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

// Adds one to a decimal string, carrying leftwards: "199" becomes "200", "99" becomes "100", and
// an empty string "1".
void incrementDigits(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, "1");
}

/// Rounds in decimal, so that 2.675 is a tie although its binary form lies just below one.
std::string fixedText(double value, int decimals, int significant) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
  // One digit, the point, `significant - 1` digits and the "e" come before the exponent, which
  // therefore starts at `significant + 2`.
  const int exponent = parseInt(std::string_view(scientific).substr(significant + 2));
  std::string digits = scientific.substr(0, 1) + scientific.substr(2, significant - 1);

  // How many leading digits survive. For 2.675 with 2 decimals it is 3: "267" stays, the next
  // digit 5 rounds it to "268", and the text is "2.68". For 0.06 with 1 decimal it is 0: nothing
  // stays, but the 6 rounds up to "1", giving "0.1".
  const int kept = exponent + 1 + decimals;
  const bool roundsUp = kept >= 0 && kept < significant && digits[kept] >= '5';
  digits.resize(std::max(kept, 0), '0');
  if (roundsUp) incrementDigits(digits);

  // A negative value that rounds to nothing loses its sign: -0.001 with 2 decimals reads "0.00".
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  digits = padLeft(digits, decimals + 1, '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return value < 0 && !isZero ? "-" + digits : digits;
}

}  // namespace

void failDivisionByZero() { fail("division by zero"); }

// The text is left out: it may be a code that the player typed.
void failNotANumber(std::string_view text) {
  fail(fmt::format("a text of {} bytes is not a number in range", text.size()));
}

std::int32_t toInt(double value) { return saturate<std::int32_t>(value); }
std::int64_t toLong(double value) { return saturate<std::int64_t>(value); }
std::int32_t floorToInt(double value) { return toInt(std::floor(value)); }
std::int32_t ceilToInt(double value) { return toInt(std::ceil(value)); }
std::int32_t roundToInt(double value) { return toInt(roundHalfToEven(value)); }
std::int64_t roundToLong(double value) { return toLong(roundHalfToEven(value)); }
// `std::nearbyint` follows the thread's rounding mode; ties go to even, 2.5 to 2 and 3.5 to 4, as
// long as that mode is the default.
double roundHalfToEven(double value) { return std::nearbyint(value); }
// The detour through double is exact for every 32-bit value, since rounding starts only beyond
// 2^53.
std::int32_t clampToInt(std::int64_t value) { return toInt(static_cast<double>(value)); }

std::optional<std::int64_t> tryParseLong(std::string_view text) { return parseWhole<std::int64_t>(text); }

std::optional<double> tryParseDouble(std::string_view text) {
  const auto value = parseWhole<double>(text);
  // `std::from_chars` also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

double parseDouble(std::string_view text) {
  const auto value = tryParseDouble(text);
  if (!value) failNotANumber(text);
  return *value;
}

float parseFloat(std::string_view text) {
  const auto value = parseWhole<float>(text);
  if (!value || !std::isfinite(*value)) failNotANumber(text);
  return *value;
}

std::string floatText(float value) { return generalText(value, kFloatDigits); }
std::string floatText(double value) { return generalText(value, kDoubleDigits); }
std::string fixedText(float value, int decimals) { return fixedText(value, decimals, kFloatDigits); }
std::string fixedText(double value, int decimals) { return fixedText(value, decimals, kDoubleDigits); }

std::string groupedText(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid. Stopping at `firstDigit` keeps a
  // comma from following the minus sign: -123 stays "-123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

}  // namespace pelundo
