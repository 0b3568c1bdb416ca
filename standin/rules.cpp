/*
 * Keeps one table for each kind of rule, with game rules under the name of their request's class
 * and web rules under their path, and finds them there.
 */
#include "standin/rules.h"

#include "protocol/class_info.h"
#include "support/fault.h"

namespace pelundo::standin {
namespace {

template <class Rule>
std::multimap<std::string, Rule>& registry() {
  // Built on first use, because rules register from constants of other files, whose order of
  // initialization is not fixed.
  static std::multimap<std::string, Rule> rules;
  return rules;
}

template <class Rule>
const Rule* findOnly(const std::string& name) {
  const auto& rules = registry<Rule>();
  // The multimap keeps duplicates for this check.
  if (rules.count(name) > 1) fail("two rules answer " + name);
  const auto found = rules.find(name);
  return found != rules.end() ? &found->second : nullptr;
}

}  // namespace

void Rules::add(const ClassInfo& request, GameRule rule) {
  registry<GameRule>().emplace(request.name, std::move(rule));
}

void Rules::add(WebRule rule) { registry<WebRule>().emplace(rule.path, rule); }

const GameRule* findRule(const ClassInfo* request) { return request ? findOnly<GameRule>(request->name) : nullptr; }

const WebRule* findWebRule(const std::string& path) { return findOnly<WebRule>(path); }

}  // namespace pelundo::standin
