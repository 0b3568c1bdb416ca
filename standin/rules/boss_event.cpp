// The cross-server boss event: the guild's members in the boss area, their calls for help and the transfers between
// them with their cool-down, and the area's boss counters.

#include "app/constants/goods.h"
#include "protocol/194_event_huds.h"
#include "protocol/proto_boss_member_info.h"
#include "protocol/proto_room_user_info.h"
#include "standin/rules.h"
#include "standin/world/world.h"
#include "support/fault.h"
#include "support/strings.h"
#include "texts/results/general.h"

namespace pelundo::standin {
namespace {

constexpr int kCoolSeconds = 240;
constexpr int kClearPrice = 50;
constexpr int kBossArea = 10001;
/// The player's fleet in the first boss area (the map's fixture).
constexpr std::int64_t kMyFleet = 300074;
/// The members of the guild who have fleets there too, the second of whom calls for help.
const char* const kMembers[] = {"@raid_tess", "@raid_yuri"};

using Member = Ref<proto_boss_member_info>;

/// The player and the members of his guild in the boss area, each where his fleet there is and worth its ships.
struct BossGuild {
  explicit BossGuild(Game& game) {
    const Player& player = game.player();
    members.push_back(makeRef(proto_boss_member_info{.user_id = player.user.user_id,
                                                     .short_user_name = player.shortName(),
                                                     .user_pic = player.user.user_pic,
                                                     .post = 1}));
    for (const char* name : kMembers) {
      const auto user = game.named<proto_room_user_info>(name);
      members.push_back(makeRef(proto_boss_member_info{.user_id = user->user_id,
                                                       .short_user_name = user->short_user_name,
                                                       .user_pic = user->user_pic,
                                                       .post = 2,
                                                       .is_help = members.size() == 2}));
    }
    for (const Member& each : members) {
      const MapObject fleet = game.state<World>().area(kBossArea).map_list.find(
          [&](const MapObject& object) { return object->team_info && object->user_id == each->user_id; });
      // The player may have called his fleet home.
      if (!fleet && each->user_id == player.user.user_id) continue;
      if (!fleet) fail(concat(each->user_id, " has no fleet in the boss area"));
      each->x = fleet->x;
      each->y = fleet->y;
      each->power = fleet->power;
    }
    coolEndsAt = now() + kCoolSeconds;
  }

  List<Member> members;
  int coolEndsAt = 0;
};

BossGuild& guild(Game& game) { return game.state<BossGuild>(); }

int coolLeft(Game& game) { return std::max(0, guild(game).coolEndsAt - now()); }

Member mine(Game& game) {
  return guild(game).members.find([&](const Member& each) { return each->user_id == game.player().user.user_id; });
}

void members(Game& game, const send_get_boss_guild_info&) {
  game.send(recv_get_boss_guild_info{.user_list = guild(game).members,
                                     .delivery_last_time = coolLeft(game),
                                     .is_help = mine(game)->is_help,
                                     .need_help_money = kClearPrice});
}

void askForHelp(Game& game, const send_ask_for_help&) {
  if (coolLeft(game) > 0) return game.send(recv_ask_for_help{.result = text::BadRequest});
  mine(game)->is_help = true;
  guild(game).coolEndsAt = now() + kCoolSeconds;
  game.send(recv_ask_for_help{.is_help = true, .delivery_last_time = coolLeft(game)});
  game.send(recv_ref_boss_guild_info{.user_list = {mine(game)}});
}

void transfer(Game& game, const send_delivery_boss_user& request) {
  const Member target = guild(game).members.find([&](const Member& each) { return each->user_id == request.tuser_id; });
  if (!target || coolLeft(game) > 0) return game.send(recv_delivery_boss_user{.result = text::BadRequest});
  const Member me = mine(game);
  me->x = target->x + 150;
  me->y = target->y;
  // The fleet itself goes there too.
  World& world = game.state<World>();
  if (const MapObject fleet = world.find(kBossArea, kMyFleet)) {
    World::put(*fleet, Vec2(static_cast<float>(me->x), static_cast<float>(me->y)));
    world.publish(fleet);
  }
  target->is_help = false;
  guild(game).coolEndsAt = now() + kCoolSeconds;
  game.send(recv_delivery_boss_user{});
  game.send(recv_ref_boss_guild_info{.user_list = {me, target}});
}

void clearCool(Game& game, const send_clear_boss_time&) {
  if (coolLeft(game) < 1) return game.send(recv_clear_boss_time{.result = text::BadRequest});
  if (const int result = game.player().spend({{GoodsSort::Money, 0, kClearPrice}})) {
    return game.send(recv_clear_boss_time{.result = result});
  }
  guild(game).coolEndsAt = now();
  game.send(recv_clear_boss_time{});
}

void support(Game& game, const send_get_boss_support_info&) {
  const bool isCalled = guild(game).members.any([](const Member& each) { return each->is_help; });
  game.send(recv_get_boss_support_info{.is_support = isCalled});
}

void areaCounters(Game& game, const send_get_boss_area_info&) {
  game.send(recv_get_boss_area_info{.atk_num = 12, .max_num = 40, .call_num = 1, .max_call_num = 3});
}

const Rules kRules{members, askForHelp, transfer, clearCool, support, areaCounters};

}  // namespace
}  // namespace pelundo::standin
