/*
 * Turns the two JSON files into one `Settings`, checking values as they are read. `fromObjects`
 * merges the objects, then `readBuild` and `readDeployment` pick their keys from the merged one,
 * so either file may supply any key. The first bad value ends the reading through `refuse`, which
 * names the key, and no half-filled settings reach the caller.
 */
#include "app/settings.h"

#include <nlohmann/json.hpp>

#include "app/json_text.h"
#include "platform/browser.h"
#include "support/fault.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using nlohmann::json;

constexpr const char* kLanguages[] = {"cn", "tc", "en", "es", "ru", "kr", "fr", "jp", "pt"};

json parseObject(std::string_view text, std::string_view file) {
  // With exceptions turned off, broken text yields a discarded value, which is no object either,
  // so one test catches both cases.
  json object = json::parse(text, nullptr, false);
  if (!object.is_object()) fail(concat(file, " is not a JSON object"));
  return object;
}

[[noreturn]] void refuse(std::string_view key, std::string_view reason) {
  fail(concat("the setting \"", key, "\" ", reason));
}

// A key that is present but null counts as missing.
std::string required(const json& file, const std::string& key) {
  if (!file.contains(key) || file[key].is_null()) refuse(key, "is missing");
  return jsonText(file, key);
}

std::string optional(const json& file, const std::string& key) { return file.contains(key) ? jsonText(file, key) : ""; }

int requiredInt(const json& file, const std::string& key) {
  const auto value = tryParse<int>(required(file, key));
  if (!value) refuse(key, "must be a whole number");
  return *value;
}

// Checks the third part because `buildNumber` reads it without a test: "1.2.35" gives 35, while
// "1.2" and "1.2.x" are refused. Further parts are let through.
std::string version(const json& file) {
  std::string text = required(file, "Ver");
  const auto parts = split(text, '.');
  if (parts.size() < 3 || !tryParse<int>(parts[2])) refuse("Ver", "must look like 1.0.0");
  return text;
}

std::string checkedBase(std::string_view key, std::string_view base) {
  // A base becomes part of a pattern and of a list, so it may hold neither braces nor bars.
  if (!platform::isWebAddress(base) || base.find_first_of("{}|") != std::string_view::npos) {
    refuse(key, "must be an http or https address");
  }
  // The closing slash is added only where it is lacking, which keeps the promise of
  // `WebRegion::base`.
  return concat(base, base.ends_with('/') ? "" : "/");
}

// The code "EN" reads URL_EN, which must be there, and URL_Bak_EN, which may be absent. Empty
// parts between bars are dropped, and each remaining backup is checked like the base before they
// are joined again.
WebRegion region(const json& file, const std::string& code) {
  const std::string baseKey = "URL_" + code;
  const std::string backupKey = "URL_Bak_" + code;
  List<std::string> backups;
  for (const std::string& backup : split(optional(file, backupKey), '|')) {
    if (!backup.empty()) backups.push_back(checkedBase(backupKey, backup));
  }
  return {checkedBase(baseKey, required(file, baseKey)), join(backups, "|")};
}

void readBuild(Settings& settings, const json& file) {
  settings.Ver = version(file);
  settings.AppKeyId = required(file, "AppKeyId");
  settings.PlatCode = requiredInt(file, "PlatCode");
  settings.ChanelIdAD = required(file, "ChanelIdAD");
  settings.ChanelId = required(file, "ChanelId");
  settings.IsLoadLocalConfigVer = requiredInt(file, "IsLoadLocalConfigVer");
  // A language without a key gets no edition. One without a code of its own, such as "en" without
  // "en_code", takes the build's PlatCode, which must therefore be read before this loop.
  for (const std::string language : kLanguages) {
    if (!file.contains(language)) continue;
    const std::string codeKey = language + "_code";
    settings.editions[language] = {required(file, language),
                                   file.contains(codeKey) ? requiredInt(file, codeKey) : settings.PlatCode};
  }
}

void readDeployment(Settings& settings, const json& file) {
  settings.cn = region(file, "CN");
  settings.en = region(file, "EN");
  settings.ru = region(file, "RU");
  settings.jp = region(file, "JP");
  settings.kr = region(file, "KR");
  settings.backpwd = required(file, "backpwd");
  settings.ShareUrl = optional(file, "ShareUrl");
  settings.JoinQQGroupUrl = optional(file, "JoinQQGroupUrl");
  settings.CommunityUrl_EN = optional(file, "CommunityUrl_EN");
  settings.CommunityUrl_JP = optional(file, "CommunityUrl_JP");
  settings.CommunityUrl_KR = optional(file, "CommunityUrl_KR");
  settings.TalkingDataAppKeyId = optional(file, "TalkingDataAppKeyId");
  settings.PushAppId = optional(file, "PushAppId");
  settings.PushAppKey = optional(file, "PushAppKey");
  settings.PushAppSecret = optional(file, "PushAppSecret");
}

/// The deployment's keys, overridden by those of the build.
Settings fromObjects(const json& config, json file) {
  // `update` replaces whole top-level values, so an object in the build's file is not blended with
  // one of the same key in the deployment.
  file.update(config);
  Settings settings;
  readBuild(settings, file);
  readDeployment(settings, file);
  return settings;
}

}  // namespace

Settings Settings::parse(std::string_view config, std::string_view deployment) {
  return fromObjects(parseObject(config, "config.json"), parseObject(deployment, "deployment.json"));
}

Settings Settings::read(const std::filesystem::path& config, const std::filesystem::path& deployment) {
  return fromObjects(parseObject(readFile(config), config.string()),
                     parseObject(readFile(deployment), deployment.string()));
}

// The base is checked before the first assignment, so a refused one leaves the regions as they
// were.
void Settings::useWebBase(std::string_view base) { cn = en = ru = jp = kr = {checkedBase("--web", base), ""}; }

// Relies on a Ver that `version` has accepted; an empty one has no third part.
int Settings::buildNumber() const { return parseInt(split(Ver, '.')[2]); }

Settings& settings() {
  static Settings current;
  return current;
}

}  // namespace pelundo
