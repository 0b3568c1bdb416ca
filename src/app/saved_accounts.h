#pragma once

// The accounts that this device remembers. A name lies in the preferences and its password in the keyring, under one
// key. Entries that older versions wrote with the password in the preferences are still read.

#include <optional>
#include <string>

namespace pelundo {

struct SavedAccount {
  std::string account;
  std::string password;
};

namespace SavedAccounts {

std::string visitorKey();
std::string phoneKey(const std::string& phoneNumber);

void save(const std::string& key, const SavedAccount& entry);
/// There is an entry, whole or broken.
bool has(const std::string& key);
/// Nothing when there is no entry, or its password is lost.
std::optional<SavedAccount> find(const std::string& key);
/// The account name of an entry, which outlasts a password that was lost; empty when there is none.
std::string nameOf(const std::string& key);
void forget(const std::string& key);

/// The last accepted login. Either part may be empty.
SavedAccount previous();
void savePrevious(const SavedAccount& entry);
void forgetPrevious();

/// The Game Center player id, which is also that account's password; empty when there is none.
std::string gameCenterId();
void saveGameCenterId(const std::string& id);

}  // namespace SavedAccounts
}  // namespace pelundo
