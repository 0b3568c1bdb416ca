// The fleet that defends the base.

#include "protocol/168_defence.h"
#include "standin/rules.h"

namespace pelundo::standin {
namespace {

// Keeps a list of captain ids in the game's state, seeded from the player's captains, replaced
// whole by a set request and turned back into captains' records with their ships by a get request.
constexpr int kFirstGarrisonSize = 3;

/// At first, the player's best captains.
struct Garrison {
  explicit Garrison(Game& game) {
    for (const auto& captain : game.player().captains) {
      if (captain->user_rig_id != 0 && captainIds.size() < kFirstGarrisonSize)
        captainIds.push_back(captain->user_hero_id);
    }
  }

  List<std::int64_t> captainIds;
};

void showGarrison(Game& game, const send_get_city_def&) {
  recv_get_city_def reply;
  for (const std::int64_t id : game.state<Garrison>().captainIds) {
    // An id that matches no captain is left out of the reply but stays in the list.
    if (const auto captain = game.player().captain(id)) reply.hero_list.push_back(game.player().withShip(captain));
  }
  game.send(reply);
}

void setGarrison(Game& game, const send_set_city_def& request) {
  game.state<Garrison>().captainIds = request.team_info->hero_id_list;
  game.send(recv_set_city_def{});
}

const Rules kRules{showGarrison, setGarrison};

}  // namespace
}  // namespace pelundo::standin
