/*
 * Answers a game client's socket frames and web calls from one shared game state. Frames are taken
 * from the link in serve, decoded, logged and handed to the game, whose replies go back through
 * the link. Web calls arrive on the web server's threads and are answered by a queued replacement,
 * a rule or a fixture, in that order of preference. One mutex keeps both paths from touching the
 * game, the request log and the replacements at once.
 */
#include "standin/standin.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "standin/fixtures.h"
#include "standin/game_link.h"
#include "standin/rules.h"
#include "standin/web_server.h"
#include "standin/wording.h"
#include "support/strings.h"

namespace pelundo::standin {
namespace {

constexpr std::string_view kWebRoot = "/pd_mg_rpg/index.php/Home";
constexpr int kNotFound = 404;
/// Where a web call names the player's language.
constexpr std::string_view kLanguageField = "inter";
constexpr double kSettleWaitSeconds = 0.0001;
constexpr std::chrono::seconds kSettleLimit{30};

/// A frame without a body is a request with every field at its default.
Message decodeRequest(const ServerData& frame) {
  const ClassInfo* info = requestClassOf(frame.HeadData);
  // An id without a request class gives an empty message; answerFrame logs it as "{}" and still
  // passes it to the game.
  if (!info) return {};
  const Message request = proto_config::getobj(*info, frame.data);
  return request ? request : Message(*info);
}

const ClassInfo& replyClassOf(MessageId id) {
  const ClassInfo* info = findReplyClass(id);
  if (!info) fail(concat("no reply or push has the id ", id));
  return *info;
}

// The replace handler puts a substitute character for invalid UTF-8, where the default would
// throw.
std::string toLine(const WireJson& json) { return json.dump(-1, ' ', false, WireJson::error_handler_t::replace); }

}  // namespace

// The order of the members matters. The game uses the fixtures, the wording and the link, so they
// come before it. The web server is declared last and started in the constructor's body: its
// threads find everything built, and it is destroyed, with its listener joined, before what they
// use.
struct Standin::Parts {
  explicit Parts(const Options& options)
      : fixtures(options.fixtures), wording(options.wording), link(options.gamePort, options.nextGamePort) {
    game.port = link.port();
    game.nextPort = link.nextPort();
    web.emplace(options.webPort,
                [this](const std::string& path, const Query& query) { return answerWeb(path, query); });
  }

  // The caller must hold the mutex.
  void answerFrame(const ServerData& frame) {
    const Message request = decodeRequest(frame);
    // Logged before the answer, so a request whose rule throws is still listed.
    received.push_back({.id = frame.HeadData, .json = request ? toLine(toJson(request)) : "{}"});
    game.answer(frame.HeadData, request);
  }

  WebReply answerWeb(std::string path, const Query& query) {
    const std::lock_guard lock(mutex);
    // Turns "/pd_mg_rpg/index.php/Home/Login/login" into "/Login/login", the form that rules and
    // replacements use.
    if (path.starts_with(kWebRoot)) path.erase(0, kWebRoot.size());
    received.push_back({.path = path, .json = toLine(query)});
    // Among equal paths lower_bound gives the one added first, so replacements are used in order;
    // extracting it makes each serve once.
    if (const auto replaced = webReplacements.lower_bound(path);
        replaced != webReplacements.end() && replaced->first == path) {
      return webReplacements.extract(replaced).mapped();
    }
    // Stays the answer when the work below throws.
    WebReply reply{.status = kNotFound};
    guard("stand-in", [&] {
      const WebRule* rule = findWebRule(path);
      WireJson body = rule ? rule->answer(game, query) : game.json(path);
      const auto named = query.find(std::string(kLanguageField));
      wording.translate(named != query.end() ? named->second : game.language, body);
      // A text goes out bare, without the quotes that a JSON dump would add.
      reply = {.body = body.is_string() ? body.get<std::string>() : toLine(body)};
    });
    return reply;
  }

  const Fixtures fixtures;
  const Wording wording;
  GameLink link;

  /// Guards what the web server's threads share with the caller's.
  std::mutex mutex;
  Game game{fixtures, wording, [this](MessageId id, Bytes body) { link.send(id, std::move(body)); }};
  std::vector<Received> received;
  std::multimap<std::string, WebReply> webReplacements;

