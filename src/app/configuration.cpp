/*
 * Turns the build's settings into the shared state of a run, where the order of the steps matters.
 * The language can change the app key, the app key picks the region, and the region supplies the
 * word list, the country and the web addresses. Outdated tables go before the translations are
 * loaded, while the server's texts come from a task that runs on the owner.
 */
#include "app/configuration.h"

#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/prefs_name.h"
#include "app/settings.h"
#include "app/state/build.h"
#include "app/state/data.h"
#include "app/state/web.h"
#include "app/unlock.h"
#include "config/language.h"
#include "config/server_texts.h"
#include "config/table_source.h"
#include "config/texts.h"
#include "config/word_filter.h"
#include "engine/component.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

struct Region {
  WebRegion web;
  const char* country;
  WordRegion words;
};

void takeBuildIdentity(const Settings& build) {
  Common::Ver = build.Ver;
  Common::AppKeyId = build.AppKeyId;
  Common::PlatCode = build.PlatCode;
  const auto edition = build.editions.find(Common::languageKey);
  // Only a key in this set can be swapped, and only when the current language has an edition of
  // its own; otherwise the build's key and platform code stay.
  if (AppKey::PelundoEditJp.contains(build.AppKeyId) && edition != build.editions.end()) {
    Common::AppKeyId = edition->second.AppKeyId;
    Common::PlatCode = edition->second.PlatCode;
  }
  // Copied after the swap, so it follows the edition's platform code. `IsTest` below looks at the
  // swapped key too.
  Common::CPSCode = Common::PlatCode;
  Common::ChanelIdAD = build.ChanelIdAD;
  Common::ChanelId = build.ChanelId;
  Common::IsLoadLocalConfigVer = build.IsLoadLocalConfigVer;
  Common::IsTest = contains(Common::AppKeyId, "test");
}

bool isRussianDevice() {
  const auto isRussia = [](std::string_view country) { return country == "RU" || country == "RUS"; };
  auto* sdk = service<ISdkClass>();
  // One sign is enough: the SDK's country, the device's region or the game's language. The SDK
  // service may be absent, so it is tested before its country is read.
  return (sdk && isRussia(sdk->getCountry())) || isRussia(platform::device().region) ||
         Common::languageKey == LanguageKey::ru;
}

Region regionOf(std::string_view appKeyId, const Settings& build) {
  if (AppKey::Pelundo_JP.contains(appKeyId)) return {build.jp, "jp", WordRegion::Japanese};
  if (AppKey::Pelundo_KR.contains(appKeyId)) return {build.kr, "kr", WordRegion::Korean};
  if (AppKey::Pelundo_CN.contains(appKeyId)) return {build.cn, "cn", WordRegion::Chinese};
  // A key in none of the four sets gets the English base address without backups. Only a key of
  // the international set goes on to the Russian check.
  if (!AppKey::Pelundo_Inter.contains(appKeyId)) return {{build.en.base, ""}, "en", WordRegion::International};
  if (isRussianDevice()) return {build.ru, "ru", WordRegion::International};
  return {build.en, "en", WordRegion::International};
}

void takeRegion(const Region& region) {
  ReplaceKey::chooseList(region.words);
  Common::userCountry = region.country;
  Common::URLHead = region.web.base;
  // The bar stands only between two parts: base `a` with backups `b` gives `a|b`, and without
  // backups the result is just `a`.
  Common::DomainNameArr = region.web.base + (region.web.backups.empty() ? "" : "|") + region.web.backups;
  Common::setHttp();
}

void dropOutdatedTables(const Settings& build) {
  platform::Preferences& preferences = platform::preferences();
  if (preferences.getString(PrefsName::PreAppVer) != build.Ver) {
    Data::clearConfig();
    preferences.setString(PrefsName::PreAppVer, build.Ver);
    preferences.setInt(PrefsName::UploadVer, build.buildNumber());
  }
  // Comes after the version check, so that its 0 replaces a build number written just above.
  if (build.IsLoadLocalConfigVer == 1) {
    Data::clearConfig();
    preferences.setInt(PrefsName::UploadVer, 0);
  }
}

}  // namespace

void loadConfig(Component& owner) {
  const Settings& build = settings();
  Data::clearCache();
  IncClass::setLangue();
  // Needs the language from the step before, because the edition is looked up by `languageKey`,
  // and must precede the choice of region, which reads the resulting app key.
  takeBuildIdentity(build);
  takeRegion(regionOf(Common::AppKeyId, build));
  if (Common::ShareUrl.pattern.empty()) Common::ShareUrl.pattern = build.ShareUrl;

  // Before any table is read, so that none comes from the cache of an older version.
  dropOutdatedTables(build);
  chooseSystemLanguageKey();
  loadTranslations();
  templates::setTranslator(translateWording);
  owner.launch(loadServerTexts(Common::GetServerLanguageUrl.url()));

  if (auto* sdk = service<ISdkClass>(); sdk && platform::device().kind == platform::DeviceKind::Ios) {
    sdk->startPushClient(owner.node());
  }
  buildFunList();
}

}  // namespace pelundo
