/*
 * Times two production windows: the repair dock with its countdowns and the special workshop with
 * points flying to a bar. Both are filled through deliver(), which encodes a made-up reply and
 * gives it to the window's Instance, so the window has to be created and settled first. The dock
 * is measured in whole seconds of frames, the workshop in single frames with the setup and the
 * flight's end left out of the timing. Frames are run on the loop directly, without the draw that
 * BenchClient::frame() adds.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/common.h"
#include "bench_client.h"
#include "fleet/feature.h"
#include "fleet/repair/repair_win.h"
#include "fleet/special_make/special_make_win.h"
#include "net/server_data.h"
#include "protocol/116_repair.h"
#include "protocol/codec.h"
#include "protocol/proto_rig_base_info.h"
#include "protocol/proto_user_info.h"

namespace pelundo {
namespace {

constexpr int kShipsInRepair = 60;
constexpr int kFlyingPoints = 30;
constexpr int kFramesPerSecond = 60;

// Window is named by the caller and Reply is deduced from the argument, whose kId tells the window
// which message the bytes hold.
template <class Window, class Reply>
void deliver(const Reply& reply) {
  Window::Instance->requestData({Reply::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
}

// Ships differ by index: 17 gives rig_id 201, rank 3 and user_rig_id 9017, with a rig_time of
// 29983. The times lie between 29941 and 30000 seconds, so the rows show different countdowns. The
// cast for the rank is needed because braces do not allow an int computed at run time to narrow to
// int8_t.
recv_get_repair_rig_list busyDock() {
  recv_get_repair_rig_list reply{.max_num = kShipsInRepair, .max_times = 5, .last_time = 3600};
  for (int index = 0; index < kShipsInRepair; ++index) {
    reply.rig_list.push_back(makeRef(proto_rig_info{
        .rig_id = 101 + 100 * (index % 16),
        .base_info = makeRef(proto_rig_base_info{.max_hp = 5000}),
        .rig_rank = static_cast<std::int8_t>(1 + index % 5),
        .now_hp = 200,
        .user_rig_id = 9000 + index,
        .repair_info = makeRef(proto_rig_repair_info{
            .rig_need_time = 36000, .need_num = 4, .rig_time = 30000 - index, .is_repair = true, .need_metal = 900})}));
  }
  return reply;
}

/// A second of the dock's frames while sixty ships count down, each with its own timer: the time is that of sixty
/// frames, one of which ticks all sixty rows, and the slowest frame is counted apart.
void repairDockCountingDown(benchmark::State& state) {
  BenchClient client(registerFleet);
  createWindow<RepairWin>();
  client.settle();
  deliver<RepairWin>(busyDock());
  client.settle();
  // Kept over the iterations of a run. The benchmark itself reports the mean of whole seconds, in
  // which one slow frame would disappear.
  double slowest = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      client.loop.runFrame();
      slowest = std::max(slowest,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  // An item is one frame, so the reported items per second are frames per second.
  state.SetItemsProcessed(state.iterations() * kFramesPerSecond);
  state.counters["slowest frame ms"] = slowest;
  state.counters["rows"] = RepairWin::Instance->node().componentsBelow<ItemRepairList>().size();
}
BENCHMARK(repairDockCountingDown)->Unit(benchmark::kMillisecond);

// Five sorts, numbered 1 to 5, and one ship that can be made from them.
recv_get_rig_make_special_info workshop() {
  auto sorts = List<Ref<proto_rig_make_sort_info>>{};
  for (int sortId = 1; sortId <= 5; ++sortId) {
    sorts.push_back(makeRef(proto_rig_make_sort_info{
        .sort_id = static_cast<std::int8_t>(sortId),
        .max_num = 100000,
        .add_num = 1,
        .need_num = 100,
        .pro_list = {makeRef(proto_rig_make_pro{1, 1})},
        .need_list = {makeRef(proto_goods_info{.goods_id = 114, .goods_sort_id = 3, .rig_make_num = 10})},
        .limit_pay_info = makeRef<proto_rig_make_sort_pay_game_info>(),
        .multiple_pay_info = makeRef<proto_rig_make_sort_pay_game_info>()}));
  }
  auto ship = makeRef(proto_rig_make_special_info{
      .rig_info = makeRef(proto_rig_info{.rig_id = 1401, .rig_sort_id = 14}), .now_num = 0, .max_num = 100000});
  // Copies, so that the ship's sorts and those of the reply are separate records, although both
  // start out equal.
  for (const auto& sort : sorts) ship->sort_list.push_back(makeRef(*sort));
  return {.make_list = {ship}, .sort_list = sorts};
}

/// One frame of the money box while thirty points fly to its bar.
void moneyBoxPointsInFlight(benchmark::State& state) {
  BenchClient client(registerFleet);
  // Set before the window is created, so that it finds the money already there.
  Common::userVo->money = 1000000;
  createWindow<SpecialMakeWin>();
  client.settle();
  const auto state13200 = workshop();
  deliver<SpecialMakeWin>(state13200);
  client.settle();
  auto& window = *SpecialMakeWin::Instance;
  // Opens the money box by passing the button that stands for it.
  window.showBox(*window.useMoneyBt);
  int flying = 0;
  for (auto _ : state) {
    // The push and the wait for the icons stay outside the timing.
    state.PauseTiming();
    auto ship = makeRef(*state13200.make_list[0]);
    // Sort 5 gains 30 * 100 = 3000. How many icons that really sets flying is read back from
    // moVieList below.
    deliver<SpecialMakeWin>(recv_add_make_special_num{
        .make_sort_id = 5, .multiple = 1, .add_num = kFlyingPoints * 100, .ref_make_info = ship});
    // The badge's wait, after which the icons set off.
    for (int frame = 0; frame < 14; ++frame) client.loop.runFrame();
    // Counted just before the timed frame. Each iteration overwrites it, so the counter shows the
    // last one.
    flying = window.moVieList.size();
    state.ResumeTiming();
    client.loop.runFrame();
    state.PauseTiming();
    // Two seconds for the points to land, so that those of one iteration do not add to the next.
    client.loop.runFor(2);
    state.ResumeTiming();
  }
  state.counters["in flight"] = flying;
}
BENCHMARK(moneyBoxPointsInFlight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
