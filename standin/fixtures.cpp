/*
 * Loads canned replies from a folder of JSON files into one map keyed by fixture name, then adds
 * entries made from the guild tables. Lookups give the JSON as stored; expand() fills in times,
 * "@" names and "like" bases, and build() turns the result into a message. Times are thus worked
 * out on each expansion, not at loading. The map is only read once the constructor is done, and
 * check() is a separate pass that the constructor does not run.
 */
#include "standin/fixtures.h"

#include "protocol/class_info.h"
#include "standin/guild_roster.h"
#include "standin/jobs.h"
#include "standin/rules/other_guilds.h"
#include "standin/standin.h"
#include "support/fault.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo::standin {
namespace {

constexpr std::string_view kNoReply = "no reply";
// Ends the expansion of names that lead back to themselves. Names nested 17 deep still expand, and
// the next one fails.
constexpr int kMaxNameDepth = 16;

/// Ids that have no class of their own, yet carry a body.
const std::map<MessageId, std::string_view> kBorrowedBodies = {{12203, "send_app_join_guild"},
                                                               {12503, "send_mail_ui_delete"}};
const std::map<char, int> kSecondsPerUnit = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};

/// "now", "now+90", "now-2h" and the like.
std::optional<int> parseTime(std::string_view text) {
  if (text == "now") return now();
  if (!text.starts_with("now+") && !text.starts_with("now-")) return std::nullopt;
  // The sign stays in the text, so back() has a character to read and "now-2h" becomes -2 * 3600,
  // which is 7200 seconds ago.
  text.remove_prefix(std::string_view("now").size());
  const auto unit = kSecondsPerUnit.find(text.back());
  if (unit == kSecondsPerUnit.end()) return now() + parseInt(text);
  return now() + parseInt(text.substr(0, text.size() - 1)) * unit->second;
}

/// Catches a key that a file gives twice, which JSON itself would let pass.
WireJson parseFixtureFile(const std::filesystem::path& path) {
  List<std::string> keys;
  const auto refuseRepeats = [&](int depth, WireJson::parse_event_t event, const WireJson& parsed) {
    // Depth 1 holds the fixture names themselves; repeats inside a fixture are not looked for.
    // Returning true keeps the parsed value.
    if (depth != 1 || event != WireJson::parse_event_t::key) return true;
    if (keys.contains(parsed)) fail(concat(parsed.dump(), " is given twice"));
    keys.push_back(parsed);
    return true;
  };
  try {
    return WireJson::parse(readFile(path), refuseRepeats, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const std::exception& failure) {
    fail(concat(path.string(), ": ", failure.what()));
  }
}

}  // namespace

const ClassInfo* requestClassOf(MessageId id) {
  const auto borrowed = kBorrowedBodies.find(id);
  return borrowed != kBorrowedBodies.end() ? findClass(borrowed->second) : findRequestClass(id);
}

// Objects need only hold the wanted fields, at every depth: {"id": 5, "page": 1} holds {"id": 5}.
// Arrays must agree in length and order, with their elements compared by this same rule.
bool holdsFields(const WireJson& actual, const WireJson& wanted) {
  // Compared as floats, since a field that went through a float no longer equals the double 0.1 of
  // a fixture.
  if (wanted.is_number_float() && actual.is_number()) return actual.get<float>() == wanted.get<float>();
  if (!wanted.is_structured() || actual.type() != wanted.type()) return actual == wanted;
  if (wanted.is_array()) return std::equal(actual.begin(), actual.end(), wanted.begin(), wanted.end(), holdsFields);
  for (const auto& [name, value] : wanted.items()) {
    if (!actual.contains(name) || !holdsFields(actual[name], value)) return false;
  }
  return true;
}

Fixtures::Fixtures(const std::filesystem::path& folder) {
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().lexically_relative(folder).string();
    WireJson content = parseFixtureFile(file.path());
    for (auto& [key, value] : content.items()) {
      // On a repeated key emplace leaves the first entry in place, so its file can still be named
      // beside this one.
      const auto [entry, added] = entries.emplace(key, Entry{std::move(value), name});
      if (!added) fail(concat(key, " is in both ", entry->second.file, " and ", name));
    }
  }
  // The members of the player's guild, and of the open guild that he may join, are named, pictured, placed and ranked
  // as their rosters give them, and nowhere else: "@mate_100102" is his name, "@mate_100102.pic" his portrait.
  for (const auto roster : {std::span<const Guildmate>(kGuildmates), std::span<const Guildmate>(kOpenGuildmates)}) {
    for (const Guildmate& mate : roster) {
      const std::string key = concat("@mate_", mate.id);
      const std::pair<std::string, WireJson> named[] = {
          {key,
           {{"is_no_key", true},
            {"user_name", mate.name},
            {"user_nickname", mate.nickname},
            {"server_language", "en"}}},
          {key + ".pic", mate.pic},
          {key + ".post", mate.post},
          {key + ".lv", mate.lv},
          {key + ".vip_lv", mate.vipLv},
          {key + ".power", mate.power},
          {key + ".fb_score", mate.raidScore},
      };
      for (const auto& [name, value] : named) addGiven(name, value, "the guild's roster");
    }
  }
  // So are the other guilds of the server: "@guild_100511".
  for (const OtherGuild& guild : kOtherGuilds) {
    addGiven(concat("@guild_", guild.id), toJson(proto_short_guild_info::kClass, &*shortGuildOf(guild)),
             "the table of other guilds");
  }
}

