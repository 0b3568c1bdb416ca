/*
 * Measures what it costs to open the ManorWin window and to hand it defence and army pushes. The
 * replies are built as protocol records, encoded by frameOf and passed straight to the window's
 * requestData. OpenPlanet brings the window to a filled state in its constructor, and the two push
 * benchmarks start from there, while manorWinOpen opens and closes the window itself. They work on
 * global state in Common and ManorWin::Instance, so the client is made before any of it is
 * touched.
 */
#include <benchmark/benchmark.h>

#include "app/state/navigation.h"
#include "app/state/player.h"
#include "bench_client.h"
#include "dispatch/feature.h"
#include "fleet/feature.h"
#include "galaxy/feature.h"
#include "galaxy/manor/manor_army_win.h"
#include "galaxy/manor/manor_win.h"
#include "net/server_data.h"
#include "protocol/codec.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

constexpr int kHome = 201;
constexpr std::int64_t kGuild = 100501;

void registerPlanets() {
  registerFleet();
  registerDispatch();
  registerGalaxy();
}

template <class Reply>
ServerData frameOf(const Reply& reply) {
  return {Reply::kId, proto_config::encode(reply, proto_config::Texts::Stored)};
}

template <class Reply>
void deliver(WindowBase& window, const Reply& reply) {
  window.requestData(frameOf(reply));
}

// Reads Common::userId, so it is called after the client has been built. The guild id is the one
// that the callers give the player, which puts planet and player in the same guild.
Ref<proto_planet_info> homePlanet() {
  auto planet =
      makeRef(proto_planet_info{.id = kHome, .x = 10620, .y = 9560, .user_id = Common::userId, .glory = 1240});
  planet->short_guild_info->guild_id = kGuild;
  planet->short_guild_info->world_camp_id = 1;
  planet->goods_list_wage = {makeRef(proto_goods_info{.goods_sort_id = 8, .num = 500})};
  return planet;
}

/// The planet window of the player's home planet, with its thirty pieces of defence shown.
struct OpenPlanet : BenchClient {
  OpenPlanet() : BenchClient(registerPlanets) {
    Common::userVo->short_guild_info->guild_id = kGuild;
    Common::userVo->guild_post = 2;
    // Set before the window opens, because openWindow is given no planet id. It is the same id
    // that homePlanet puts in the reply.
    Common::autoOpenManorPlanetId = kHome;
    openWindow(WinName::ManorWin);
    settle();
    deliver(window(), recv_map_planet_info{.planet_info = homePlanet(), .league_money = 84200});
    settle();
  }
  WindowBase& window() { return static_cast<WindowBase&>(*ManorWin::Instance); }
};

// The level goes into the goods id too: level 3 gives 7103 and level 4 gives 7104, both at
// positions 0 to 29.
List<Ref<proto_goods_info>> thirtyPieces(int lv) {
  List<Ref<proto_goods_info>> pieces;
  for (int position = 0; position < 30; ++position) {
    pieces.push_back(makeRef(proto_goods_info{.goods_id = static_cast<std::int16_t>(7100 + lv),
                                              .goods_sort_id = 1,
                                              .num = 100,
                                              .lv = lv,
                                              .position = static_cast<std::int16_t>(position),
                                              .need_game_money = 1100}));
  }
  return pieces;
}

// The ships share rig_id 103 and are told apart by user_rig_id, 710001 to 710020 for twenty of
// them. With 800 of 1,000 hit points they count as damaged, hence the repair record.
List<Ref<proto_rig_info>> ships(int count, int power) {
  List<Ref<proto_rig_info>> army;
  for (int index = 0; index < count; ++index) {
    auto ship = makeRef(proto_rig_info{
        .rig_id = 103, .rig_sort_id = 1, .power = power, .rig_rank = 3, .now_hp = 800, .user_rig_id = 710001 + index});
    ship->base_info = makeRef(proto_rig_base_info{.max_hp = 1000});
    ship->repair_info = makeRef(proto_rig_repair_info{.rig_need_time = 60, .need_metal = 500});
    army.push_back(ship);
  }
  return army;
}

/// From the request to the frame after the planet's record: the window made, started, filled and drawn.
void manorWinOpen(benchmark::State& state) {
  BenchClient client(registerPlanets);
  Common::userVo->short_guild_info->guild_id = kGuild;
  const auto reply = recv_map_planet_info{.planet_info = homePlanet(), .league_money = 84200};
  for (auto _ : state) {
    Common::autoOpenManorPlanetId = kHome;
    openWindow(WinName::ManorWin);
    client.frame();
    // The reply is encoded again on each pass, so the encoding is part of the measured time.
    deliver(static_cast<WindowBase&>(*ManorWin::Instance), reply);
    client.frame();
    // Closing is kept off the clock, and settling after it lets the next pass start without the
    // old window.
    state.PauseTiming();
    Windows::close(WinName::ManorWin);
    client.settle();
    state.ResumeTiming();
  }
}
BENCHMARK(manorWinOpen)->Unit(benchmark::kMillisecond);

/// A donation push that changes all thirty pieces of defence, with the upgrade box open.
void manorDefencePush(benchmark::State& state) {
  OpenPlanet client;
  deliver(client.window(), recv_get_planet_equip_list{.equip_list = thirtyPieces(3), .max_num = 5});
  // Encoded ahead, so that the loop times requestData alone. Successive pushes alternate between
  // the two levels, so each differs from the push before it.
  const ServerData pushes[] = {frameOf(recv_ref_planet_equip{.equip_list = thirtyPieces(4), .user_id = 100603}),
                               frameOf(recv_ref_planet_equip{.equip_list = thirtyPieces(3), .user_id = 100603})};
  int turn = 0;
  for (auto _ : state) client.window().requestData(pushes[++turn % 2]);
}
BENCHMARK(manorDefencePush)->Unit(benchmark::kMicrosecond);

/// An army push of twenty ships to the open army window: four teams redrawn.
void manorArmyPush(benchmark::State& state) {
  OpenPlanet client;
  deliver(client.window(), recv_get_planet_army{.rig_list = ships(20, 1000)});
  client.settle();
  // One point of power is all that sets the two lists apart. No frame runs in the loop, so drawing
  // is not counted.
  const ServerData pushes[] = {frameOf(recv_ref_planet_army{.rig_list = ships(20, 1001)}),
                               frameOf(recv_ref_planet_army{.rig_list = ships(20, 1000)})};
  int turn = 0;
  for (auto _ : state) client.window().requestData(pushes[++turn % 2]);
}
BENCHMARK(manorArmyPush)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelundo
