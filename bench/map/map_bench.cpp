/*
 * Times the client on a crowded map, and checks that long panning does not pile up nodes or heap.
 * crowdedArea generates the objects and CrowdedMap loads them into an offline client, opens the
 * Map scene and warms it up. MapFrame then times frames with the view at rest, for two object
 * counts and two zooms. MapPanning moves the view in circles for simulated minutes and compares
 * node counts and heap use from before and after.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "app/constants/battle.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "engine/draw_list.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "main/client.h"
#include "map/area_data.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "offline_client.h"
#include "platform/http.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/random.h"

namespace pelundo {
namespace {

constexpr int kAreaId = 2;
constexpr int kAreaSide = 60000;
constexpr Vec2 kCentre{kAreaSide / 2};
constexpr int kNearObjects = 250;
constexpr int kMarches = 50;
// Long enough that no fleet arrives during a run: at 60 frames a second, the warm-up and twelve
// minutes of panning come to 730 seconds.
constexpr int kMarchSeconds = 3000;
constexpr int kFramesPerMinute = 3600;
constexpr float kPanRadius = 2500;

Ref<proto_map_info> objectAt(int id, Vec2 place) {
  const bool isDeposit = id % 2 == 0;
  return makeRef(proto_map_info{.id = id,
                                .res_id = isDeposit ? 202 : 103,
                                .sort_id = isDeposit ? MapItemSort::Metal : MapItemSort::NPC,
                                .map_area_id = kAreaId,
                                .x = toInt(place.x),
                                .y = toInt(place.y),
                                .lv = 3,
                                .atk_area = isDeposit ? 150 : 0});
}

// Turns an object from objectAt into a moving fleet. Its x and y must be set already, as the
// target is counted from them. A way of 6,000 units in 3,000 seconds gives a speed of 2.
void makeMarch(proto_map_info& fleet, Vec2 way) {
  fleet.sort_id = MapItemSort::ArmyTeam;
  fleet.state = ArmyState::Move;
  fleet.team_info = makeRef(proto_map_team_info{.begin_time = serverTime(),
                                                .end_time = serverTime() + kMarchSeconds,
                                                .speed = glm::length(way) / kMarchSeconds,
                                                .tx = fleet.x + toInt(way.x),
                                                .ty = fleet.y + toInt(way.y)});
  fleet.team_info->short_user_name->stored_user_name = "Kael Draven";
  for (int slot = 1; slot <= 3; ++slot) {
    fleet.team_info->rig_list.push_back(
        makeRef(proto_rig_posi_info{.rig_id = 402, .posi = slot, .y = 100 * (slot - 2)}));
  }
}

/// 300 objects lie within loading range of the centre, and the rest beyond the reach of the panning.
Ref<recv_map_ui_get_city_list> crowdedArea(int objects) {
  const auto area = makeRef(recv_map_ui_get_city_list{.map_area_id = kAreaId, .height = kAreaSide, .width = kAreaSide});
  // Numbers are drawn in order of id from a fixed seed, so areas of 2,000 and of 20,000 objects
  // share their first 300.
  Random random(1);
  for (int id = 1; id <= objects; ++id) {
    const bool isNear = id <= kNearObjects + kMarches;
    // The square root spreads the near objects evenly over the disc: a draw of 0.25 gives 1,450,
    // half the radius, which encloses a quarter of the area. Far objects end at 29,000, inside the
    // area's half side of 30,000.
    const float distance = isNear ? 2900 * std::sqrt(random.range(0.0F, 1.0F)) : random.range(6000.0F, 29000.0F);
    area->map_list.push_back(objectAt(id, kCentre + directionOf(random.range(0.0F, 360.0F)) * distance));
    if (id <= kMarches) makeMarch(*area->map_list.back(), directionOf(random.range(0.0F, 360.0F)) * 6000.0F);
  }
  return area;
}

/// The whole client on the map, with its HUD, and with no server.
class CrowdedMap {
 public:
  CrowdedMap(int objects, float zoom) {
    takeOffline(client_);
    Common::mapAreaId = Common::userVo->my_area_id = kAreaId;
    Common::mapSize = zoom;
    getMapInfo(crowdedArea(objects));
    Common::moveMapX = Common::moveMapY = kAreaSide / 2;
    stage().scenes().open("Map");
    // Ten seconds of frames, so that the first loading is over before anything is timed.
    for (int count = 0; count < 600; ++count) frame();
  }
  ~CrowdedMap() { platform::http().answerer = nullptr; }

  int frame() {
    client_.loop().runFrame();
    return client_.loop().draw().drawCalls();
  }

  /// Pans round a circle for a minute, and gives the most nodes that there were at any second of it.
  int panForAMinute() {
    int mostNodes = 0;
    for (int count = 0; count < kFramesPerMinute; ++count) {
      // At 0.3 degrees a frame a circle takes 1,200 frames, so a minute makes three full circles
      // and the next one follows the same path. The layer moves opposite to the view, hence the
      // minus sign.
      Map::Instance->mainLayer->setPosition(-(kCentre + directionOf(0.3F * static_cast<float>(count)) * kPanRadius));
      frame();
      if (count % 60 == 0) mostNodes = std::max(mostNodes, stage().nodeCount());
    }
    return mostNodes;
  }

 private:
  Client client_{{.mode = MainLoop::Mode::Stepped}};
};

/// The update and the building of batches, by cached objects and zoom.
void MapFrame(benchmark::State& state) {
  CrowdedMap map(static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
  for (auto _ : state) map.frame();
  state.counters["widgets"] = Common::allMapItemVos.size();
  // Draws one more frame, outside the timed loop, for its count of draw calls.
  state.counters["draw_calls"] = map.frame();
}
BENCHMARK(MapFrame)->ArgsProduct({{2000, 20000}, {1, 5}})->Iterations(600)->Unit(benchmark::kMillisecond);

/// Ten minutes of panning, with the loader and the culling at work. Nodes and heap are compared with those before.
void MapPanning(benchmark::State& state) {
  constexpr int kMinutes = 10;
  CrowdedMap map(static_cast<int>(state.range(0)), 1);
  const auto heapKb = [] { return static_cast<double>(mallinfo2().uordblks) / 1024; };
  // The first minute is thrown away, so that what the loader keeps from its first round is not
  // taken for growth.
  map.panForAMinute();
  state.counters["nodes_first"] = map.panForAMinute();
  const double heapBefore = heapKb();
  for (auto _ : state) {
    // Overwritten each minute, so the counter ends up with the figure of the tenth.
    for (int minute = 0; minute < kMinutes; ++minute) state.counters["nodes_last"] = map.panForAMinute();
  }
  state.counters["heap_growth_kb"] = heapKb() - heapBefore;
  // An inverted rate gives seconds per frame: 36,000 frames in 72 seconds would show as 2 ms.
  state.counters["frame"] = {kMinutes * kFramesPerMinute, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(MapPanning)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelundo
