// The full record of a ship.

#include "protocol/200_main.h"
#include "standin/rules.h"
#include "tables/rig_config.h"

namespace pelundo::standin {
namespace {

/// A ship that the stand-in does not keep has no more to tell than its asker knows, nor has a class that no table row
/// describes (a wild record may name one).
void sendShip(Game& game, const send_get_all_rig_info& request) {
  const auto ship = request.rig_id <= 0                ? game.player().ship(request.user_rig_id)
                    : rig_config::find(request.rig_id) ? makeShip(request.rig_id)
                                                       : nullptr;
  if (ship) game.send(recv_get_all_rig_info{.rig_info = ship});
}

const Rules kRules{sendShip};

}  // namespace
}  // namespace pelundo::standin
