// The mystery board of a team raid: a sector 20 points wide under fog, walked by the room's players. The stand-in's
// two players take professions, walk, clear points and fight on their own every few seconds; the player's requests
// are answered by the same rules, and the end report counts the same scores.

#include "standin/rules/mystery.h"

#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/158_chess.h"
#include "protocol/189_raid_end.h"
#include "protocol/proto_eff_info.h"
#include "protocol/proto_fb_score_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_mystery_hero_hp_info.h"
#include "protocol/proto_mystery_info.h"
#include "protocol/proto_mystery_user_info.h"
#include "protocol/proto_prof_info.h"
#include "protocol/proto_rig_info.h"
#include "standin/battle/fights.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "tables/fb_mystery_prof_config.h"
#include "tables/fb_mystery_rule_config.h"
#include "texts/results/general.h"
#include "texts/results/raids.h"

namespace pelundo::standin {
namespace {

using Point = Ref<proto_mystery_info>;
using Walker = Ref<proto_mystery_user_info>;

// The board is one flat list of positions, row times width plus column. The start at 62 is row 3,
// column 2, and the boss at 97 is row 4, column 17.
constexpr int kWidth = 20;
// Gives 160 points, at positions 0 to 159.
constexpr int kRows = 8;
constexpr int kStart = 3 * kWidth + 2;
constexpr int kBoss = 4 * kWidth + 17;
constexpr int kGameSeconds = 420;
// Both the seconds between two runs of keepPlaying and the number of one-second ticks each run
// counts down. It should stay a whole number, or the waits drift from the clock.
constexpr double kStandInStep = 4;
constexpr int kFightSeconds = 8;
// How long a walker is out after a lost fight or a hull breach, unless he pays to return.
constexpr int kOutSeconds = 30;
constexpr int kBeaconPrice = 30;
constexpr int kRevivePrice = 20;
// A flat price that any damage sets, whether slight or total; it does not add up over several
// fights.
constexpr int kRepairMetal = 1200;
constexpr int kShipsInAFleet = 5;
/// Prices of the professions: the first is free, the others differ.
constexpr int kJobPrices[] = {0, 200, 150, 180, 250};
/// The effects that events give, by the rule's kind.
constexpr int kHullBreach = 1000;
constexpr int kEnergyDrain = 1001;
constexpr int kSensorFog = 1002;
constexpr int kDockRepair = 1003;
constexpr int kSolarCurrent = 1004;
constexpr int kArmoury = 1005;
constexpr int kLoot = 1006;
constexpr int kNotNear = 2007;
constexpr int kNoEnergy = 2006;

/// Points around the start are always the same, so that a first visit finds one of each kind of event.
struct Placed {
  int position;
  int rule;
};
// The order matters: the first seven, around the start, are those that standInStep leaves to the
// player. The last four are the boss and the battles to its left, below and above.
constexpr Placed kFixedPoints[] = {{kStart + 1, 1},           {kStart - 1, 10},   {kStart + kWidth, 17},
                                   {kStart - kWidth, 0},      {kStart + 2, 14},   {kStart + kWidth + 1, 2},
                                   {kStart - kWidth + 1, 12}, {kBoss, 3},         {kBoss - 1, 2},
                                   {kBoss + kWidth, 2},       {kBoss - kWidth, 2}};

/// The first of them lie next to the start.
constexpr int kPlayersPoints = 7;

// The whole state of one raid. startMystery replaces it as a unit, so nothing of an earlier raid
// carries over.
struct Mystery {
  std::int64_t toolId = 0;
  int fbId = 0;
  int endsAt = 0;
  // True until startMystery runs, so moves sent before any raid are refused like those sent after
  // its end.
  bool isOver = true;
  List<Point> points;
  List<Walker> walkers;
  // Positions, shared by the board; walk lets the player go straight to any of them.
  List<int> beacons;
  List<Ref<proto_hero_info>> fleet;
  // Zero means that there is nothing to repair.
  int repairMetal = 0;
  std::int64_t lastBattle = 0;
  // Handed the final report once, by endGame.
  std::function<void(Ref<recv_get_index_fb_over_info>)> onEnd;
};

Mystery& mystery(Game& game) { return game.state<Mystery>(); }

// Gives null for a position outside the board, so callers that take one from a request must test
// the result.
Point pointAt(Mystery& board, int position) {
  return board.points.find([&](const Point& each) { return each->position == position; });
}

Walker walkerOf(Mystery& board, std::int64_t userId) {
  return board.walkers.find([&](const Walker& each) { return each->user_id == userId; });
}

Walker me(Game& game) { return walkerOf(mystery(game), game.player().user.user_id); }

/// Once the time is up the board stands as the report counts it, so a move of the player's is refused.
template <class Reply>
bool refusedAsOver(Game& game) {
  // Sends the refusal itself, so a handler that gets true has to return without a reply of its
  // own.
  if (!mystery(game).isOver) return false;
  game.send(Reply{.result = text::RaidKindClosed});
  return true;
}

bool isNeighbour(int from, int to) {
  // The remainder keeps a step from running over the edge of a row: 79 and 80 are consecutive
  // numbers but lie at opposite ends of rows 3 and 4.
  if (to == from + 1) return (from + 1) % kWidth > 0;
  if (to == from - 1) return from % kWidth > 0;
  // Rows need no edge test, as positions beyond the top or bottom belong to no point. Diagonals do
  // not count as neighbours.
  return to == from + kWidth || to == from - kWidth;
}

int typeOf(const proto_mystery_info& point) { return fb_mystery_rule_config::GetObj(point.rule_id)->Type; }

int eliteCount(Mystery& board, bool cleared) {
  int count = 0;
  for (const Point& point : board.points) {
    // State 0 is a cleared point, so with cleared set this counts those already beaten, and
    // otherwise all of them.
    if (point->rule_id == fb_mystery_rule_config_lib::elite_battle1 && (!cleared || point->state == 0)) ++count;
  }
  return count;
}

// The cleared ones are a part of the total, so this holds exactly when no elite battle is left,
// and also when the board has none.
bool isBossShown(Mystery& board) { return eliteCount(board, true) >= eliteCount(board, false); }

/// Standing on a point lifts the fog from its neighbours.
void reveal(Mystery& board, int position) {
  for (const Point& point : board.points) {
    // State 2 is fog, 1 an event still open and 0 cleared. Only fogged points change, so looking
    // again does not reopen a cleared one.
    if (point->state == 2 && (isNeighbour(position, point->position) || point->position == position)) {
      // An empty point has nothing to run and goes straight to cleared; otherwise nobody could
      // walk on it.
      point->state = point->rule_id == 0 ? 0 : 1;
    }
  }
}

void makeBoard(Game& game, Mystery& board) {
  board.points.clear();
  // The repeats are weights: of 17 entries, rule 1 and the empty rule 0 have three each and the
  // other rules one.
  static const int kRules[] = {1, 1, 1, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0, 0, 0};
  for (int position = 0; position < kWidth * kRows; ++position) {
    const int rule = kRules[game.random.range(0, static_cast<int>(std::size(kRules)))];
    board.points.push_back(makeRef(proto_mystery_info{.position = position, .rule_id = rule, .state = 2}));
  }
  // Must come after the random fill, which it overwrites, and before the scores, which depend on
  // the rule.
  for (const Placed& placed : kFixedPoints) pointAt(board, placed.position)->rule_id = placed.rule;
  // Three players who keep at it for the whole game come to about the highest step of the score.
  for (const Point& point : board.points) {
    const auto rule = fb_mystery_rule_config::GetObj(point->rule_id);
    // Position 63 gives 1 + 63 % 4 = 4 energy and adds 63 % 3 = 0 to the score of its type, so the
    // values vary over the board without being random.
    point->mp = point->rule_id == 0 ? 0 : static_cast<int>(1 + point->position % 4);
    point->score = point->rule_id == 0 ? 0 : rule->Type + point->position % 3;
  }
  // The start is made empty and cleared whatever the random fill put there, then its neighbours
  // are uncovered.
  const Point start = pointAt(board, kStart);
  start->rule_id = 0;
  start->score = 0;
  start->state = 0;
  reveal(board, kStart);
}

List<Ref<proto_mystery_hero_hp_info>> hulls(const Mystery& board) {
  List<Ref<proto_mystery_hero_hp_info>> list;
  for (const auto& captain : board.fleet) {
    const auto& ship = captain->user_rig_info;
    list.push_back(makeRef(proto_mystery_hero_hp_info{.now_hp = ship->now_hp,
                                                      .max_hp = ship->base_info->max_hp,
                                                      .is_kill = ship->now_hp < 1,
                                                      .user_hero_id = captain->user_hero_id}));
  }
  return list;
}

void push(Game& game, bool withHulls = false) {
  Mystery& board = mystery(game);
  // Sends the whole board each time rather than the changes. The hull list stays empty unless the
  // caller asks for it, as those do that may have altered the fleet.
  game.send(recv_ref_index_fb_mystery_user_list{
      .posi_list = board.points,
      .user_list = board.walkers,
      .record_posi = board.beacons,
      .hero_list = withHulls ? hulls(board) : List<Ref<proto_mystery_hero_hp_info>>{},
      .need_repair_met = board.repairMetal,
      .is_show_boss = isBossShown(board),
      .now_elite_num = eliteCount(board, true),
      .max_elite_num = eliteCount(board, false)});
}

void clear(Mystery& board, const Walker& walker, const Point& point) {
  // The score counts only for a point not yet cleared. If two walkers finish the same point, the
  // first gets it.
  if (point->state != 0) walker->now_score += point->score;
  point->state = 0;
  // Clearing also moves the walker onto the point, so the fog lifts around his new place.
  walker->position = point->position;
  reveal(board, point->position);
}

void damageFleet(Mystery& board, float share) {
  for (const auto& captain : board.fleet) {
    auto& ship = *captain->user_rig_info;
    // The share is taken of the full hull, not of what is left: with a hull of 1000, four losses
    // of 0.25 bring it from full to 0, where it stops.
    ship.now_hp = std::max(0, ship.now_hp - static_cast<int>(static_cast<float>(ship.base_info->max_hp) * share));
  }
  board.repairMetal = kRepairMetal;
}

/// A fight on a battle point; the player's own is played, the others are only waited out.
void fight(Game& game, const Walker& walker, const Point& point) {
  Mystery& board = mystery(game);
  // The count is raised first, so with tool id 7 the first battle is 71. An id above 0 also marks
  // the walker as busy for standInStep.
  walker->battle_id = board.toolId * 10 + ++board.lastBattle;
  walker->to_position = point->position;
  // Runs later, from a job or at the end of a battle, so it keeps its own handles on walker and
  // point and looks the board up again.
  const auto settle = [&game, walker, point](bool isWin) {
    Mystery& held = mystery(game);
    // Released before the test below, so that a late ending still frees the walker.
    walker->battle_id = 0;
    // A fight that outlasts the game counts for nothing.
    if (held.isOver) return;
    if (isWin) {
      clear(held, walker, point);
    } else {
      walker->team_state = 1;
      // tickWaits counts this down and then lets the walker back in.
      walker->last_time = kOutSeconds;
    }
    // The board's fleet is the player's, so the others' fights leave it alone. A win costs him a
    // quarter of each full hull, a defeat the whole.
    if (walker->user_id == game.player().user.user_id) damageFleet(held, isWin ? 0.25F : 1.0F);
    push(game, true);
  };
  // The others win each of their fights, after a fixed wait.
  if (walker->user_id != game.player().user.user_id) {
    game.jobs.after(kFightSeconds, [settle] { settle(true); });
    return;
  }
  List<std::int64_t> captains;
  for (const auto& captain : board.fleet) captains.push_back(captain->user_hero_id);
  // The player's fight reports back through the same settle, so both kinds end under the same
  // rules.
  beginFight(game, {.stage = {.battle_id = walker->battle_id,
                              .battle_type = BattleType::Server_Chess,
                              .map_battle_id = 1 + point->position % 4},
                    .captainIds = captains,
                    .unwatchedSeconds = 30,
                    .onEnd = settle});
}

/// The effect that running an event of this kind gives, and what it does to the walker.
recv_index_fb_mystery_rum_event runEvent(Mystery& board, const Walker& walker, const Point& point) {
  const int rule = point->rule_id;
  recv_index_fb_mystery_rum_event result;
  switch (rule) {
    case 10:
      result = {.eff_id = kHullBreach, .eff_num = -0.6F, .eff_time = kOutSeconds};
      // The fleet belongs to the player, who is the first walker because startMystery seats him
      // first.
      if (walker->user_id == board.walkers.front()->user_id) damageFleet(board, 0.6F);
      walker->team_state = 1;
      walker->last_time = kOutSeconds;
      break;
    case 11:
      result = {.eff_id = kEnergyDrain, .eff_num = -4, .eff_limit_num = 3};
      // The drain stops at 0. The point's own energy is added after the switch: from 3, a drain of
      // 4 and a point worth 2 leave 2, not 1.
      walker->now_mp = std::max(0, walker->now_mp - 4);
      break;
    case 12:
    case 13:
      result = {.eff_id = kSensorFog, .eff_num = -0.15F, .eff_limit_num = 2};
      walker->eff_list.push_back(makeRef(proto_eff_info{.eff_id = kSensorFog, .eff_num = -0.15F, .last_num = 2}));
      break;
    case 14: result = {.eff_id = kDockRepair, .eff_num = 0.3F}; break;
    case 15:
      result = {.eff_id = kSolarCurrent, .eff_num = 6};
      // Neither this gain nor the point's own energy below can lift the walker above his maximum.
      walker->now_mp = std::min(walker->max_mp, walker->now_mp + 6);
      break;
    case 16:
      result = {.eff_id = kArmoury, .eff_num = 0.2F, .eff_time = 600};
      walker->eff_list.push_back(makeRef(proto_eff_info{.eff_id = kArmoury, .eff_num = 0.2F, .last_time = 600}));
      break;
    // Rules without a case of their own report the point's score as loot; the score itself is
    // added by clear.
    default: result = {.eff_id = kLoot, .eff_num = static_cast<float>(point->score)}; break;
  }
  walker->now_mp = std::min(walker->max_mp, walker->now_mp + point->mp);
  // Comes last, as it marks the point as done and moves the walker there.
  clear(board, walker, point);
  return result;
}

/// One step of a stand-in player: an event next to him, else a walk to a cleared neighbour.
void standInStep(Game& game, const Walker& walker) {
  Mystery& board = mystery(game);
  // A walker in a fight or out of action skips his turn.
  if (walker->battle_id > 0 || walker->team_state == 1) return;
  List<Point> around;
  for (const Point& point : board.points) {
    // Leaves out fogged neighbours but keeps both open and cleared ones.
    if (isNeighbour(walker->position, point->position) && point->state != 2) around.push_back(point);
  }
  if (around.empty()) return;
  // The events around the start are left to the player.
  const auto isLeftToPlayer = [](int position) {
    return std::any_of(std::begin(kFixedPoints), std::begin(kFixedPoints) + kPlayersPoints,
                       [&](const Placed& placed) { return placed.position == position; });
  };
  // Takes the first suitable neighbour in board order. The boss counts only once the elite battles
  // are done.
  const auto event = around.find([&](const Point& each) {
    return each->state == 1 && !isLeftToPlayer(each->position) &&
           (each->rule_id != fb_mystery_rule_config_lib::boss_battle1 || isBossShown(board));
  });
  if (event && fb_mystery_rule_config::GetObj(event->rule_id)->IsBattle) return fight(game, walker, event);
  if (event) {
    runEvent(board, walker, event);
    return;
  }
  // Picks among all uncovered neighbours, so he may come to stand on an event left to the player;
  // standing there does not run it.
  walker->position = around[game.random.range(0, around.size())]->position;
  reveal(board, walker->position);
}

void tickWaits(Mystery& board) {
  for (const Walker& walker : board.walkers) {
    // The state changes only on the tick that reaches 0, so a walker who is not waiting is left as
    // he is.
    if (walker->last_time > 0 && --walker->last_time == 0) walker->team_state = 0;
  }
}

void endGame(Game& game) {
  Mystery& board = mystery(game);
  // Lets the report be made and handed over only once.
  if (board.isOver) return;
  // Set before the callback, so that a fight ending from now on is no longer counted.
  board.isOver = true;
  auto report = makeRef(recv_get_index_fb_over_info{.fb_type_id = 26, .fb_id = board.fbId, .time = kGameSeconds});
  report->fb_score_list = game.namedList<proto_fb_score_info>("@raid_goals");
  for (const Walker& walker : board.walkers) report->now_score += walker->now_score;
  // The money of every step reached, shared by score, and doubled.
  int money = 0;
  // The steps add up: with 50 points scored, steps at 20 and 40 worth 100 and 200 give 300, and
  // one at 60 gives nothing.
  for (const auto& step : report->fb_score_list) money += report->now_score >= step->need_score ? step->raid_money : 0;
  for (const Walker& walker : board.walkers) {
    walker->double_num = 2;
    // Of those 300, a walker with 20 of the 50 points gets 2 * 300 * 20 / 50 = 240, rounded down
    // where it does not divide. The least divisor of 1 covers a game in which nobody scored.
    walker->raid_money = walker->double_num * money * walker->now_score / std::max(1, report->now_score);
    report->user_list.push_back(walker);
  }
  if (board.onEnd) board.onEnd(report);
}

// The clock of the raid: it schedules itself again after each run and stops when the board is over
// or the time is up.
void keepPlaying(Game& game) {
  Mystery& board = mystery(game);
  if (board.isOver) return;
  if (now() >= board.endsAt) return endGame(game);
  // One tick per second since the last run. As four are counted at a time, a wait of 30 seconds
  // ends with the eighth run.
  for (int tick = 0; tick < kStandInStep; ++tick) tickWaits(board);
  for (const Walker& walker : board.walkers) {
    // The player's walker moves by his own requests alone.
    if (walker->user_id != game.player().user.user_id) standInStep(game, walker);
  }
  push(game);
  game.jobs.after(kStandInStep, [&game] { keepPlaying(game); });
}

// The player's requests.

void showGame(Game& game, const send_get_index_fb_mystery_info&) {
  // Answered without the test for a finished game, so the board can still be shown afterwards,
  // with a remaining time of 0.
  Mystery& board = mystery(game);
  game.send(recv_get_index_fb_mystery_info{.posi_list = board.points,
                                           .user_list = board.walkers,
                                           .last_time = std::max(0, board.endsAt - now()),
                                           .hero_list = board.fleet,
                                           .record_posi = board.beacons,
                                           .posi_need_money = kBeaconPrice,
                                           .revive_need_money = kRevivePrice,
                                           .need_repair_met = board.repairMetal,
                                           .fb_score_list = game.namedList<proto_fb_score_info>("@raid_goals"),
                                           .fb_id = board.fbId,
                                           .init_posi = kStart,
                                           .is_show_boss = isBossShown(board),
                                           .now_elite_num = eliteCount(board, true),
                                           .max_elite_num = eliteCount(board, false)});
}

void walk(Game& game, const send_index_fb_mystery_go_on_walk& request) {
  if (refusedAsOver<recv_index_fb_mystery_go_on_walk>(game)) return;
  Mystery& board = mystery(game);
  const Walker walker = me(game);
  const Point point = pointAt(board, request.position);
  const bool isBeacon = board.beacons.contains(request.position);
  // A beacon may be reached from anywhere. Any other point must be next to the walker and already
  // cleared; an open event has to be run instead.
  if (!walker || !point || (!isBeacon && (!isNeighbour(walker->position, point->position) || point->state != 0))) {
    return game.send(recv_index_fb_mystery_go_on_walk{.result = kNotNear});
  }
  walker->position = point->position;
  reveal(board, point->position);
  game.send(recv_index_fb_mystery_go_on_walk{.position = point->position});
  push(game);
}

void lookAtPlayer(Game& game, const send_get_index_fb_mystery_user_info& request) {
  recv_get_index_fb_mystery_user_info reply{.type = request.type};
  for (const std::int64_t id : request.user_id_list) {
    // Ids that are not on the board are left out, so the reply may be shorter than the request.
    if (const Walker walker = walkerOf(mystery(game), id)) reply.user_list.push_back(walker);
  }
  game.send(reply);
}

void event(Game& game, const send_index_fb_mystery_rum_event& request) {
  if (refusedAsOver<recv_index_fb_mystery_rum_event>(game)) return;
  Mystery& board = mystery(game);
  const Walker walker = me(game);
  const Point point = pointAt(board, request.position);
  // The point must be out of the fog, not yet done and next to the walker, who must not be out of
  // action. The null tests come first because the later ones read through both handles.
  if (!walker || !point || point->state != 1 || !isNeighbour(walker->position, point->position) ||
      walker->team_state == 1) {
    return game.send(recv_index_fb_mystery_rum_event{.result = kNotNear});
  }
  if (fb_mystery_rule_config::GetObj(point->rule_id)->IsBattle) {
    // The fight is the answer: the push names it, and the player is taken there.
    fight(game, walker, point);
    // fight has set the walker's battle id by now, so this push is what tells the player of it.
    return push(game);
  }
  game.send(runEvent(board, walker, point));
  // With the hulls, as a hull breach may just have damaged them.
  push(game, true);
}

void enemies(Game& game, const send_get_index_fb_mystery_rule& request) {
  const Point point = pointAt(mystery(game), request.position);
  recv_get_index_fb_mystery_rule reply;
  if (point) {
    const int type = typeOf(*point);
    // Type 3 brings five ships, type 2 four, and any other three.
    const int count = type == 3 ? 5 : type == 2 ? 4 : 3;
    for (int n = 0; n < count; ++n) {
      // Derived from the position, so asking twice names the same enemies. At position 63 the
      // first captain is 1 + 63 % 16 = 16 and the next wraps round to 1.
      auto captain = makeCaptain(1 + (point->position + n) % 16, 10 * type);
      // For type 2 the ships alternate between 5103 and 5203; the last part is held at 6 for
      // higher types.
      captain->user_rig_info = makeShip(5100 + 100 * (n % 2) + std::min(6, type + 1), type);
      // A made-up id, written to both captain and ship so that they refer to each other.
      captain->user_rig_id = captain->user_rig_info->user_rig_id = 900 + n;
      reply.hero_list.push_back(captain);
    }
  }
  game.send(reply);
}

void skill(Game& game, const send_index_fb_mystery_use_skill& request) {
  if (refusedAsOver<recv_index_fb_mystery_use_skill>(game)) return;
  Mystery& board = mystery(game);
  const Walker walker = me(game);
  if (!walker) return game.send(recv_index_fb_mystery_use_skill{.result = text::BadRequest});
  // Tested ahead of the profession's own conditions, so a lack of energy is the refusal given when
  // both fail.
  if (walker->now_mp < walker->loss_mp) return game.send(recv_index_fb_mystery_use_skill{.result = kNoEnergy});
  const Point point = pointAt(board, request.position);
  recv_index_fb_mystery_use_skill reply{.is_success = true, .user_id = walker->user_id, .tuser_id = request.user_id};
  switch (walker->prof_id) {
    case fb_mystery_prof_config_lib::exploration:
      // There is no test for distance: an open point of type 4 can be taken from anywhere on the
      // board.
      if (!point || point->state != 1 || typeOf(*point) != 4) {
        return game.send(recv_index_fb_mystery_use_skill{.result = kNotNear});
      }
      // Scores without calling clear, as the walker stays where he is and no fog lifts around the
      // point.
      point->state = 0;
      walker->now_score += point->score;
      break;
    case fb_mystery_prof_config_lib::negotiation:
      if (!point || !isNeighbour(walker->position, point->position)) {
        return game.send(recv_index_fb_mystery_use_skill{.result = kNotNear});
      }
      // An even chance. A failure is still a valid use, so the energy below is spent either way.
      reply.is_success = game.random.chance(0.5F);
      if (reply.is_success) clear(board, walker, point);
      break;
    case fb_mystery_prof_config_lib::repair:
      // Does for energy what the repair request does for metal, and likewise sets the price back
      // to 0.
      for (const auto& captain : board.fleet)
        captain->user_rig_info->now_hp = captain->user_rig_info->base_info->max_hp;
      board.repairMetal = 0;
      break;
    case fb_mystery_prof_config_lib::transfer:
      // Brings the named player to the caller's own position; the requested position plays no
      // part.
      if (const Walker pulled = walkerOf(board, request.user_id)) pulled->position = walker->position;
      break;
    default: return game.send(recv_index_fb_mystery_use_skill{.result = text::BadRequest});
  }
  // Reached only by skills that were carried out, since each refusal above returns first.
  walker->now_mp -= walker->loss_mp;
  game.send(reply);
  push(game, true);
}

void repair(Game& game, const send_repair_fb_mystery_rig& request) {
  if (refusedAsOver<recv_repair_fb_mystery_rig>(game)) return;
  Mystery& board = mystery(game);
  // With nothing to repair the reply is a plain success, and no metal is taken.
  if (board.repairMetal < 1) return game.send(recv_repair_fb_mystery_rig{});
  if (const int result = game.player().spend({{GoodsSort::Metal, 0, request.need_met}})) {
    return game.send(recv_repair_fb_mystery_rig{.result = result});
  }
  for (const auto& captain : board.fleet) captain->user_rig_info->now_hp = captain->user_rig_info->base_info->max_hp;
  board.repairMetal = 0;
  game.send(recv_repair_fb_mystery_rig{});
  push(game, true);
}

void setJob(Game& game, const send_set_prof& request) {
  if (refusedAsOver<recv_set_prof>(game)) return;
  const Walker walker = me(game);
  const auto job = fb_mystery_prof_config::find(request.prof_id);
  // Choosing the profession already held is refused before payment, so it costs nothing and cannot
  // serve as a cheap refill.
  if (!walker || !job || request.prof_id == walker->prof_id) {
    return game.send(recv_set_prof{.result = text::BadRequest});
  }
  // Profession ids start at 1 and the table at 0, so a profession added to the config needs a
  // price at the matching place here.
  if (const int result = game.player().spend({{GoodsSort::Money, 0, kJobPrices[request.prof_id - 1]}})) {
    return game.send(recv_set_prof{.result = result});
  }
  walker->prof_id = request.prof_id;
  walker->max_mp = job->Max_Mp;
  // A new profession starts with full energy and its full number of beacons, whatever was left of
  // the old ones.
  walker->now_mp = job->Max_Mp;
  walker->max_posi_num = job->Posi_Num;
  walker->now_posi_num = job->Posi_Num;
  game.send(recv_set_prof{});
  push(game);
}

void listJobs(Game& game, const send_get_prof_info_list&) {
  recv_get_prof_info_list reply;
  for (const auto& job : fb_mystery_prof_config::GetList()) {
    reply.prof_list.push_back(makeRef(proto_prof_info{
        .id = job->Id, .posi_num = job->Posi_Num, .max_mp = job->Max_Mp, .need_money = kJobPrices[job->Id - 1]}));
  }
  game.send(reply);
}

void beacon(Game& game, const send_mystery_record_posi& request) {
  if (refusedAsOver<recv_mystery_record_posi>(game)) return;
  Mystery& board = mystery(game);
  const Walker walker = me(game);
  if (!walker) return game.send(recv_mystery_record_posi{.result = text::BadRequest});
  // Paying leaves the profession's own supply untouched, even if there is some left; otherwise one
  // is taken from it.
  if (request.is_money) {
    if (const int result = game.player().spend({{GoodsSort::Money, 0, kBeaconPrice}})) {
      return game.send(recv_mystery_record_posi{.result = result});
    }
  } else if (walker->now_posi_num < 1) {
    return game.send(recv_mystery_record_posi{.result = text::BadRequest});
  } else {
    --walker->now_posi_num;
  }
  // A position is listed once, however often it is marked.
  if (!board.beacons.contains(walker->position)) board.beacons.push_back(walker->position);
  game.send(recv_mystery_record_posi{});
  push(game);
}

void relive(Game& game, const send_mystery_relive_user&) {
  if (refusedAsOver<recv_mystery_relive_user>(game)) return;
  const Walker walker = me(game);
  // Only a walker who is out can be brought back, so nobody pays for a return he does not need.
  if (!walker || walker->team_state != 1) return game.send(recv_mystery_relive_user{.result = text::BadRequest});
  if (const int result = game.player().spend({{GoodsSort::Money, 0, kRevivePrice}})) {
    return game.send(recv_mystery_relive_user{.result = result});
  }
  walker->team_state = 0;
  // Ends the running wait together with the state; left standing, it would count on and cut short
  // a later one.
  walker->last_time = 0;
  game.send(recv_mystery_relive_user{});
  push(game);
}

const Rules kRules{showGame, walk, lookAtPlayer, event, enemies, skill, repair, setJob, listJobs, beacon, relive};

}  // namespace

void startMystery(Game& game, std::int64_t toolId, int fbId, const List<Ref<proto_room_user_info>>& users,
                  std::function<void(Ref<recv_get_index_fb_over_info>)> onEnd) {
  Mystery& board = mystery(game);
  // Overwrites the whole board, so points, walkers, beacons and the battle count begin empty. The
  // end time is fixed here and keepPlaying compares it with the clock.
  board = Mystery{
      .toolId = toolId, .fbId = fbId, .endsAt = now() + kGameSeconds, .isOver = false, .onEnd = std::move(onEnd)};
  makeBoard(game, board);
  for (const auto& captain : game.player().captains) {
    // Takes the first five captains who have a ship, in the player's own order.
    if (board.fleet.size() < kShipsInAFleet && captain->user_rig_id != 0) {
      board.fleet.push_back(game.player().withShip(captain));
    }
  }
  // The player first, then the room's others, each with a number of his own; the others know their trade already.
  List<Ref<proto_room_user_info>> seated = users;
  // The player's place at the front is relied on below, where number 1 gets no profession, and in
  // runEvent, which takes the first walker as the fleet's owner.
  seated.sortBy([&](const auto& user) { return user->user_id == game.player().user.user_id ? 0 : 1; });
  int code = 0;
  static const int kTheirJobs[] = {fb_mystery_prof_config_lib::exploration, fb_mystery_prof_config_lib::repair};
  for (const auto& user : seated) {
    // At most three take part; further users of the room are left out.
    if (code == 3) break;
    auto walker = makeRef(proto_mystery_user_info{.user_id = user->user_id,
                                                  .position = kStart,
                                                  .loss_mp = 6,
                                                  .num_code = ++code,
                                                  .short_user_name = user->short_user_name,
                                                  .head_pic = user->user_pic,
                                                  .server_id = user->server_id,
                                                  .short_guild_info = user->short_guild_info,
                                                  .hero_list = user->hero_list});
    if (code > 1) {
      // Number 2 gets exploration and number 3 repair. Their energy and beacons are filled as
      // setJob would do, but without payment.
      const auto job = fb_mystery_prof_config::GetObj(kTheirJobs[(code - 2) % 2]);
      walker->prof_id = job->Id;
      walker->max_mp = walker->now_mp = job->Max_Mp;
      walker->max_posi_num = walker->now_posi_num = job->Posi_Num;
    }
    board.walkers.push_back(walker);
  }
  // The first turn comes one step later, which leaves the board as set up for the first few
  // seconds.
  game.jobs.after(kStandInStep, [&game] { keepPlaying(game); });
}

}  // namespace pelundo::standin
