#pragma once

#include "protocol/proto_goods_info.h"
#include "protocol/proto_report_info.h"

namespace pelundo::standin {

class Game;
struct FightRecord;
struct RecordedSide;

/// How one of the player's fights ended.
struct BattleOutcome {
  std::int64_t battleId = 0;
  int battleType = 0;  ///< One of the server's.
  bool isWin = false;
  List<std::int64_t> captainIds;  ///< Each fought on its own ship.
  List<int> enemyRigIds;          ///< One entry for each enemy ship.
  int enemyPower = 0;             ///< Shared out over the enemy's ships; 0 leaves each the power of its class.
  std::string enemyName = "Raiders";
  /// `enemyName` is a table's text key, such as a map object's name, which the client words in its language.
  bool isEnemyNameAKey = false;
  /// A commander's id and portrait, for a fight with a player whose ships the report makes up; 0 for a computer.
  std::int64_t enemyUserId = 0;
  std::string enemyPic;
  /// The commander whose city or fleet was fought, with the flagships that a scout of it saw: the report names him
  /// and them in place of `enemyName` and `enemyRigIds`. Absent for a computer opponent.
  Ref<RecordedSide> enemyCommander;
  List<Ref<proto_goods_info>> loot;
  int captainExp = 0;
  List<int> winnersLostRigIds;  ///< The losers lose every ship.
};

/// The row of the guild's report list that sums up this battle, which its report and its replay both keep to; absent
/// for a battle that the list does not hold.
Ref<proto_report_info> guildReportOf(Game& game, std::int64_t battleId);
/// The row of the guild's report list or of the mailbox's own reports that sums up this battle, whose replay plays the
/// fleets that it names; absent for a battle that neither lists.
Ref<proto_report_info> listedReportOf(Game& game, std::int64_t battleId);

/// Keeps the battle's report for the report window, and gives the captains their experience. The loot is only listed.
void storeReport(Game& game, const BattleOutcome& outcome);
/// Keeps the report of a recorded fight between its two sides, with the end that its replay came to.
void storeRecordReport(Game& game, const FightRecord& record, bool isAttackerWin);

}  // namespace pelundo::standin
