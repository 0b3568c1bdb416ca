#pragma once

// The relic's map as the other rules reach it: the jump between the guild's platforms, and the rival guilds' fleets.

namespace pelundo {
struct send_team_atk_map_goods;
}

namespace pelundo::standin {

class Game;

/// An order at a platform that names a second one of the guild's is a jump there. False for any other order.
bool jumpThroughPlatform(Game& game, const send_team_atk_map_goods& request);

/// Sets the rival guilds' fleets of the relic going, once, when the area is first shown.
void wakeRelicRivals(Game& game);

}  // namespace pelundo::standin
