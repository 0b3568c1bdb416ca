#include <benchmark/benchmark.h>

#include "app/state/login.h"
#include "app/state/player.h"
#include "bench_client.h"
#include "dispatch/feature.h"
#include "dispatch/road/choose_road_win.h"
#include "net/server_data.h"
#include "protocol/codec.h"
#include "protocol/proto_planet_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_line_config.h"

namespace pelundo {
namespace {

/// Every area of the largest galaxy, each with its lanes.
recv_get_planet_area_list everyArea() {
  recv_get_planet_area_list reply;
  for (const auto row : map_area_config::GetList()) {
    const auto area = makeRef(proto_area_info{.area_id = row->Id, .planet_info = makeRef<proto_planet_info>()});
    for (const auto lane : planet_line_config::GetList()) {
      if (lane->FromAreaId == row->Id || lane->ToAreaId == row->Id) {
        area->star_list.push_back(makeRef(proto_planet_info{.id = lane->Id}));
      }
    }
    reply.area_list.push_back(area);
  }
  return reply;
}

/// A client with the route picker open on the largest galaxy, from its hub to one of its homes.
struct OpenPicker : BenchClient {
  OpenPicker() : BenchClient(registerDispatch) {
    Common::civilizationLv = 1;
    Common::areaCode = "E";
    openWindow<ChooseRoadWin>([](ChooseRoadWin& picker) {
      picker.fromAreaId = 100;
      picker.toAreaId = 144;
    });
    settle();
    const auto reply = everyArea();
    static_cast<WindowBase&>(*ChooseRoadWin::Instance)
        .requestData({recv_get_planet_area_list::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
    settle();
  }
};

/// One frame of the picker: its zoom over every node, lane and mark, the view kept among the areas, and the drawing.
void routePickerFrame(benchmark::State& state) {
  OpenPicker client;
  if (!ChooseRoadWin::Instance || ChooseRoadWin::Instance->areaVos.empty())
    state.SkipWithError("the picker is not open");
  for (auto _ : state) client.frame();
}
BENCHMARK(routePickerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
