/*
 * Describes the machine for the rest of the program: its locale, its folders and an id. One shared
 * `Device` starts with neutral defaults and the real asset folder, and `detectDevice` builds a
 * fuller one without assigning it. That one takes its asset folder from the shared device.
 */
#include "platform/device.h"

#include <cstdlib>

#include "platform/sdl.h"
#include "support/bytes.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo::platform {
namespace {

std::filesystem::path takeFolder(char* name) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(name, SDL_free);
  return name ? name : "";
}

std::string systemLocale() {
  // An empty variable counts as unset, so the search goes on to the next.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return "";
  return concat(preferred->language, "_", preferred->country ? preferred->country : "");
}

}  // namespace

void Device::setLocale(std::string_view name) {
  // "zh-Hant-TW" splits into "zh", "Hant" and "TW". "C" is too short for a language and becomes
  // "en".
  const List<std::string> parts = split(replaceAll(name.substr(0, name.find_first_of(".@")), "-", "_"), '_');
  const bool namesLanguage = parts[0].size() == 2 || parts[0].size() == 3;
  language = namesLanguage ? toLowerAscii(parts[0]) : "en";
  // Cleared first, or a name without a region would keep the one set before.
  region.clear();
  for (const std::string& part : parts) {
    if (&part != &parts[0] && part.size() == 2) region = toUpperAscii(part);
  }
}

bool Device::usesTraditionalChinese() const {
  return language == "zh" && (region == "TW" || region == "HK" || region == "MO");
}

Device& device() {
  static Device instance{.assetFolder = takeFolder(SDL_GetBasePath()) / "assets"};
  return instance;
}

Device detectDevice() {
  Device detected;
  detected.model = concat(SDL_GetPlatform(), " desktop");
  detected.setLocale(systemLocale());
  detected.homeFolder = takeFolder(SDL_GetPrefPath("", "pelundo"));
  detected.assetFolder = device().assetFolder;
  // Needs `homeFolder` set above. Without a machine-id file the hash rests on the folder's path
  // alone.
  detected.id = toHex(md5(bytesOf(detected.homeFolder.string() + tryReadFile("/etc/machine-id").value_or(""))));
  return detected;
}

}  // namespace pelundo::platform
