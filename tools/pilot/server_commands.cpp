// What the stand-in server has been asked, and what it is to say.

#include <nlohmann/json.hpp>

#include "pilot/commands.h"
#include "protocol/class_info.h"
#include "support/strings.h"

namespace pelundo::pilot {
namespace {

/// Time for a request that should not go out to go out after all.
constexpr double kSilenceSeconds = 0.5;
// Status of a `web` answer whose line gives no number.
constexpr int kHttpOk = 200;
constexpr std::size_t kRequestsListed = 12;

// With nothing left on the line the body is an empty object, since the empty text is not valid
// JSON and parsing it would throw.
WireJson restAsJson(Arguments& arguments) {
  return arguments.empty() ? WireJson::object() : WireJson::parse(arguments.rest());
}

/// Which requests a line means: a message or a web path, and some of its fields.
class Pattern {
 public:
  // The members are initialised in the order of their declaration, and the word must be taken
  // before the rest: `/login {"a":1}` gives the path `/login`, the id 0 and the fields `{"a":1}`.
  explicit Pattern(Arguments& arguments)
      : path_(arguments.word()), id_(path_.starts_with('/') ? 0 : messageIdOf(path_)), fields_(restAsJson(arguments)) {}

  // Web requests share the id 0, so for them the path decides; for a message the id is enough.
  bool isOfKind(const standin::Received& request) const {
    return request.id == id_ && (id_ != 0 || request.path == path_);
  }
  bool operator()(const standin::Received& request) const {
    return isOfKind(request) && standin::holdsFields(WireJson::parse(request.json), fields_);
  }

 private:
  std::string path_;
  MessageId id_;
  WireJson fields_;
};

std::string describeInstead(const std::vector<Pilot::Request>& requests, const Pattern& pattern) {
  List<std::string> ofKind;
  List<std::string> latest;
  for (std::size_t index = 0; index < requests.size(); ++index) {
    const Pilot::Request& request = requests[index];
    if (pattern.isOfKind(request)) ofKind.push_back(request.json);
    // Adding on the left avoids an unsigned subtraction that would wrap for short lists. Of 20
    // requests, those from index 8 on are listed.
    if (index + kRequestsListed >= requests.size()) latest.push_back(request.id ? toText(request.id) : request.path);
  }
  if (!ofKind.empty()) return "it was sent with other fields: " + join(ofKind, "\n    ");
  return latest.empty() ? "nothing was sent" : "it was not sent; the latest requests were " + join(latest, ", ");
}

void sent(Pilot& pilot, Arguments& arguments) {
  pilot.server();
  const Pattern pattern(arguments);
  // An empty text ends the wait; until then the text says what is still amiss.
  pilot.waitWhile([&] {
    const auto found = std::ranges::find_if(pilot.requests, std::cref(pattern));
    if (found == pilot.requests.end()) return describeInstead(pilot.requests, pattern);
    // A request that was found is used up, so a second `sent` line needs a second request.
    pilot.requests.erase(found);
    return std::string();
  });
}

void unsent(Pilot& pilot, Arguments& arguments) {
  pilot.server();
  const Pattern pattern(arguments);
  pilot.runFor(kSilenceSeconds);
  for (const Pilot::Request& request : pilot.requests) {
    // Requests of earlier actions are passed over; only those under the current count are held
    // against the client.
    if (request.action == pilot.actions && pattern(request)) fail("it was sent: " + request.json);
  }
}

void forget(Pilot& pilot, Arguments&) { pilot.requests.clear(); }

void reply(Pilot& pilot, Arguments& arguments) {
  // Taken in a statement of its own, because the order in which call arguments are evaluated is
  // not fixed.
  const MessageId id = messageIdOf(arguments.word());
  pilot.server().replaceNextReply(id, restAsJson(arguments));
}

/// Gives the client time to take what the server has just sent.
void deliver(Pilot& pilot) { pilot.runFrames(3); }

void push(Pilot& pilot, Arguments& arguments) {
  const MessageId id = messageIdOf(arguments.word());
  // Counted before the push, so that what the client sends in answer belongs to the new action.
  ++pilot.actions;
  pilot.server().push(id, restAsJson(arguments));
  deliver(pilot);
}

void player(Pilot& pilot, Arguments& arguments) {
  pilot.server().editPlayer(restAsJson(arguments));
  // Before the first frame nothing is run, which leaves `platform` and `build` still possible
  // afterwards.
  if (stage().frameCount() > 0) deliver(pilot);
}

void web(Pilot& pilot, Arguments& arguments) {
  // `web 404 /list` answers with 404, `web /list` with 200.
  const int status = arguments.startsWithNumber() ? parseInt(arguments.word()) : kHttpOk;
  const std::string path = arguments.word();
  pilot.server().replaceNextWebReply(path, arguments.rest(), status);
}

void drop(Pilot& pilot, Arguments&) {
  ++pilot.actions;
  pilot.server().drop();
  deliver(pilot);
}

void offline(Pilot& pilot, Arguments&) { pilot.server().setReachable(false); }

void online(Pilot& pilot, Arguments&) { pilot.server().setReachable(true); }

}  // namespace

// A number is returned without a lookup; a name must belong to a class whose id is not 0, the
// value that Pattern keeps for web paths.
MessageId messageIdOf(std::string_view written) {
  if (const auto number = tryParse<MessageId>(written)) return *number;
  const ClassInfo* info = findClass(written);
  if (!info || info->id == 0) fail(concat("there is no message \"", written, "\""));
  return info->id;
}

std::span<const Command> serverCommands() {
  // Static, because the returned span only points at the array.
  static constexpr Command kCommands[] = {
      {"sent", sent},     {"unsent", unsent}, {"forget", forget}, {"reply", reply},     {"push", push},
      {"player", player}, {"web", web},       {"drop", drop},     {"offline", offline}, {"online", online},
  };
  return kCommands;
}

}  // namespace pelundo::pilot
