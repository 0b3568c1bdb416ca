#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "wire/json.h"

namespace pelundo::standin {

/// The server's own wording in the player's language: what it names and says itself (an activity, a system mail, a
/// notice), as opposed to what players typed and the names they chose. The content build checks its catalogs, one per
/// language with the English wording as msgid, and writes each as a JSON object of translations by English wording,
/// whose words that no line may break in a language without blanks are kept together as the client's own are.
class Wording {
 public:
  /// From the folder of one such file per language; throws, naming the file, on one that it cannot read.
  explicit Wording(const std::filesystem::path& folder);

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
