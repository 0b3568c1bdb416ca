#include "config/texts.h"

#include <optional>
#include <unordered_map>

#include "config/language.h"
#include "config/server_texts.h"
#include "config/table.h"
#include "support/fault.h"
#include "support/strings.h"
#include "tables/font_config.h"
#include "tables/language_config.h"

namespace pelundo {
namespace {

constexpr std::string_view kWordingPrefix = "wording_";
/// Ends the context in the key of a wording that has one, as in gettext: "wording_place\x04Start".
constexpr char kContextEnd = '\x04';

/// The held translations by key, the first row of a key winning.
class TranslationIndex {
 public:
  const font_config* find(std::string_view key) {
    DesignTable& table = font_config::table();
    if (!table.isLoaded()) loadTranslations();
    if (&table.GetList() != indexedRows) rebuild();
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
  }

 private:
  /// The index keeps the copy of the rows that it points into until it is built again, so that no later copy can
  /// take the address it compares.
  void rebuild() {
    rows.clear();
    indexed = font_config::table().share();
    indexedRows = indexed.get();
    rows.reserve(indexed->size());
    for (auto row : RowList<font_config>(indexed)) rows.emplace(row->key, &*row);
  }

  HeldRows indexed;
  const RowStore* indexedRows = nullptr;
  std::unordered_map<std::string_view, const font_config*> rows;
};

std::optional<std::string> translation(std::string_view key) {
  static TranslationIndex index;
  const font_config* row = index.find(key);
  if (!row) return std::nullopt;
  return replaceAll(row->translate.empty() ? row->key : row->translate, "\\n", "\n");
}

}  // namespace

std::string IncClass::Inter(int id) {
  if (auto row = language_config::find(id)) return row->Info();
  reportFault(Fault::MissingText, std::to_string(id));
  return std::to_string(id);
}

std::string IncClass::getInterLanguage(std::string_view key) { return translation(key).value_or(""); }

std::string IncClass::getInterLanguageReturnKey(std::string_view keyOrValue, bool is_no_key) {
  if (is_no_key) return std::string(keyOrValue);
  if (auto translated = translation(keyOrValue)) return std::move(*translated);
  return getServerLanguage(keyOrValue);
}

std::string translateWording(std::string_view english, std::string_view context) {
  std::string key(kWordingPrefix);
  if (!context.empty()) key.append(context).push_back(kContextEnd);
  key += replaceAll(english, "\n", "\\n");
  return translation(key).value_or(std::string(english));
}

std::string a_base_obj::translatedCell(std::string_view prefix, int number) {
  return IncClass::getInterLanguage(std::string(prefix) + std::to_string(number));
}

}  // namespace pelundo
