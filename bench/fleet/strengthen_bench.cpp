/*
 * Times the shipyard window in three ways: loading a list of 200 ships row by row, taking a push
 * for the ship that is open, and building the layout. bigHangar() makes the ships from their
 * index, and deliver() encodes replies for StrengthenWin::Instance, which exists once the window
 * is created. The first two raise civilization_max_rank to 6 before the window is made, the
 * highest rank that ship() gives out. The layout benchmark works on the templates alone and opens
 * no window.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/common.h"
#include "app/constants/goods.h"
#include "bench_client.h"
#include "fleet/feature.h"
#include "fleet/strengthen/strengthen_win.h"
#include "net/server_data.h"
#include "protocol/115_ships.h"
#include "protocol/codec.h"
#include "protocol/proto_goods_info.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_user_info.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

constexpr int kShips = 200;
/// A weapon, armour, an engine, a hangar and the ship's skill.
constexpr int kFamilies[] = {1201, 4201, 5201, 6201, 10201};
// Runs parallel to kFamilies, slot by slot. The last slot shares type 1 with the first and differs
// by its nonzero skill_id.
constexpr int kEquipTypes[] = {1, 2, 3, 4, 1};

template <class Reply>
void deliver(const Reply& reply) {
  StrengthenWin::Instance->requestData({Reply::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
}

// Builds a ship with five pieces of equipment, a material cost and the values of its next step.
// Index 17 gives rig_id 206, sort 2, type 3, rank 6, power 9983 and user_rig_id 7017. user_rig_id
// is unique, whereas rig_id repeats.
Ref<proto_rig_info> ship(int index) {
  List<Ref<proto_goods_info>> equipment;
  for (int slot = 0; slot < 5; ++slot) {
    // The level depends on the ship and not on the slot: 3 to 12, well under the max_equip_lv of
    // 45 in bigHangar(), so each piece can have a next level to show.
    const int lv = 3 + index % 10;
    equipment.push_back(makeRef(proto_goods_info{
        .goods_id = kFamilies[slot] + lv - (slot == 4 ? 1 : 1),
        .goods_sort_id = GoodsSort::Equip,
        .equip_type_id = kEquipTypes[slot],
        .skill_id = slot == 4 ? 3 : 0,
        .lv = lv,
        .now_equip_info =
            makeRef(proto_equip_info{.lv = lv,
                                     .atk = 40.0F + lv,
                                     .hit = 0.85F,
                                     .atk_range = 380,
                                     .cool_time = 1500,
                                     .next_equip_info = makeRef(proto_equip_info{
                                         .lv = lv + 1, .atk = 41.0F + lv, .hit = 0.85F, .atk_range = 380})}),
        .rig_rank = slot == 3 ? 3 : 1,
        .position = slot,
        .up_mat_info = makeRef(proto_up_mat_info{.goods_id = 1, .need_num = 2}),
        .up_game_money = 900,
    }));
  }
  const int type = 1 + index % 5;
  return makeRef(proto_rig_info{
      .rig_id = 100 * (1 + index % 16) + 1 + index % 6,
      .rig_sort_id = 1 + index % 16,
      .rig_type_id = type,
      .base_info = makeRef(proto_rig_base_info{.army_num = 2, .fire = 500, .max_hp = 9000, .equip_list = equipment}),
      .power = 10000 - index,
      .mat_list = {makeRef(proto_drop_goods_info{.goods_id = 5, .goods_sort_id = GoodsSort::Material, .num = 6})},
      .rig_rank = 1 + index % 6,
      .user_rig_id = 7000 + index,
      .next_base_info = makeRef(proto_rig_base_info{.army_num = 3, .fire = 600, .max_hp = 9900}),
  });
}

// The limit of 300 lies above the 200 ships, so the hangar is not full.
recv_get_user_rig_list bigHangar() {
  recv_get_user_rig_list reply{.max_rig_num = 300, .max_equip_lv = 45};
  for (int index = 0; index < kShips; ++index) reply.rig_list.push_back(ship(index));
  return reply;
}

/// One frame of the list's load, which makes a row a frame: the mean over the 200 frames of a whole load.
void shipyardListLoadFrame(benchmark::State& state) {
  BenchClient client(registerFleet);
  Common::userVo->civilization_max_rank = 6;
  const auto hangar = bigHangar();
  int frames = 0;
  double slowest = 0;
  for (auto _ : state) {
    // A new window for each load, since a list already filled would not show the cost of making
    // its rows. No frame runs between deliver() and the timed loop, so the load begins inside it.
    state.PauseTiming();
    createWindow<StrengthenWin>();
    client.settle();
    deliver(hangar);
    state.ResumeTiming();
    // Runs 201 frames: one for each of the 200 rows and one more for the sort at the end.
    for (int frame = 0; frame <= kShips; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      client.loop.runFrame();
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Summed over the iterations, because a rate counter is divided by the time of the whole run:
    // three loads make 603 frames.
    frames += kShips + 1;
    state.PauseTiming();
    // The frame after destroy() lets the removal finish before the next iteration creates a
    // window.
    StrengthenWin::Instance->node().destroy();
    client.loop.runFrame();
    state.ResumeTiming();
  }
  // Frames over time is a rate; inverting it gives the time for a frame.
  state.counters["ms per frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The last frame sorts and redraws all the rows.
  state.counters["slowest frame ms"] = slowest;
}
// Three are enough, as each iteration already averages a whole load.
BENCHMARK(shipyardListLoadFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The push that brings the open ship back after an upgrade, with 200 ships listed.
void shipyardPushForTheOpenShip(benchmark::State& state) {
  BenchClient client(registerFleet);
  Common::userVo->civilization_max_rank = 6;
  Common::userVo->metal = 100000;
  createWindow<StrengthenWin>();
  client.settle();
  deliver(bigHangar());
  // At sixty frames a second this is 300 frames, enough for the 200 rows. The half second of
  // settle() would stop after about 30.
  client.loop.runFor(5);
  auto& window = *StrengthenWin::Instance;
  // Opens a ship, so that its details are showing when the pushes arrive. It needs the rows to be
  // loaded already.
  window.rigItemVos[0]->node().click();
  client.settle();
  const recv_ref_rig_info push{.rig_list = {ship(0)}};
  // Covers encoding the push and the window's handling of it. No frame runs in the loop, so work
  // left for a later frame is not counted.
  for (auto _ : state) deliver(push);
  state.counters["rows"] = window.rigItemVos.size();
}
BENCHMARK(shipyardPushForTheOpenShip)->Unit(benchmark::kMillisecond);

/// What the first opening of the shipyard spends on building its layout, the largest of the feature.
void shipyardLayoutBuild(benchmark::State& state) {
  BenchClient client(registerFleet);
  for (auto _ : state) {
    // Without this, later iterations could find the layout from the first one and measure next to
    // nothing. The dropping itself is timed as well.
    templates::dropPrototypes();
    templates::preload("StrengthenWin");
  }
}
BENCHMARK(shipyardLayoutBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
