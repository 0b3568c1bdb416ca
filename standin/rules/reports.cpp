// The reports of battles. One that was not fought here has the sample report.

#include "standin/reports.h"

#include <set>

#include "app/constants/battle.h"
#include "protocol/113_battle_report.h"
#include "protocol/114_mail.h"
#include "protocol/deep_copy.h"
#include "standin/battle/fights.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "support/numbers.h"

namespace pelundo::standin {
namespace {

// Builds the reports of battles and answers the client's requests for them. `storeReport` turns
// the outcome of a fight into a report, pays the captains their experience on the way, and keeps
// the result by battle id in the game's `Reports` state; `storeRecordReport` does the like for a
// replayed record and changes no captain. Both get each side's ships, let `sideReport` work out
// harm and losses, and then fill in names and lists. The request handlers find a report through
// `reportOf`, while the marks of read reports are kept apart, as ids.
constexpr int kOwnSide = 1;
constexpr int kEnemySide = 2;
/// The share of its hull that the winning side loses.
constexpr float kWinnersWear = 0.35F;

using Ships = List<Ref<proto_rig_info>>;

/// By battle id. The player's entry is the first of each.
struct Reports {
  // The mailbox order rests on the order of these keys: `listReports` walks them upwards and puts
  // each report in front, so newest first holds as long as battle ids grow with time.
  std::map<std::int64_t, Ref<proto_report_info>> byBattle;
  /// The reports of replayed records, which the mailbox does not list.
  std::map<std::int64_t, Ref<proto_report_info>> ofRecords;
  std::set<std::int64_t> read;  ///< The sample reports are made anew at every listing.
};

// Own fights go before replayed records, these before the guild's rows, and the sample comes last,
// so an unknown id still gets a report. The first three are the kept objects themselves: a change
// to one of them stays.
Ref<proto_report_info> reportOf(Game& game, std::int64_t battleId) {
  const Reports& reports = game.state<Reports>();
  if (reports.byBattle.contains(battleId)) return reports.byBattle.at(battleId);
  if (reports.ofRecords.contains(battleId)) return reports.ofRecords.at(battleId);
  // A report of the guild's tab is its own row, so that the report holds the fleets and names that the row sums up.
  if (const auto row = guildReportOf(game, battleId)) {
    // Each guild's line counts the ships of its commanders.
    for (const auto& side : row->guild_list) {
      // The row is kept between calls, so the sums must start from zero each time. Two commanders
      // with 3 and 4 ships make 7 at every opening; without this line the second opening would
      // show 14.
      side->rig_num = side->kill_rig_num = side->loss_rig_num = 0;
      for (const auto& player : row->user_list) {
        // Commanders are matched to a line by guild id alone; one whose guild has no line here is
        // counted nowhere.
        if (player->short_guild_info->guild_id != side->short_guild_info->guild_id) continue;
        side->rig_num += player->rig_num;
        side->kill_rig_num += player->kill_rig_num;
        side->loss_rig_num += player->loss_rig_num;
      }
    }
    return row;
  }
  return game.named<proto_report_info>("@sample_report");
}

// The losers lose their whole hull, the winners a fixed share of it: of 1000 points a winning ship
// loses 350, a losing one 1000.
int harmTaken(const proto_rig_info& ship, bool hasWon) {
  return hasWon ? toInt(kWinnersWear * static_cast<float>(ship.base_info->max_hp)) : ship.base_info->max_hp;
}

/// What the foes took is shared out by fire power.
List<Ref<proto_report_rig_info>> harmLines(const Ships& ships, const Ships& foes, bool hasWon) {
  double fire = 0;
  double dealt = 0;
  for (const auto& ship : ships) fire += ship->base_info->fire;
  // The foes' result is the opposite of this side's, hence the negation. It makes the harm dealt
  // here equal to the harm that the foes' own lines show as taken.
  for (const auto& foe : foes) dealt += harmTaken(*foe, !hasWon);

  List<Ref<proto_report_rig_info>> lines;
  for (const auto& ship : ships) {
    // With fire of 300 and 100 against foes who took 2000, the shares are 0.75 and 0.25: 1500 and
    // 500 points of harm, at rates of 75 and 25.
    const float share = ratio(ship->base_info->fire, fire);
    // Each line is turned into a whole number by itself, so the lines may differ by a few points
    // from the total dealt.
    lines.push_back(makeRef(proto_report_rig_info{.power = ship->power,
                                                  .rig_rank = ship->rig_rank,
                                                  .rig_id = ship->rig_id,
                                                  .atk_harm = toInt(share * dealt),
                                                  .def_harm = harmTaken(*ship, hasWon),
                                                  .atk_rate = 100 * share}));
  }
  return lines;
}

// One line for each ship class, in rising order of class id, with the count in `hit_num`: the ids
// 5, 3, 5 give one of 3 and two of 5. An empty fleet gives no lines.
List<Ref<proto_report_rig_info>> countedByKind(const Ships& ships) {
  std::map<int, int> counts;
  for (const auto& ship : ships) ++counts[ship->rig_id];
  List<Ref<proto_report_rig_info>> kinds;
  for (const auto& [id, count] : counts)
    kinds.push_back(makeRef(proto_report_rig_info{.hit_num = count, .rig_id = id}));
  return kinds;
}

Ref<proto_user_report_info> sideReport(int side, const Ships& ships, const Ships& foes, bool hasWon) {
  auto report = makeRef(proto_user_report_info{.is_win = hasWon, .rig_num = ships.size(), .user_camps = side});
  report->harm_list = harmLines(ships, foes, hasWon);
  // The losing side counts as wholly destroyed. What the winner lost, and the loser thus
  // destroyed, stays unset here; `storeReport` fills it in afterwards from the outcome.
  if (hasWon) {
    report->kill_rig_num = foes.size();
    report->hit_list = countedByKind(foes);
  } else {
    report->loss_rig_num = ships.size();
    report->loss_list = countedByKind(ships);
  }
  return report;
}

Ref<proto_report_hero_info> giveExp(proto_hero_info& captain, int exp) {
  // Level and experience must be read before `addExperience`, which changes the captain in place;
  // afterwards the old values are gone.
  const int oldLv = captain.hero_lv;
  const int oldExp = captain.now_exp;
  // The report shows the amount that `addExperience` returns, which need not be the amount
  // offered.
  const int kept = addExperience(captain, exp);
  return makeRef(proto_report_hero_info{.hero_pic = captain.hero_pic,
                                        .rank = captain.hero_rank,
                                        .old_lv = oldLv,
                                        .new_lv = captain.hero_lv,
                                        .new_exp = captain.now_exp,
                                        .old_exp = oldExp,
                                        .exp = kept});
}

}  // namespace

// Gives the kept row itself, or null when the guild's list has none with this id; `reportOf`
// relies on both. The unnamed namespace is closed around this and the next function so that other
// sources can link to them.
Ref<proto_report_info> guildReportOf(Game& game, std::int64_t battleId) {
  return game.kept<recv_guild_report_list>().report_list.find(
      [&](const auto& each) { return each->battle_id == battleId; });
}

// Looks through the guild's rows and the mailbox samples, not through the fights kept in
// `Reports`. It gives null when neither has the id, whereas `reportOf` falls back on the sample.
Ref<proto_report_info> listedReportOf(Game& game, std::int64_t battleId) {
  if (auto row = guildReportOf(game, battleId)) return row;
  return game.namedList<proto_report_info>("@report_box").find([&](const auto& each) {
    return each->battle_id == battleId;
  });
}

namespace {

void sendReport(Game& game, const send_get_battle_report& request) {
  const auto report = reportOf(game, request.battle_id);
  // Only the first entry is sent, which is why the player's must stand first and the list may not
  // be empty. The id comes from the request, because the sample may be answering for a battle with
  // another id.
  game.send(recv_get_battle_report{.user_report_info = report->user_list.front(),
                                   .battle_id = request.battle_id,
                                   .battle_type_id = report->battle_type});
}

void sendReplayReport(Game& game, const send_get_video_report& request) {
  game.send(recv_get_video_report{.report_info = reportOf(game, request.battle_id)});
}

void sendPlunder(Game& game, const send_get_plunder_report& request) {
  // Of the fights stored here only those over a city fill `plunder_list`, so for the others the
  // reply is an empty list.
  const auto hasPlundered = [](const auto& entry) { return !entry->plunder_list.empty(); };
  game.send(recv_get_plunder_report{.user_list = reportOf(game, request.battle_id)->user_list.filter(hasPlundered)});
}

/// The mailbox lists the fights played here, newest first, and then the samples. Every one was recorded.
void listReports(Game& game, const send_get_battle_report_list&) {
  recv_get_battle_report_list reply;
  const Reports& reports = game.state<Reports>();
  // The map runs from the lowest id to the highest, and inserting at the front turns that round:
  // 7, 8, 9 are listed as 9, 8, 7.
  for (const auto& [id, report] : reports.byBattle) reply.report_list.insert(0, report);
  reply.report_list.append(game.namedList<proto_report_info>("@report_box"));
  // The mark is only ever added: a report that already counts as read stays so, even if its id was
  // never noted.
  for (const auto& report : reply.report_list) report->is_read |= reports.read.contains(report->battle_id);
  game.send(reply);
}

/// A report opened in either tab of the mailbox stays read.
void readReport(Game& game, const send_open_user_battle& request) {
  // The id is noted whether or not a report has it, and the next listing puts the mark on. The
  // guild's rows are not part of that listing, so they are marked directly below.
  game.state<Reports>().read.insert(request.id);
  for (const auto& report : game.kept<recv_guild_report_list>().report_list) {
    if (report->battle_id == request.id) report->is_read = true;
  }
}

const Rules kRules{sendReport, sendReplayReport, sendPlunder, listReports, readReport};

/// A side's ships as its record lists them, each with its captain's portrait.
Ships shipsOf(const RecordedSide& side) {
  Ships ships;
  for (const auto& captain : side.fleet) {
    // The copy is needed because the portrait, the shared power and later the `is_kill` mark are
    // written to the ship; without it they would end up in the record.
    ships.push_back(deepCopy(captain->user_rig_info));
    ships.back()->hero_info = makeRef(proto_hero_info{});
    ships.back()->hero_info->hero_pic = captain->hero_pic;
  }
  // Without a total for the side, the ships keep the power that the record gives them.
  if (side.power > 0) sharePower(ships, side.power);
  return ships;
}

/// The report's entry names the side as the map does.
void nameSide(proto_user_report_info& entry, const RecordedSide& side) {
  entry.user_id = side.userId;
  entry.user_pic = side.pic;
  entry.short_user_name = side.name;
  entry.short_guild_info = side.guild;
}

}  // namespace

// Call this once for each battle: a second call would replace the report but pay the captains
// their experience again.
void storeReport(Game& game, const BattleOutcome& outcome) {
  Player& player = game.player();
  Ships fleet;
  Ships enemies;
  List<Ref<proto_report_hero_info>> captains;
  for (const std::int64_t id : outcome.captainIds) {
    const auto captain = player.captain(id);
    // A captain without a ship still gets experience and a line in the report; he only adds
    // nothing to the fleet. The captain himself must exist.
    if (const auto ship = player.ship(captain->user_rig_id)) {
      // The report keeps the ship as it was in this battle. A copy also keeps the `is_kill` mark
      // off the player's real ship.
      fleet.push_back(deepCopy(ship));
      fleet.back()->hero_info = makeRef(proto_hero_info{});
      fleet.back()->hero_info->hero_pic = captain->hero_pic;
    }
    captains.push_back(giveExp(*captain, outcome.captainExp));
  }
  if (outcome.enemyCommander) {
    enemies = shipsOf(*outcome.enemyCommander);
  } else {
    // Each id makes one ship, so a class that is named three times stands in the fleet three
    // times.
    for (const int rigId : outcome.enemyRigIds) enemies.push_back(makeShip(rigId));
    if (outcome.enemyPower > 0) sharePower(enemies, outcome.enemyPower);
  }

  const auto own = sideReport(kOwnSide, fleet, enemies, outcome.isWin);
  own->user_id = player.user.user_id;
  own->user_pic = player.user.user_pic;
  own->short_user_name = player.shortName();
  own->short_guild_info = player.user.short_guild_info;
  own->hero_list = captains;
  own->goods_list = outcome.loot;

  const auto enemy = sideReport(kEnemySide, enemies, fleet, !outcome.isWin);
  if (outcome.battleType == BattleType::Server_MapCity) {
    // A city's plunder is listed with the side that carried it off: what the player lost, the raider took.
    for (const auto& goods : outcome.loot) {
      // An amount of zero was carried off by nobody and is listed on neither side.
      if (goods->num == 0) continue;
      // The sign tells the direction: +500 goes to the player's plunder as 500, and -300 to the
      // enemy's as 300.
      const auto& taker = goods->num > 0 ? own : enemy;
      taker->plunder_list.push_back(makeGoods(goods->goods_sort_id, goods->goods_id, std::abs(goods->num)));
      // The player's goods already hold the whole loot, so only the enemy's need the entry added.
      if (taker == enemy) enemy->goods_list.push_back(taker->plunder_list.back());
    }
  }
  if (outcome.enemyCommander) {
    nameSide(*enemy, *outcome.enemyCommander);
  } else {
    enemy->user_id = outcome.enemyUserId;
    if (outcome.enemyUserId > 0) enemy->user_pic = outcome.enemyPic;
    // The flag is the reverse of the outcome's: a name that is not a key is marked as plain text.
    // The guild's name below follows the same rule.
    enemy->short_user_name->is_no_key = !outcome.isEnemyNameAKey;
    enemy->short_user_name->stored_user_name = enemy->short_user_name->stored_user_nickname = outcome.enemyName;
    // A computer opponent goes by its guild's name.
    enemy->short_guild_info->is_no_key = !outcome.isEnemyNameAKey;
    enemy->short_guild_info->stored_guild_name = enemy->short_guild_info->stored_guild_nickname = outcome.enemyName;
  }
  own->rig_list = fleet;
  enemy->rig_list = enemies;
  // The lists hold references, so the marks reach the ships in `rig_list` although the lists were
  // assigned before.
  for (const auto& ship : outcome.isWin ? enemies : fleet) ship->is_kill = true;

  Ships winnersLosses;
  for (const int rigId : outcome.winnersLostRigIds) winnersLosses.push_back(makeShip(rigId));
  const auto winner = outcome.isWin ? own : enemy;
  const auto loser = outcome.isWin ? enemy : own;
  // Fills in what `sideReport` left unset. If a winner over 4 ships lost 2, he has 4 kills and 2
  // losses, and the loser 2 kills and 4 losses.
  winner->loss_rig_num = loser->kill_rig_num = winnersLosses.size();
  winner->loss_list = loser->hit_list = countedByKind(winnersLosses);

  // The player's entry must come first in `user_list`, since `sendReport` sends the front one. A
  // second report with the same id replaces the first.
  game.state<Reports>().byBattle[outcome.battleId] =
      makeRef(proto_report_info{.battle_id = outcome.battleId,
                                .battle_type = outcome.battleType,
                                .win_camps = outcome.isWin ? kOwnSide : kEnemySide,
                                .time = now(),
                                .user_list = {own, enemy},
                                .is_video = true});
}

void storeRecordReport(Game& game, const FightRecord& record, bool isAttackerWin) {
  const Ships attackers = shipsOf(record.attacker);
  const Ships defenders = shipsOf(record.defender);
  // Here the camps follow the roles in the record: the attacker is `kOwnSide` even when the player
  // was the defender, and `win_camps` is to be read that way.
  auto report = makeRef(proto_report_info{.battle_id = record.stage.battle_id,
                                          .battle_type = record.stage.battle_type,
                                          .win_camps = isAttackerWin ? kOwnSide : kEnemySide,
                                          .time = now(),
                                          .is_video = true});
  const auto addSide = [&](int camp, const RecordedSide& side, const Ships& ships, const Ships& foes, bool hasWon) {
    const auto line = sideReport(camp, ships, foes, hasWon);
    nameSide(*line, side);
    line->rig_list = ships;
    // For the winner the loop runs over an empty list, so only the losing side's ships are marked
    // as destroyed.
    for (const auto& ship : hasWon ? Ships{} : ships) ship->is_kill = true;
    // The player's entry comes first.
    report->user_list.insert(side.userId == game.player().user.user_id ? 0 : report->user_list.size(), line);
    if (record.isBetweenGuilds) {
      report->guild_list.push_back(makeRef(proto_guild_report_rig_info{.rig_num = line->rig_num,
                                                                       .kill_rig_num = line->kill_rig_num,
                                                                       .loss_rig_num = line->loss_rig_num,
                                                                       .camps = camp,
                                                                       .short_guild_info = side.guild}));
    }
  };
  // The attacker is added first. If the player is the defender, his line is then inserted before
  // it; in a fight between two others the attacker stays in front.
  addSide(kOwnSide, record.attacker, attackers, defenders, isAttackerWin);
  addSide(kEnemySide, record.defender, defenders, attackers, !isAttackerWin);
  game.state<Reports>().ofRecords[record.stage.battle_id] = report;
}

}  // namespace pelundo::standin
