#pragma once

#include <functional>

#include "protocol/102_battle.h"

namespace pelundo::standin {

class Game;

/// A fight that a mode begins by itself, rather than a march on the map.
struct FightPlan {
  proto_battle_info stage;  ///< Its id, kind and scenery.
  List<std::int64_t> captainIds;
  /// The classes of the enemy's flagships; empty gives a side that matches the player's.
  List<int> defenders;
  /// Unless the player comes to watch it by then, it is played to its end unseen.
  double unwatchedSeconds = 10;
  /// Who the report names as the enemy, and the power shared out over the enemy's ships; empty and 0 keep the
  /// report's own.
  std::string enemyName;
  int enemyPower = 0;
  /// Once the fight is over, with whether the player won.
  std::function<void(bool isWin)> onEnd;
};

void beginFight(Game& game, FightPlan plan);

}  // namespace pelundo::standin
