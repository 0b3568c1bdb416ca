#include "platform/credentials.h"

#include <libsecret/secret.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <utility>

namespace pelundo::platform {
namespace {

using Secret = std::optional<std::string>;

constexpr std::chrono::seconds kPatience{2};

struct Store {
  bool useKeyring = false;
  bool keyringIsSlow = false;
  /// Set by a call that the keyring answered with an error, such as a bus without one.
  std::atomic<bool> keyringRefused = false;
  std::shared_future<Secret> lastCall;
  /// An absent value is a secret known to be gone.
  std::map<std::string, Secret> known;
};

Store& store() {
  static Store instance;
  return instance;
}

const SecretSchema* schema() {
  static const SecretSchema* instance =
      secret_schema_new("pelundo.Login", SECRET_SCHEMA_NONE, "account", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
  return instance;
}

/// Asked first because the bus library would otherwise try to launch a bus of its own.
bool hasSessionBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus", ignored);
}

/// A keyring may be locked behind a prompt, or never answer. So calls run in order on threads of their own, and once
/// one has outlasted our patience nobody waits again until it is through.
Secret askKeyring(std::function<Secret()> call) {
  Store& state = store();
  if (!state.useKeyring) return {};

  std::packaged_task<Secret()> task([previous = state.lastCall, call = std::move(call)]() mutable {
    if (previous.valid()) std::exchange(previous, {}).wait();
    return call();
  });
  const bool stillStuck =
      state.keyringIsSlow && state.lastCall.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  state.lastCall = task.get_future().share();
  std::thread(std::move(task)).detach();

  state.keyringIsSlow = stillStuck || state.lastCall.wait_for(kPatience) != std::future_status::ready;
  return state.keyringIsSlow ? Secret() : state.lastCall.get();
}

/// Notes an error of a keyring call, and frees it.
void note(GError* error) {
  if (!error) return;
  store().keyringRefused = true;
  g_error_free(error);
}

}  // namespace

void useSystemKeyring() {
  store().useKeyring = hasSessionBus();
  store().keyringRefused = false;
}

bool keepsSecrets() { return store().useKeyring && !store().keyringRefused; }

void storeSecret(const std::string& account, const std::string& secret) {
  store().known[account] = secret;
  askKeyring([account, secret] {
    GError* error = nullptr;
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Pelundo login", secret.c_str(), nullptr, &error,
                               "account", account.c_str(), nullptr);
    note(error);
    return Secret();
  });
}

std::optional<std::string> findSecret(const std::string& account) {
  if (const auto known = store().known.find(account); known != store().known.end()) return known->second;
  const Secret found = askKeyring([account] {
    GError* error = nullptr;
    gchar* password = secret_password_lookup_sync(schema(), nullptr, &error, "account", account.c_str(), nullptr);
    note(error);
    const Secret secret = password ? Secret(password) : Secret();
    secret_password_free(password);
    return secret;
  });
  if (found) store().known[account] = found;
  return found;
}

void forgetSecret(const std::string& account) {
  store().known[account] = std::nullopt;
  askKeyring([account] {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "account", account.c_str(), nullptr);
    note(error);
    return Secret();
  });
}

void forgetSecretsInMemory() { store().known.clear(); }

}  // namespace pelundo::platform
