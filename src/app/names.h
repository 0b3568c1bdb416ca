#pragma once

#include <string>

#include "support/ref.h"

namespace pelundo {

struct proto_hero_info;
struct proto_parameter_info;
struct proto_short_guild_info;
struct proto_short_guild_name;
struct proto_short_user_name;

/// Names as the player should read them. Players and guilds of another server language go by their nicknames.
namespace IncClass {

std::string getUserName(const Ref<proto_short_user_name>& player);
std::string getUserOrGuildName(const Ref<proto_parameter_info>& parameter);
/// A foreign guild's nickname follows the initial of its language: "E-Vega".
std::string getGuildName(const Ref<proto_short_guild_info>& guild);
std::string getGuildName(const Ref<proto_short_guild_name>& guild);

/// The name that the captain was given, else the one in the table, for a label: a given name was typed by a player,
/// so its brackets show as they stand.
std::string getHeroName(const Ref<proto_hero_info>& hero);
std::string getHeroName(const std::string& givenName, int heroId);
/// The same name as the player would type it, for a text field.
std::string getTypedHeroName(const Ref<proto_hero_info>& hero);

/// Id 0 is the server in use.
std::string getServerName(int serverId);
std::string getRigTypeName(int rigTypeId);

// These give the empty text for a value that they do not know.
std::string getCivilizationName(int level);
std::string getVipTitle(int vipLv);
std::string getVipIcon(int vipLv);
/// The name of an ArmyState.
std::string getTeamState(int state);

}  // namespace IncClass
}  // namespace pelundo
