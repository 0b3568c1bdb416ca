// The cross-server arena: two ladders of four divisions in one season. The player is in the champions' Silver
// division and in no honor division yet; a match finds one of the stand-in's players, the fight is played, and its
// outcome moves the rank and the score, and goes into the log.

#include "texts/modes/arena.h"
#include "app/constants/battle.h"
#include "app/constants/goods.h"
#include "protocol/144_activities.h"
#include "protocol/180_arena.h"
#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_arena_log_info.h"
#include "protocol/proto_arena_rank_info.h"
#include "protocol/proto_arena_service_info.h"
#include "protocol/proto_arena_service_rank_goods_info.h"
#include "protocol/proto_hero_info.h"
#include "protocol/proto_rig_info.h"
#include "protocol/proto_room_user_info.h"
#include "protocol/proto_shop_info.h"
#include "protocol/proto_user_arena_service.h"
#include "standin/battle/fights.h"
#include "standin/goods.h"
#include "standin/rules.h"
#include "standin/world/world.h"
#include "tables/arena_service_config.h"
#include "tables/log_type_config.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

constexpr int kDivisions = 4;
constexpr int kLineUp = 5;
constexpr int kSeasonBeganAgo = 3 * 86400;
constexpr int kSeasonLeft = 4 * 86400 + 5 * 3600;
constexpr int kShopRefreshSeconds = 3600;
constexpr double kFindSeconds = 2;
constexpr double kFightAfterSeconds = 3;
constexpr int kAttemptPrice = 50;
constexpr int kHonorEvent = 14;
constexpr int kListedRanks = 10;
constexpr int kCupsPerRank = 35;

/// The ladders' other players. Those of the player's own guild are never matched against the player.
const char* const kRivals[] = {"@raid_kael", "@raid_vega", "@raid_ione", "@raid_oren", "@raid_tess", "@raid_yuri"};
/// The level of the cities of the ladder's players whom no map here holds: it sets the rank of their ships.
constexpr int kFarCityLevel = 7;

struct Ladder {
  int interval = 0;
  int rank = 0;
  int score = 1000;
  int num = 0;
  int maxNum = 5;
  List<std::int64_t> lineUp;
  std::int64_t runningBattle = 0;
  List<Ref<proto_arena_log_info>> logs;
};

/// The fire power of a line-up, as the ladder box adds it up.
int lineUpPower(const Player& me, const List<std::int64_t>& lineUp) {
  int power = 0;
  for (const auto& captain : me.captains) {
    if (!lineUp.contains(captain->user_hero_id)) continue;
    const auto shown = me.withShip(captain);
    if (shown->user_rig_info) power += shown->user_rig_info->power;
  }
  return power;
}

/// The ships of a rival's line-up, wherever they stand now, each worth what the ship table gives it: those of his city
/// on the map, as a scout of it finds them, or those that the roster gives a member of a guild; anyone else, a player
/// of a city that no map here holds, defends with the five of his own classes that such a city has.
List<int> rivalShips(Game& game, const proto_room_user_info& foe) {
  const List<int> ships = game.state<World>().shipsOf(foe.user_id);
  return ships.empty() ? World::commanderShips(foe.user_id, kFarCityLevel) : ships;
}

List<Ref<proto_hero_info>> rivalFleet(Game& game, const proto_room_user_info& foe) {
  return fleetOfClasses(rivalShips(game, foe));
}

/// What a rival's line-up is worth, as its ships add up.
int rivalPower(Game& game, const proto_room_user_info& foe) { return tablePower(rivalShips(game, foe)); }

/// A fight of the ladder, from one side to the other; the player fought with the line-up.
struct Bout {
  const proto_room_user_info& foe;
  bool isMineTheAttack = true;
  std::int64_t battle = 0;
  int type = 1;
};

