#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "protocol/message_id.h"
#include "support/bytes.h"
#include "wire/json.h"

namespace pelundo::standin {

/// The folder standin/fixtures of the source tree.
std::filesystem::path fixtureFolder();
/// The server's own wording in each language, as the content build writes it from standin/i18n.
std::filesystem::path wordingFolder();

struct Options {
  std::filesystem::path fixtures = fixtureFolder();
  std::filesystem::path wording = wordingFolder();
  /// 0 takes a free port.
  int webPort = 0;
  int gamePort = 0;
  /// The game server of the next civilization, where an ascending account goes on.
  int nextGamePort = 0;
};

/// A request as it came in.
struct Received {
  MessageId id = 0;  ///< 0 for a web call
  std::string path;  ///< of a web call, such as "/Login/login"
  std::string json;  ///< every field of the request, or the query of the web call
};

/// Stands in for the web server and the game server, on loopback, for one player. Its time is `Clock::current()`.
///
/// The web server answers on threads of its own. The game server works only inside `serve` and `settle`, on the
/// caller's thread. A request that has no fixture or rule, and a rule that throws, are reported as faults.
/// Rules read the design tables, from the asset folder of `platform::device()`.
class Standin {
 public:
  explicit Standin(const Options& options = {});
  ~Standin();

  /// Throws, naming the file and the field, when any fixture does not fit the schema. Each is also checked when used.
  void checkFixtures() const;

  /// The web base, ending in "/".
  std::string webUrl() const;
  int gamePort() const;
  int nextGamePort() const;

  /// Waits up to `waitSeconds` for requests, then runs the jobs that are due and answers the requests.
  void serve(double waitSeconds);
  /// For a client in this process, between its frames: serves until every request that `Net` has sent is answered, and
  /// every frame and close is ready for `Net::poll`. Costs one system call when nothing is in flight.
  void settle();
  /// For a client in this process, between its frames: waits until every frame and close that the stand-in has sent is
  /// ready for `Net::poll`, and serves nothing. What was pushed between frames then comes in the next frame, whenever
  /// the client's receiving thread runs, while requests are still answered in `settle`.
  void deliver();

  // The JSON below is written as in a fixture, and checked at once: these throw when it does not fit the schema.

  /// The next request of this id gets this reply, and its rule does not run; or the next push of this id becomes this.
  /// Null means no reply. Several replacements are used in order.
  void replaceNextReply(MessageId id, const WireJson& reply);
  void push(MessageId id, const WireJson& message);
  /// Sends a body as it stands, even one that its class cannot read: none, cut short or overlong.
  void pushBody(MessageId id, Bytes body);
  /// Changes fields of the player's record, before or after the login.
  void editPlayer(const WireJson& fields);
  /// The next web call of this path gets this body and HTTP status.
  void replaceNextWebReply(const std::string& path, std::string body, int status = 200);
  /// Closes the game connection.
  void drop();
  /// While false, the game port refuses connections.
  void setReachable(bool reachable);

  /// The requests since the last call, oldest first. `holdsFields` compares one with the fields that a test expects.
  std::vector<Received> takeReceived();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

/// Whether `actual` has every field of `wanted` with the same value, at any depth. Lists match element by element.
bool holdsFields(const WireJson& actual, const WireJson& wanted);

}  // namespace pelundo::standin
