#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "wire/json.h"

namespace pelundo::standin {

/// The server's own wording in the player's language: what it names and says itself (an activity, a system mail, a
/// notice), as opposed to what players typed and the names they chose. One catalog per language, each a list of
/// msgid and msgstr pairs with the English wording as msgid; the content build checks that each is whole.
class Wording {
 public:
  /// Throws, naming the file and the line, on a line that it cannot read. `wholeWords` holds a folder of each language
  /// with a words.txt, the words of a language without blanks that no line may break: the wording of that language
  /// has a word joiner between their letters, as the client's own has, so that its lines break alike.
  explicit Wording(const std::filesystem::path& folder, const std::filesystem::path& wholeWords = {});

  /// Whether the catalogs word anything in the language: English, their source, they never do.
  bool speaks(std::string_view language) const { return catalogs.contains(language); }
  /// The wording in a language, or null where it is English, unknown, or not the server's own.
  const std::string* find(std::string_view language, std::string_view english) const;
  /// Puts each text of a message that is the server's own into the language; whether any was.
  bool translate(std::string_view language, WireJson& message) const;

 private:
  using Catalog = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Catalog, std::less<>> catalogs;
};

}  // namespace pelundo::standin
