/*
 * Keeps account names in the preferences and passwords in the keyring. Reading tries the keyring
 * first and falls back to what the preferences hold, so older entries work until they are next
 * saved. The Game Center id is a secret itself and has no name beside it.
 */
#include "app/saved_accounts.h"

#include "app/prefs_name.h"
#include "app/state/build.h"
#include "platform/credentials.h"
#include "platform/preferences.h"
#include "support/strings.h"

namespace pelundo::SavedAccounts {
namespace {

using platform::preferences;

std::string secretOrOlderEntry(const std::string& key) {
  return platform::findSecret(key).value_or(preferences().getString(key));
}

// Removing the preferences' entry keeps `secretOrOlderEntry` from falling back to an outdated
// value once the secret is gone.
void replaceBySecret(const std::string& key, const std::string& secret) {
  preferences().remove(key);
  platform::storeSecret(key, secret);
}

}  // namespace

std::string visitorKey() { return concat(PrefsName::VisitorAccount, Common::PlatCode); }

std::string phoneKey(const std::string& phoneNumber) {
  return concat(PrefsName::PhoneRegAccount, Common::PlatCode, "_", phoneNumber);
}

// Writing the bare name also overwrites an older entry that held the password behind a bar.
void save(const std::string& key, const SavedAccount& entry) {
  preferences().setString(key, entry.account);
  platform::storeSecret(key, entry.password);
}

bool has(const std::string& key) { return !preferences().getString(key).empty(); }

std::optional<SavedAccount> find(const std::string& key) {
  const std::string entry = preferences().getString(key);
  if (entry.empty()) return std::nullopt;
  if (const auto password = platform::findSecret(key)) return SavedAccount{entry, *password};
  // An older entry is split at its first bar, so "ann|a|b" gives the name "ann" and the password
  // "a|b". Without a bar the password is lost.
  const std::size_t bar = entry.find('|');
  if (bar == std::string::npos) return std::nullopt;
  return SavedAccount{entry.substr(0, bar), entry.substr(bar + 1)};
}

std::string nameOf(const std::string& key) {
  const std::string entry = preferences().getString(key);
  return entry.substr(0, entry.find('|'));
}

void forget(const std::string& key) {
  preferences().remove(key);
  platform::forgetSecret(key);
}

SavedAccount previous() {
  return {preferences().getString(PrefsName::PreAccount), secretOrOlderEntry(PrefsName::PrePassword)};
}

void savePrevious(const SavedAccount& entry) {
  preferences().setString(PrefsName::PreAccount, entry.account);
  replaceBySecret(PrefsName::PrePassword, entry.password);
}

void forgetPrevious() {
  preferences().remove(PrefsName::PreAccount);
  // The password may lie in either store, so both are cleared; the name lies only in the
  // preferences.
  forget(PrefsName::PrePassword);
}

std::string gameCenterId() { return secretOrOlderEntry(PrefsName::GameCenterAccount); }

void saveGameCenterId(const std::string& id) { replaceBySecret(PrefsName::GameCenterAccount, id); }

}  // namespace pelundo::SavedAccounts
