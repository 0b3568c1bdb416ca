#pragma once

namespace pelundo::standin {

class Game;

/// Puts one of the player's fleets on a position of the fortress event, where it has stood since before the client
/// came; the fleet list shows it in its fortress state. Runs once.
void seatFortFleets(Game& game);

}  // namespace pelundo::standin
