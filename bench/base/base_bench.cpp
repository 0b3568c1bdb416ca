/*
 * Times the frames of a city filled by hand. fullBase() builds a building-list reply from the
 * config tables, and BaseFrame encodes it and hands it to CityWin as message bytes. The City scene
 * has to be open and run for a second before that, because the reply goes through
 * CityWin::Instance. The zoom is set after the reply, and a further second and one draw come
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "app/main.h"
#include "app/rows.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "base/build_codes.h"
#include "base/city_win.h"
#include "engine/draw_list.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "main/client.h"
#include "platform/http.h"
#include "protocol/103_buildings.h"
#include "protocol/codec.h"
#include "protocol/proto_user_info.h"
#include "tables/build_config.h"
#include "tables/build_posi_config.h"

namespace pelundo {
namespace {

constexpr int kHitPoints = 20000;
// Ten hours. The 1200 measured frames are about 20 seconds at sixty frames a second, so no job
// runs out and changes the scene midway.
constexpr int kJobSeconds = 36000;
constexpr int kCannonId = 33;
constexpr int kCannonEquipId = 7105;

Ref<proto_build_info> building(int buildId, int buildSortId) {
  return makeRef(proto_build_info{.lv = 8,
                                  .build_id = buildId,
                                  .build_sort_id = buildSortId,
                                  .id = buildId,
                                  .max_hp = kHitPoints,
                                  .eff_num1 = 9000,
                                  .store_num = 1000000,
                                  .next_need_time = kJobSeconds});
}

// One hit point out of the building's 20000 keeps the position damaged.
Ref<proto_build_posi_info> underRepair(int position) {
  return makeRef(proto_build_posi_info{.id = position, .now_hp = 1, .last_time = kJobSeconds});
}

/// Every building and tower stands and is under repair, every third building is being raised, and all wreckage is
/// there.
recv_get_build_list fullBase() {
  recv_get_build_list base;
  for (const auto& row : build_config::findAll([](auto& each) { return each.BuildSortId < BuildSort::Module; })) {
    const auto record = building(row->Id, row->BuildSortId);
    record->posi_list = {underRepair(0)};
    // Rows whose id divides by 3, such as 3, 6 and 9, get a running job. mission_id merely takes
    // the same nonzero number as the time.
    if (row->Id % 3 == 0) record->mission_id = record->need_time = kJobSeconds;
    base.build_list.push_back(record);
  }
  // One record carries the towers: its posi_list gets an entry for each row of the position table,
  // where the buildings above have the single position 0.
  const auto cannons = building(kCannonId, BuildSort::Fortress);
  cannons->equip_id_list = {kCannonEquipId};
  for (const auto row : build_posi_config::GetList()) cannons->posi_list.push_back(underRepair(row->Id));
  base.build_list.push_back(cannons);
  for (int position = 1; position <= 10; ++position) {
    base.wreckage_list.push_back(makeRef(proto_wreckage_info{.position = position, .pic = "wreckage_1"}));
  }
  return base;
}

/// The update and the building of batches for the full base under its HUD, by zoom in percent.
void BaseFrame(benchmark::State& state) {
  // Set before the client is made, so that calls during its start are answered too.
  platform::http().answerer = [](const auto&) { return platform::HttpResponse{.status = 200, .body = "[]"}; };
  Client client({.mode = MainLoop::Mode::Stepped});
  MainLoop& loop = client.loop();
  loop.runFor(1);
  // Windows left over from the start would otherwise be updated and drawn in the measured frames.
  for (const auto& window : rowsOf<WindowBase>(*Main::Instance)) window->node().destroy();
  Main::Instance->stopTasks();
  Net::hooks.showWaitConnectWin = [] {};
  Common::userId = Common::userVo->user_id = 1;
  Common::mapSize = 1;
  Common::systemTime = DateTime::fromSeconds(1773460800);

  stage().scenes().open("City");
  loop.runFor(1);
  CityWin::Instance->requestData({recv_get_build_list::kId, proto_config::encode(fullBase())});
  // The argument is in percent: 60 becomes 0.6.
  CityWin::Instance->newScaleSize = static_cast<float>(state.range(0)) / 100;
  loop.runFor(1);
  loop.draw();

  for (auto _ : state) {
    loop.runFrame();
    loop.draw();
  }
  // Read after the loop, so this extra draw is not timed.
  state.counters["draw_calls"] = loop.draw().drawCalls();
  state.counters["nodes"] = stage().nodeCount();
  platform::http().answerer = nullptr;
}
BENCHMARK(BaseFrame)->Arg(100)->Arg(60)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
