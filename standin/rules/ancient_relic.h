#pragma once

// What the rules of the ancient relic share: the event's numbers for the player and the player's fleet in it.

#include <cstdint>

#include "protocol/193_relic_sign_up.h"
#include "protocol/200_main.h"
#include "support/list.h"
#include "support/ref.h"

namespace pelundo {
struct proto_rig_repair_info;
}

namespace pelundo::standin {

class Game;
struct March;

/// The event's numbers as the server keeps them for the player.
struct RelicEvent {
  recv_get_ancient_info info;
  std::int64_t fleetId = 0;
};

/// The guild's sign-up for the relic, of the player's guild now: the fixture's members as it tells of them while they
/// are of it, or, of a guild of which it tells nobody, those who are about, with none of its power points yet; with no
/// guild, he alone.
recv_get_ancient_member_list& relicRoom(Game& game);

/// Made at first use: the event runs from then on.
RelicEvent& eventOf(Game& game);

/// The crossing into the relic wears the fleet's hulls; the safe haven mends them over time.
void startArrivalRepairs(Game& game, const March& march);

/// The repairs under way in the player's relic fleet, as the event's team state lists them.
List<Ref<proto_rig_repair_info>> relicRepairs(Game& game);

}  // namespace pelundo::standin
