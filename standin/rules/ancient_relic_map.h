#pragma once

// The relic as the other rules reach it: the jump between the guild's platforms, the event's clock at a beat, and the
// rival guilds' fleets.

namespace pelundo {
struct send_team_atk_map_goods;
}

namespace pelundo::standin {

class Game;

/// An order at a platform that names a second one of the guild's is a jump there. False for any other order.
bool jumpThroughPlatform(Game& game, const send_team_atk_map_goods& request);

/// The event's clock at each beat of the client: the score moves with what the fleet does, a due attack is dealt with
/// a new time for the next, and the fresh numbers go out when they changed. The first beat sets the event's end.
void beatRelic(Game& game);

/// Sets the rival guilds' fleets of the relic going, once, when the area is first shown.
void wakeRelicRivals(Game& game);

}  // namespace pelundo::standin