/// Its entry in the log: the attacker on the left, the defender on the right.
Ref<proto_arena_log_info> logOf(Game& game, const List<std::int64_t>& lineUp, const Bout& bout, int time) {
  const Player& me = game.player();
  auto log = makeRef(proto_arena_log_info{.battle_id = bout.battle, .time = time, .is_video = true});
  const auto side = [&](bool isMe, auto& name, auto& pic, int& server, int& power, auto& guild) {
    if (isMe) {
      name = me.shortName();
      pic = me.user.user_pic;
      guild = me.user.short_guild_info;
    } else {
      name = bout.foe.short_user_name;
      pic = bout.foe.user_pic;
      guild = bout.foe.short_guild_info;
    }
    server = isMe ? 0 : bout.foe.server_id;
    power = isMe ? lineUpPower(me, lineUp) : rivalPower(game, bout.foe);
  };
  const bool isMine = bout.isMineTheAttack;
  side(isMine, log->atk_user_short_name, log->pic, log->server_id, log->power, log->atk_short_guild_info);
  side(!isMine, log->def_user_short_name, log->tpic, log->tserver_id, log->tpower, log->tshort_guild_info);
  return log;
}

int battleTypeOf(int ladder) { return ladder == 1 ? BattleType::Server_Arena : BattleType::Server_RealTimeArena; }

/// What a replay of a fight of the log plays: the line-up against the rival's, as the log tells it.
FightRecord recordOf(Game& game, const List<std::int64_t>& lineUp, const Bout& bout, bool isAttackerWin) {
  const Player& me = game.player();
  RecordedSide mine{.userId = me.user.user_id,
                    .name = me.shortName(),
                    .pic = me.user.user_pic,
                    .guild = me.user.short_guild_info,
                    .power = lineUpPower(me, lineUp)};
  for (const auto& captain : me.captains) {
    if (lineUp.contains(captain->user_hero_id)) mine.fleet.push_back(me.withShip(captain));
  }
  RecordedSide theirs{.userId = bout.foe.user_id,
                      .name = bout.foe.short_user_name,
                      .pic = bout.foe.user_pic,
                      .guild = bout.foe.short_guild_info,
                      .fleet = rivalFleet(game, bout.foe),
                      .power = rivalPower(game, bout.foe)};
  FightRecord record{.stage = {.battle_id = bout.battle, .battle_type = battleTypeOf(bout.type), .map_battle_id = 2},
                     .isAttackerWin = isAttackerWin};
  record.attacker = bout.isMineTheAttack ? mine : theirs;
  record.defender = bout.isMineTheAttack ? theirs : mine;
  return record;
}

struct Arena {
  explicit Arena(Game& game) {
    // One fight is left before the attempts run out; the log holds the season's earlier fights, as the server keeps
    // them: not in order, a draw among them, and one whose recording is gone. Like a match, none was with a guildmate.
    ladders[0] = {.interval = 2, .rank = 12, .score = 1180, .num = 4, .maxNum = 5};
    for (const auto& captain : game.player().captains) {
      if (ladders[0].lineUp.size() < kLineUp && captain->user_rig_id != 0)
        ladders[0].lineUp.push_back(captain->user_hero_id);
    }
    struct Past {
      const char* foe;
      bool isMineTheAttack;
      int hoursAgo;
      bool isWin;
      bool isDraw;
      bool isVideo;
    };
    constexpr Past kPast[] = {
        {"@arena_dax", true, 30, true, false, true},
        {"@arena_mira", false, 5, true, false, true},
        {"@raid_ione", true, 52, false, true, false},
        {"@raid_kael", false, 20, false, false, true},
    };
    std::int64_t battle = 991700;
    for (const Past& past : kPast) {
      const auto foe = game.named<proto_room_user_info>(past.foe);
      const Bout bout{.foe = *foe, .isMineTheAttack = past.isMineTheAttack, .battle = ++battle};
      auto log = logOf(game, ladders[0].lineUp, bout, now() - past.hoursAgo * 3600);
      // The result is told from the attacker's side.
      log->is_win = past.isMineTheAttack == past.isWin;
      log->is_draw = past.isDraw;
      log->is_video = past.isVideo;
      ladders[0].logs.push_back(log);
      if (past.isVideo) keepRecord(game, recordOf(game, ladders[0].lineUp, bout, log->is_win));
    }
    seasonBegin = now() - kSeasonBeganAgo;
    seasonEnd = now() + kSeasonLeft;
  }

  Ladder ladders[2];
  int seasonBegin = 0;
  int seasonEnd = 0;
  int nextRival = 0;
  std::int64_t lastBattle = 991800;
  int shopRefreshAt = 0;
};

Arena& arena(Game& game) { return game.state<Arena>(); }

Ladder* ladderOf(Game& game, int type) { return type == 1 || type == 2 ? &arena(game).ladders[type - 1] : nullptr; }

Ref<proto_room_user_info> rival(Game& game, int n) {
  return game.named<proto_room_user_info>(kRivals[n % std::size(kRivals)]);
}

/// The next player that a match finds: one of another guild than the player's.
Ref<proto_room_user_info> nextOpponent(Game& game) {
  const std::int64_t myGuild = game.player().user.short_guild_info->guild_id;
  for (;;) {
    const auto foe = rival(game, arena(game).nextRival++);
    if (myGuild == 0 || foe->short_guild_info->guild_id != myGuild) return foe;
  }
}

bool isHonorOpen(Game& game) {
  const auto& events = game.kept<recv_active_remind_type_list>().type_list;
  return events.any(
      [](const auto& each) { return each->type == kHonorEvent && each->begin_time < now() && now() < each->end_time; });
}

void listDivisions(Game& game, const send_get_arena_service_list&) {
  const Arena& state = arena(game);
  recv_get_arena_service_list reply{.type_interval_1 = state.ladders[0].interval,
                                    .type_interval_2 = state.ladders[1].interval,
                                    .num = state.ladders[0].maxNum - state.ladders[0].num,
                                    .season_begin_time = state.seasonBegin,
                                    .season_end_time = state.seasonEnd};
  for (const auto& row : arena_service_config::GetList()) {
    reply.arena_list.push_back(makeRef(proto_arena_service_info{.interval = row->Interval,
                                                                .type = row->Type,
                                                                .min_rank = row->MinRank,
                                                                .max_rank = row->MaxRank,
                                                                .power = row->Power}));
    // Three bands of rewards in each division, richer the higher it is.
    const int scale = row->Interval;
    const auto band = [&](int from, int to, int money) {
      auto goods = makeRef(proto_arena_service_rank_goods_info{
          .interval = row->Interval, .type = row->Type, .min_rank = from, .max_rank = to});
      goods->goods_list = {makeGoods(GoodsSort::ArenaMoney, 0, money * scale),
                           makeGoods(GoodsSort::Money, 0, 20 * scale)};
      reply.reward_rank_goods_list.push_back(goods);
    };
    band(1, 0, 600);
    band(2, 0, 450);
    band(3, 0, 350);
    band(4, 10, 200);
    band(11, 0, 100);
  }
  game.send(reply);
}

recv_get_my_arena_service_info myState(Game& game, int type) {
  Ladder& ladder = *ladderOf(game, type);
  recv_get_my_arena_service_info reply{.battle_id = ladder.runningBattle,
                                       .my_rank = ladder.rank,
                                       .score = ladder.score,
                                       .num = ladder.num,
                                       .max_num = ladder.maxNum,
                                       .need_money = kAttemptPrice,
                                       .type = type};
  for (const auto& captain : game.player().captains) {
    if (ladder.lineUp.contains(captain->user_hero_id)) reply.hero_list.push_back(game.player().withShip(captain));
  }
  return reply;
}

void myLadder(Game& game, const send_get_my_arena_service_info& request) {
  if (!ladderOf(game, request.type)) return game.send(recv_get_my_arena_service_info{.type = request.type});
  game.send(myState(game, request.type));
}

