#pragma once

#include <string>

namespace pelundo {

namespace LanguageKey {
inline constexpr const char* cn = "cn";
/// The server's second code for simplified Chinese; never a chosen language.
inline constexpr const char* ch = "ch";
inline constexpr const char* tc = "tc";
inline constexpr const char* en = "en";
inline constexpr const char* jp = "jp";
inline constexpr const char* kr = "kr";
inline constexpr const char* ru = "ru";
inline constexpr const char* es = "es";
inline constexpr const char* pt = "pt";
inline constexpr const char* fr = "fr";
}  // namespace LanguageKey

namespace Common {
/// The language of the interface.
extern std::string languageKey;
/// The device's language as chat translation names it.
extern std::string systemLanguageKey;
}  // namespace Common

namespace IncClass {
/// Chooses `Common::languageKey`: the player's saved choice, else by the device's language.
void setLangue();
}  // namespace IncClass

/// Makes `code` the player's choice, now and for later runs. It shows once the translations are loaded again.
void saveLanguageChoice(const std::string& code);

/// Sets `Common::systemLanguageKey`, when a row of `language_key_config` names the device's language.
void chooseSystemLanguageKey();

/// Loads the translations of `Common::languageKey`. When they are missing, it tips and loads the English ones.
void loadTranslations();

}  // namespace pelundo
