#pragma once

#include <cstdint>
#include <optional>

#include "protocol/proto_user_guild_info.h"
#include "support/list.h"

namespace pelundo::standin {

class Game;

/// The camps that a guild may fight for, numbered from 1; a guild of none is of camp 0.
inline constexpr int kCamps = 4;

/// The guilds of a camp as the camp window lists them: ranked and powered by the camp's fixture, and named, led,
/// levelled and counted as the guild window, the table of the server's other guilds or the map's fixtures give each.
List<Ref<proto_user_guild_info>> campGuilds(Game& game, int camp);

/// A guild's power is the sum of its commanders' powers. For a guild whose members the server keeps (the player's, one
/// that he has left, and the open guild of the roster), absent for any other, whose power its camp's fixture gives.
std::optional<int> membersPower(Game& game, std::int64_t guildId);

}  // namespace pelundo::standin
