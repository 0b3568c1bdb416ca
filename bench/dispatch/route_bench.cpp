#include <benchmark/benchmark.h>

#include "app/common.h"
#include "app/feature.h"
#include "app/main.h"
#include "app/registry.h"
#include "app/settings.h"
#include "dispatch/feature.h"
#include "dispatch/road/choose_road_win.h"
#include "engine/main_loop.h"
#include "engine/resources.h"
#include "net/server_data.h"
#include "platform/http.h"
#include "protocol/codec.h"
#include "protocol/proto_planet_info.h"
#include "tables/map_area_config.h"
#include "tables/planet_line_config.h"

namespace pelundo {
namespace {

constexpr double kSettleSeconds = 0.5;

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
struct OpenPicker {
  OpenPicker() {
    settings() = Settings::parse(*resources::readFile("config.json"), *resources::readFile("deployment.json"));
    platform::http().answerer = [](const auto&) { return platform::HttpResponse{.status = 200, .body = "[]"}; };
    registerApp();
    registerDispatch();
    startApp();
    loop.runFor(kSettleSeconds);
    for (const auto& window : rowsOf<WindowBase>(*Main::Instance)) window->node().destroy();
    Common::civilizationLv = 1;
    Common::areaCode = "E";
    openWindow<ChooseRoadWin>([](ChooseRoadWin& picker) {
      picker.fromAreaId = 100;
      picker.toAreaId = 144;
    });
    loop.runFor(kSettleSeconds);
    const auto reply = everyArea();
    static_cast<WindowBase&>(*ChooseRoadWin::Instance)
        .requestData({recv_get_planet_area_list::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
    loop.runFor(kSettleSeconds);
  }

  ~OpenPicker() {
    stopApp();
    clearRegistry();
    platform::http().answerer = nullptr;
  }

  MainLoop loop{MainLoop::Mode::Stepped};
};

/// One frame of the picker: its zoom over every node, lane and mark, the view kept among the areas, and the drawing.
void routePickerFrame(benchmark::State& state) {
  OpenPicker client;
  if (!ChooseRoadWin::Instance || ChooseRoadWin::Instance->areaVos.empty())
    state.SkipWithError("the picker is not open");
  for (auto _ : state) {
    client.loop.runFrame();
    client.loop.draw();
  }
}
BENCHMARK(routePickerFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
