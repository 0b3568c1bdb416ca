/*
 * Times one frame of the map in a boss area, once with the BossCrossSysWin window and once
 * without, so that subtracting the two gives the window's share. BossArea takes a whole client
 * offline, fills the global state in Common, loads a generated area and opens the Map scene. It
 * then runs frames until things have settled and adds or removes the window. The benchmark calls
 * its frame method, which updates and then draws.
 */
#include <benchmark/benchmark.h>

#include "app/constants/map.h"
#include "app/contracts/modes.h"
#include "app/names/modes.h"
#include "app/state/player.h"
#include "app/state/screen.h"
#include "app/state/world.h"
#include "app/windows.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "main/client.h"
#include "map/area_data.h"
#include "map/map.h"
#include "offline_client.h"
#include "platform/http.h"
#include "protocol/200_main.h"
#include "protocol/proto_active_remind_type_info.h"
#include "protocol/proto_map_team_info.h"
#include "protocol/proto_rig_posi_info.h"
#include "protocol/proto_short_guild_info.h"
#include "protocol/proto_short_user_info.h"
#include "protocol/proto_short_user_name.h"
#include "protocol/proto_user_info.h"
#include "support/random.h"

namespace pelundo {
namespace {

constexpr int kAreaId = 10001;
constexpr int kAreaSide = 12000;
constexpr std::int64_t kGuild = 31;

/// The boss area with `objects` objects: gates, bosses of the player and of others, the guild's fleets and strangers'.
Ref<recv_map_ui_get_city_list> bossArea(int objects) {
  const auto area = makeRef(recv_map_ui_get_city_list{.map_area_id = kAreaId, .height = kAreaSide, .width = kAreaSide});
  // The fixed seed puts the objects in the same places in both runs, without which their times
  // could not be compared.
  Random random(1);
  for (int id = 1; id <= objects; ++id) {
    auto object = makeRef(proto_map_info{.id = id,
                                         .map_area_id = kAreaId,
                                         .x = toInt(random.range(500.0F, kAreaSide - 500.0F)),
                                         .y = toInt(random.range(500.0F, kAreaSide - 500.0F))});
    // The kind follows from the id. Of 200 objects, 40 are gates, 40 bosses and 120 fleets; ids
    // ending in 1 make 20 of the bosses the player's, and ids ending in 2 or 7 make 40 of the
    // fleets the guild's.
    switch (id % 5) {
      case 0:
        object->sort_id = MapItemSort::SafeGate;
        object->res_id = 2001;
        break;
      case 1:
        object->sort_id = MapItemSort::Boss;
        object->res_id = 503;
        object->have_user_info->user_id = id % 10 == 1 ? Common::userId : 100200 + id;
        break;
      default:
        object->sort_id = MapItemSort::StandArmy;
        object->user_id = 100200 + id;
        object->short_guild_info->guild_id = id % 5 == 2 ? kGuild : 0;
        object->team_info = makeRef(proto_map_team_info{});
        object->team_info->short_user_name->stored_user_name = "Kael Draven";
        object->team_info->rig_list.push_back(makeRef(proto_rig_posi_info{.rig_id = 402, .posi = 1}));
        break;
    }
    area->map_list.push_back(object);
  }
  return area;
}

/// The whole client in a boss area, with or without the event's HUD over the map.
class BossArea {
 public:
  BossArea(int objects, bool withHud) {
    takeOffline(client_);
    Common::userVo->short_guild_info->guild_id = kGuild;
    Common::mapAreaId = kAreaId;
    Common::userVo->my_area_id = 2;
    Common::mapSize = 1;
    const int now = Common::userVo->system_time;
    // The event began ten minutes ago and has two hours left, far more than the few hundred frames
    // of a run.
    Common::activeList = {
        makeRef(proto_active_remind_type_info{.type = 2, .begin_time = now - 600, .end_time = now + 7200})};
    getMapInfo(bossArea(objects));
    Common::moveMapX = Common::moveMapY = kAreaSide / 2;
    stage().scenes().open("Map");
    for (int count = 0; count < 120; ++count) frame();
    if (withHud) {
      openWindow(WinName::BossCrossSysWin);
      for (int count = 0; count < 60; ++count) frame();
      if (auto* hud = opened<IBossCrossSysWin>()) hud->addMiniIcon();
      Windows::refresh(WinName::BossCrossSysWin);
    } else if (auto* hud = Windows::find(WinName::BossCrossSysWin)) {
      hud->node().destroy();
    }
    // Both cases get these frames, so that the work of opening or destroying the window is over
    // before timing starts.
    for (int count = 0; count < 60; ++count) frame();
  }
  // The answerer hangs on the platform's http object and would outlast this one. It is cleared
  // while client_ still exists, as members are destroyed after this body.
  ~BossArea() { platform::http().answerer = nullptr; }

  void frame() {
    client_.loop().runFrame();
    client_.loop().draw();
  }

 private:
  Client client_{{.mode = MainLoop::Mode::Stepped}};
};

/// A frame of the boss area, with the HUD (1) and without (0): the difference is the HUD's work of a frame, its two
/// arrows, the view frame and the search for the player's battle among the objects.
void BossHudFrame(benchmark::State& state) {
  BossArea area(static_cast<int>(state.range(0)), state.range(1) == 1);
  for (auto _ : state) area.frame();
  state.counters["objects"] = static_cast<double>(Common::mapDataVo->map_list.size());
  // Reads back whether the window is open instead of repeating the argument, so a HUD that failed
  // to open shows up as 0.
  state.counters["hud"] = Windows::isOpen(WinName::BossCrossSysWin) ? 1 : 0;
}
BENCHMARK(BossHudFrame)->ArgsProduct({{200}, {0, 1}})->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelundo
