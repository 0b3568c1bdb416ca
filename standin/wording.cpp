/*
 * Loads one catalog per language from a folder and swaps the texts of a JSON message for their
 * translations. A text is replaced only when the whole of it matches an English key.
 */
#include "standin/wording.h"

#include <nlohmann/json.hpp>

#include "support/fault.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo::standin {

Wording::Wording(const std::filesystem::path& folder) {
  // Without the folder there are no catalogs, and every text stays as it is.
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    // Malformed JSON gives a discarded value instead of an exception, so the next check reports it
    // with the file's name.
    const auto texts = nlohmann::json::parse(readFile(file.path()), nullptr, /*allow_exceptions=*/false);
    if (!texts.is_object()) fail(file.path().string() + " holds no wordings by their English");
    Catalog& catalog = catalogs[file.path().stem().string()];
    for (const auto& [english, translated] : texts.items()) {
      if (!translated.is_string()) fail(concat(file.path().string(), ": \"", english, "\" has no wording"));
      catalog.emplace(english, translated.get<std::string>());
    }
  }
}

const std::string* Wording::find(std::string_view language, std::string_view english) const {
  const auto catalog = catalogs.find(language);
  if (catalog == catalogs.end()) return nullptr;
  const auto found = catalog->second.find(english);
  return found != catalog->second.end() ? &found->second : nullptr;
}

bool Wording::translate(std::string_view language, WireJson& message) const {
  if (message.is_string()) {
    const std::string* translated = find(language, message.get_ref<const std::string&>());
    if (translated) message = *translated;
    return translated != nullptr;
  }
  bool any = false;
  if (message.is_structured()) {
    // The call stands left of the ||, so elements after the first translated one are still
    // visited. In an object only values change, not keys.
    for (WireJson& element : message) any = translate(language, element) || any;
  }
  return any;
}

}  // namespace pelundo::standin
