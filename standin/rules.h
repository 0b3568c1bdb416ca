#pragma once

#include "standin/game.h"

namespace pelundo::standin {

using GameRule = std::function<void(Game& game, const Message& request)>;

using Query = std::map<std::string, std::string>;

/// Answers one web path, such as "/Login/login". It runs on a thread of the web server, so it may use the game's state
/// and fixtures, but may neither send nor read the design tables.
struct WebRule {
  std::string path;
  std::function<WireJson(Game& game, const Query& query)> answer;
};

/// Registers a file's rules: functions `void(Game&, const send_x&)`, which take the place of their request's fixture,
/// and `WebRule`s.
///
///     const Rules kRules{collectOutput, raiseBuilding};
class Rules {
 public:
  template <class... Each>
  explicit Rules(Each... rules) {
    (add(rules), ...);
  }

 private:
  template <class Request>
  static void add(void (*rule)(Game&, const Request&)) {
    add(Request::kClass, [rule](Game& game, const Message& request) { rule(game, *request.as<Request>()); });
  }
  static void add(const ClassInfo& request, GameRule rule);
  static void add(WebRule rule);
};

/// These give null when there is no such rule, and throw when there are two.
const GameRule* findRule(const ClassInfo* request);
const WebRule* findWebRule(const std::string& path);

}  // namespace pelundo::standin
