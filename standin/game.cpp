/*
 * Answers a client's requests and pushes whatever changed along the way. A request is met by the
 * first source that has something for it: a replacement queued for its id, then a rule, then a
 * fixture. Replies given to `send` go out after the player's pending changes, and `write` words
 * and encodes each message before it reaches the output.
 */
#include "standin/game.h"

#include "protocol/100_login.h"
#include "protocol/200_main.h"
#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "standin/fixtures.h"
#include "standin/rules.h"
#include "standin/wording.h"
#include "support/strings.h"

namespace pelundo::standin {

Game::Game(const Fixtures& fixtures, const Wording& wording, Output output)
    : fixtures(fixtures), wording(wording), output(std::move(output)) {}

void Game::answer(MessageId id, const Message& request) {
  if (const auto login = request.as<send_login>()) language = login->language;
  if (const auto again = request.as<send_reconnection>()) language = again->language;
  // A queued replacement stands in for the rule as well, so nothing that the rule would have
  // changed happens.
  if (sendReplacement(id)) return;
  if (const auto* rule = findRule(request.classInfo())) {
    (*rule)(*this, request);
    sendChanges();
  } else if (!sendFixture(id, request) && !fixtures.isUnanswered(id)) {
    fail(concat("no fixture or rule for ", id, " ", request ? request.classInfo()->name : "(no class)"));
  }
}

void Game::runDueJobs() {
  while (const auto work = jobs.takeDue()) {
    // A job that fails skips its own `sendChanges`, so what it changed stays pending for a later
    // send, and the loop goes on.
    guard("stand-in job", [&] {
      work();
      sendChanges();
    });
  }
}

void Game::send(const ClassInfo& info, const void* reply) {
  sendChanges();
  if (!sendReplacement(info.id)) write(info, reply);
}

void Game::sendChanges() {
  // What changed while nobody was connected, as what a raid carried off, waits for the client to come back.
  if (!isConnected) return;
  // Looked up instead of calling `player()`, which would make a missing player, or start a second
  // one while the entry is still null because the first is being made.
  const auto held = states.find(typeid(Player));
  if (held == states.end() || !held->second) return;
  for (const Message& push : player().takeChanges()) write(*push.classInfo(), push.data());
}

// Uses up one replacement per call, oldest first. An empty one writes nothing but still returns
// true, which is how a reply is held back.
bool Game::sendReplacement(MessageId id) {
  auto& waiting = replacements[id];
  if (waiting.empty()) return false;
  const Message reply = std::move(waiting.front());
  waiting.pop_front();
  if (reply) write(*reply.classInfo(), reply.data());
  return true;
}

bool Game::sendFixture(MessageId id, const Message& request) {
  const ClassInfo* info = findReplyClass(id);
  const WireJson* json = info ? fixtures.findReply(*info, toJson(request)) : nullptr;
  if (!json) return false;
  // Kept replies are found by the address of the fixture's JSON, so a rule's changes show here.
  const Message reply = keptReplies.contains(json) ? keptReplies.at(json) : fixtures.build(*info, *json);
  if (reply) send(*info, reply.data());
  return true;
}

void Game::write(const ClassInfo& info, const void* message) {
  Bytes body;
  if (WireJson json; wording.speaks(language) && wording.translate(language, json = toJson(info, message))) {
    proto_config::AddBuf(info, fromJson(info, json).data(), body, proto_config::Texts::Stored);
  } else {
    proto_config::AddBuf(info, message, body, proto_config::Texts::Stored);
  }
  output(info.id, std::move(body));
}

// Requests that choose the same JSON share one record, built at the first of them.
Message Game::keep(const ClassInfo& reply, const ClassInfo* requestClass, const void* request) {
  const WireJson* json = fixtures.findReply(reply, requestClass ? toJson(*requestClass, request) : WireJson());
  if (!json) fail(concat("no fixture for ", reply.name));
  Message& held = keptReplies[json];
  if (!held) held = fixtures.build(reply, *json);
  return held;
}

WireJson Game::json(const std::string& key) const {
  const WireJson* found = fixtures.find(key);
  if (!found) fail(concat("no fixture for ", key));
  return fixtures.expand(*found);
}

Message Game::build(const ClassInfo& info, const std::string& name) const { return fromJson(info, json(name)); }

List<Message> Game::buildList(const ClassInfo& info, const std::string& name) const {
  List<Message> records;
  for (const WireJson& element : json(name)) records.push_back(fromJson(info, element));
  return records;
}

}  // namespace pelundo::standin
