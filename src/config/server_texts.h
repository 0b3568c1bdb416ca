#pragma once

#include <string>
#include <string_view>

#include "engine/task.h"

namespace pelundo {

namespace IncClass {
/// The web server's text for `key` in the chosen language, or `key` itself.
std::string getServerLanguage(std::string_view key);
}  // namespace IncClass

/// Replaces the web server's text list by the one in `body`. False, and no change, when it holds no such list.
bool readServerTexts(std::string_view body);

/// Fetches the list, trying again after a growing pause until it is read. A newer fetch ends an older one.
/// `url` holds a password, and is never logged.
Task loadServerTexts(std::string url);

}  // namespace pelundo
