#pragma once

#include <functional>

#include "protocol/102_battle.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_name.h"

namespace pelundo::standin {

class Game;

/// A fight that a mode begins by itself, rather than a march on the map.
struct FightPlan {
  proto_battle_info stage;  ///< Its id, kind and scenery.
  List<std::int64_t> captainIds;
  /// The classes of the enemy's flagships; empty gives a side that matches the player's.
  List<int> defenders;
  /// The enemy is another player, whose escorts are of their flagships' classes.
  bool isEnemyAPlayer = false;
  /// How hard each of the enemy's ships fights: 1 matches the player's side.
  float defendersStrength = 1;
  /// Unless the player comes to watch it by then, it is played to its end unseen.
  double unwatchedSeconds = 10;
  /// Who the report names as the enemy, and the power shared out over the enemy's ships; empty and 0 keep the
  /// report's own.
  std::string enemyName;
  int enemyPower = 0;
  /// What a win brings, which the battle's spoils and its report list; empty gives the battle's common spoils.
  List<Ref<proto_goods_info>> loot;
  /// Once the fight is over, with whether the player won.
  std::function<void(bool isWin)> onEnd;
};

void beginFight(Game& game, FightPlan plan);

/// One side of a fight that others fought, or that was fought before the stand-in began, as its record tells it.
struct RecordedSide {
  std::int64_t userId = 0;
  Ref<proto_short_user_name> name;
  std::string pic;
  /// The player's guild, or the side itself in a fight between guilds.
  Ref<proto_short_guild_info> guild;
  /// Each captain on its ship, in the order of the line-up.
  List<Ref<proto_hero_info>> fleet;
  /// Shared out over its ships; 0 leaves each ship its own.
  int power = 0;
};

/// A fight between two named sides, which its replay plays and its report tells.
struct FightRecord {
  proto_battle_info stage;  ///< Its id, kind and scenery.
  RecordedSide attacker;
  RecordedSide defender;
  bool isAttackerWin = true;
  /// Its report names the guilds rather than the players.
  bool isBetweenGuilds = false;
};

/// Keeps the record, so that a replay of its battle shows its sides. A battle fought here keeps its own.
void keepRecord(Game& game, FightRecord record);
/// Captains without a portrait, each on a whole ship of one of these classes.
List<Ref<proto_hero_info>> fleetOfClasses(const List<int>& rigIds);

}  // namespace pelundo::standin