// Called after the files are read, so that a clash shows up here and the message can name the file
// at fault.
void Fixtures::addGiven(const std::string& name, const WireJson& value, const char* source) {
  const auto [entry, added] = entries.emplace(name, Entry{value, source});
  if (!added) fail(concat(name, " is ", source, "'s, and is given again in ", entry->second.file));
}

void Fixtures::check() const {
  for (const auto& [key, entry] : entries) {
    try {
      checkEntry(key, entry.json);
    } catch (const std::exception& failure) {
      fail(concat(entry.file, ": ", key, ": ", failure.what()));
    }
  }
}

// The key decides what is checked. Named values and paths have no class to fit, so they are only
// expanded, which finds unknown names and loops.
void Fixtures::checkEntry(const std::string& key, const WireJson& json) const {
  const ClassInfo* info = findClass(key);
  if (key.starts_with('@') || key.starts_with('/')) {
    expand(json);
  } else if (tryParse<MessageId>(key) || (info && key.starts_with("send_"))) {
    if (json != kNoReply) fail(concat("a request can only be \"", kNoReply, "\""));
  } else if (!info || !key.starts_with("recv_")) {
    fail("there is no such reply or request");
  } else if (!json.is_array()) {
    // The message is thrown away; building it is the test.
    build(*info, json);
  } else {
    // An array is a list of cases, each a "reply" with an optional "when".
    for (const WireJson& option : json) {
      build(*info, option.at("reply"));
      // The "reply" was found above, so a lone member means a case without a condition.
      if (option.size() == 1) continue;
      if (!requestClassOf(info->id)) fail("a push has no request to choose by");
      build(*requestClassOf(info->id), option.at("when"));
    }
  }
}

const WireJson* Fixtures::find(const std::string& key) const {
  const auto entry = entries.find(key);
  return entry != entries.end() ? &entry->second.json : nullptr;
}

// The first case that fits wins, so one without "when" hides those after it. The reply comes back
// unexpanded and belongs to this object.
const WireJson* Fixtures::findReply(const ClassInfo& reply, const WireJson& request) const {
  const WireJson* json = find(reply.name);
  if (!json || !json->is_array()) return json;
  for (const WireJson& option : *json) {
    if (!option.contains("when") || holdsFields(request, expand(option["when"]))) return &option.at("reply");
  }
  return nullptr;
}

// The entry's presence is enough; its text is not read. Either the id's number or its request's
// class name will do.
bool Fixtures::isUnanswered(MessageId id) const {
  const ClassInfo* request = findRequestClass(id);
  return find(std::to_string(id)) || (request && find(request->name));
}

WireJson Fixtures::expand(const WireJson& json, int depth) const {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    // Tried on each string, so a bare "now" in any field becomes a number.
    if (const auto time = parseTime(text)) return *time;
    return text.starts_with('@') ? expandNamed(text, depth) : json;
  }
  if (json.is_array()) {
    WireJson list = WireJson::array();
    for (const WireJson& element : json) list.push_back(expand(element, depth));
    return list;
  }
  if (!json.is_object()) return json;
  // The base is expanded first and the object's own fields then replace its fields whole, without
  // merging: {"like": "@a", "lv": 3} is all of @a with lv 3.
  WireJson object = json.contains("like") ? expand(json["like"], depth) : WireJson::object();
  for (const auto& [name, value] : json.items()) {
    if (name != "like") object[name] = expand(value, depth);
  }
  return object;
}

WireJson Fixtures::expandNamed(const std::string& name, int depth) const {
  const WireJson* json = find(name);
  if (!json) fail(concat("no fixture is named ", name));
  if (depth > kMaxNameDepth) fail(concat(name, " contains itself"));
  // Only following a name adds to the depth, as plain nesting cannot loop.
  return expand(*json, depth + 1);
}

}  // namespace pelundo::standin
