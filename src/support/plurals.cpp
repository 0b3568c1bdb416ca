/*
 * Picks the form of a wording that agrees with a count. `choosePluralForm` splits the wording at
 * its separators, finds the count among arguments that are already text, and asks `pluralForm` for
 * the index. The language is process-wide state without a lock, so `setPluralLanguage` must not
 * run while another thread chooses a form.
 */
#include "support/plurals.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace pelundo {
namespace {

std::string& pluralLanguage() {
  static std::string language = "en";
  return language;
}

bool isOneFormLanguage(std::string_view language) {
  return language == "cn" || language == "tc" || language == "jp" || language == "kr";
}

/// The marks between groups of three digits, in the languages' number forms: ",", ".", and the spaces that do
/// not break, U+00A0 and U+202F.
std::string withCommasBetweenGroups(std::string_view text) {
  std::string commas(text);
  for (const std::string_view space : {"\u00A0", "\u202F"}) {
    // The search resumes at the comma just written, since the text has become shorter there.
    for (auto at = commas.find(space); at != std::string::npos; at = commas.find(space, at))
      commas.replace(at, space.size(), ",");
  }
  std::ranges::replace(commas, '.', ',');
  return commas;
}

/// A whole number as the game writes it, with or without marks between groups of three digits.
std::optional<long long> wholeNumber(std::string_view written) {
  constexpr std::size_t kGroup = 3;
  const std::string commas = withCommasBetweenGroups(written);
  std::string_view text = commas;
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  std::string digits;
  std::size_t sinceComma = 0;
  bool grouped = false;
  for (const char c : text) {
    if (c == ',') {
      // The first group holds 1 to 3 digits and each later one exactly 3, so "12,000" passes while
      // "1234,000" and "1,,000" fail.
      if (sinceComma == 0 || sinceComma > kGroup || (grouped && sinceComma != kGroup)) return std::nullopt;
      grouped = true;
      sinceComma = 0;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      ++sinceComma;
    } else {
      return std::nullopt;
    }
  }
  // The last group has no mark after it, so it is checked here. This turns away decimals such as
  // "1.5", but "1.500" counts as 1500.
  if (grouped && sinceComma != kGroup) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A lone minus sign, an empty text and a number too large for `long long` are no counts.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return negative ? -value : value;
}

// Gives at least one form, possibly empty. The views point into the text behind `wording` and must
// not outlive it.
std::vector<std::string_view> formsOf(std::string_view wording) {
  std::vector<std::string_view> forms;
  for (std::size_t at; (at = wording.find(kPluralSeparator)) != std::string_view::npos;) {
    forms.push_back(wording.substr(0, at));
    wording.remove_prefix(at + kPluralSeparator.size());
  }
  forms.push_back(wording);
  return forms;
}

}  // namespace

int pluralFormCount(std::string_view language) {
  if (isOneFormLanguage(language)) return 1;
  return language == "ru" ? 3 : 2;
}

int pluralForm(std::string_view language, long long count) {
  const long long n = std::llabs(count);
  if (isOneFormLanguage(language)) return 0;
  if (language == "fr") return n <= 1 ? 0 : 1;
  if (language != "ru") return n == 1 ? 0 : 1;
  // Russian looks at the last two digits, as 11 to 14 break the pattern of the last one: 21 takes
  // form 0 and 22 form 1, but 11, 12 and 111 take form 2.
  if (n % 10 == 1 && n % 100 != 11) return 0;
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
  return 2;
}

void setPluralLanguage(std::string_view language) { pluralLanguage() = language; }

std::string_view choosePluralForm(std::string_view wording, std::span<const std::string> arguments) {
  if (wording.find(kPluralSeparator) == std::string_view::npos) return wording;
  const std::vector<std::string_view> forms = formsOf(wording);
  // The number of forms is the only sign of whose rules fit. With Russian set, a wording of two
  // forms and the count 21 takes English's second form, not the first that Russian rules would
  // give.
  const bool ownForms = std::ssize(forms) == pluralFormCount(pluralLanguage());
  const std::string_view language = ownForms ? std::string_view(pluralLanguage()) : "en";
  for (const std::string& argument : arguments) {
    if (const std::optional<long long> count = wholeNumber(argument)) {
      return forms[std::min<std::size_t>(pluralForm(language, *count), forms.size() - 1)];
    }
  }
  return forms.back();
}

// Without arguments there is no count, so a wording with forms yields its last.
std::string unfilled(std::string_view wording) { return std::string(choosePluralForm(wording, {})); }

}  // namespace pelundo
