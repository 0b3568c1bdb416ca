#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pelundo::platform {

/// True for an http or https address with a host and no control characters.
bool isWebAddress(std::string_view url);

/// Shows a web address in the player's browser. Anything else is refused.
bool openUrl(const std::string& url);

/// Who is given the addresses that `openUrl` accepts. Nobody at first; a window on screen sets the system's browser.
using Browser = std::function<bool(const std::string& url)>;
void setBrowser(Browser browser);

}  // namespace pelundo::platform
