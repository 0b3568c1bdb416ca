/*
 * Turns attribute text into typed values, with theme names resolved through the library. Numbers
 * go through one chain: measures expands the words, numbers parses them, and number and pair check
 * how many there are. A missing attribute gives the caller's default where there is one, while a
 * written value that does not fit ends in refuse. That throws, and the code after each check
 * counts on it.
 */
#include "ui/layout/settings.h"

#include <fmt/format.h>

#include "support/numbers.h"

namespace pelundo::layout {

std::string Settings::wording(std::string_view name) const {
  const std::string english = text(name);
  const std::string context = has("context") ? text("context") : "";
  // A name that reads the same in every language, such as a language's own name, is not looked up.
  const bool isAsWritten = choice<bool>("translate", {{"yes", false}, {"no", true}}).value_or(false);
  // The translator may be an empty function, and then the English stands.
  return translate_ && !english.empty() && !isAsWritten ? translate_(english, context) : english;
}

std::string Settings::asTranslated(const std::string& english) const {
  return translate_ && !english.empty() ? translate_(english, "") : english;
}

// Without "context" nothing is looked up, whereas asTranslated asks with an empty one.
std::string Settings::asTranslatedInContext(const std::string& english) const {
  return translate_ && !english.empty() && has("context") ? translate_(english, text("context")) : english;
}

bool Settings::flag(std::string_view name, bool otherwise) const {
  return choice<bool>(name, {{"true", true}, {"false", false}}).value_or(otherwise);
}

Color Settings::color(std::string_view name, Color otherwise) const {
  if (!has(name)) return otherwise;
  // The library hands back a word that the theme does not name, so a plain RRGGBB reaches the
  // parser unchanged.
  const std::optional<Color> color = Color::parse(library_.color(text(name)));
  if (!color) refuse(name, "a colour of the theme, RRGGBB or RRGGBBAA");
  return *color;
}

std::vector<std::string> Settings::measures(std::string_view name) const {
  std::vector<std::string> found;
  for (const std::string& word : words(text(name))) {
    // One measure may stand for several words: if gap is "4 6", then "8 gap" gives 8, 4 and 6.
    for (std::string& part : words(library_.measure(word))) found.push_back(std::move(part));
  }
  return found;
}

std::vector<float> Settings::numbers(std::string_view name) const {
  std::vector<float> found;
  for (const std::string& word : measures(name)) {
    const std::optional<double> number = tryParseDouble(word);
    if (!number) refuse(name, "numbers or measures of the theme");
    found.push_back(static_cast<float>(*number));
  }
  return found;
}

float Settings::number(std::string_view name, float otherwise) const {
  if (!has(name)) return otherwise;
  const std::vector<float> found = numbers(name);
  // Counted after measures are expanded, so a measure that stands for two numbers is refused too,
  // as is an empty value.
  if (found.size() != 1) refuse(name, "one number");
  return found.front();
}

int Settings::whole(std::string_view name, int otherwise) const { return has(name) ? toInt(number(name)) : otherwise; }

Vec2 Settings::pair(std::string_view name, Vec2 otherwise) const {
  if (!has(name)) return otherwise;
  const std::vector<float> found = numbers(name);
  if (found.empty() || found.size() > 2) refuse(name, "one or two numbers");
  // With one number, front and back are the same: "8" gives (8, 8).
  return {found.front(), found.back()};
}

std::optional<Vec2> Settings::point(std::string_view name) const {
  return choice<Vec2>(name, {{"top-left", {0, 0}},
                             {"top", {0.5F, 0}},
                             {"top-right", {1, 0}},
                             {"left", {0, 0.5F}},
                             {"center", {0.5F, 0.5F}},
                             {"right", {1, 0.5F}},
                             {"bottom-left", {0, 1}},
                             {"bottom", {0.5F, 1}},
                             {"bottom-right", {1, 1}}});
}

void Settings::refuse(std::string_view name, std::string_view expected) const {
  // The error points at the attribute if it is written, else at the element.
  const Attribute* attribute = element_.find(name);
  throw LayoutError(attribute ? attribute->source : element_.source,
                    fmt::format("{}=\"{}\" on <{}>: expected {}", name, text(name), element_.tag, expected));
}

}  // namespace pelundo::layout
