// Wanted points: a few pay-offs a day, each for gems, and the way into exile; the wanted and the camp's bounties.

#include "app/constants/goods.h"
#include "app/constants/map.h"
#include "protocol/181_world_camps.h"
#include "protocol/183_wanted.h"
#include "protocol/proto_counter_info.h"
#include "protocol/proto_user_wanted_info.h"
#include "protocol/proto_world_camp_user_info.h"
#include "standin/rules.h"
#include "standin/world/world.h"
#include "tables/map_area_config.h"
#include "texts/results/camp_wanted.h"

namespace pelundo::standin {
namespace {

/// How long an exile lasts.
constexpr int kExileSeconds = 8 * 3600;

struct Wanted {
  Ref<recv_get_wanted_info> offer;
  /// The server second at which the pay-offs renew.
  int renewal = 0;
};

Wanted& wantedOf(Game& game) {
  Wanted& state = game.state<Wanted>();
  if (!state.offer) {
    state.offer = game.named<recv_get_wanted_info>("@wanted_offer");
    state.renewal = now() + state.offer->counter_info->last_time;
  }
  if (now() >= state.renewal) {
    state.offer->counter_info->now_num = 0;
    state.renewal = now() + 24 * 3600;
  }
  state.offer->counter_info->last_time = state.renewal - now();
  return state;
}

void wantedInfo(Game& game, const send_get_wanted_info&) { game.send(*wantedOf(game).offer); }

void payOff(Game& game, const send_del_wanted_num&) {
  Wanted& state = wantedOf(game);
  proto_counter_info& uses = *state.offer->counter_info;
  proto_user_info& user = game.player().user;
  if (user.wanted_num <= 0) return game.send(recv_del_wanted_num{.result = text::WantedNothingToClear});
  if (uses.now_num >= uses.max_num) return game.send(recv_del_wanted_num{.result = text::WantedNoUses});
  if (const int result = game.player().spend({{GoodsSort::Money, 0, state.offer->need_money}})) {
    return game.send(recv_del_wanted_num{.result = result});
  }
  ++uses.now_num;
  user.wanted_num = std::max(0, user.wanted_num - state.offer->del_money);
  game.send(recv_del_wanted_num{.counter_info = state.offer->counter_info});
}

/// Each commander whose city stands on the map is where his city is, with its wanted points, and worth his ships as
/// the map counts them, in every list that names him.
void standAtTheirCities(Game& game, const List<Ref<proto_user_wanted_info>>& users) {
  World& world = game.state<World>();
  for (const auto& each : users) {
    const MapObject city = world.placedCityOf(each->user_id);
    if (!city) continue;
    each->area_id = city->map_area_id;
    each->x = city->x;
    each->y = city->y;
    each->wanted_num = city->city_info->wanted_num;
    each->power = world.powerOf(each->user_id);
  }
}

void listBounties(Game& game, const send_get_world_camp_user_reward&) {
  auto& reply = game.kept<recv_get_world_camp_user_reward>();
  for (const auto& each : reply.user_list) standAtTheirCities(game, {each->user_info});
  game.send(reply);
}

void wantedList(Game& game, const send_get_wanted_user_list& request) {
  recv_get_wanted_user_list reply{
      .user_list = game.namedList<proto_user_wanted_info>(request.is_index ? "@exile_list" : "@wanted_list")};
  standAtTheirCities(game, reply.user_list);
  const proto_user_info& user = game.player().user;
  const bool isExiled = map_area_config::GetObj(user.my_area_id)->Area_Sort == AreaSort::Exile;
  if (user.wanted_num > 0 && isExiled == request.is_index) {
    reply.user_list.push_back(makeRef(proto_user_wanted_info{.user_id = user.user_id,
                                                             .short_user_name = game.player().shortName(),
                                                             .user_pic = user.user_pic,
                                                             .short_guild_info = user.short_guild_info,
                                                             .area_id = user.my_area_id,
                                                             .wanted_num = user.wanted_num}));
    reply.user_list.sortBy([](const auto& each) { return -each->wanted_num; });
  }
  game.send(reply);
}

/// The base moves to the exiles' system for a while; the way home is the camp move's.
void goIntoExile(Game& game, const send_delivery_area&) {
  const auto exile = map_area_config::findFirst([](const auto& area) { return area.Area_Sort == AreaSort::Exile; });
  proto_user_info& user = game.player().user;
  World& world = game.state<World>();
  if (const MapObject city = world.myCity()) {
    world.remove(city);
    city->map_area_id = exile->Id;
    world.publish(city);
  }
  user.my_area_id = exile->Id;
  user.exile_last_time = kExileSeconds;
  game.send(recv_delivery_area{});
}

const Rules kRules{wantedInfo, payOff, wantedList, listBounties, goIntoExile};

}  // namespace
}  // namespace pelundo::standin
