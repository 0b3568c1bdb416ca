/*
 * Describes the regions that offer servers and answers which build and platform is running. The
 * server box walks kRegions to find, show and fill its widgets, while the predicates compare the
 * app key or platform code in Common at each call.
 */
#pragma once

#include <string_view>

#include "app/constants/platform.h"
#include "app/state/build.h"
#include "config/word_filter.h"

namespace pelundo {

/// A language in which servers are offered. Its letter ends the names of its widgets.
struct Region {
  // Joined to widget names, as in server0_J, and compared with the letter in the login reply.
  std::string_view letter;
  // Must equal the language field of the servers, by which they are sorted into regions.
  std::string_view language;
  std::string_view logo;
  WordRegion words;
};

inline constexpr Region kChina{"C", "cn", "GameLogo-ZH-CN", WordRegion::Chinese};
inline constexpr Region kJapan{"J", "jp", "GameLogo-EN-WW", WordRegion::Japanese};
inline constexpr Region kWorld{"E", "en", "GameLogo-EN-WW", WordRegion::International};
inline constexpr Region kKorea{"K", "kr", "GameLogo-KR-KR", WordRegion::Korean};
inline constexpr Region kRussia{"R", "ru", "GameLogo-EN-WW", WordRegion::International};
// registerServerSlots creates the featured slots in this order.
inline constexpr Region kRegions[] = {kChina, kJapan, kWorld, kKorea, kRussia};

inline bool isDesktopBuild() { return AppKey::Pelundo_PC.contains(Common::AppKeyId); }
inline bool isChineseBuild() { return AppKey::Pelundo_CN.contains(Common::AppKeyId); }
inline bool isInternationalBuild() { return AppKey::Pelundo_Inter.contains(Common::AppKeyId); }
inline bool isJapaneseBuild() { return AppKey::Pelundo_JP.contains(Common::AppKeyId); }
inline bool isKoreanBuild() { return AppKey::Pelundo_KR.contains(Common::AppKeyId); }
/// Any of the builds for outside mainland China.
inline bool isOverseasBuild() {
  return isDesktopBuild() || isInternationalBuild() || isJapaneseBuild() || isKoreanBuild();
}
// Relies on the numeric order of the platform codes, as does the next test.
inline bool usesChannelSdk() { return Common::PlatCode > PlatCode::LastWithoutChannel; }
inline bool logsInThroughPlatform() { return Common::PlatCode > PlatCode::LastWithOwnLogin; }

}  // namespace pelundo
