#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelundo::platform {

enum class DeviceKind { Desktop, Android, Ios };

/// What the game may know about the machine. Plain fields, so that options and tests can pose as another device.
struct Device {
  DeviceKind kind = DeviceKind::Desktop;
  std::string model = "Desktop";
  /// ISO 639 in lower case.
  std::string language = "en";
  /// ISO 3166, two capitals; empty when unknown.
  std::string region;
  /// The same on every run, and of no use for recognising the machine elsewhere.
  std::string id;
  /// Where preferences and logs are kept; empty when nothing is to be kept.
  std::filesystem::path homeFolder;
  /// The baked content: "assets" beside the program.
  std::filesystem::path assetFolder;

  /// Takes language and region from a locale name such as "pt_BR.UTF-8" or "zh-TW".
  void setLocale(std::string_view name);
  bool usesTraditionalChinese() const;
};

/// The device in use: a neutral English desktop until the program assigns `detectDevice()`.
Device& device();
Device detectDevice();

}  // namespace pelundo::platform
