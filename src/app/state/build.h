#pragma once

#include <string>

/// What this build is: its version, its store and its channel, as config.json gives them.
namespace pelundo::Common {

inline std::string Ver = "0.0.0";
inline std::string AppKeyId = "Pelundo_1";  ///< Selects the region; an id that contains "test" marks a test build.
inline int PlatCode = 0;                    ///< The platform bridges switch on it.
inline int CPSCode = 0;                     ///< The platform code reported to the web login.
inline int QuickPlatCode = 0;               ///< The platform code given by the channel SDK.
inline std::string ChanelIdAD;              ///< The advertising channel.
inline std::string ChanelId;
inline std::string GoogleChanelId;
inline bool IsTest = false;

inline std::string userCountry = "en";  ///< The build's region: "cn", "en", "ru", "jp" or "kr".

/// The prefix of the version label.
inline std::string GetAppStr() { return IsTest ? "TestApp" : "App"; }

}  // namespace pelundo::Common
