#pragma once

#include <string>
#include <string_view>

#include "support/strings.h"

namespace pelundo {
namespace IncClass {

/// The interface text with this id in the chosen language. An id that has no text shows as its number.
std::string Inter(int id);

/// The same with its {0}, {1}... filled: `Inter(text::NeedsLevel, name, 5)`. Throws when an argument is lacking.
template <class First, class... Rest>
std::string Inter(int id, const First& first, const Rest&... rest) {
  return formatText(Inter(id), first, rest...);
}

/// The translation of a key: the key itself when the translation is empty, and nothing when there is none.
std::string getInterLanguage(std::string_view key);

/// A text that the server sent: translated when it is a key, ours or of the server's text list, else as it came.
std::string getInterLanguageReturnKey(std::string_view keyOrValue, bool is_no_key = false);

}  // namespace IncClass

using IncClass::Inter;

/// A layout's English wording in the chosen language, in a context where it has one; unchanged when it has no
/// translation.
std::string translateWording(std::string_view english, std::string_view context = {});

}  // namespace pelundo
