// The shipyard: the player's ships as the strengthening window lists them.

#include "protocol/115_ships.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

constexpr int kMostShips = 60;
/// The highest level that equipment reaches here.
constexpr int kTopEquipLv = 45;

void listShips(Game& game, const send_get_user_rig_list&) {
  recv_get_user_rig_list reply{.max_rig_num = kMostShips, .max_equip_lv = kTopEquipLv};
  for (const auto& ship : game.player().ships) reply.rig_list.push_back(game.player().withCaptain(ship));
  game.send(reply);
}

const Rules kRules{listShips};

}  // namespace
}  // namespace pelundo::standin
