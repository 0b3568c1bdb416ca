#pragma once

#include "protocol/128_map_info.h"
#include "standin/world/world.h"

namespace pelundo::standin {

/// A tower, mine, battery or portal of a guild.
bool isPlanetBuilding(int sortId);

/// What a probe of one of the guild's buildings tells: its level, the next, its hull and what it holds.
recv_map_ui_probe_map_info probeBuilding(Game& game, const proto_map_info& building);

}  // namespace pelundo::standin
