// The relic's map and clock: the jump through the guild's platforms, the guild's overview with where each member's
// fleet is, the score and the attacks as the beats come, the report at the event's end, and the rival guilds' fleets,
// which patrol their blocks and fight over the war debris there.

#include "standin/rules/ancient_relic_map.h"

#include "app/constants/battle.h"
#include "app/constants/map.h"
#include "protocol/106_dispatch.h"
#include "protocol/193_relic_sign_up.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_ancient_member_info.h"
#include "protocol/proto_ancient_score_info.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_map_battle_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_team_atk.h"
#include "protocol/proto_user_ask_info.h"
#include "standin/battle/fights.h"
#include "standin/rules.h"
#include "standin/rules/ancient_relic.h"
#include "standin/world/marches.h"
#include "support/numbers.h"
#include "tables/log_type_config.h"
#include "tables/map_area_block_config.h"
#include "texts/results/fleets.h"

namespace pelundo::standin {
namespace {

constexpr float kRivalSpeed = 45;
constexpr int kSkirmishSeconds = 15;
constexpr std::int64_t kFirstSkirmishId = 970000;

Vec2 placeOf(const proto_map_info& object) { return Vec2(object.x, object.y); }

std::int64_t myGuildId(Game& game) { return game.player().user.short_guild_info->guild_id; }

bool isGuildPlatform(Game& game, const MapObject& object) {
  return object && object->sort_id == MapItemSort::AncientRelicsTransition &&
         object->short_guild_info->guild_id == myGuildId(game);
}

recv_map_ui_get_city_list& relicArea(Game& game) { return game.state<World>().area(MapAreaId::AncientRelic); }

/// The strongest rank among the fleet's ships: a ship's id ends in its rank.
int strongestRank(const proto_map_info& fleet) {
  int rank = 0;
  for (const auto& ship : fleet.team_info->rig_list) rank = std::max(rank, ship->rig_id % 100);
  return rank;
}

// The rivals.

struct Rivals {
  bool isAwake = false;
  std::int64_t lastSkirmishId = kFirstSkirmishId;
};

/// The war debris next to a point, where a patrol turns and fights.
MapObject debrisNear(Game& game, Vec2 point) {
  return relicArea(game).map_list.find([&](const auto& object) {
    return object->sort_id == MapItemSort::AncientRelicsWarDebris && glm::distance(placeOf(*object), point) < 400;
  });
}

void patrol(Game& game, const MapObject& fleet);

/// The event's own record of the player's fleet, with the fight that it is in.
void sendTeamState(Game& game, const proto_map_info& fleet, std::int64_t battleId) {
  game.send(recv_get_ancient_team_state{.x = fleet.x,
                                        .y = fleet.y,
                                        .map_area_id = MapAreaId::AncientRelic,
                                        .battle_id = battleId,
                                        .max_rank = static_cast<std::int8_t>(strongestRank(fleet)),
                                        .repair_list = relicRepairs(game)});
}

/// A rival that reaches the debris where the player's fleet collects attacks it: the fight can be watched from the
/// HUD, and while it lasts the event's record of the fleet names it.
void attackPlayer(Game& game, const MapObject& rival, std::int64_t battleId) {
  const Ref<March> march = game.state<Marches>().find(eventOf(game).fleetId);
  if (!march) return;
  List<int> ships;
  for (const auto& ship : rival->team_info->rig_list) ships.push_back(ship->rig_id);
  beginFight(game, {.stage = {.battle_id = battleId,
                              .map_area_id = MapAreaId::AncientRelic,
                              .battle_type = BattleType::Server_MapArmy,
                              .map_battle_id = 2},
                    .captainIds = march->captainIds,
                    .defenders = ships,
                    .unwatchedSeconds = kSkirmishSeconds,
                    .enemyName = rival->team_info->short_user_name->user_name(),
                    .enemyPower = rival->power,
                    .onEnd = [&game, march](bool) { sendTeamState(game, *march->fleet, 0); }});
  sendTeamState(game, *march->fleet, battleId);
}

/// The rival fights over the debris for a while, in sight of everyone, then turns back. The player's fleet, when it
/// collects there, is in the fight.
void skirmish(Game& game, const MapObject& fleet, const MapObject& debris) {
  const proto_map_team_info& team = *fleet->team_info;
  const auto rival = makeRef(proto_user_ask_info{.user_id = fleet->user_id,
                                                 .short_user_name = team.short_user_name,
                                                 .user_pic = team.user_pic,
                                                 .user_power = fleet->power,
                                                 .short_guild_info = fleet->short_guild_info});
  const std::int64_t battleId = ++game.state<Rivals>().lastSkirmishId;
  debris->battle_info = makeRef(proto_map_battle_info{.battle_id = battleId, .battle_user_list = {rival}});
  const std::int64_t playerFleetId = game.state<RelicEvent>().fleetId;
  if (playerFleetId != 0 && debris->pick_id_list.contains(playerFleetId)) attackPlayer(game, fleet, battleId);
  game.state<World>().publish(debris);
  game.jobs.after(kSkirmishSeconds, [&game, fleet, debris] {
    debris->battle_info = nullptr;
    game.state<World>().publish(debris);
    patrol(game, fleet);
  });
}

/// Sends the fleet to the other end of its patrol; at debris it fights first.
void patrol(Game& game, const MapObject& fleet) {
  proto_map_team_info& team = *fleet->team_info;
  const Vec2 from = World::whereIs(*fleet);
  const Vec2 to(team.tx, team.ty);
  World::put(*fleet, from);
  fleet->sort_id = MapItemSort::ArmyTeam;
  fleet->state = ArmyState::Move;
  const int seconds = setCourse(team, from, to, kRivalSpeed);
  game.state<World>().publish(fleet);
  game.jobs.after(seconds, [&game, fleet, from, to] {
    if (!game.state<World>().find(MapAreaId::AncientRelic, fleet->id)) return;
    World::put(*fleet, to);
    fleet->team_info->tx = toInt(from.x);
    fleet->team_info->ty = toInt(from.y);
    fleet->sort_id = MapItemSort::StandArmy;
    fleet->state = ArmyState::Stand;
    game.state<World>().publish(fleet);
    if (const MapObject debris = debrisNear(game, to)) return skirmish(game, fleet, debris);
    patrol(game, fleet);
  });
}

// The guild's overview.

/// The place of the member's fleet in the relic, or 0, 0 when it has none there.
Vec2 fleetOf(Game& game, std::int64_t userId) {
  const MapObject fleet = relicArea(game).map_list.find(
      [&](const auto& object) { return isFleet(object->sort_id) && object->user_id == userId; });
  return fleet ? World::whereIs(*fleet) : Vec2(0);
}

/// What each member has scored so far; the player's own is the event's, and one with no fleet in the relic has none.
int scoreOf(Game& game, std::int64_t userId, bool hasFleet) {
  if (userId == game.player().user.user_id) return eventOf(game).info.score;
  return hasFleet ? 180 + static_cast<int>(userId % 7) * 110 : 0;
}

void sendGuild(Game& game, const send_get_ancient_guild_info&) {
  const auto& room = relicRoom(game);
  recv_get_ancient_guild_info guild{.power = room.power, .guild_info = game.player().user.short_guild_info};
  for (const auto& member : room.user_list) {
    const Vec2 at = fleetOf(game, member->user_id);
    auto row = makeRef(*member);
    row->score = scoreOf(game, member->user_id, at != Vec2(0));
    row->x = toInt(at.x);
    row->y = toInt(at.y);
    guild.user_list.push_back(row);
  }
  for (const MapObject& object : relicArea(game).map_list) guild.delivery_num += isGuildPlatform(game, object) ? 1 : 0;
  game.send(guild);
}

// The event's clock.

/// The score targets are the collection tasks of the relic's task window.
constexpr int kScoreTargetsReason = log_type_config_lib::Task;
constexpr int kAttackEverySeconds = 90;
constexpr int kMostAttacks = 5;
constexpr int kMinute = 60;

/// When the score last moved with what the fleet does, and whether the event's end is set.
struct Scoring {
  int at = 0;
  bool isEndSet = false;
};

/// The event is over: the player gains the goods of every score target reached, the report tells the score and the
/// goods, and the fleet goes home.
void endEvent(Game& game) {
  RelicEvent& event = game.state<RelicEvent>();
  recv_ancient_show_info report{.score = event.info.score};
  for (const auto& target : game.kept<recv_get_ancient_score_list>().score_list) {
    if (target->need_score <= report.score) report.goods_list.append(target->goods_list);
  }
  game.player().gain(report.goods_list, kScoreTargetsReason);
  if (const Ref<March> march = game.state<Marches>().find(event.fleetId)) game.state<Marches>().recall(march);
  event.fleetId = 0;
  game.send(report);
}

/// The score a minute of what the fleet does now brings: a share lost at rest in a haven, the income of its block at
/// war debris, nothing otherwise.
int scorePerMinute(Game& game, const proto_map_info& fleet, const recv_get_ancient_info& info) {
  if (fleet.state == ArmyState::AncientRelicsSafe) return -ceilToInt(info.safe_space_less_min * info.score);
  if (fleet.pick_id_list.empty()) return 0;
  const MapObject picked = game.state<World>().find(MapAreaId::AncientRelic, fleet.pick_id_list.front());
  if (!picked || picked->sort_id != MapItemSort::AncientRelicsWarDebris) return 0;
  const auto block =
      map_area_block_config::findFirst([&](const auto& each) { return each.MinX <= fleet.x && fleet.x <= each.MaxX; });
  if (!block) return 0;
  const int step = block->Risk_Level + 1 - strongestRank(fleet);
  const float factor =
      step < 0 ? info.less_than * static_cast<float>(step) : info.greater_than * static_cast<float>(step);
  return static_cast<int>(std::lround(info.pick_speed * (factor + 1)));
}

const Rules kRules{sendGuild};

}  // namespace

bool jumpThroughPlatform(Game& game, const send_team_atk_map_goods& request) {
  const proto_team_atk& order = *request.atk_info;
  if (order.wormhole_end_id == 0) return false;
  World& world = game.state<World>();
  Marches& marches = game.state<Marches>();
  const Ref<March> march = marches.find(order.team_id);
  const MapObject from = world.find(order.one2);
  const MapObject to = world.find(order.wormhole_end_id);
  const bool isAtFrom =
      march && from &&
      glm::distance(World::whereIs(*march->fleet), placeOf(*from)) <= static_cast<float>(from->atk_area);
  if (!isAtFrom || !isGuildPlatform(game, from) || !isGuildPlatform(game, to) || from == to) {
    game.send(recv_team_atk_map_goods{.result = text::TargetNotAttackable});
    return true;
  }
  game.send(recv_team_atk_map_goods{});
  marches.halt(march);
  World::put(*march->fleet, placeOf(*to) + Vec2(to->atk_area / 3, -to->atk_area / 3));
  marches.gather(march, to);
  return true;
}

void beatRelic(Game& game) {
  RelicEvent& event = game.state<RelicEvent>();
  if (event.info.mp_max == 0 || event.fleetId == 0) return;
  recv_get_ancient_info& info = event.info;
  bool isChanged = false;
  Scoring& scoring = game.state<Scoring>();
  if (scoring.at == 0) scoring.at = now();
  if (!std::exchange(scoring.isEndSet, true)) {
    game.jobs.after(std::max(0, info.active_end_time - now()), [&game] { endEvent(game); });
  }
  if (const MapObject fleet = game.state<World>().find(event.fleetId)) {
    for (; now() - scoring.at >= kMinute; scoring.at += kMinute) {
      const int change = scorePerMinute(game, *fleet, info);
      info.score = std::max(0, info.score + change);
      isChanged |= change != 0;
    }
  }
  if (info.time_num <= now()) {
    info.num = std::min(info.num + 1, kMostAttacks);
    info.time_num = now() + kAttackEverySeconds;
    isChanged = true;
  }
  if (isChanged) game.send(info);
}

void wakeRelicRivals(Game& game) {
  Rivals& rivals = game.state<Rivals>();
  if (std::exchange(rivals.isAwake, true)) return;
  for (const MapObject& object : relicArea(game).map_list) {
    const bool isRival = isFleet(object->sort_id) && object->team_info && object->team_info->tx != 0 &&
                         object->short_guild_info->guild_id != myGuildId(game);
    if (isRival) patrol(game, object);
  }
}

}  // namespace pelundo::standin
