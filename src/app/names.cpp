/*
 * Chooses the text that names a player, guild, hero, server, level or state. Player and guild
 * names turn on whether their server_language equals that of Common::userVo. Other names come from
 * config tables or from the text table, either by counting on from a first text id or by splitting
 * one text that holds a whole list.
 */
#include "app/names.h"

#include "app/state/login.h"
#include "app/state/player.h"
#include "config/server_texts.h"
#include "config/texts.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_parameter_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_guild_name.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "support/strings.h"
#include "tables/hero_config.h"
#include "tables/vip_function_config.h"
#include "texts/app/names.h"
#include "ui/markup.h"

namespace pelundo::IncClass {
namespace {

bool isOwnLanguage(const std::string& language) { return language == Common::userVo->server_language; }

std::string languagePrefix(std::string_view language) {
  if (language.empty()) return "";
  std::size_t initialEnd = 0;
  // Moves initialEnd past the first character, so "en" is cut to "e" and becomes "E-".
  nextCharacter(language, initialEnd);
  return toUpperAscii(language.substr(0, initialEnd)) + "-";
}

template <class Guild>
std::string guildName(const Guild& guild) {
  if (isOwnLanguage(guild.server_language)) return guild.guild_name();
  return languagePrefix(guild.server_language) + guild.guild_nickname();
}

}  // namespace

std::string getUserName(const Ref<proto_short_user_name>& player) {
  return isOwnLanguage(player->server_language) ? player->user_name() : player->user_nickname();
}

std::string getUserOrGuildName(const Ref<proto_parameter_info>& parameter) {
  const std::string& language = parameter->server_language;
  // An empty language counts as the player's own here, whereas getUserName compares it like any
  // other.
  return language.empty() || isOwnLanguage(language) ? parameter->name() : parameter->nickname_info();
}

std::string getGuildName(const Ref<proto_short_guild_info>& guild) { return guildName(*guild); }

std::string getGuildName(const Ref<proto_short_guild_name>& guild) { return guildName(*guild); }

std::string getHeroName(const Ref<proto_hero_info>& hero) { return getHeroName(hero->hero_name(), hero->hero_id); }

std::string getHeroName(const std::string& givenName, int heroId) {
  // Only a given name is escaped; the name from the table goes out as it stands.
  return givenName.empty() ? hero_config::GetObj(heroId)->Name() : escapeMarkup(givenName);
}

std::string getTypedHeroName(const Ref<proto_hero_info>& hero) {
  return hero->hero_name().empty() ? hero_config::GetObj(hero->hero_id)->Name() : hero->hero_name();
}

std::string getServerName(int serverId) {
  return getServerLanguage(concat("my_service_name_", serverId == 0 ? Common::serverId : serverId));
}

// Types count from 1: type 1 gives ShipTypeFrigate itself and type 2 the text after it, so these
// text ids must stay consecutive and in the order of the types.
std::string getRigTypeName(int rigTypeId) { return Inter(text::ShipTypeFrigate - 1 + rigTypeId); }

std::string getCivilizationName(int level) {
  // The range follows from the text ids, so a further level needs a consecutive id and a new end
  // here.
  constexpr int kTopLevel = text::Civilization3 - text::Civilization0;
  return level >= 0 && level <= kTopLevel ? Inter(text::Civilization0 + level) : "";
}

std::string getVipTitle(int vipLv) {
  const auto titles = split(Inter(text::VipTitles), '|');
  // The place in the list is the level, from 0: in "a|b|c" level 1 gives "b" and level 3 the empty
  // text.
  return vipLv >= 0 && vipLv < titles.size() ? titles[vipLv] : "";
}

std::string getVipIcon(int vipLv) {
  const auto row = vip_function_config::findFirst([&](const auto& level) { return level.VipLv == vipLv; });
  return row ? row->Pic : "";
}

std::string getTeamState(int state) {
  for (const std::string& entry : split(Inter(text::FleetStates), '|')) {
    const auto fields = split(entry, ',');
    // Each entry pairs a state with its name: "1,Idle|2,Moving" gives "Moving" for state 2.
    if (parseInt(fields[0]) == state) return fields[1];
  }
  return "";
}

}  // namespace pelundo::IncClass
