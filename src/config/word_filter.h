#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelundo {

/// The regional group of a build, which picks its word list and how the filter matches.
enum class WordRegion { Chinese, International, Japanese, Korean };

/// Masks listed words in what the player types.
namespace ReplaceKey {

/// Takes the shipped list of a region. Until then nothing is masked.
void chooseList(WordRegion region);
void setList(std::vector<std::string> words, WordRegion region);

/// Chinese builds look for the words in the stripped text, and mask each of their characters wherever it stands.
/// The others replace each literal occurrence of a word by one "*".
std::string doReplace(std::string_view text);

/// The text without anything but digits, plain Latin letters, Cyrillic, Hangul, and U+0800 to U+9FA5.
std::string ReplaceBadChar(std::string_view text);

}  // namespace ReplaceKey
}  // namespace pelundo
