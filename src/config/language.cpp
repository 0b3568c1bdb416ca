/*
 * Chooses the interface language, loads its wordings, and finds the name that chat translation
 * uses for the device's language. setLangue has to run before loadTranslations, which loads
 * whatever Common::languageKey says at that moment. When that load falls back to English, the
 * wordings, plural forms and line breaks change together, while Common::languageKey keeps the
 * choice.
 */
#include "config/language.h"

#include <algorithm>
#include <string_view>

#include "config/table.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "support/log.h"
#include "support/plurals.h"
#include "tables/font_config.h"
#include "tables/language_key_config.h"

namespace pelundo {
namespace {

// This spelling is the key under which choices are stored; with another one, choices saved earlier
// would not be found.
constexpr std::string_view kChoicePreference = "Laguage";

// A saved code counts only if it is listed here. LanguageKey::ch is left out, so it is never taken
// as a choice.
constexpr std::string_view kInterfaceLanguages[] = {LanguageKey::cn, LanguageKey::tc, LanguageKey::en,
                                                    LanguageKey::jp, LanguageKey::kr, LanguageKey::ru,
                                                    LanguageKey::es, LanguageKey::pt, LanguageKey::fr};

/// A device language, its `key` in `language_key_config`, and the interface language that suits it.
struct DeviceLanguage {
  std::string_view iso;
  int number;
  // Languages without an interface of their own keep this default. A German device gets number 15
  // for chat translation and English for the interface.
  const char* code = LanguageKey::en;
};

// Kept out of the list below because it shares "zh" with simplified Chinese. The search stops at
// the first match, so deviceLanguage has to test for this one beforehand.
constexpr DeviceLanguage kTraditionalChinese{"zh", 41, LanguageKey::tc};
constexpr DeviceLanguage kUnknownLanguage{"", 42};
constexpr DeviceLanguage kDeviceLanguages[] = {
    {"zh", 40, LanguageKey::cn},
    {"ja", 22, LanguageKey::jp},
    {"ko", 23, LanguageKey::kr},
    {"ru", 30, LanguageKey::ru},
    {"es", 34, LanguageKey::es},
    {"pt", 28, LanguageKey::pt},
    {"fr", 14, LanguageKey::fr},
    {"en", 10},
    {"de", 15},
    {"it", 21},
    {"nl", 9},
    {"pl", 27},
    {"tr", 37},
    {"uk", 38},
};

DeviceLanguage deviceLanguage() {
  const platform::Device& device = platform::device();
  if (device.language == kTraditionalChinese.iso && device.usesTraditionalChinese()) return kTraditionalChinese;
  const auto* known = std::ranges::find(kDeviceLanguages, device.language, &DeviceLanguage::iso);
  return known == std::end(kDeviceLanguages) ? kUnknownLanguage : *known;
}

/// Counts take their forms, and lines break, by the rules of the language whose wordings are loaded.
void useLanguageOfWordings(std::string_view code) {
  setPluralLanguage(code);
  using platform::TextLanguage;
  const bool isChinese = code == LanguageKey::cn || code == LanguageKey::tc;
  platform::setWordingLanguage(code == LanguageKey::jp   ? TextLanguage::Japanese
                               : isChinese               ? TextLanguage::Chinese
                               : code == LanguageKey::kr ? TextLanguage::Korean
                               : code == LanguageKey::es ? TextLanguage::Spanish
                               : code == LanguageKey::fr ? TextLanguage::French
                               : code == LanguageKey::pt ? TextLanguage::Portuguese
                               : code == LanguageKey::ru ? TextLanguage::Russian
                                                         : TextLanguage::Other);
}

}  // namespace

std::string Common::languageKey = LanguageKey::en;
std::string Common::systemLanguageKey = LanguageKey::en;

void IncClass::setLangue() {
  const std::string saved = platform::preferences().getString(kChoicePreference);
  const bool isOffered = std::ranges::count(kInterfaceLanguages, saved) > 0;
  Common::languageKey = isOffered ? saved : deviceLanguage().code;
}

void saveLanguageChoice(const std::string& code) {
  Common::languageKey = code;
  platform::preferences().setString(kChoicePreference, code);
}

void chooseSystemLanguageKey() {
  const int number = deviceLanguage().number;
  // If no row has the number, the key keeps its earlier value, which is English at the start.
  if (auto row = language_key_config::findFirst([&](auto& each) { return each.key == number; })) {
    Common::systemLanguageKey = row->name;
  }
}

void loadTranslations() {
  std::vector<std::string> badRows;
  try {
    font_config::table().GetList({.isRef = true, .suffix = Common::languageKey, .err_list = &badRows});
    // Only a load without bad rows ends here. A single bad row leads to the English wordings
    // below, just as an exception does.
    if (badRows.empty()) return useLanguageOfWordings(Common::languageKey);
  } catch (const std::runtime_error& failure) {
    logWarning("{}", failure.what());
  }
  useLanguageOfWordings(LanguageKey::en);
  // This load stands outside the try block, so an exception from it reaches the caller.
  font_config::table().GetList({.isRef = true, .suffix = LanguageKey::en});
}

}  // namespace pelundo
