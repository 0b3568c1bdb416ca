#pragma once

namespace pelundo::standin {

class Game;

/// After a purchase, the list that sold it comes again, so that the shop shows what is bought now.
void pushListOf(Game& game, int payGameId);

}  // namespace pelundo::standin
