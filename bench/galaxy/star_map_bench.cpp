#include <benchmark/benchmark.h>

#include "app/main.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "bench_client.h"
#include "dispatch/feature.h"
#include "galaxy/feature.h"
#include "galaxy/star_map/civilization_map_win.h"
#include "net/server_data.h"
#include "protocol/120_star_map.h"
#include "protocol/codec.h"
#include "protocol/proto_planet_info.h"
#include "tables/map_area_config.h"

namespace pelundo {
namespace {

/// Every area of the largest galaxy, each with a planet, so that every node and lane is drawn in full.
recv_get_planet_area_list everyArea() {
  recv_get_planet_area_list reply;
  for (const auto row : map_area_config::GetList()) {
    reply.area_list.push_back(
        makeRef(proto_area_info{.area_id = row->Id, .state = 1, .planet_info = makeRef<proto_planet_info>()}));
  }
  return reply;
}

void registerStarMap() {
  registerDispatch();
  registerGalaxy();
}

/// A client with the star map open on the largest galaxy, the first civilization's.
struct OpenStarMap : BenchClient {
  OpenStarMap() : BenchClient(registerStarMap) {
    Common::civilizationLv = 0;
    openWindow<CivilizationMapWin>();
    settle();
    const auto reply = everyArea();
    static_cast<WindowBase&>(*CivilizationMapWin::Instance)
        .requestData({recv_get_planet_area_list::kId, proto_config::encode(reply, proto_config::Texts::Stored)});
    settle();
  }
};

/// One frame of the star map while it zooms from near to far and back: every node and lane rescaled, and drawn.
void starMapZoomFrame(benchmark::State& state) {
  OpenStarMap client;
  if (!CivilizationMapWin::Instance) state.SkipWithError("the star map is not open");
  float zoom = 1;
  float step = 0.05F;
  for (auto _ : state) {
    zoom += step;
    if (zoom > CivilizationMapWin::kMaxSize || zoom < 1) step = -step;
    Common::mapSize = zoom;
    client.frame();
  }
}
BENCHMARK(starMapZoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelundo
