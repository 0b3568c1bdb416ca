// The knockout of the player's camp. It runs its four phases a minute each, over and over: sign-up, the challenge for
// the eight slots, the support of the slot holders, and the bracket of three rounds. Other guilds of the camp sign up,
// challenge and win on a timetable of their own; each change of a slot goes out as a push, and every fight leaves a
// record with a replay.

#include <algorithm>
#include <cstdint>
#include <string>

#include "protocol/142_camp_knockout.h"
#include "protocol/proto_guild_member_sign_up_info.h"
#include "protocol/proto_guild_report_rig_info.h"
#include "protocol/proto_guild_sign_up_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_report_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_team_atk.h"
#include "protocol/proto_user_info.h"
#include "standin/battle/fights.h"
#include "standin/goods.h"
#include "standin/jobs.h"
#include "standin/rules.h"
#include "standin/rules/guild.h"
#include "tables/guild_post_config.h"
#include "texts/results/camp_knockout.h"

namespace pelundo::standin {
namespace {

constexpr int kPhaseSeconds = 60;
enum Phase { kSignUp = 22, kChallenge = 18, kSupport = 19, kWar = 20 };
constexpr Phase kPhases[] = {kSignUp, kChallenge, kSupport, kWar};
constexpr int kSlots = 8;
constexpr int kChallenges = 3;
constexpr int kRounds = 3;
/// The server's battle type of a knockout fight.
constexpr int kKnockoutBattle = 101;
/// What the winner of the event earns: fame for its camp, and camp money for each member.
constexpr int kWinnersFame = 2000;
constexpr int kWinnersMoney = 500;
/// How long a fight for a slot lasts before its end is known.
constexpr double kFightSeconds = 10;
/// When, into the war, each round of the bracket is fought.
constexpr double kRoundAt[kRounds] = {10, 25, 40};

using Slot = Ref<proto_guild_sign_up_info>;
using Guild = Ref<proto_short_guild_info>;

struct Knockout {
  explicit Knockout(Game& game)
      : rivals(game.namedList<proto_short_guild_info>("@knockout_guilds")),
        others(game.namedList<proto_guild_member_sign_up_info>("@knockout_members")) {
    for (const auto& member : others) {
      for (auto& captain : member->hero_list) {
        const auto full = makeCaptain(captain->hero_id, std::max(captain->hero_lv, 1));
        full->user_hero_id = captain->user_hero_id;
        if (const auto& ship = captain->user_rig_info) {
          full->user_rig_info = makeShip(ship->rig_id);
          full->user_rig_id = full->user_rig_info->user_rig_id = captain->user_hero_id;
        }
        captain = full;
      }
    }
  }

  /// The camp's guilds, among them the one that the player may join: `rivalsOf` leaves out his own.
  List<Guild> rivals;
  /// The other members of the player's guild, who sign up in the course of the sign-up.
  List<Ref<proto_guild_member_sign_up_info>> others;
  List<Ref<proto_guild_member_sign_up_info>> signedUp;
  Ref<proto_guild_member_sign_up_info> myTeam;
  List<Slot> slots;
  std::map<int, List<Ref<proto_report_info>>> reports;
  int phase = kSignUp;
  int phaseBegin = 0;
  int cycle = 0;
  int battles = 0;
  int atkNum = 0;
  std::int64_t supportGuildId = 0;
};

Knockout& knockout(Game& game);

Guild emptyGuild() { return makeRef<proto_short_guild_info>(); }

bool isEmpty(const Slot& slot) { return slot->def_short_guild_info->guild_id == 0; }

Slot slotAt(Knockout& event, int posi) {
  return event.slots.find([&](const Slot& each) { return each->posi == posi; });
}

Guild myGuild(Game& game) { return game.player().user.short_guild_info; }

bool holdsSlot(Knockout& event, std::int64_t guildId) {
  return guildId > 0 &&
         event.slots.any([&](const Slot& each) { return each->def_short_guild_info->guild_id == guildId; });
}

/// The guilds that the player's guild meets: a guild is never its own rival.
List<Guild> rivalsOf(Game& game, const Knockout& event) {
  const std::int64_t mine = myGuild(game)->guild_id;
  return event.rivals.filter([&](const Guild& each) { return each->guild_id != mine; });
}

void pushSlots(Game& game, const List<Slot>& changed) {
  List<Slot> copies;
  for (const Slot& slot : changed) copies.push_back(makeRef(*slot));
  game.send(recv_ref_world_camp_sign_up_list{copies});
}

std::int64_t nextBattleId(Knockout& event) { return 960000 + 1000 * event.cycle + ++event.battles; }

/// The classes that the fleets of guilds other than the player's are made of.
const List<int> kGuildClasses{304, 504, 703, 903, 1203, 1402};
constexpr int kGuildFleet = 5;
/// The guilds that hold a slot before the player's guild comes are the camp's strongest: each of their ships fights as
/// hard as two and a half of a side that matches the player's.
constexpr float kHolderStrength = 2.5F;

/// A guild's fleet: five of those classes, from a place that its id gives.
List<int> classesOf(const Guild& guild) {
  List<int> classes;
  for (int n = 0; n < kGuildFleet; ++n) classes.push_back(kGuildClasses[(guild->guild_id + n) % kGuildClasses.size()]);
  return classes;
}

List<std::int64_t> fightersOf(Game& game, const Knockout& event);

/// A side of a fight between guilds: the player's own guild fights with the player's fleet.
RecordedSide sideOf(Game& game, const Guild& guild) {
  RecordedSide side{
      .name = makeRef(proto_short_user_name{
          .is_no_key = true, .stored_user_name = guild->guild_name(), .stored_user_nickname = guild->guild_nickname()}),
      .guild = guild};
  if (guild->guild_id == myGuild(game)->guild_id) {
    for (const std::int64_t id : fightersOf(game, knockout(game))) {
      side.fleet.push_back(game.player().withShip(game.player().captain(id)));
    }
    return side;
  }
  side.fleet = fleetOfClasses(classesOf(guild));
  return side;
}

/// Its record goes into the lists of its slots, and its replay plays the two guilds' fleets.
void record(Game& game, std::int64_t battleId, const Guild& left, const Guild& right, const Guild& winner,
            const List<int>& posis) {
  Knockout& event = knockout(game);
  auto report = makeRef(proto_report_info{.battle_id = battleId,
                                          .battle_type = kKnockoutBattle,
                                          .win_guild_id = winner->guild_id,
                                          .time = now(),
                                          .is_video = true});
  for (const Guild& side : {left, right}) {
    report->guild_list.push_back(makeRef(proto_guild_report_rig_info{.short_guild_info = side}));
  }
  for (const int posi : posis) event.reports[posi].insert(0, report);
  keepRecord(game, {.stage = {.battle_id = battleId, .battle_type = kKnockoutBattle, .map_battle_id = 3},
                    .attacker = sideOf(game, left),
                    .defender = sideOf(game, right),
                    .isAttackerWin = winner->guild_id == left->guild_id,
                    .isBetweenGuilds = true});
}

/// The end of a fight for a held slot. A guild holds one slot at most, so it cannot win a second.
void settleFight(Game& game, int cycle, int posi, const Guild& challenger, std::int64_t battleId, bool wins) {
  Knockout& event = knockout(game);
  if (event.cycle != cycle || event.phase != kChallenge) return;
  const Slot slot = slotAt(event, posi);
  const Guild holder = slot->def_short_guild_info;
  const bool won = wins && !holdsSlot(event, challenger->guild_id);
  record(game, battleId, challenger, holder, won ? challenger : holder, {posi});
  if (won) slot->def_short_guild_info = challenger;
  slot->atk_short_guild_info = emptyGuild();
  // The fight is over: its replay is in the records, and the slot is open to the next challenge.
  slot->battle_id = 0;
  pushSlots(game, {slot});
}

/// The captains that the player signed up, or the first ones with a ship.
List<std::int64_t> fightersOf(Game& game, const Knockout& event) {
  List<std::int64_t> ids;
  if (event.myTeam) {
    for (const auto& captain : event.myTeam->hero_list) ids.push_back(captain->user_hero_id);
  }
  for (const auto& captain : game.player().captains) {
    if (ids.empty() && captain->user_rig_id > 0) ids.push_back(captain->user_hero_id);
  }
  return ids;
}

/// A guild takes a slot: at once when it is empty, else by a fight that ends a little later. The player's guild
/// fights with the player's fleet, and the fight decides; other guilds' fights go as the timetable says.
void challenge(Game& game, const Guild& challenger, int posi, bool wins) {
  Knockout& event = knockout(game);
  const Slot slot = slotAt(event, posi);
  if (isEmpty(slot)) {
    slot->def_short_guild_info = challenger;
    return pushSlots(game, {slot});
  }
  const std::int64_t battleId = nextBattleId(event);
  slot->battle_id = battleId;
  slot->atk_short_guild_info = challenger;
  pushSlots(game, {slot});
  const int cycle = event.cycle;
  if (challenger->guild_id != myGuild(game)->guild_id) {
    game.jobs.after(kFightSeconds, [&game, cycle, posi, challenger, battleId, wins] {
      settleFight(game, cycle, posi, challenger, battleId, wins);
    });
    return;
  }
  beginFight(game, {.stage = {.battle_id = battleId, .battle_type = kKnockoutBattle, .map_battle_id = 3},
                    .captainIds = fightersOf(game, event),
                    .defenders = classesOf(slot->def_short_guild_info),
                    .isEnemyAPlayer = true,
                    .defendersStrength = kHolderStrength,
                    .unwatchedSeconds = kFightSeconds,
                    .enemyName = slot->def_short_guild_info->guild_name(),
                    .onEnd = [&game, cycle, posi, challenger, battleId](bool isWin) {
                      settleFight(game, cycle, posi, challenger, battleId, isWin);
                    }});
}

void beginSignUp(Game& game, Knockout& event) {
  event.slots.clear();
  for (int posi = 1; posi <= kSlots; ++posi) {
    event.slots.push_back(makeRef(proto_guild_sign_up_info{.posi = static_cast<std::int8_t>(posi),
                                                           .is_alive = true,
                                                           .round = 1,
                                                           .def_short_guild_info = emptyGuild(),
                                                           .atk_short_guild_info = emptyGuild()}));
  }
  event.reports.clear();
  event.signedUp.clear();
  event.myTeam = nullptr;
  event.atkNum = 0;
  event.supportGuildId = 0;
  // The player's guildmates sign up one after the other, each while he is of the player's guild.
  for (int each = 0; each < event.others.size(); ++each) {
    const int cycle = event.cycle;
    game.jobs.after(20.0 + 15.0 * each, [&game, each, cycle] {
      Knockout& event = knockout(game);
      const auto& member = event.others[each];
      if (event.cycle != cycle || event.phase != kSignUp || !findGuildPerson(game, member->user_id)) return;
      event.signedUp.push_back(member);
    });
  }
}

/// Five guilds of the camp come in holding slots; more come to take and fight for them as the minute runs, the last
/// one for the slot of the player's guild, when it has one.
void beginChallenge(Game& game, Knockout& event) {
  constexpr int kHeldAtStart[] = {1, 2, 4, 6, 7};
  const List<Guild> rivals = rivalsOf(game, event);
  for (int each = 0; each < std::ssize(kHeldAtStart) && each < rivals.size(); ++each) {
    slotAt(event, kHeldAtStart[each])->def_short_guild_info = rivals[each];
  }
  pushSlots(game, event.slots);
  struct Move {
    double at;
    int rival;
    int posi;  ///< 0 for the player's guild's slot.
  };
  constexpr Move kMoves[] = {{12, 5, 3}, {27, 6, 2}, {42, 7, 0}};
  for (const Move& move : kMoves) {
    const int cycle = event.cycle;
    game.jobs.after(move.at, [&game, move, cycle] {
      Knockout& event = knockout(game);
      if (event.cycle != cycle || event.phase != kChallenge) return;
      const std::int64_t mine = myGuild(game)->guild_id;
      const Slot target = move.posi > 0 ? slotAt(event, move.posi) : event.slots.find([&](const Slot& each) {
        return each->def_short_guild_info->guild_id == mine;
      });
      // A rival of the list that the player's guild shortens comes as one that holds no slot by then.
      const List<Guild> rivals = rivalsOf(game, event);
      const Guild challenger = move.rival < rivals.size()
                                   ? rivals[move.rival]
                                   : rivals.find([&](const Guild& each) { return !holdsSlot(event, each->guild_id); });
      if (challenger && target && target->atk_short_guild_info->guild_id == 0) {
        challenge(game, challenger, target->posi, true);
      }
    });
  }
}

/// The slots left empty go to guilds that hold none yet; supporters gather round the holders.
void beginSupport(Game& game, Knockout& event) {
  for (const Slot& slot : event.slots) {
    slot->atk_short_guild_info = emptyGuild();
    if (isEmpty(slot)) {
      const Guild late =
          rivalsOf(game, event).find([&](const Guild& each) { return !holdsSlot(event, each->guild_id); });
      if (late) slot->def_short_guild_info = late;
    }
    slot->support_num = 40 + 17 * slot->posi % 60;
  }
  pushSlots(game, event.slots);
  for (int wave = 1; wave <= 3; ++wave) {
    const int cycle = event.cycle;
    game.jobs.after(15.0 * wave, [&game, wave, cycle] {
      Knockout& event = knockout(game);
      if (event.cycle != cycle || event.phase != kSupport) return;
      List<Slot> changed;
      for (const Slot& slot : event.slots) {
        if ((slot->posi + wave) % 3 != 0) continue;
        slot->support_num += 5 + slot->posi;
        changed.push_back(slot);
      }
      pushSlots(game, changed);
    });
  }
}

/// The stronger side of a match: the one with more supporters, the player's guild on a tie.
bool firstWins(Game& game, const Slot& first, const Slot& second) {
  if (isEmpty(second)) return true;
  if (isEmpty(first)) return false;
  const std::int64_t mine = myGuild(game)->guild_id;
  if (first->support_num != second->support_num) return first->support_num > second->support_num;
  return first->def_short_guild_info->guild_id == mine || second->def_short_guild_info->guild_id != mine;
}

void fightRound(Game& game, Knockout& event, int round) {
  // The slots still in, by slot number; neighbours in this list meet.
  const List<Slot> left = event.slots.filter([&](const Slot& each) { return each->is_alive && each->round == round; });
  for (int pair = 0; pair + 1 < left.size(); pair += 2) {
    const Slot& first = left[pair];
    const Slot& second = left[pair + 1];
    const bool firstWon = firstWins(game, first, second);
    const Slot& winner = firstWon ? first : second;
    const Slot& loser = firstWon ? second : first;
    const std::int64_t battleId = nextBattleId(event);
    winner->battle_id = loser->battle_id = battleId;
    loser->is_alive = false;
    if (round < kRounds) winner->round = static_cast<std::int8_t>(round + 1);
    record(game, battleId, first->def_short_guild_info, second->def_short_guild_info, winner->def_short_guild_info,
           {first->posi, second->posi});
  }
  pushSlots(game, event.slots);
}

void beginWar(Game& game, Knockout& event) {
  for (const Slot& slot : event.slots) {
    slot->round = 1;
    slot->is_alive = true;
    slot->battle_id = 0;
  }
  pushSlots(game, event.slots);
  for (int round = 1; round <= kRounds; ++round) {
    const int cycle = event.cycle;
    game.jobs.after(kRoundAt[round - 1], [&game, round, cycle] {
      Knockout& event = knockout(game);
      if (event.cycle == cycle && event.phase == kWar) fightRound(game, event, round);
    });
  }
}

void beginPhase(Game& game, int index) {
  Knockout& event = knockout(game);
  if (index == 0) ++event.cycle;
  event.phase = kPhases[index];
  event.phaseBegin = now();
  switch (event.phase) {
    case kSignUp: beginSignUp(game, event); break;
    case kChallenge: beginChallenge(game, event); break;
    case kSupport: beginSupport(game, event); break;
    case kWar: beginWar(game, event); break;
  }
  game.jobs.after(kPhaseSeconds, [&game, index] { beginPhase(game, (index + 1) % std::size(kPhases)); });
}

struct Started {
  bool is = false;
};

/// The event begins with its sign-up the first time anyone asks about it.
Knockout& knockout(Game& game) {
  Knockout& event = game.state<Knockout>();
  if (!game.state<Started>().is) {
    game.state<Started>().is = true;
    beginPhase(game, 0);
  }
  return event;
}

/// Those of the player's guild now who have signed up: one of a guild that he has left since signs up for it alone.
List<Ref<proto_guild_member_sign_up_info>> signedOfGuild(Game& game, const Knockout& event) {
  return event.signedUp.filter([&](const auto& each) { return findGuildPerson(game, each->user_id) != nullptr; });
}

bool isSigned(Game& game, const Knockout& event) { return event.myTeam || !signedOfGuild(game, event).empty(); }

void listSlots(Game& game, const send_get_world_camp_sign_up_list&) {
  Knockout& event = knockout(game);
  recv_get_world_camp_sign_up_list reply{.active_remind_type_id = event.phase,
                                         .begin_time = event.phaseBegin,
                                         .end_time = event.phaseBegin + kPhaseSeconds,
                                         .team_info = event.myTeam,
                                         .support_guild_id = event.supportGuildId,
                                         .atk_num = event.atkNum,
                                         .atk_max_num = kChallenges,
                                         .is_sign = isSigned(game, event)};
  for (const Slot& slot : event.slots) reply.sign_up_list.push_back(makeRef(*slot));
  if (event.phase == kWar) reply.eliminate_str = {std::to_string(kWinnersFame), std::to_string(kWinnersMoney)};
  game.send(reply);
}

void signUp(Game& game, const send_guild_sign_up& request) {
  Knockout& event = knockout(game);
  Player& player = game.player();
  if (myGuild(game)->guild_id == 0) return game.send(recv_guild_sign_up{.result = text::KnockoutNoGuild});
  if (event.phase != kSignUp) return game.send(recv_guild_sign_up{.result = text::KnockoutNotInPhase});
  auto team = makeRef(proto_guild_member_sign_up_info{.user_id = player.user.user_id,
                                                      .short_user_name = player.shortName(),
                                                      .user_pic = player.user.user_pic,
                                                      .post = static_cast<std::int16_t>(player.user.guild_post)});
  for (const std::int64_t id : request.team_atk->hero_id_list) {
    if (const auto captain = player.captain(id)) team->hero_list.push_back(player.withShip(captain));
  }
  event.myTeam = team;
  game.send(recv_guild_sign_up{.team_info = team});
}

void listMembers(Game& game, const send_get_guild_sign_up_list&) {
  Knockout& event = knockout(game);
  recv_get_guild_sign_up_list reply{.member_list = signedOfGuild(game, event)};
  if (event.myTeam) reply.member_list.insert(0, event.myTeam);
  game.send(reply);
}

void challengeSlot(Game& game, const send_world_camp_guild_sign_up& request) {
  Knockout& event = knockout(game);
  const proto_user_info& user = game.player().user;
  const auto refuse = [&game](int result) { game.send(recv_world_camp_guild_sign_up{.result = result}); };
  const Slot slot = slotAt(event, request.posi);
  if (myGuild(game)->guild_id == 0) return refuse(text::KnockoutNoGuild);
  if (event.phase != kChallenge || !slot) return refuse(text::KnockoutNotInPhase);
  if (!isSigned(game, event)) return refuse(text::KnockoutNotSigned);
  const auto post = guild_post_config::findFirst([&](const auto& each) { return each.Id == user.guild_post; });
  if (!post || !post->Attack_CampKnockout) return refuse(text::KnockoutNoPower);
  if (event.atkNum >= kChallenges) return refuse(text::KnockoutNoChallengesLeft);
  if (holdsSlot(event, myGuild(game)->guild_id)) return refuse(text::KnockoutGuildHoldsSlot);
  if (slot->atk_short_guild_info->guild_id > 0) return refuse(text::KnockoutSlotUnderAttack);
  ++event.atkNum;
  refuse(0);
  challenge(game, myGuild(game), request.posi, true);
}

void support(Game& game, const send_support_world_camp& request) {
  Knockout& event = knockout(game);
  const auto refuse = [&game](int result) { game.send(recv_support_world_camp{.result = result}); };
  const Slot slot = slotAt(event, request.posi);
  if (myGuild(game)->guild_id == 0) return refuse(text::KnockoutNoGuild);
  if (event.phase != kSupport || !slot) return refuse(text::KnockoutNotInPhase);
  if (event.supportGuildId > 0) return refuse(text::KnockoutAlreadySupporting);
  if (holdsSlot(event, myGuild(game)->guild_id)) return refuse(text::KnockoutGuildHoldsSlot);
  if (isEmpty(slot)) return refuse(text::KnockoutEmptySlot);
  event.supportGuildId = slot->def_short_guild_info->guild_id;
  ++slot->support_num;
  game.send(recv_support_world_camp{.support_guild_id = event.supportGuildId});
  pushSlots(game, {slot});
}

void listReports(Game& game, const send_world_camp_report_list& request) {
  game.send(recv_world_camp_report_list{knockout(game).reports[request.posi]});
}

/// Leaving the window needs no answer.
void leave(Game&, const send_out_guild_sign_up&) {}

const Rules kRules{listSlots, signUp, listMembers, challengeSlot, support, listReports, leave};

}  // namespace
}  // namespace pelundo::standin
