/*
 * Hands a URL to the installed callback once it has passed the address check, and returns the
 * callback's answer; with no callback installed the result is false.
 */
#include "platform/browser.h"

#include <algorithm>
#include <cctype>

namespace pelundo::platform {
namespace {

Browser& currentBrowser() {
  static Browser browser;
  return browser;
}

bool hasSchemeAndHost(std::string_view url, std::string_view scheme) {
  const auto sameLetter = [](char expected, unsigned char actual) { return expected == std::tolower(actual); };
  if (url.size() <= scheme.size() || !std::equal(scheme.begin(), scheme.end(), url.begin(), sameLetter)) return false;
  return std::string_view("/\\?# ").find(url[scheme.size()]) == std::string_view::npos;
}

}  // namespace

bool isWebAddress(std::string_view url) {
  const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7F; });
  return !hasControlCharacter && (hasSchemeAndHost(url, "http://") || hasSchemeAndHost(url, "https://"));
}

bool openUrl(const std::string& url) { return isWebAddress(url) && currentBrowser() && currentBrowser()(url); }

void setBrowser(Browser browser) { currentBrowser() = std::move(browser); }

}  // namespace pelundo::platform
