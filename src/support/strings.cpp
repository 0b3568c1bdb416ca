/*
 * Handles text held as UTF-8: filling patterns, splitting, trimming, percent escapes and
 * conversion to and from UTF-16. `nextCharacter` and `appendCharacter` are the core of the Unicode
 * part: the first decodes one character and moves an offset on, the second encodes one. Both put
 * `kReplacementCharacter` in place of what is not valid, so malformed input gives a result instead
 * of an error. Lengths and positions are in bytes or in UTF-16 units, depending on the function.
 */
#include "support/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "support/fault.h"
#include "support/plurals.h"

namespace pelundo {
namespace {

// Units from 0xD800 open a surrogate pair and those from 0xDC00 close it; none of them is a
// character by itself.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool isSurrogate(char32_t unit) { return unit >= kHighSurrogates && unit < kSurrogatesEnd; }

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

// Bytes outside the 26 letters stay as they are, so the multibyte characters of UTF-8 survive.
std::string shiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string formatList(std::string_view pattern, std::span<const std::string> arguments) {
  // The plural form is chosen first, so the placeholders of the other forms are neither read nor
  // checked.
  pattern = choosePluralForm(pattern, arguments);
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    if (c != '{' && c != '}') {
      text += c;
    } else if (at + 1 < pattern.size() && pattern[at + 1] == c) {
      text += pattern[++at];
    } else {
      const char* end = pattern.data() + pattern.size();
      std::size_t index = 0;
      const auto [close, error] = std::from_chars(pattern.data() + at + 1, end, index);
      // `close` is compared with `end` before it is read, for a pattern that stops after "{0". A
      // closing brace on its own fails here too, and so does "{-1}", as an unsigned index takes no
      // sign.
      if (c == '}' || error != std::errc{} || close == end || *close != '}') {
        fail(fmt::format("a format text has a stray brace at byte {}", at));
      }
      if (index >= arguments.size()) fail(fmt::format("a format text asks for {{{}}}, which was not given", index));
      // The argument is appended without being scanned, so braces inside it are kept as text.
      text += arguments[index];
      // Leaves `at` on the closing brace, which the loop then steps over.
      at = close - pattern.data();
    }
  }
  return text;
}

List<std::string> split(std::string_view text, char separator) { return split(text, std::string_view(&separator, 1)); }

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
List<std::string> split(std::string_view text, std::string_view separator) {
  List<std::string> pieces;
  // An empty separator would be found at 0 forever, so it leaves the text in one piece.
  while (!separator.empty()) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    pieces.push_back(std::string(text.substr(0, at)));
    text.remove_prefix(at + separator.size());
  }
  pieces.push_back(std::string(text));
  return pieces;
}

std::string join(const List<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces.items(), separator));
}

// Replacements are not searched again, and an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view trimmedView(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  // For a text of blanks alone the search gives `npos`, which is cut to the size and removes
  // everything. In the next line `npos + 1` wraps to 0, so the result is empty there as well.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string trimmed(std::string_view text) { return std::string(trimmedView(text)); }

// `width` counts UTF-16 units, not bytes. A text that is already wider is returned whole.
std::string padLeft(std::string_view text, int width, char filler) {
  return std::string(std::max(width - utf16Length(text), 0), filler).append(text);
}

std::string toLowerAscii(std::string_view text) { return shiftLetters(text, 'A', 'a'); }
std::string toUpperAscii(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

std::string percentEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // The cast keeps bytes above 0x7F from being formatted as negative numbers: "é" becomes
    // "%C3%A9".
    result += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return result;
}

std::string percentDecode(std::string_view text) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = 0;
    const char* digits = text.data() + at + 1;
    const bool isEscape =
        text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    // A percent sign without two hex digits after it stays as text, as in "100%" or "%4G". A plus
    // sign is not turned into a space.
    result += isEscape ? static_cast<char>(byte) : text[at];
    if (isEscape) at += 2;
  }
  return result;
}

// `offset` must lie inside the text. On malformed input it moves past the lead byte only, so a
// loop always advances and decoding resumes at the very next byte.
char32_t nextCharacter(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead >= 0xF8 || offset + following > text.size()) return kReplacementCharacter;

  // The lead byte has fewer free bits the more bytes follow: 5, 4 or 3. For C3 A9 it gives 3, and
  // the loop makes that 3 << 6 | 0x29, which is U+00E9.
  char32_t character = lead & (0x3F >> following);
  for (std::size_t index = 0; index < following; ++index) {
    const auto byte = static_cast<unsigned char>(text[offset + index]);
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // The smallest character that needs each length. Anything below it was written with too many
  // bytes, such as C0 80 for 0, and is refused.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};
  if (character < kSmallest[following] || character > kLastCharacter || isSurrogate(character)) {
    return kReplacementCharacter;
  }
  offset += following;
  return character;
}

void appendCharacter(std::string& text, char32_t character) {
  if (isSurrogate(character) || character > kLastCharacter) character = kReplacementCharacter;
  const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < kFirstPaired ? 2 : 3;
  constexpr char32_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  // The lead byte takes the topmost bits and the loop the rest, six at a time: U+20AC becomes E2
  // 82 AC.
  text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
  for (int index = following - 1; index >= 0; --index) {
    text += static_cast<char>(0x80 | (character >> (6 * index) & 0x3F));
  }
}

std::string validUtf8(std::string_view text) {
  if (isAscii(text)) return std::string(text);
  std::string result;
  for (std::size_t at = 0; at < text.size();) appendCharacter(result, nextCharacter(text, at));
  return result;
}

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t character = nextCharacter(text, at);
    if (character < kFirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      // U+1F600 becomes D83D DE00. The low ten bits need no subtraction, since 0x10000 has none of
      // them set.
      units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
    }
  }
  return units;
}

std::string toUtf8(std::u16string_view text) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t character = text[at];
    const bool startsPair = character >= kHighSurrogates && character < kLowSurrogates && at + 1 < text.size() &&
                            text[at + 1] >= kLowSurrogates && text[at + 1] < kSurrogatesEnd;
    // Also consumes the second unit. A surrogate without its partner goes on unchanged and is
    // replaced by `appendCharacter`.
    if (startsPair) character = kFirstPaired + ((character - kHighSurrogates) << 10) + (text[++at] - kLowSurrogates);
    appendCharacter(result, character);
  }
  return result;
}

int utf8Length(std::string_view text) { return static_cast<int>(text.size()); }

std::string cutToBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  while (bytes > 0 && (text[bytes] & 0xC0) == 0x80) --bytes;
  // The loop has moved `bytes` back to the start of a character, so none is split: "é" cut to 1
  // byte is empty.
  return std::string(text.substr(0, bytes));
}

// Gives the length that `toUtf16` would produce, without building the text.
int utf16Length(std::string_view text) {
  int length = 0;
  for (std::size_t at = 0; at < text.size();) length += nextCharacter(text, at) < kFirstPaired ? 1 : 2;
  return length;
}

std::string utf16Substring(std::string_view text, int start, int count) {
  const std::u16string units = toUtf16(text);
  // The sum is taken in 64 bits so that a large `start` and `count` cannot overflow.
  if (start < 0 || count < 0 || std::int64_t{start} + count > std::ssize(units)) {
    fail(fmt::format("{} units from {} reach outside a text of {}", count, start, units.size()));
  }
  // A range that cuts through a surrogate pair yields `kReplacementCharacter` for the half it
  // holds.
  return toUtf8(std::u16string_view(units).substr(start, count));
}

}  // namespace pelundo
