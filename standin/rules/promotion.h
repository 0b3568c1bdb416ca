#pragma once

#include "protocol/proto_pay_info.h"

namespace pelundo::standin {

class Game;

/// Whether the pack holds a captain who already serves the player, one that he has had from another pack, recruited
/// on the board or won as a famous captain: such a pack is neither offered nor sold, since he has each captain once.
bool holdsACaptainHeld(Game& game, const proto_pay_info& pack);

/// After a purchase, the list that sold it comes again, so that the shop shows what is bought now.
void pushListOf(Game& game, int payGameId);

}  // namespace pelundo::standin
