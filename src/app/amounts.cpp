#include "app/amounts.h"

#include <algorithm>
#include <cmath>

#include "config/language.h"
#include "config/texts.h"
#include "support/numbers.h"
#include "texts/app/units.h"

namespace pelundo::IncClass {
namespace {

/// How a language writes numbers. The unit marks follow the number.
struct NumberForm {
  std::string_view language;
  std::string_view decimalMark;
  std::string_view groupMark;
  std::string_view thousands;
  std::string_view millions;
  std::string_view percent;
};

/// The first is that of every language not named: the point, and "K" and "M" (Chinese, Japanese and Korean count
/// in ten thousands instead, by their own texts). The spaces do not break; U+202F is the narrow one, between digits.
/// The percent signs are those of the catalogs' wordings.
constexpr NumberForm kNumberForms[] = {
    {"en", ".", ",", "K", "M", "%"},
    {"fr", ",", "\u202F", "\u00A0k", "\u00A0M", "\u202F%"},
    {"es", ",", ".", "K", "M", "%"},
    {"pt", ",", ".", "K", "M", "%"},
    {"ru", ",", "\u00A0", "\u00A0тыс.", "\u00A0млн", "%"},
};

const NumberForm& numberForm() {
  const auto* const form =
      std::ranges::find(kNumberForms, std::string_view(Common::languageKey), &NumberForm::language);
  return form == std::end(kNumberForms) ? kNumberForms[0] : *form;
}

/// A number written with the point, in the language's marks.
std::string inLanguageMarks(std::string text) {
  const std::string_view mark = numberForm().decimalMark;
  if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, mark);
  return text;
}

bool countsInTenThousands() {
  const std::string& language = Common::languageKey;
  return language == LanguageKey::cn || language == LanguageKey::jp || language == LanguageKey::kr;
}

std::string inUnitsOf(float unit, std::int64_t amount) { return showDecimal(static_cast<float>(amount) / unit, 1); }

}  // namespace

// The unit goes by the amount, not by what its quotient rounds to: 999,999 reads "1000.0K", as the resource bar has it.
std::string conversionResNum(std::int64_t amount) {
  if (countsInTenThousands()) {
    if (amount >= 100'000'000) return inUnitsOf(1e8F, amount) + Inter(text::HundredMillionUnit);
    if (amount >= 10'000) return inUnitsOf(1e4F, amount) + Inter(text::TenThousandUnit);
  } else {
    if (amount >= 1'000'000) return inUnitsOf(1e6F, amount) + std::string(numberForm().millions);
    if (amount >= 1'000) return inUnitsOf(1e3F, amount) + std::string(numberForm().thousands);
  }
  return std::to_string(amount);
}

std::string showPro(double part, double whole, int decimals) {
  const double percent = whole == 0 ? 0 : part / whole * 100;
  const double unit = std::pow(10, decimals);
  return showPercent(showNumber(roundHalfToEven(percent * unit) / unit));
}

std::string showDecimal(float value, int decimals) { return inLanguageMarks(fixedText(value, decimals)); }
std::string showDecimal(double value, int decimals) { return inLanguageMarks(fixedText(value, decimals)); }
std::string showNumber(float value) { return inLanguageMarks(floatText(value)); }
std::string showNumber(double value) { return inLanguageMarks(floatText(value)); }

std::string showGrouped(std::int64_t value) {
  std::string text = groupedText(value);
  const std::string_view mark = numberForm().groupMark;
  for (auto comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + mark.size())) {
    text.replace(comma, 1, mark);
  }
  return text;
}

std::string showGroupedOf(std::int64_t part, std::int64_t whole) {
  return showGrouped(part) + "/" + showGrouped(whole);
}

std::string showPercent(std::string_view number) { return std::string(number) + std::string(numberForm().percent); }

std::string showLevel(std::int64_t level) { return Inter(text::LevelNumber, level); }

std::string showCount(std::int64_t count) { return Inter(text::CountOf, showGrouped(count)); }

std::string showPerSecond(std::string_view amount) { return Inter(text::PerSecond, std::string(amount)); }

std::string showPerMinute(std::string_view amount) { return Inter(text::PerMinute, std::string(amount)); }

}  // namespace pelundo::IncClass
