/*
 * Masks listed words in a text, in one of two ways that is set together with the list. One
 * replaces each found word as a whole; the other searches a stripped copy and then masks single
 * characters of the original. The list and the mode are shared by all callers and stay until the
 * next `setList`.
 */
#include "config/word_filter.h"

#include <algorithm>
#include <bitset>
#include <nlohmann/json.hpp>
#include <set>

#include "config/table_source.h"
#include "support/fault.h"
#include "support/strings.h"

namespace pelundo::ReplaceKey {
namespace {

std::vector<std::string> keyList;
bool masksCharacters = false;

struct CharacterRange {
  char32_t first;
  char32_t last;
};

constexpr CharacterRange kKeptCharacters[] = {{'0', '9'},       {'a', 'z'},       {'A', 'Z'},
                                              {0x0400, 0x052F}, {0x0800, 0x9FA5}, {0xAC00, 0xD7A3}};

bool isKept(char32_t character) {
  return std::ranges::any_of(kKeptCharacters,
                             [&](CharacterRange range) { return range.first <= character && character <= range.last; });
}

/// A text that is searched for thousands of words. It knows its pairs of bytes, which rules most words out at once.
class SearchedText {
 public:
  explicit SearchedText(std::string searched) : text(std::move(searched)) {
    for (std::size_t end = 1; end < text.size(); ++end) pairs.set(pairEndingAt(text, end));
  }

  // The pairs can only rule a word out. "abxbc" has both pairs of "abc" without holding it, so the
  // real search decides. A one-byte word has no pairs and goes straight to that search.
  bool holds(std::string_view word) const {
    for (std::size_t end = 1; end < word.size(); ++end) {
      if (!pairs[pairEndingAt(word, end)]) return false;
    }
    return contains(text, word);
  }

  const std::string& str() const { return text; }

 private:
  // The index is first byte times 256 plus second, so "ab" gives 97 * 256 + 98 = 24930. Without
  // the unsigned casts, bytes above 127 could turn negative where char is signed. `end` must be at
  // least 1.
  static std::size_t pairEndingAt(std::string_view bytes, std::size_t end) {
    return static_cast<unsigned char>(bytes[end - 1]) * 256U + static_cast<unsigned char>(bytes[end]);
  }

  std::string text;
  std::bitset<256 * 256> pairs;
};

std::string maskWords(std::string_view input) {
  SearchedText text{std::string(input)};
  for (const std::string& word : keyList) {
    // The pairs are built anew because the text has changed. Later words search the masked text,
    // so the list order matters: with "ab" before "b", "abb" becomes "*b" and then "**".
    if (text.holds(word)) text = SearchedText(replaceAll(text.str(), word, "*"));
  }
  return text.str();
}

std::string maskCharacters(std::string_view input) {
  // Searching the stripped text finds words split by punctuation. With "bad" listed, "b-a-d a" is
  // searched as "bada" and comes out as "*-*-* *": the last "a" is masked too, since only
  // characters are noted, not places.
  const SearchedText stripped(ReplaceBadChar(input));
  std::set<char32_t> noted;
  for (const std::string& word : keyList) {
    if (!stripped.holds(word)) continue;
    for (std::size_t offset = 0; offset < word.size();) noted.insert(nextCharacter(word, offset));
  }
  std::string masked;
  for (std::size_t offset = 0; offset < input.size();) {
    const char32_t character = nextCharacter(input, offset);
    appendCharacter(masked, noted.contains(character) ? U'*' : character);
  }
  return masked;
}

/// The Korean builds share the international list.
std::string_view listName(WordRegion region) {
  if (region == WordRegion::Chinese) return "KeyWord_C";
  return region == WordRegion::Japanese ? "KeyWord_J" : "KeyWord_E";
}

}  // namespace

void chooseList(WordRegion region) {
  const auto words = nlohmann::json::parse(IncClass::getJosnStr(listName(region)), nullptr, false);
  // Fails before `setList`, so a broken text leaves the former list and mode in force.
  if (!words.is_array()) fail(concat("The word list ", listName(region), " is missing or broken"));
  setList(words.get<std::vector<std::string>>(), region);
}

void setList(std::vector<std::string> words, WordRegion region) {
  // An empty word has no pairs by which `holds` could reject it.
  std::erase(words, "");
  keyList = std::move(words);
  masksCharacters = region == WordRegion::Chinese;
}

std::string doReplace(std::string_view text) { return masksCharacters ? maskCharacters(text) : maskWords(text); }

std::string ReplaceBadChar(std::string_view text) {
  std::string kept;
  for (std::size_t offset = 0; offset < text.size();) {
    if (const char32_t character = nextCharacter(text, offset); isKept(character)) appendCharacter(kept, character);
  }
  return kept;
}

}  // namespace pelundo::ReplaceKey
