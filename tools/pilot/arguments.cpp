/*
 * Takes a script's line apart from the left: word() cuts off the front of a view into the caller's
 * text, which must outlive the object, and number() and point() build on it.
 */
#include "pilot/arguments.h"

#include "support/fault.h"
#include "support/strings.h"

namespace pelundo::pilot {

Arguments::Arguments(std::string_view text) : text_(trimmedView(text)) {}

bool Arguments::startsWithNumber() const { return !empty() && tryParseDouble(Arguments(*this).word()); }

// "a[b c] d" gives "a[b c]" and leaves "d"; a bracket that is not closed takes the rest of the
// line.
std::string Arguments::word() {
  if (empty()) fail("an argument is missing");
  std::size_t end = 0;
  for (int brackets = 0; end < text_.size() && (brackets > 0 || (text_[end] != ' ' && text_[end] != '\t')); ++end) {
    brackets += (text_[end] == '[') - (text_[end] == ']');
  }
  const std::string first(text_.substr(0, end));
  text_ = trimmedView(text_.substr(end));
  return first;
}

float Arguments::number() { return parseFloat(word()); }

Vec2 Arguments::point() {
  const float x = number();
  return {x, number()};
}

std::string Arguments::rest() { return std::string(std::exchange(text_, {})); }

Vec2 parseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const auto sides = split(text, 'x');
  // Counts a side that does not parse as 0, which the range check below rejects.
  const auto side = [&](int index) { return sides.size() == 2 ? tryParse<int>(sides[index]).value_or(0) : 0; };
  if (std::min(side(0), side(1)) < 1 || std::max(side(0), side(1)) > kLongestSide) {
    fail(concat("\"", text, "\" is no size such as 1334x750"));
  }
  return Vec2(side(0), side(1));
}

}  // namespace pelundo::pilot
