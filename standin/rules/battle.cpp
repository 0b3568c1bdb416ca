// Live battles and their replays. A march's fight is played by its captains, a recorded fight by the two sides of its
// record, a battle of the guild's report list or of the mailbox's own reports by the commanders of its row; any other
// id gets the first captains of the fleet, on the stage that "@battle_stages" gives it.

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/156_invasion.h"
#include "standin/battle/fights.h"
#include "standin/battle/skirmish.h"
#include "standin/goods.h"
#include "standin/reports.h"
#include "standin/rules.h"
#include "standin/world/marches.h"
#include "support/strings.h"
#include "tables/map_res_config.h"
#include "tables/new_guide_config.h"

namespace pelundo::standin {
namespace {

constexpr int kSampleFleets = 4;
constexpr int kBackgrounds = 4;
/// The time that the client takes to show the battle, and how long a fight waits for the player to come.
constexpr double kCurtainSeconds = 2.5;
constexpr double kUnwatchedSeconds = 10;
constexpr int kCaptainExp = 120;
constexpr int kAutoBattleOrder = 1;
constexpr int kMoveOrder = 5;
/// The tutorial group that the player plays on the map; its fight is the tutorial's own kind.
constexpr int kMapTutorial = 1;
/// A tutorial fight does not end before the player's row that waits for his finger has stood this long: only the
/// battle's end moves such a row on, and a player who took his time on the way there would have had it for a moment.
constexpr double kFingerRowSeconds = 15;
/// How much stronger than a matching side the defenders of a recorded fight are when the record has them win.
constexpr float kWinningDefenders = 2.5F;

struct Fight {
  Skirmish skirmish;
  List<std::int64_t> captainIds;
  /// The power that the player was shown for the enemy, or 0 when each ship keeps its own.
  int enemyPower = 0;
  /// The enemy's name in the report, or empty for the report's own; a text key where `isEnemyNameAKey`.
  std::string enemyName;
  bool isEnemyNameAKey = false;
  /// The commander fought, with the flagships that a scout of his city or fleet sees; absent for a computer's.
  Ref<RecordedSide> enemyCommander;
  Jobs::Id nextRound = 0;
  bool isWatched = false;
  bool isSettled = false;
  /// How long the player's row that waits for his finger has stood while it was fought.
  double fingerRowSeconds = 0;
  /// A battle fought before the stand-in began, played from its recording: its report stays the one it had.
  bool isRecording = false;
  /// The sides that it was fought between, when it was not the player's own.
  Ref<FightRecord> record;
  /// What a win brings, when the plan names it.
  List<Ref<proto_goods_info>> loot;
  std::function<void(bool isWin)> onEnd;
};
using Fights = std::map<std::int64_t, Ref<Fight>>;
using Records = std::map<std::int64_t, Ref<FightRecord>>;

/// Absent unless the battle is being fought.
Ref<Fight> runningFight(Game& game, std::int64_t battleId) {
  const Ref<Fight> fight = game.state<Fights>()[battleId];
  return fight && !fight->isSettled ? fight : nullptr;
}

/// A camp of the battle, for one side.
Ref<proto_battle_camps_info> campOf(std::int64_t camps, const RecordedSide& side) {
  const proto_battle_user_info user{.user_id = side.userId, .short_user_name = side.name};
  return makeRef(proto_battle_camps_info{camps, {makeRef(user)}});
}

RecordedSide playerSide(Player& player) { return {.userId = player.user.user_id, .name = player.shortName()}; }

Ref<Fight> makeFight(Game& game, proto_battle_info stage, const List<std::int64_t>& captainIds,
                     const List<int>& defenders = {}, bool isEnemyAPlayer = false, float defendersStrength = 1) {
  Player& player = game.player();
  if (stage.camps_list.empty()) stage.camps_list = {campOf(Skirmish::kAttackers, playerSide(player))};
  // A fleet may name a captain who has been dismissed, or whose ship has gone since: that one stays at home.
  List<Ref<proto_hero_info>> captains;
  List<std::int64_t> sailing;
  for (const std::int64_t id : captainIds) {
    const Ref<proto_hero_info> captain = player.captain(id);
    if (!captain || !player.ship(captain->user_rig_id)) continue;
    captains.push_back(player.withShip(captain));
    sailing.push_back(id);
  }
  return game.state<Fights>()[stage.battle_id] =
             makeRef(Fight{Skirmish(stage, captains, defenders, defendersStrength, isEnemyAPlayer), sailing});
}

/// The attackers are in the first camp, the defenders in the second, and the stronger side wins as the record says.
Ref<Fight> recordedFight(Game& game, const Ref<FightRecord>& record) {
  proto_battle_info stage = record->stage;
  stage.camps_list = {campOf(Skirmish::kAttackers, record->attacker), campOf(Skirmish::kDefenders, record->defender)};
  List<int> defenders;
  for (const auto& captain : record->defender.fleet) defenders.push_back(captain->user_rig_info->rig_id);
  const float strength = record->isAttackerWin ? 1 : kWinningDefenders;
  const auto fight = makeRef(Fight{Skirmish(stage, record->attacker.fleet, defenders, strength, true), {}});
  fight->record = record;
  return game.state<Fights>()[stage.battle_id] = fight;
}

/// A battle of the guild's report list or the mailbox's, as its row tells it: each camp's commanders with the ships
/// that they brought, of which just those that the row counts destroyed are lost. Its report stays the row.
Ref<Fight> reportedFight(Game& game, const proto_report_info& row) {
  proto_battle_info stage = *game.namedList<proto_battle_info>("@battle_stages").front();
  stage.battle_id = row.battle_id;
  stage.battle_type = row.battle_type;
  stage.camps_list = {makeRef(proto_battle_camps_info{Skirmish::kAttackers}),
                      makeRef(proto_battle_camps_info{Skirmish::kDefenders})};
  List<Ref<proto_hero_info>> attackers;
  List<int> defenders;
  List<std::int64_t> defenderOwners;
  List<bool> attackersLost;
  List<bool> defendersLost;
  for (const auto& side : row.user_list) {
    const bool isAttacker = side->user_camps == Skirmish::kAttackers;
    const proto_battle_user_info commander{.user_id = side->user_id, .short_user_name = side->short_user_name};
    stage.camps_list[isAttacker ? 0 : 1]->user_list.push_back(makeRef(commander));
    for (const auto& ship : side->rig_list) {
      (isAttacker ? attackersLost : defendersLost).push_back(ship->is_kill);
      if (!isAttacker) {
        defenders.push_back(ship->rig_id);
        defenderOwners.push_back(side->user_id);
        continue;
      }
      const auto captain = fleetOfClasses({ship->rig_id}).front();
      captain->user_rig_info->user_id = side->user_id;
      attackers.push_back(captain);
    }
  }
  const float strength = row.win_camps == Skirmish::kAttackers ? 1 : kWinningDefenders;
  const auto fight = makeRef(Fight{Skirmish(stage, attackers, defenders, strength, true, defenderOwners), {}});
  fight->skirmish.foretell(attackersLost, defendersLost);
  // Watched as it is fought, as from a link to it in chat, it ends in the row too.
  fight->isRecording = true;
  return game.state<Fights>()[row.battle_id] = fight;
}

Ref<Fight> ensureFight(Game& game, std::int64_t battleId) {
  if (const Ref<Fight> known = game.state<Fights>()[battleId]) return known;
  if (const Ref<FightRecord> record = game.state<Records>()[battleId]) return recordedFight(game, record);
  if (const auto row = listedReportOf(game, battleId)) return reportedFight(game, *row);
  const auto stages = game.namedList<proto_battle_info>("@battle_stages");
  const auto named = stages.find([&](const auto& each) { return each->battle_id == battleId; });
  proto_battle_info stage = *(named ? named : stages.front());
  stage.battle_id = battleId;
  List<std::int64_t> captainIds;
  for (const auto& captain : game.player().captains) {
    if (captain->user_rig_id > 0 && captainIds.size() < kSampleFleets) captainIds.push_back(captain->user_hero_id);
  }
  return makeFight(game, stage, captainIds);
}

BattleOutcome outcomeOf(const Fight& fight) {
  const proto_battle_info& stage = *fight.skirmish.video().battle_info;
  BattleOutcome outcome{.battleId = stage.battle_id,
                        .battleType = stage.battle_type,
                        .isWin = fight.skirmish.isWon(),
                        .captainIds = fight.captainIds,
                        .enemyPower = fight.enemyPower,
                        .captainExp = kCaptainExp};
  if (!fight.enemyName.empty()) {
    outcome.enemyName = fight.enemyName;
    outcome.isEnemyNameAKey = fight.isEnemyNameAKey;
  }
  outcome.enemyCommander = fight.enemyCommander;
  for (const auto& unit : fight.skirmish.units()) {
    const bool isEnemy = unit->record.camps == Skirmish::kDefenders;
    if (!unit->record.is_hero) continue;
    if (isEnemy) outcome.enemyRigIds.push_back(unit->record.rig_id);
    if (!unit->isAlive() && isEnemy != outcome.isWin) outcome.winnersLostRigIds.push_back(unit->record.rig_id);
  }
  return outcome;
}

List<Ref<proto_goods_info>> lootOf(Game& game, const Fight& fight) {
  return fight.loot.empty() ? game.namedList<proto_goods_info>("@battle_loot") : fight.loot;
}

void settle(Game& game, Fight& fight) {
  fight.isSettled = true;
  if (fight.record) {
    storeRecordReport(game, *fight.record, fight.skirmish.isWon());
    if (fight.isWatched) game.send(recv_battle_over{.battle_id = fight.record->stage.battle_id});
    return;
  }
  BattleOutcome outcome = outcomeOf(fight);
  if (const Ref<March> march = game.state<Marches>().findByBattle(outcome.battleId)) {
    game.state<Marches>().endFight(march, outcome.isWin, outcome.battleType);
    for (const Amount& amount : march->cargo) outcome.loot.push_back(makeGoods(amount.sort, amount.id, amount.num));
  } else if (outcome.isWin) {
    outcome.loot = lootOf(game, fight);
  }
  // What it brought, for its box of spoils.
  fight.loot = outcome.loot;
  if (!fight.isRecording) storeReport(game, outcome);
  if (fight.isWatched) game.send(recv_battle_over{.battle_id = outcome.battleId});
  if (fight.onEnd) fight.onEnd(outcome.isWin);
}

/// Plays the rest at once, unseen.
void finish(Game& game, Fight& fight) {
  game.jobs.cancel(fight.nextRound);
  fight.isWatched = false;
  fight.skirmish.areSkillsAutomatic = true;
  fight.skirmish.resumeAutoBattle();
  while (!fight.skirmish.isOver()) {
    fight.skirmish.beginRound();
    fight.skirmish.playRound();
  }
  if (!fight.isSettled) settle(game, fight);
}

/// Whether the player's place in the tutorial is a row of its battle that waits for him to press and hold.
bool waitsForTheFinger(Game& game, const Fight& fight) {
  if (fight.skirmish.video().battle_info->battle_type != BattleType::Server_NewGuide) return false;
  const proto_user_info& user = game.player().user;
  const auto row = new_guide_config::findFirst(
      [&](const auto& each) { return each.NewGuideSortId == user.new_step_sortid && each.Step == user.new_step; });
  return row && row->IsPress;
}

void playAfter(Game& game, const Ref<Fight>& fight, double seconds) {
  game.jobs.cancel(fight->nextRound);
  fight->nextRound = game.jobs.after(seconds, [&game, fight] {
    if (const auto wave = fight->skirmish.beginRound()) game.send(*wave);
    game.send(*fight->skirmish.playRound());
    const bool isFingerRow = waitsForTheFinger(game, *fight);
    if (isFingerRow) fight->fingerRowSeconds += Skirmish::kRoundSeconds;
    if (!fight->skirmish.isOver()) return playAfter(game, fight, Skirmish::kRoundSeconds);
    if (!isFingerRow || fight->fingerRowSeconds >= kFingerRowSeconds) return settle(game, *fight);
    fight->nextRound = game.jobs.after(kFingerRowSeconds - fight->fingerRowSeconds, [&game, fight] {
      if (!fight->isSettled) settle(game, *fight);
    });
  });
}

int battleTypeOf(Game& game, const proto_map_info& target) {
  const proto_user_info& user = game.player().user;
  if (user.new_step > 0 && user.new_step_sortid == kMapTutorial) return BattleType::Server_NewGuide;
  return battleTypeAgainst(target.sort_id);
}

/// The commander who holds a city or a fleet of the map, as the map names him, with the flagships that a scout of it
/// sees, each with its captain. Absent for an object of no commander's.
Ref<RecordedSide> commanderOf(Game& game, const proto_map_info& target) {
  if (target.user_id <= 0) return nullptr;
  auto side = makeRef(RecordedSide{.userId = target.user_id, .guild = target.short_guild_info});
  if (target.city_info) {
    side->name = target.city_info->short_user_name;
    side->pic = target.city_info->user_pic;
  } else if (target.team_info) {
    side->name = target.team_info->short_user_name;
    side->pic = target.team_info->user_pic;
  }
  for (const auto& ship : guardsOf(game, target)) {
    const auto captain = ship->hero_info ? makeRef(*ship->hero_info) : makeRef<proto_hero_info>();
    captain->user_rig_info = ship;
    side->fleet.push_back(captain);
  }
  return side;
}

/// The fleet meets the guards that a scout of its target sees; a commander's fight for him, escorted by his own.
void beginMarchFight(Game& game, const Ref<March>& march) {
  const proto_map_info& target = *march->target;
  List<int> guards;
  for (const auto& ship : guardsOf(game, target)) guards.push_back(ship->rig_id);
  proto_battle_info stage{.battle_id = march->battleId,
                          .map_area_id = target.map_area_id,
                          .battle_type = battleTypeOf(game, target),
                          .map_battle_id = static_cast<int>(target.id % kBackgrounds) + 1};
  const Ref<RecordedSide> commander = commanderOf(game, target);
  if (commander) {
    stage.camps_list = {campOf(Skirmish::kAttackers, playerSide(game.player())),
                        campOf(Skirmish::kDefenders, *commander)};
  }
  const Ref<Fight> fight = makeFight(game, stage, march->captainIds, guards, static_cast<bool>(commander));
  if (!guards.empty()) fight->enemyPower = target.power;
  fight->enemyCommander = commander;
  // Any other holder goes by the name that its row gives it on the map.
  if (!commander && map_res_config::find(target.res_id)) {
    fight->enemyName = concat("map_res_config_name_", target.res_id);
    fight->isEnemyNameAKey = true;
  }
  fight->nextRound = game.jobs.after(kUnwatchedSeconds, [&game, fight] { finish(game, *fight); });
  const auto isShown = [](const auto& entry) {
    return entry.second && entry.second->isWatched && !entry.second->isSettled;
  };
  if (std::ranges::none_of(game.state<Fights>(), isShown)) game.send(recv_battle_id{march->battleId});
}

/// A player sees one battle at a time, and the rounds of a battle carry no id: one that the player turns from to see
/// another, as from a report's link in chat, is left as by closing it, lest its rounds play on the other's ships.
void leaveOthers(Game& game, std::int64_t battleId) {
  List<Ref<Fight>> left;
  for (const auto& [id, fight] : game.state<Fights>()) {
    if (id != battleId && fight && fight->isWatched && !fight->isSettled) left.push_back(fight);
  }
  // Settling one may begin another fight.
  for (const Ref<Fight>& fight : left) finish(game, *fight);
}

void watch(Game& game, const send_get_battle_info& request) {
  leaveOthers(game, request.battle_id);
  const Ref<Fight> fight = ensureFight(game, request.battle_id);
  if (fight->isSettled) return game.send(recv_get_battle_info{.is_over = true});
  const auto info = fight->skirmish.describe();
  fight->isWatched = true;
  fight->skirmish.areSkillsAutomatic =
      info->camps_list.front()->user_list.front()->user_id != game.player().user.user_id;
  game.send(recv_get_battle_info{.battle_info = info, .is_team = true});
  playAfter(game, fight, kCurtainSeconds);
}

void leave(Game& game, const send_close_battle& request) {
  if (const auto fight = runningFight(game, request.battle_id)) finish(game, *fight);
}

void sendVideo(Game& game, const send_get_battle_video& request) {
  leaveOthers(game, request.battle_id);
  const Fights& fights = game.state<Fights>();
  const bool wasFoughtHere = fights.contains(request.battle_id) && fights.at(request.battle_id);
  const Ref<Fight> fight = ensureFight(game, request.battle_id);
  fight->isRecording = !wasFoughtHere;
  finish(game, *fight);
  game.send(fight->skirmish.video());
}

void move(Game& game, const send_battle_move_x_y& order) {
  if (const auto fight = runningFight(game, order.battle_id)) {
    if (order.type == kMoveOrder) fight->skirmish.orderTo(order.bid_list, Vec2(order.x, order.y));
    if (order.type == kAutoBattleOrder) fight->skirmish.resumeAutoBattle();
  }
  game.send(
      recv_battle_move_x_y{.battle_id = order.battle_id, .is_formation = !order.is_formation, .type = order.type});
}

void attack(Game& game, const send_battle_move_tid& order) {
  if (const auto fight = runningFight(game, order.battle_id)) fight->skirmish.orderAgainst(order.bid_list, order.tid);
}

void useSkill(Game& game, const send_battle_skill_hit& order) {
  const auto fight = runningFight(game, order.battle_id);
  if (!fight || !fight->skirmish.callSkill(order.id)) return;
  const int charges = fight->skirmish.find(order.id)->skill().skill_num;
  game.send(recv_battle_skill_hit{{makeRef(proto_battle_fire_skill_num{.id = order.id, .skill_num = charges})}});
}

void nameTheDead(Game& game, const send_ref_battle_rig& request) {
  const Ref<Fight> fight = game.state<Fights>()[request.battle_id];
  game.send(recv_ref_battle_rig{request.bid_list.filter([&](int id) {
    const auto unit = fight ? fight->skirmish.find(id) : nullptr;
    return unit && !unit->isAlive();
  })});
}

void revive(Game& game, const send_battle_revive& request) {
  const auto fight = runningFight(game, request.battle_id);
  if (const auto record = fight ? fight->skirmish.revive(request.my_id) : nullptr) {
    game.send(recv_battle_ref_team_info{{record}});
  }
  game.send(recv_get_invade_army_info{{makeRef(proto_invade_army_info{.id = request.my_id})}});
}

/// The spoils that the battle's box shows, which its report lists once it is won: those that the fleet's target or the
/// plan gives a win, and once it is over, those that it brought.
void listSpoils(Game& game, const send_get_battle_goods_list& request) {
  recv_get_battle_goods_list reply;
  const Ref<Fight> fight = game.state<Fights>()[request.battle_id];
  const Ref<March> march = game.state<Marches>().findByBattle(request.battle_id);
  if (fight && fight->isSettled) {
    reply.goods_list = fight->loot;
  } else if (march) {
    for (const Amount& amount : march->spoils)
      reply.goods_list.push_back(makeGoods(amount.sort, amount.id, amount.num));
  } else {
    reply.goods_list = fight ? lootOf(game, *fight) : game.namedList<proto_goods_info>("@battle_loot");
  }
  game.send(reply);
}

}  // namespace

void beginFight(Game& game, FightPlan plan) {
  const Ref<Fight> fight =
      makeFight(game, plan.stage, plan.captainIds, plan.defenders, plan.isEnemyAPlayer, plan.defendersStrength);
  fight->onEnd = std::move(plan.onEnd);
  fight->enemyName = std::move(plan.enemyName);
  fight->enemyPower = plan.enemyPower;
  fight->loot = std::move(plan.loot);
  fight->nextRound = game.jobs.after(plan.unwatchedSeconds, [&game, fight] { finish(game, *fight); });
}

void keepRecord(Game& game, FightRecord record) {
  const std::int64_t battleId = record.stage.battle_id;
  game.state<Records>()[battleId] = makeRef(std::move(record));
}

List<Ref<proto_hero_info>> fleetOfClasses(const List<int>& rigIds) {
  List<Ref<proto_hero_info>> fleet;
  for (const int rigId : rigIds) {
    auto captain = makeRef(proto_hero_info{.user_hero_id = fleet.size() + 1});
    captain->user_rig_info = makeShip(rigId);
    fleet.push_back(captain);
  }
  return fleet;
}

namespace {

const Rules kRules{watch, leave, sendVideo, move, attack, useSkill, nameTheDead, revive, listSpoils};
[[maybe_unused]] const auto kOnFight = Marches::onFight = beginMarchFight;

}  // namespace
}  // namespace pelundo::standin
