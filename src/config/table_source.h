#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelundo {

namespace Common {
/// 1: always start from the shipped table texts, never from those cached in the preferences.
extern int IsLoadLocalConfigVer;
}  // namespace Common

namespace IncClass {
/// The text of a table, or with `suffix` the translations of that language. A missing one is tipped and empty.
std::string getJosnStr(std::string_view fileName, const std::optional<std::string>& suffix = {});
}  // namespace IncClass

namespace Data {
/// Reads every design table again. The translations follow the language instead: see `loadTranslations`.
void initConfig();
/// Wipes the table texts cached in the preferences.
void clearConfig();
}  // namespace Data

/// Sets how the player is told of a missing or broken table. The application passes its tip window.
void setConfigErrorTip(std::function<void(const std::string&)> tip);
void tipConfigError(const std::string& message);

}  // namespace pelundo