void setLineUp(Game& game, const send_set_arena_server_team& request) {
  Ladder* ladder = ladderOf(game, request.type);
  if (!ladder || !request.team_info) return game.send(recv_set_arena_server_team{.result = text::BadRequest});
  ladder->lineUp = request.team_info->hero_id_list;
  if (ladder->interval == 0 && request.team_info->one2 >= 1 && request.team_info->one2 <= kDivisions) {
    ladder->interval = static_cast<int>(request.team_info->one2);
    ladder->rank = 40;
  }
  game.send(recv_set_arena_server_team{});
}

/// The fight that a match leads to: the line-up against the rival's. Its outcome moves rank and score, and is logged.
void fight(Game& game, int type, const Ref<proto_room_user_info>& foe) {
  Arena& state = arena(game);
  Ladder& ladder = *ladderOf(game, type);
  const std::int64_t battle = ++state.lastBattle;
  ladder.runningBattle = battle;
  ++ladder.num;
  game.send(myState(game, type));
  List<int> defenders;
  for (const auto& captain : rivalFleet(game, *foe)) defenders.push_back(captain->user_rig_info->rig_id);
  beginFight(game, {.stage = {.battle_id = battle, .battle_type = battleTypeOf(type), .map_battle_id = 2},
                    .captainIds = ladder.lineUp,
                    .defenders = defenders,
                    .isEnemyAPlayer = true,
                    .unwatchedSeconds = 30,
                    .enemyName = foe->short_user_name->user_name(),
                    .enemyPower = rivalPower(game, *foe),
                    .onEnd = [&game, type, foe, battle](bool isWin) {
                      Ladder& held = *ladderOf(game, type);
                      held.runningBattle = 0;
                      held.rank = std::max(1, held.rank + (isWin ? -3 : 2));
                      held.score += isWin ? 15 : -15;
                      auto log = logOf(game, held.lineUp, {.foe = *foe, .battle = battle, .type = type}, now());
                      log->is_win = isWin;
                      held.logs.push_back(log);
                    }});
}

void match(Game& game, const send_arena_server_star_match& request) {
  Ladder* ladder = ladderOf(game, request.type);
  if (!ladder) return game.send(recv_arena_server_star_match{.result = text::BadRequest});
  if (request.type == 2 && !isHonorOpen(game))
    return game.send(recv_arena_server_star_match{.result = text::HonorLadderClosed});
  if (ladder->num >= ladder->maxNum) return game.send(recv_arena_server_star_match{.result = text::BadRequest});
  game.send(recv_arena_server_star_match{});
  const auto foe = nextOpponent(game);
  const int type = request.type;
  game.jobs.after(kFindSeconds, [&game, type, foe] {
    const Player& me = game.player();
    recv_arena_server_star_match_push push;
    push.user_list.push_back(makeRef(proto_user_arena_service{.short_user_name = me.shortName(),
                                                              .user_id = me.user.user_id,
                                                              .user_pic = me.user.user_pic,
                                                              .short_guild_info = me.user.short_guild_info}));
    push.user_list.push_back(makeRef(proto_user_arena_service{.short_user_name = foe->short_user_name,
                                                              .user_id = foe->user_id,
                                                              .server_id = foe->server_id,
                                                              .user_pic = foe->user_pic,
                                                              .short_guild_info = foe->short_guild_info}));
    game.send(push);
    game.jobs.after(kFightAfterSeconds, [&game, type, foe] { fight(game, type, foe); });
  });
}

void quit(Game& game, const send_quit_arena_server& request) {
  Ladder* ladder = ladderOf(game, request.type);
  if (!ladder || ladder->interval == 0) return game.send(recv_quit_arena_server{.result = text::BadRequest});
  *ladder = Ladder{};
  game.send(recv_quit_arena_server{});
}

void searchTimedOut(Game& game, const send_arena_server_star_match_goods&) {
  game.send(recv_arena_server_star_match_goods{});
}