  std::optional<WebServer> web;
};

Standin::Standin(const Options& options) : parts(std::make_unique<Parts>(options)) {}

// Defined here because the unique_ptr can only delete Parts where the type is complete.
Standin::~Standin() = default;

void Standin::checkFixtures() const { parts->fixtures.check(); }

std::string Standin::webUrl() const { return concat("http://127.0.0.1:", parts->web->port(), "/"); }

int Standin::gamePort() const { return parts->link.port(); }

int Standin::nextGamePort() const { return parts->link.nextPort(); }

void Standin::serve(double waitSeconds) {
  // Waits before taking the lock, so web calls can be answered meanwhile.
  const std::vector<ServerData> frames = parts->link.receive(waitSeconds);
  const std::lock_guard lock(parts->mutex);
  parts->game.isAtNextServer = parts->link.isAtNext();
  parts->game.isConnected = parts->link.isConnected();
  parts->game.runDueJobs();
  for (const ServerData& frame : frames) {
    guard("stand-in", [&] { parts->answerFrame(frame); });
    // Runs again after each frame, so jobs that one request made due come before the next request
    // is answered.
    parts->game.runDueJobs();
  }
}

void Standin::settle() {
  // A steady clock, so a change of the system time cannot stretch or cut the limit.
  const auto limit = std::chrono::steady_clock::now() + kSettleLimit;
  serve(0);
  while (!parts->link.agreesWith(Net::traffic())) {
    if (std::chrono::steady_clock::now() > limit) fail("the client and the stand-in do not settle");
    serve(kSettleWaitSeconds);
  }
}

void Standin::deliver() {
  const auto limit = std::chrono::steady_clock::now() + kSettleLimit;
  while (true) {
    {
      // Held only for the check, and released before the yield so that web threads can go on.
      const std::lock_guard lock(parts->mutex);
      if (parts->link.hasDelivered(Net::traffic())) return;
    }
    if (std::chrono::steady_clock::now() > limit) fail("the client does not take in what the stand-in sent");
    std::this_thread::yield();
  }
}

void Standin::replaceNextReply(MessageId id, const WireJson& reply) {
  const std::lock_guard lock(parts->mutex);
  // A reply that does not fit throws while it is being built, before anything is queued.
  parts->game.replaceNext(id, reply.is_null() ? Message() : parts->fixtures.build(replyClassOf(id), reply));
}

void Standin::push(MessageId id, const WireJson& message) {
  const ClassInfo& info = replyClassOf(id);
  const std::lock_guard lock(parts->mutex);
  parts->game.send(info, parts->fixtures.build(info, message).data());
}

void Standin::pushBody(MessageId id, Bytes body) {
  const std::lock_guard lock(parts->mutex);
  // Goes straight to the link, past the game and so past any queued replacement.
  parts->link.send(id, std::move(body));
}

void Standin::editPlayer(const WireJson& fields) {
  const std::lock_guard lock(parts->mutex);
  proto_user_info& user = parts->game.player().user;
  WireJson edited = toJson(user.kClass, &user);
  // A commander who comes to the tutorial is new: the record of a first day, before the fields asked for.
  const bool becomesNew = user.new_step == 0 && fields.value("new_step", 0) > 0;
  // Later updates win: fields asked for override the first-day record, which overrides the current
  // one. Asking for new_step 3 applies that record when the step was 0, but not when it was 2.
  if (becomesNew) edited.update(parts->game.json("@newPlayer"));
  edited.update(parts->fixtures.expand(fields));
  // Assigned only once the conversion has succeeded, and in place, so references to the record
  // stay valid.
  user = *fromJson(user.kClass, edited).as<proto_user_info>();
  parts->game.sendChanges();
}

void Standin::replaceNextWebReply(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(parts->mutex);
  parts->webReplacements.emplace(path, WebReply{std::move(body), status});
}

void Standin::drop() { parts->link.close(); }

void Standin::setReachable(bool reachable) { parts->link.setReachable(reachable); }

std::vector<Received> Standin::takeReceived() {
  const std::lock_guard lock(parts->mutex);
  return std::exchange(parts->received, {});
}

}  // namespace pelundo::standin
