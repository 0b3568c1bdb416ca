#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "protocol/message_id.h"
#include "wire/json.h"

namespace pelundo::standin {

/// The canned answers: all the JSON files below one folder. docs/standin.md describes their form.
class Fixtures {
 public:
  /// Throws when a file is no JSON, or two files give the same key.
  explicit Fixtures(const std::filesystem::path& folder);

  /// Throws, naming the file and the field, when a fixture does not fit the schema.
  void check() const;

  /// The fixture's JSON as it was written, or null when there is none.
  const WireJson* find(const std::string& key) const;
  /// The reply that a request with these fields gets, or null when no fixture or case covers it.
  const WireJson* findReply(const ClassInfo& reply, const WireJson& request) const;
  /// Whether a fixture says that the requests of this id get no reply.
  bool isUnanswered(MessageId id) const;

  /// With the named values and the times filled in.
  WireJson expand(const WireJson& json, int depth = 0) const;
  Message build(const ClassInfo& info, const WireJson& json) const { return fromJson(info, expand(json)); }

 private:
  struct Entry {
    WireJson json;
    std::string file;
  };

  /// A named value that the stand-in's tables give the fixtures, such as a guildmate's name.
  void addGiven(const std::string& name, const WireJson& value, const char* source);
  void checkEntry(const std::string& key, const WireJson& json) const;
  WireJson expandNamed(const std::string& name, int depth) const;

  std::map<std::string, Entry> entries;
};

/// The class of the body that the client sends under this id, or null.
const ClassInfo* requestClassOf(MessageId id);

}  // namespace pelundo::standin