/// The first ten of a division, each player once: the player at its own rank, when it is of this division, and the
/// ladders' other players, in an order of the division's own, on the other ranks.
void ranks(Game& game, const send_get_arena_service_rank& request) {
  recv_get_arena_service_rank reply{.interval = request.interval};
  const Ladder* ladder = ladderOf(game, request.type);
  const bool isMine = ladder && ladder->interval == request.interval;
  List<Ref<proto_room_user_info>> others;
  for (int n = 0; n < std::ssize(kRivals); ++n) others.push_back(rival(game, n));
  others.append(game.namedList<proto_room_user_info>("@arena_ladder"));
  // The cups fall by rank, through the player's own.
  const int top = isMine ? ladder->score + kCupsPerRank * ladder->rank : 1600 + 10 * request.interval;
  int next = request.interval;
  for (int rank = 1; rank <= kListedRanks; ++rank) {
    if (isMine && rank == ladder->rank) {
      const Player& me = game.player();
      reply.rank_list.push_back(makeRef(proto_arena_rank_info{.rank = rank,
                                                              .integral = ladder->score,
                                                              .short_user_name = me.shortName(),
                                                              .user_id = me.user.user_id,
                                                              .short_guild_info = me.user.short_guild_info}));
      continue;
    }
    const auto& player = others[next++ % others.size()];
    reply.rank_list.push_back(makeRef(proto_arena_rank_info{.rank = rank,
                                                            .integral = top - kCupsPerRank * rank,
                                                            .short_user_name = player->short_user_name,
                                                            .user_id = player->user_id,
                                                            .short_guild_info = player->short_guild_info,
                                                            .server_id = player->server_id}));
  }
  game.send(reply);
}

void logs(Game& game, const send_get_my_arena_log_list& request) {
  const Ladder* ladder = ladderOf(game, request.type);
  game.send(recv_get_my_arena_log_list{.log_list = ladder ? ladder->logs : List<Ref<proto_arena_log_info>>{}});
}

recv_get_arena_server_shop_list& shopNow(Game& game) {
  Arena& state = arena(game);
  auto& shop = game.kept<recv_get_arena_server_shop_list>();
  if (state.shopRefreshAt == 0 || now() >= state.shopRefreshAt) {
    shop = *game.named<recv_get_arena_server_shop_list>("recv_get_arena_server_shop_list");
    state.shopRefreshAt = now() + kShopRefreshSeconds;
  }
  shop.last_time = state.shopRefreshAt - now();
  return shop;
}

void shop(Game& game, const send_get_arena_server_shop_list&) { game.send(shopNow(game)); }

void buy(Game& game, const send_buy_arena_server_shop& request) {
  const auto offer = shopNow(game).shop_list.find([&](const auto& each) { return each->id == request.id; });
  if (!offer || offer->num < request.num || request.num < 1) {
    return game.send(recv_buy_arena_server_shop{.result = text::BadRequest});
  }
  if (const int result = game.player().spend({{GoodsSort::ArenaMoney, 0, offer->price * request.num}})) {
    return game.send(recv_buy_arena_server_shop{.result = result});
  }
  offer->num -= request.num;
  auto bought = offer->goods_info;
  game.player().gain({bought}, log_type_config_lib::buy_arena_server_shop);
  game.send(recv_buy_arena_server_shop{.shop_info = offer});
}

void buyAttempt(Game& game, const send_buy_arena_server_num&) {
  Ladder& ladder = *ladderOf(game, 1);
  if (const int result = game.player().spend({{GoodsSort::Money, 0, kAttemptPrice}})) {
    return game.send(recv_buy_arena_server_num{.result = result});
  }
  ++ladder.maxNum;
  game.send(recv_buy_arena_server_num{.max_atk_num = ladder.maxNum});
}

const Rules kRules{listDivisions, myLadder, setLineUp, match, quit, searchTimedOut, ranks, logs, shop, buy, buyAttempt};

}  // namespace
}  // namespace pelundo::standin
