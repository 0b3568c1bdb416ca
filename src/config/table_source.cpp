/*
 * Supplies the JSON text that tables are read from, and reports configuration faults. A text comes
 * from the preferences cache if allowed, else from the packaged files. Reloading goes through each
 * table's own loader, which comes back here for its text.
 */
#include "config/table_source.h"

#include "config/table.h"
#include "engine/resources.h"
#include "platform/preferences.h"
#include "support/fault.h"
#include "support/strings.h"

namespace pelundo {
namespace {

/// Tables of earlier versions, whose cached texts may still be there.
constexpr std::string_view kFormerTables[] = {"active_remind_en_config", "guild_honor_config",
                                              "map_area_prestige_config", "star_gate_config"};

std::function<void(const std::string&)> errorTip;

}  // namespace

int Common::IsLoadLocalConfigVer = 0;

std::string IncClass::getJosnStr(std::string_view fileName, const std::optional<std::string>& suffix) {
  // With the suffix "de" the name is "font_de_config", and `fileName` then serves only the tip.
  const std::string name = suffix ? "font_" + *suffix + "_config" : replaceAll(fileName, ".json", "");
  if (Common::IsLoadLocalConfigVer == 0) {
    // An empty cached text counts as none, so the packaged file is tried next.
    if (std::string cached = platform::preferences().getString(name); !cached.empty()) return cached;
  }
  if (auto packaged = resources::readFile("tables/" + name + ".json")) return std::move(*packaged);
  tipConfigError("config error：" + std::string(fileName));
  return {};
}

void Data::initConfig() {
  for (DesignTable* table : allTables()) {
    if (!table->name().starts_with("font_")) table->GetList({.isRef = true});
  }
}

void Data::clearConfig() {
  for (const DesignTable* table : allTables()) platform::preferences().remove(table->name());
  for (std::string_view name : kFormerTables) platform::preferences().remove(name);
}

void setConfigErrorTip(std::function<void(const std::string&)> tip) { errorTip = std::move(tip); }

void tipConfigError(const std::string& message) {
  // Reported before the early return, so a fault raised while a tip is opening is still recorded,
  // though it opens no second tip.
  reportFault(Fault::Exception, message);
  // The tip window needs the translations, which may be the very table that is broken.
  static bool isTipping = false;
  if (!errorTip || isTipping) return;
  isTipping = true;
  guard("config error tip", [&] { errorTip(message); });
  isTipping = false;
}

}  // namespace pelundo
