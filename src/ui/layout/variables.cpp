/*
 * Replaces the dollar expressions in a text with values from a map of variables. substitute finds
 * each dollar sign and passes what stands in braces to evaluate, which returns a lone name's text
 * as it is and works out anything else as arithmetic. The parser descends from sum to product to
 * factor, which gives the precedence, and each takes what it reads off the front of one shared
 * view. Unknown names and malformed formulas throw a LayoutError.
 */
#include "ui/layout/variables.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

#include "support/numbers.h"

namespace pelundo::layout {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Letters only, so "$row2" is the variable "row" followed by the text "2".
std::string_view leadingName(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && std::isalpha(static_cast<unsigned char>(text[length]))) ++length;
  return text.substr(0, length);
}

const std::string& valueOf(std::string_view name, const Variables& variables, const Source& source) {
  const auto found = variables.find(name);
  if (found == variables.end()) throw LayoutError(source, fmt::format("unknown variable \"${}\"", name));
  return found->second;
}

/// Works out + - * / %, brackets, and sin, cos (of degrees) and floor.
class Arithmetic {
 public:
  Arithmetic(std::string_view formula, const Variables& variables, const Source& source)
      : formula_(formula), rest_(formula), variables_(variables), source_(source) {}

  double result() {
    const double value = sum();
    // Text left over, as in "2 3", is an error, and so is a division by zero, which shows up here
    // as an infinity or a NaN.
    if (!rest_.empty() || !std::isfinite(value)) fail();
    return value;
  }

 private:
  [[noreturn]] void fail() const { throw LayoutError(source_, fmt::format("cannot work out \"{}\"", formula_)); }

  // Spaces are dropped even when the symbol does not match. The name and number readers rely on
  // that, as neither skips spaces.
  bool accept(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  double sum() {
    for (double value = product();;) {
      if (accept('+')) {
        value += product();
      } else if (accept('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (accept('*')) {
        value *= factor();
      } else if (accept('/')) {
        value /= factor();
      } else if (accept('%')) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (accept('-')) return -factor();
    if (!accept('(')) return leadingName(rest_).empty() ? literal() : named();
    const double value = sum();
    if (!accept(')')) fail();
    return value;
  }

  double literal() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc()) fail();
    rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
    return value;
  }

  // The three function names win over variables of the same name. The argument is a single factor,
  // so "floor 7 / 2" is 3.5, while "floor(7 / 2)" is 3.
  double named() {
    const std::string_view name = leadingName(rest_);
    rest_.remove_prefix(name.size());
    if (name == "sin") return std::sin(factor() * kRadiansPerDegree);
    if (name == "cos") return std::cos(factor() * kRadiansPerDegree);
    if (name == "floor") return std::floor(factor());
    const std::optional<double> value = tryParseDouble(valueOf(name, variables_, source_));
    if (!value) fail();
    return *value;
  }

  std::string_view formula_;
  std::string_view rest_;
  const Variables& variables_;
  const Source& source_;
};

std::string evaluate(std::string_view formula, const Variables& variables, const Source& source) {
  // A lone name need not hold a number. With a space inside the braces it goes through the
  // arithmetic, and then it must.
  if (leadingName(formula) == formula) return valueOf(formula, variables, source);
  constexpr double kPrecision = 1000;
  // Rounding to thousandths hides floating-point noise, so that sin 30 comes out as 0.5; 10 / 3
  // becomes 3.333.
  const double rounded = std::round(Arithmetic(formula, variables, source).result() * kPrecision) / kPrecision;
  // A small negative such as -0.0001 rounds to negative zero, which would be written with a minus
  // sign.
  return fmt::format("{}", rounded == 0 ? 0.0 : rounded);
}

}  // namespace

// Inserted values go straight to the result and are not searched for dollar signs again.
std::string substitute(std::string_view text, const Variables& variables, const Source& source) {
  std::string result;
  for (size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
    result += text.substr(0, sign);
    text.remove_prefix(sign + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
    } else if (text.starts_with('{')) {
      const size_t end = text.find('}');
      if (end == std::string_view::npos) throw LayoutError(source, "\"${\" is never closed");
      result += evaluate(text.substr(1, end - 1), variables, source);
      text.remove_prefix(end + 1);
    } else {
      const std::string_view name = leadingName(text);
      result += valueOf(name, variables, source);
      text.remove_prefix(name.size());
    }
  }
  return result += text;
}

}  // namespace pelundo::layout
