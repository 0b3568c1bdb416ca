#pragma once

namespace pelundo {

class Component;

/// Prepares a run from the settings: empty caches, the language, the build's region and its web endpoints, the tables
/// and the list of functions. It does not wait for the server's texts, which `owner` fetches.
void loadConfig(Component& owner);

}  // namespace pelundo
