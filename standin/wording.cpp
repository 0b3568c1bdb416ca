#include "standin/wording.h"

#include <nlohmann/json.hpp>

#include "support/fault.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo::standin {
namespace {

/// The text of a quoted catalog string, whose escapes are those of JSON. A line break becomes backslash-n, as the
/// fixtures write it.
std::string unquote(std::string_view quoted) {
  const auto text = nlohmann::json::parse(quoted, nullptr, /*allow_exceptions=*/false);
  if (!text.is_string()) throw std::invalid_argument("expected a quoted text");
  return replaceAll(text.get<std::string>(), "\n", "\\n");
}

std::string_view trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Wording::Wording(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".po") continue;
    Catalog& catalog = catalogs[file.path().stem().string()];
    std::string msgid, msgstr, *open = nullptr;
    const auto keep = [&] {
      if (!msgid.empty() && !msgstr.empty()) catalog.emplace(msgid, msgstr);
      msgid.clear();
      msgstr.clear();
    };
    int number = 0;
    for (const std::string_view line : split(readFile(file.path()), '\n')) {
      ++number;
      const std::string_view text = trimmed(line);
      try {
        if (text.empty() || text.starts_with('#')) continue;
        if (text.starts_with("msgid ")) {
          keep();
          msgid = unquote(text.substr(6));
          open = &msgid;
        } else if (text.starts_with("msgstr ")) {
          msgstr = unquote(text.substr(7));
          open = &msgstr;
        } else if (text.starts_with('"') && open) {
          *open += unquote(text);
        } else {
          throw std::invalid_argument("expected msgid, msgstr or a quoted text");
        }
      } catch (const std::exception& failure) {
        fail(concat(file.path().string(), ":", number, ": ", failure.what()));
      }
    }
    keep();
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
    for (WireJson& element : message) any = translate(language, element) || any;
  }
  return any;
}

}  // namespace pelundo::standin
