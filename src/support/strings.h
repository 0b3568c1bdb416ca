#pragma once

// Text is UTF-8 everywhere. Nothing here depends on the locale.

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "support/list.h"
#include "support/numbers.h"

namespace pelundo {

/// A value as the game shows it: "True" and "False", floats as `floatText`, enumerators as their number.
template <class T>
std::string toText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return floatText(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else {
    return std::string(value);
  }
}

/// Fills "{0}", "{1}"… in `pattern`; "{{" and "}}" stand for braces. Throws on a stray brace or a missing argument.
/// A pattern of plural forms ("{0} ship||{0} ships") first takes the form of its count (support/plurals.h).
std::string formatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string formatText(std::string_view pattern, const Args&... arguments) {
  const std::initializer_list<std::string> texts{toText(arguments)...};
  return formatList(pattern, {texts.begin(), texts.size()});
}

/// The values as text, one after the other.
template <class... Args>
std::string concat(const Args&... values) {
  std::string text;
  (text.append(toText(values)), ...);
  return text;
}

/// Keeps empty pieces, so there is always one more piece than there are separators.
List<std::string> split(std::string_view text, char separator);
List<std::string> split(std::string_view text, std::string_view separator);
std::string join(const List<std::string>& pieces, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
std::string_view trimmedView(std::string_view text);
std::string trimmed(std::string_view text);
std::string padLeft(std::string_view text, int width, char filler);
std::string toLowerAscii(std::string_view text);
std::string toUpperAscii(std::string_view text);

/// Escapes all but letters, digits and "-._~", for one value of a URL's query.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The character that starts at `offset`, which moves past it. A byte that is not UTF-8 reads as U+FFFD.
char32_t nextCharacter(std::string_view text, std::size_t& offset);
void appendCharacter(std::string& text, char32_t character);
std::string validUtf8(std::string_view text);
/// True when every byte is below 0x80, so that the text is valid UTF-8 as it stands.
inline bool isAscii(std::string_view text) {
  unsigned char high = 0;
  for (const char byte : text) high |= static_cast<unsigned char>(byte);
  return high < 0x80;
}

std::u16string toUtf16(std::string_view text);
/// Half a surrogate pair becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
int utf8Length(std::string_view text);
/// As many whole characters from the start as fit in `bytes`.
std::string cutToBytes(std::string_view text, std::size_t bytes);
int utf16Length(std::string_view text);
/// `count` UTF-16 units from unit `start`. Throws when they reach outside the text.
std::string utf16Substring(std::string_view text, int start, int count);

}  // namespace pelundo
