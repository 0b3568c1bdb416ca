/*
 * Keeps the web server's texts by key and language and looks them up for the interface.
 * loadServerTexts fetches the list and passes the body to readServerTexts, which replaces the
 * whole map or leaves it alone. getServerLanguage falls back to the key, so it can be called
 * before a list has arrived.
 */
#include "config/server_texts.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "config/language.h"
#include "engine/web.h"
#include "support/log.h"

namespace pelundo {
namespace {

constexpr float kFirstPauseSeconds = 1;
constexpr float kLongestPauseSeconds = 60;
constexpr float kTimeoutSeconds = 30;

/// One entry of the list: its texts by the server's name of their language.
using ServerLanguage = std::map<std::string, std::string, std::less<>>;

std::map<std::string, ServerLanguage, std::less<>> serverLanguage;
int newestFetch = 0;

std::string_view fieldOf(std::string_view languageKey) {
  if (languageKey == LanguageKey::cn) return "ch";
  if (languageKey == LanguageKey::tc) return "tw";
  return languageKey;
}

ServerLanguage textsOf(const nlohmann::json& entry) {
  ServerLanguage texts;
  for (const char* field : {"ch", "tw", "en", "jp", "kr", "ru", "es", "pt", "fr"}) {
    if (auto text = entry.find(field); text != entry.end() && text->is_string()) texts.emplace(field, *text);
  }
  return texts;
}

}  // namespace

std::string IncClass::getServerLanguage(std::string_view key) {
  if (const auto entry = serverLanguage.find(key); entry != serverLanguage.end()) {
    // All languages of an entry are stored and the choice is made here, so a change of language
    // needs no new fetch.
    const auto text = entry->second.find(fieldOf(Common::languageKey));
    if (text != entry->second.end() && !text->second.empty()) return text->second;
  }
  return std::string(key);
}

bool readServerTexts(std::string_view body) {
  const auto entries = nlohmann::json::parse(body, nullptr, false);
  if (!entries.is_array()) return false;
  // Built apart from the list in use, so a bad entry halfway through leaves the old texts whole.
  decltype(serverLanguage) list;
  for (const auto& entry : entries) {
    if (!entry.is_object()) return false;
    // With a repeated key the first entry stays, since emplace does not overwrite.
    if (auto key = entry.find("key"); key != entry.end() && key->is_string()) list.emplace(*key, textsOf(entry));
  }
  serverLanguage = std::move(list);
  return true;
}

Task loadServerTexts(std::string url) {
  const int thisFetch = ++newestFetch;
  const web::Request request{url, {{"Content-Type", "application/x-www-form-urlencoded;system:2019"}}, kTimeoutSeconds};
  // The pauses run 1, 2, 4, 8, 16, 32 and then 60 seconds each time.
  for (float pause = kFirstPauseSeconds; thisFetch == newestFetch; pause = std::min(pause * 2, kLongestPauseSeconds)) {
    const web::Response response = co_await web::fetch(request);
    // Checked again after the wait, as a newer fetch may have started meanwhile and the older
    // reply must not replace its list.
    if (thisFetch != newestFetch || (response.ok() && readServerTexts(response.body))) co_return;
    logWarning("The server's text list was not read: {}", response.ok() ? "the reply is no list" : response.error);
    co_await waitSeconds(pause);
  }
}

}  // namespace pelundo
