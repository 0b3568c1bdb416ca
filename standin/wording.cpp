#include "standin/wording.h"

#include <algorithm>
#include <set>
#include <vector>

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

using Words = std::set<std::u32string, std::less<>>;

/// The words of a list, one a line; none where there is no list. Blank lines and comments are no words.
Words wordsOf(const std::filesystem::path& list) {
  Words words;
  if (!std::filesystem::is_regular_file(list)) return words;
  for (const std::string_view line : split(readFile(list), '\n')) {
    const std::string_view word = trimmed(line);
    if (word.empty() || word.starts_with('#')) continue;
    std::u32string letters;
    for (std::size_t at = 0; at < word.size();) letters += nextCharacter(word, at);
    words.insert(std::move(letters));
  }
  return words;
}

bool isChinese(char32_t letter) {
  return (letter >= 0x4E00 && letter <= 0x9FFF) || (letter >= 0x3400 && letter <= 0x4DBF);
}

/// The text with a word joiner after each letter of a listed word but its last; two words that overlap are joined as
/// one, "随时" and "时间" as "随时间", since a line that began after the first would begin inside the second.
std::string joinWords(std::string_view text, const Words& words) {
  std::u32string letters;
  for (std::size_t at = 0; at < text.size();) letters += nextCharacter(text, at);
  std::vector<bool> joined(letters.size(), false);
  for (std::size_t first = 0; first < letters.size(); ++first) {
    std::size_t end = first;
    while (end < letters.size() && isChinese(letters[end])) ++end;
    for (const std::u32string& word : words) {
      if (word.size() <= end - first && std::u32string_view(letters).substr(first, word.size()) == word) {
        std::fill_n(joined.begin() + static_cast<std::ptrdiff_t>(first), word.size() - 1, true);
      }
    }
  }
  std::string kept;
  for (std::size_t at = 0; at < letters.size(); ++at) {
    appendCharacter(kept, letters[at]);
    if (joined[at]) kept += "\u2060";
  }
  return kept;
}

}  // namespace

Wording::Wording(const std::filesystem::path& folder, const std::filesystem::path& wholeWords) {
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".po") continue;
    const std::string language = file.path().stem().string();
    Catalog& catalog = catalogs[language];
    const Words words = wholeWords.empty() ? Words{} : wordsOf(wholeWords / language / "words.txt");
    std::string msgid, msgstr, *open = nullptr;
    const auto keep = [&] {
      if (!msgid.empty() && !msgstr.empty()) catalog.emplace(msgid, words.empty() ? msgstr : joinWords(msgstr, words));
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
