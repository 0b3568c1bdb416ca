#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pelundo {

/// The web servers of one region.
struct WebRegion {
  std::string base;     ///< Ends in "/".
  std::string backups;  ///< Further bases, joined by "|".
};

/// The build's identity from config.json, and its deployment: the addresses and keys of the servers it talks to.
struct Settings {
  std::string Ver;
  std::string AppKeyId;
  int PlatCode = 0;
  std::string ChanelIdAD;
  std::string ChanelId;
  int IsLoadLocalConfigVer = 0;

  /// The identity that an international build takes on in one language.
  struct Edition {
    std::string AppKeyId;
    int PlatCode = 0;
  };
  std::map<std::string, Edition> editions;  ///< By language code.

  WebRegion cn, en, ru, jp, kr;
  std::string backpwd;  ///< The access value of the server text list.
  std::string ShareUrl;
  std::string JoinQQGroupUrl;
  // The invitations to each region's community.
  std::string CommunityUrl_EN;
  std::string CommunityUrl_JP;
  std::string CommunityUrl_KR;
  std::string TalkingDataAppKeyId;
  std::string PushAppId;
  std::string PushAppKey;
  std::string PushAppSecret;

  /// From the texts of config.json and deployment.json; a key of the first overrides the second.
  /// Throws a line fit for the player, naming the key that is missing or wrong.
  static Settings parse(std::string_view config, std::string_view deployment);
  /// As `parse`, from these files; a fault names the file it lies in.
  static Settings read(const std::filesystem::path& config, const std::filesystem::path& deployment);

  /// Sends every region to one base, without backups. Throws when it is not a web address.
  void useWebBase(std::string_view base);

  /// The third part of Ver.
  int buildNumber() const;
};

/// The settings of this run. The program assigns them before the first scene loads.
Settings& settings();

}  // namespace pelundo
