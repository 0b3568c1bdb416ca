#pragma once

#include <span>
#include <string_view>

namespace pelundo::WindowRules {

/// A request for it does nothing while it is open. Any other window may be open twice.
bool isGuarded(std::string_view name);
/// It is made inside the request, because its openers call it straight away. Any other loads in the background.
bool isImmediate(std::string_view name);
/// Escape passes it over.
bool staysOnEscape(std::string_view name);
/// The windows that IncClass::closeAllWin closes, in that order.
std::span<const std::string_view> featureWindows();

}  // namespace pelundo::WindowRules
