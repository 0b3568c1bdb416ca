// The full record of a ship.

#include "protocol/200_main.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

/// A ship that the stand-in does not keep has no more to tell than its asker knows.
void sendShip(Game& game, const send_get_all_rig_info& request) {
  const auto ship = request.rig_id > 0 ? makeShip(request.rig_id) : game.player().ship(request.user_rig_id);
  if (ship) game.send(recv_get_all_rig_info{.rig_info = ship});
}

const Rules kRules{sendShip};

}  // namespace
}  // namespace pelundo::standin
