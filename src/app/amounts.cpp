#include "app/amounts.h"

#include <cmath>

#include "config/language.h"
#include "config/texts.h"
#include "support/numbers.h"
#include "texts/app/units.h"

namespace pelundo::IncClass {
namespace {

bool countsInTenThousands() {
  const std::string& language = Common::languageKey;
  return language == LanguageKey::cn || language == LanguageKey::jp || language == LanguageKey::kr;
}

std::string inUnitsOf(float unit, std::int64_t amount) { return fixedText(static_cast<float>(amount) / unit, 1); }

}  // namespace

std::string conversionResNum(std::int64_t amount) {
  if (countsInTenThousands()) {
    if (amount >= 100'000'000) return inUnitsOf(1e8F, amount) + Inter(text::HundredMillionUnit);
    if (amount >= 10'000) return inUnitsOf(1e4F, amount) + Inter(text::TenThousandUnit);
  } else {
    if (amount >= 1'000'000) return inUnitsOf(1e6F, amount) + "M";
    if (amount >= 1'000) return inUnitsOf(1e3F, amount) + "K";
  }
  return std::to_string(amount);
}

std::string showPro(double part, double whole, int decimals) {
  const double percent = whole == 0 ? 0 : part / whole * 100;
  const double unit = std::pow(10, decimals);
  return floatText(roundHalfToEven(percent * unit) / unit) + "%";
}

std::string showLevel(std::int64_t level) { return Inter(text::LevelNumber, level); }

std::string showCount(std::int64_t count) { return Inter(text::CountOf, count); }

std::string showPerSecond(std::string_view amount) { return Inter(text::PerSecond, std::string(amount)); }

std::string showPerMinute(std::string_view amount) { return Inter(text::PerMinute, std::string(amount)); }

}  // namespace pelundo::IncClass
