#pragma once

#include <deque>
#include <typeindex>

#include "net/server_data.h"
#include "standin/jobs.h"
#include "standin/player.h"
#include "support/random.h"
#include "wire/json.h"

namespace pelundo::standin {

class Fixtures;
class Wording;

/// The state of the stand-in game server, and all that a rule can do.
class Game {
 public:
  using Output = std::function<void(MessageId id, Bytes body)>;

  Game(const Fixtures& fixtures, const Wording& wording, Output output);

  Jobs jobs;
  Random random{1};
  /// The game server's port, which the web server hands out.
  int port = 0;
  /// The port of the next civilization's server, and whether the player is connected there.
  int nextPort = 0;
  bool isAtNextServer = false;
  /// Whether a client is connected, so that a push reaches it: what nobody would hear waits for it to ask.
  bool isConnected = true;
  /// The player's language, as the client names it at each login: the server words its own texts in it.
  std::string language = "en";

  Player& player() { return state<Player>(); }

  /// Whether a feature's state has been made: one still being made, whose making has led here, has not.
  template <class State>
  bool hasState() const {
    const auto found = states.find(typeid(State));
    return found != states.end() && found->second;
  }
  /// A feature's own state: made at its first use, from the game if it has such a constructor.
  template <class State>
  State& state() {
    auto& held = states[typeid(State)];
    if constexpr (std::is_constructible_v<State, Game&>) {
      if (!held) held = std::make_shared<State>(*this);
    } else if (!held) {
      held = std::make_shared<State>();
    }
    return *static_cast<State*>(held.get());
  }

  /// Sends a reply or push. What has changed in the player's record and bag goes first.
  template <class Reply>
  void send(const Reply& reply) {
    send(Reply::kClass, &reply);
  }

  /// A reply's fixture as state: what a rule changes in it is what the client gets from then on.
  /// A fixture with cases needs the request that chooses one.
  template <class Reply>
  Reply& kept() {
    return *keep(Reply::kClass, nullptr, nullptr).template as<Reply>();
  }
  template <class Reply, class Request>
  Reply& kept(const Request& request) {
    return *keep(Reply::kClass, &Request::kClass, &request).template as<Reply>();
  }

  /// A new record from the named fixture, such as "@rival"; or new records, from a named list.
  template <class Record>
  Ref<Record> named(const std::string& name) const {
    return build(Record::kClass, name).template as<Record>();
  }
  template <class Record>
  List<Ref<Record>> namedList(const std::string& name) const {
    List<Ref<Record>> records;
    for (const Message& record : buildList(Record::kClass, name)) records.push_back(record.as<Record>());
    return records;
  }
  /// A named or web fixture as JSON.
  WireJson json(const std::string& key) const;

  // What the server around the game calls.

  /// `request` is nothing for an id without a class.
  void answer(MessageId id, const Message& request);
  void runDueJobs();
  void send(const ClassInfo& info, const void* reply);
  void sendChanges();
  /// Nothing stands for no reply.
  void replaceNext(MessageId id, Message reply) { replacements[id].push_back(std::move(reply)); }

 private:
  Message keep(const ClassInfo& reply, const ClassInfo* requestClass, const void* request);
  Message build(const ClassInfo& info, const std::string& name) const;
  List<Message> buildList(const ClassInfo& info, const std::string& name) const;
  bool sendReplacement(MessageId id);
  bool sendFixture(MessageId id, const Message& request);
  void write(const ClassInfo& info, const void* message);

  const Fixtures& fixtures;
  const Wording& wording;
  Output output;
  std::map<std::type_index, std::shared_ptr<void>> states;
  std::map<const WireJson*, Message> keptReplies;
  std::map<MessageId, std::deque<Message>> replacements;
};

}  // namespace pelundo::standin
