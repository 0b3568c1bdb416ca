/*
 * Keeps the tables through which features are found: window factories, push handlers, services,
 * host calls and warm-ups. Features fill them by registering, and a lookup of an unknown key gives
 * null. Registering a key again replaces the earlier entry, while warm-ups add up and run in the
 * order they came. Scenes pass through to the stage and are not held here.
 */
#include "app/registry.h"

#include <map>
#include <typeindex>
#include <vector>

#include "app/rows.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "protocol/message_id.h"

namespace pelundo {
namespace {

struct Registry {
  // The transparent std::less<> lets a string_view be looked up without building a std::string.
  std::map<std::string, WindowFactory, std::less<>> windows;
  std::map<MessageId, detail::PushHandler> pushes;
  // The registry owns the services; findService only lends a plain pointer.
  std::map<std::type_index, std::unique_ptr<Contract>> services;
  std::map<std::string, std::function<void(const std::string&)>, std::less<>> hostCalls;
  std::vector<std::function<void()>> warmUps;
};

Registry registry;

template <class Map, class Key>
const typename Map::mapped_type* lookUp(const Map& map, const Key& key) {
  // The pointer leads into the map itself. Later insertions leave it valid, but registering the
  // same key again changes what it points to.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

void registerWindow(std::string_view name, WindowFactory factory) { registry.windows[std::string(name)] = factory; }

WindowFactory findWindowFactory(std::string_view name) {
  const auto* factory = lookUp(registry.windows, name);
  return factory ? *factory : nullptr;
}

List<std::string> registeredWindows() {
  List<std::string> names;
  for (const auto& [name, factory] : registry.windows) names.push_back(name);
  return names;
}

void registerScene(std::string_view name, std::function<void(Node& root)> build) {
  stage().scenes().define(std::string(name), {.build = std::move(build)});
}

void registerScene(std::string_view name, WindowFactory factory) {
  // The name is copied into the callback because the text behind a string_view may not outlive
  // this call.
  registerScene(name, [name = std::string(name), factory](Node& root) { addTemplate(name, root)->attach(factory()); });
}

void detail::setPushHandler(MessageId id, PushHandler handler) { registry.pushes[id] = std::move(handler); }

const detail::PushHandler* detail::findPushHandler(MessageId id) { return lookUp(registry.pushes, id); }

void detail::setService(const std::type_info& interface, std::unique_ptr<Contract> implementation) {
  registry.services[interface] = std::move(implementation);
}

Contract* detail::findService(const std::type_info& interface) {
  const auto* found = lookUp(registry.services, std::type_index(interface));
  return found ? found->get() : nullptr;
}

void onHostCall(std::string_view method, std::function<void(const std::string&)> handler) {
  registry.hostCalls[std::string(method)] = std::move(handler);
}

bool callFromHost(std::string_view method, const std::string& argument) {
  const auto* handler = lookUp(registry.hostCalls, method);
  if (handler) guard(method, [&] { (*handler)(argument); });
  // Tells whether a handler was registered, not whether it did its work.
  return handler != nullptr;
}

void onWarmUp(std::function<void()> ready) { registry.warmUps.push_back(std::move(ready)); }

void warmUpFeatures() {
  for (const auto& ready : registry.warmUps) guard("getting a window ready", ready);
}

// Destroys the services and handlers, so pointers obtained from the lookups must not be used
// afterwards. Scenes already given to the stage are not touched.
void clearRegistry() { registry = {}; }

}  // namespace pelundo
