#pragma once

#include <optional>
#include <string>

namespace pelundo::platform {

/// From now on secrets also go to the system keyring. Without this call, or without a keyring that answers, they last
/// for the run only.
void useSystemKeyring();

/// Whether secrets outlast the run: a system keyring is in use and has refused nothing.
bool keepsSecrets();

void storeSecret(const std::string& account, const std::string& secret);
std::optional<std::string> findSecret(const std::string& account);
void forgetSecret(const std::string& account);

/// Drops what this run remembers, as a restart would.
void forgetSecretsInMemory();

}  // namespace pelundo::platform
